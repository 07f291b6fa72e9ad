#include "reports/ui/labour/TaroltBongeszok.h"

#include "reports/ui/labour/BJlistaForm.h"
#include "reports/ui/labour/TKforms.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void taroltBongeszokRegisztralasa(QWidget* szulo) {
    // "toroltlista" 1: the archive of deleted results.
    auto* bjLista = new TBJlistaForm(szulo);
    urlapNyitoRegisztralas("TBJlistaForm", [bjLista](const UrlapKeres& k) {
        UrlapValasz v;
        bjLista->toroltlista = keresEgesz(k, "toroltlista", 0) != 0;
        if (!k.mutat) return v;
        v.megnyilt = true;
        bjLista->exec();
        v.ok = true;
        return v;
    });
    auto* tkdb = new TTKDBform(szulo);
    urlapNyitoRegisztralas("TTKDBform", [tkdb](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        tkdb->exec();
        v.ok = true;
        return v;
    });
    auto* tkba = new TTKBAform(szulo);
    urlapNyitoRegisztralas("TTKBAform", [tkba](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        tkba->exec();
        v.ok = true;
        return v;
    });
}

}  // namespace lbx
