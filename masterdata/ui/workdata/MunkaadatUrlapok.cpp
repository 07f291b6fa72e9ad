#include "masterdata/ui/workdata/MunkaadatUrlapok.h"

#include "masterdata/ui/workdata/BeremelesForm.h"
#include "masterdata/ui/workdata/JVMform.h"
#include "masterdata/ui/workdata/JVMlapForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void munkaadatUrlapokRegisztralasa(QWidget* szulo) {
    auto* lista = new TJVMform(szulo);
    auto* lap = new TJVMlapForm(szulo);
    auto* emeles = new TBeremelesForm(szulo);
    // "ok" 0 opens the chooser; the answer is whether a work data was chosen.
    urlapNyitoRegisztralas("TJVMform", [lista](const UrlapKeres& k) {
        UrlapValasz v;
        lista->ok = keresEgesz(k, "ok", 1) != 0;
        if (!k.mutat) return v;
        lista->exec();
        v.ok = lista->ok;
        return v;
    });
    // "pozicio" -1 is a new record; the answer is whether the sheet stored.
    urlapNyitoRegisztralas("TJVMlapForm", [lap](const UrlapKeres& k) {
        UrlapValasz v;
        lap->pozicio = keresEgesz(k, "pozicio", -1);
        if (!k.mutat) return v;
        lap->exec();
        v.ok = lap->valtozott;
        return v;
    });
    urlapNyitoRegisztralas("TBeremelesForm", [emeles](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        emeles->exec();
        v.ok = true;
        return v;
    });
}

}  // namespace lbx
