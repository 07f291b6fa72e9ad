#include "payroll/ui/simplified/EgyszUrlapok.h"

#include "payroll/ui/simplified/EgyszForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void egyszUrlapokRegisztralasa(QWidget* szulo) {
    auto* egysz = new TEgyszForm(szulo);
    // "pozicio" and "honap" in (BJrek, JVrek and JVMrek hold the payment,
    // the relationship and its work data); "valtozott" out.
    urlapNyitoRegisztralas("TEgyszForm", [egysz](const UrlapKeres& k) {
        UrlapValasz v;
        egysz->f.pozicio = keresEgesz(k, "pozicio", -1);
        egysz->f.honap = keresEgesz(k, "honap", 1);
        if (!k.mutat) return v;
        v.megnyilt = true;
        egysz->exec();
        v.ok = egysz->f.valtozott;
        v.mezok["valtozott"] = egysz->f.valtozott ? "1" : "0";
        return v;
    });
}

}  // namespace lbx
