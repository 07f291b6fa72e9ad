#include "transfers/ui/table/UtalasTablaUrlapok.h"

#include "shell/registry/UrlapNyitok.h"
#include "transfers/ui/table/HaviTenyUtalasForm.h"

namespace lbx {

void utalasTablaUrlapokRegisztralasa(QWidget* szulo) {
    auto* form = new THaviTenyUtalasForm(szulo);
    urlapNyitoRegisztralas("THaviTenyUtalasForm", [form](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = form->exec() == QDialog::Accepted;
        return v;
    });
    // "THaviTenyUtalasForm.TablaFeltoltes": honap, alapra, munkaszam,
    // iranyitoszam; the answer is OK when the month was built.
    urlapNyitoRegisztralas("THaviTenyUtalasForm.TablaFeltoltes", [form](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = form->TablaFeltoltes(keresEgesz(k, "honap", 0), keresMezo(k, "alapra") == "1",
                                    keresMezo(k, "munkaszam"), keresMezo(k, "iranyitoszam"));
        return v;
    });
}

}  // namespace lbx
