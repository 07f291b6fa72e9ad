#include "masterdata/ui/employees/DolgozoUrlapok.h"


#include "masterdata/ui/employees/DRform.h"
#include "masterdata/ui/employees/DRlapForm.h"
#include "masterdata/ui/employees/DolgKepzForm.h"
#include "masterdata/ui/employees/JVvalForm.h"
#include "masterdata/ui/feor/FEORform.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {
void dolgozoUrlapokRegisztralasa(QWidget* szulo) {
    auto* lap = new TDRlapForm(szulo);
    auto* dkLap = new TDKlapForm(szulo);
    auto* kepzettseg = new TDolgKepzForm(dkLap, szulo);
    auto* jvVal = new TJVvalForm(szulo);
    auto* dr = new TDRform(lap, kepzettseg, jvVal, szulo);
    auto* feor = new TFEORform(szulo);

    // "ok": 1 management, 0 chooser (an employee is then left in DRrek).
    urlapNyitoRegisztralas("TDRform", [dr](const UrlapKeres& k) {
        UrlapValasz v;
        dr->ok = keresEgesz(k, "ok", 1) != 0;
        if (!k.mutat) return v;
        dr->exec();
        v.ok = dr->ok;
        return v;
    });
    urlapNyitoRegisztralas("TDRlapForm", [lap](const UrlapKeres& k) {
        UrlapValasz v;
        lap->pozicio = keresEgesz(k, "pozicio", -1);
        if (!k.mutat) return v;
        lap->exec();
        v.ok = lap->valtozott;
        v.mezok.emplace("valtozott", std::string(lap->valtozott ? "1" : "0"));
        return v;
    });
    urlapNyitoRegisztralas("TDolgKepzForm", [kepzettseg](const UrlapKeres& k) {
        UrlapValasz v;
        kepzettseg->ok = keresEgesz(k, "ok", 1) != 0;
        if (!k.mutat) return v;
        kepzettseg->exec();
        v.ok = kepzettseg->ok;
        return v;
    });
    urlapNyitoRegisztralas("TJVvalForm", [jvVal](const UrlapKeres& k) {
        UrlapValasz v;
        jvVal->szures = keresEgesz(k, "szures", 0);
        if (!k.mutat) return v;
        jvVal->exec();
        v.ok = jvVal->ok;
        return v;
    });
    urlapNyitoRegisztralas("TFEORform", [feor](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        feor->exec();
        v.ok = !feor->eredmeny.empty();
        v.mezok["eredmeny"] = feor->eredmeny;
        return v;
    });
}

}  // namespace lbx
