#include "shell/startup/Kilepes.h"

#include "core/files/Masolas.h"
#include "platform/Ui.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/startup/Foablak.h"
#include "shell/startup/FutasJelzo.h"

namespace lbx {

bool FormCloseQuery() {
    if (!lbx::ui().ask("Biztosan ki akar lépni?")) return false;
    AutomatikusBiztonsagiMentes();
    lbx::naploBejegyzes("Kilépés a programból - " + lbx::foablak().felirat);
    FutasJelzoTorles();
    return true;
}

void Vge1Click() {
    if (!lbx::ui().ask("Biztosan ki akar lépni?")) return;
    FutasJelzoTorles();
    lbx::foablak().programVege();
}

}  // namespace lbx
