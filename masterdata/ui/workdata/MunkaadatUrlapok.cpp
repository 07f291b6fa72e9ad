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
    urlapNyitoRegisztralas("TJVMlapForm", lapNyito(lap));
    urlapNyitoRegisztralas("TBeremelesForm", [emeles](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        emeles->exec();
        v.ok = true;
        return v;
    });
}

}  // namespace lbx
