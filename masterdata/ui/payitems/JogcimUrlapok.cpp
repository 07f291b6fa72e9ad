#include "masterdata/ui/payitems/JogcimUrlapok.h"

#include "masterdata/payitems/JRlista.h"
#include "masterdata/ui/payitems/BertablaForm.h"
#include "masterdata/ui/payitems/JRform.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void jogcimUrlapokRegisztralasa(QWidget* szulo) {
    auto* jr = new TJRform(szulo);
    auto* bt = new TBertablaForm(szulo);
    // "melyiket": the mode; "ok" 1 editing, 0 chooser. Mode 2 shows the wage
    // table of JVMrek with JVrek and DRrek current.
    urlapNyitoRegisztralas("TJRform", [jr](const UrlapKeres& k) {
        UrlapValasz v;
        jr->melyiket = keresEgesz(k, "melyiket", jr->melyiket);
        jr->ok = keresEgesz(k, "ok", 1) != 0;
        if (!k.mutat) return v;
        const bool szerkeszto = jr->ok;
        if (!szerkeszto) jr->ok = false;
        jr->exec();
        v.ok = szerkeszto || jr->ok;
        v.mezok["ok"] = jr->ok ? "1" : "0";
        return v;
    });
    urlapNyitoRegisztralas("TJRform.CegesNyitas", [](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        CegesNyitas();
        v.ok = true;
        return v;
    });
    urlapNyitoRegisztralas("TJRform.ElozoeviIdegennyelvuBeallMasolas", [](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        ElozoeviIdegennyelvuBeallMasolas();
        v.ok = true;
        return v;
    });
    urlapNyitoRegisztralas("TBertablaForm", [bt](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        bt->exec();
        v.ok = true;
        return v;
    });
}

}  // namespace lbx
