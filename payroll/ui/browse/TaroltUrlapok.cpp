#include "payroll/ui/browse/TaroltUrlapok.h"

#include "payroll/ui/browse/HJRform.h"
#include "payroll/ui/browse/HMItarForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void taroltUrlapokRegisztralasa(QWidget* szulo) {
    auto* hmi = new THMItarForm(szulo);
    auto* hjr = new THJRform(szulo);
    urlapNyitoRegisztralas("THMItarForm", [hmi](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        hmi->exec();
        v.ok = true;
        return v;
    });
    urlapNyitoRegisztralas("THJRform", [hjr](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        hjr->exec();
        v.ok = true;
        return v;
    });
}

}  // namespace lbx
