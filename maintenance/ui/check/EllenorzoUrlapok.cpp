/*
 * Creates the stored-data check and the monthly closing dialogs once, under the given parent, and
 * registers an opener for each. The check goes through a typed contract that carries the month in
 * and the verdict out, while the closing is reached by its name alone.
 */
#include "maintenance/ui/check/EllenorzoUrlapok.h"

#include <QComboBox>

#include "maintenance/ui/check/HibaEllForm.h"
#include "maintenance/ui/closing/HaviZarasForm.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HibaEllForm.h"

namespace lbx {

void ellenorzoUrlapokRegisztralasa(QWidget* szulo) {
    auto* hibaEll = new THibaEllForm(szulo);
    // The month preset in CBhonap; the verdict `ok` back (also as the answer's ok).
    urlapNyitoRegisztralas<szerzodes::HibaEllForm>([hibaEll](const szerzodes::HibaEllForm::Be& be,
                                                             bool mutat) {
        SzerzodesValasz<szerzodes::HibaEllForm> v;
        // Only 1 to 12 is taken over; 0 or 13 turns into -1, no selection. This happens before
        // mutat is looked at.
        hibaEll->CBhonap->setCurrentIndex(be.CBhonap >= 1 && be.CBhonap <= 12 ? be.CBhonap : -1);
        if (!mutat) return v;
        v.megnyilt = true;
        hibaEll->exec();
        v.ok = hibaEll->ok;
        v.ki.ok = hibaEll->ok;
        return v;
    });
    auto* zaras = new THaviZarasForm(szulo);
    urlapNyitoRegisztralas("THaviZarasForm", [zaras](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = zaras->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
