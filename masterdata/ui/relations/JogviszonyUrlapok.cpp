#include "masterdata/ui/relations/JogviszonyUrlapok.h"

#include <QLineEdit>

#include "masterdata/ui/relations/JVform.h"
#include "masterdata/ui/relations/JVlapForm.h"
#include "masterdata/ui/relations/SZABform.h"
#include "masterdata/ui/relations/SzabAranyForm.h"
#include "masterdata/ui/relations/TFlapForm.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/TFform.h"

namespace lbx {
void jogviszonyUrlapokRegisztralasa(QWidget* szulo) {
    auto* jv = new TJVform(szulo);
    auto* lap = new TJVlapForm(szulo);
    auto* fogl = new TJVfoglForm(szulo);
    auto* arany = new TSzabAranyForm(szulo);
    auto* szab = new TSZABform(szulo);
    auto* tf = new TTFform(szulo);
    auto* tfLap = new TTFlapForm(szulo);
    urlapNyitoRegisztralas("TJVform", [jv](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        jv->exec();
        v.ok = true;
        return v;
    });
    urlapNyitoRegisztralas("TJVlapForm", lapNyito(lap));
    urlapNyitoRegisztralas("TJVfoglForm", [fogl](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        fogl->exec();
        return v;
    });
    // "voltvaltozas" 0 clears the member sheet's change mark before showing.
    urlapNyitoRegisztralas("TSZABform", [szab](const UrlapKeres& k) {
        UrlapValasz v;
        if (keresEgesz(k, "voltvaltozas", 1) == 0) TSZABlapform::voltvaltozas = false;
        if (!k.mutat) return v;
        szab->exec();
        v.ok = true;
        return v;
    });
    // Answers "EIdoaranyos" with the accepted share.
    urlapNyitoRegisztralas("TSzabAranyForm", [arany](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        arany->exec();
        v.ok = arany->ok;
        v.mezok["EIdoaranyos"] = arany->EIdoaranyos->text().toStdString();
        return v;
    });
    urlapNyitoRegisztralas<szerzodes::TFform>([tf](const szerzodes::TFform::Be& be, bool mutat) {
        SzerzodesValasz<szerzodes::TFform> v;
        tf->dolgozo = be.dolgozo;
        tf->jogviszony = be.jogviszony;
        if (!mutat) return v;
        tf->exec();
        v.ok = true;
        return v;
    });
    urlapNyitoRegisztralas("TTFlapForm", [tfLap](const UrlapKeres& k) {
        UrlapValasz v;
        tfLap->pozicio = keresEgesz(k, "pozicio", -1);
        tfLap->dolgozo = keresEgesz(k, "dolgozo", 0);
        tfLap->jogviszony = keresEgesz(k, "jogviszony", 0);
        if (!k.mutat) return v;
        tfLap->exec();
        v.ok = tfLap->valtozott;
        return v;
    });
}

}  // namespace lbx
