// The payroll-result option dialog's logic (see BJdialogus.h).
#include "reports/register/BJdialogus.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "platform/Ui.h"

namespace lbx {

// Fills the option dialog's starting values from the working date and asks the yes/no confirmation
// for printing amounts; a working date in March preselects month 2, one in January month 1.
szerzodes::BJertekek BJformAlapertekek() {
    szerzodes::BJertekek e;
    const int ho = szamResz(MaiDatum, 5, 2);
    e.CBHonap = ho <= 1 ? 1 : ho - 1;
    e.ENyomtDatum = MaiDatum;
    return e;
}

bool KiirasOsszeggelMegerosites() {
    return ui().ask(
        "FIGYELEM! Csak olyan államban adható ki összeggel a lista, ahol ezt az adatvédelmi "
        "szabályok lehetővé teszik! BIZTOSAN ÍGY SZERETNÉ?");
}

}  // namespace lbx
