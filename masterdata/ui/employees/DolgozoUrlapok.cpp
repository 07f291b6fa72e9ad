#include "masterdata/ui/employees/DolgozoUrlapok.h"

#include "masterdata/ui/employees/DRform.h"
#include "masterdata/ui/employees/DRlapForm.h"
#include "masterdata/ui/employees/DolgKepzForm.h"
#include "masterdata/ui/employees/JVvalForm.h"
#include "masterdata/ui/feor/FEORform.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/DRform.h"
#include "shell/registry/szerzodes/FEORform.h"
#include "shell/registry/szerzodes/JVvalForm.h"

namespace lbx {
void dolgozoUrlapokRegisztralasa(QWidget* szulo) {
    auto* lap = new TDRlapForm(szulo);
    auto* dkLap = new TDKlapForm(szulo);
    auto* kepzettseg = new TDolgKepzForm(dkLap, szulo);
    auto* jvVal = new TJVvalForm(szulo);
    auto* dr = new TDRform(lap, kepzettseg, jvVal, szulo);
    auto* feor = new TFEORform(szulo);

    // "ok": 1 management, 0 chooser (an employee is then left in DRrek).
    urlapNyitoRegisztralas<szerzodes::DRform>([dr](const szerzodes::DRform::Be& be, bool mutat) {
        SzerzodesValasz<szerzodes::DRform> v;
        dr->ok = be.ok;
        if (!mutat) return v;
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
    urlapNyitoRegisztralas<szerzodes::JVvalForm>(
        [jvVal](const szerzodes::JVvalForm::Be& be, bool mutat) {
            SzerzodesValasz<szerzodes::JVvalForm> v;
            jvVal->szures = be.szures;
            if (!mutat) return v;
            jvVal->exec();
            v.ok = jvVal->ok;
            return v;
        });
    urlapNyitoRegisztralas<szerzodes::FEORform>([feor](const szerzodes::FEORform::Be&, bool mutat) {
        SzerzodesValasz<szerzodes::FEORform> v;
        if (!mutat) return v;
        feor->exec();
        v.ok = !feor->eredmeny.empty();
        v.ki.eredmeny = feor->eredmeny;
        return v;
    });
}

}  // namespace lbx
