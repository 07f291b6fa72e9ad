#include "transfers/ui/table/UtalasTablaUrlapok.h"

#include "shell/registry/UrlapNyitok.h"
#include "transfers/table/TablaFeltoltes.h"

namespace lbx {

void utalasTablaUrlapokRegisztralasa(QWidget* szulo) {
    (void)szulo;
    // "THaviTenyUtalasForm.TablaFeltoltes": honap, alapra, munkaszam,
    // iranyitoszam; the answer is OK when the month was built.
    urlapNyitoRegisztralas("THaviTenyUtalasForm.TablaFeltoltes", [](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = TablaFeltoltes({.honap = keresEgesz(k, "honap", 0),
                               .alapra = keresMezo(k, "alapra") == "1",
                               .munkaszam = keresMezo(k, "munkaszam"),
                               .iranyitoszam = keresMezo(k, "iranyitoszam")});
        return v;
    });
}

}  // namespace lbx
