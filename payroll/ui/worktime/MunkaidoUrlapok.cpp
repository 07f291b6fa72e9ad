#include "payroll/ui/worktime/MunkaidoUrlapok.h"

#include "payroll/ui/worktime/HMIform.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void munkaidoUrlapokRegisztralasa(QWidget* szulo) {
    auto* hmi = new THMIform(szulo);
    // "honap" 1..12; "Caption" as the caller builds it (HMIformFelirat).
    // Answers "valtozott" 1 when something was stored or deleted.
    urlapNyitoRegisztralas("THMIform", [hmi](const UrlapKeres& k) {
        UrlapValasz v;
        hmi->honap = keresEgesz(k, "honap", hmi->honap);
        hmi->valtozott = keresEgesz(k, "valtozott", hmi->valtozott ? 1 : 0) != 0;
        const std::string cim = keresMezo(k, "Caption");
        if (!cim.empty()) hmi->setWindowTitle(qs(cim));
        if (!k.mutat) return v;
        v.ok = hmi->exec() == QDialog::Accepted;
        v.mezok["valtozott"] = hmi->valtozott ? "1" : "0";
        return v;
    });
}

}  // namespace lbx
