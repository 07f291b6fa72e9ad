/*
 * Builds one long-lived instance of each of five dialogs and registers an opener for each under
 * its class name. An opener copies the request's fields into its dialog, returns early when the
 * request does not ask to show it, and otherwise runs it modally and packs the outcome into the
 * answer. The dialogs are reused, so input must be in place before exec, and the result is read
 * from the dialog afterwards.
 */
#include "payroll/ui/engine/EngineUrlapok.h"

#include <cstdio>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/ui/engine/BJreszlForm.h"
#include "payroll/ui/engine/BSZform.h"
#include "payroll/ui/engine/HMIbekerForm.h"
#include "payroll/ui/engine/NormSZform.h"
#include "payroll/ui/engine/SzorzoForm.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

// With a non-null szulo, Qt deletes the dialogs together with it. The openers capture plain
// pointers, so they must not be called after that.
void payrollEngineUrlapokRegisztralasa(QWidget* szulo) {
    auto* bsz = new TBSZform(szulo);
    auto* normsz = new TNormSZform(szulo);
    auto* reszl = new TBJreszlForm(szulo);
    auto* szorzo = new TSzorzoForm(szulo);
    urlapNyitoRegisztralas("TBSZform", [bsz](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        bsz->exec();
        return v;
    });
    // Answers "valtozott" 1 when a computation was stored.
    urlapNyitoRegisztralas("TNormSZform", [normsz](const UrlapKeres& k) {
        UrlapValasz v;
        // Set before the mutat test, so a request that does not show the form still stores them.
        // The form's showEvent copies both into its fresh state, hence they must be set before
        // exec.
        normsz->honap = keresEgesz(k, "honap", 1);
        normsz->tervUtalasNap = keresMezo(k, "ETervUtalasNap", URES_DATUM);
        if (!k.mutat) return v;
        v.megnyilt = true;
        normsz->exec();
        // The answer comes from valtozott and not from exec, because the form's close button calls
        // reject even after a successful save.
        v.ok = normsz->valtozott;
        v.mezok["valtozott"] = normsz->valtozott ? "1" : "0";
        return v;
    });
    urlapNyitoRegisztralas("TBJreszlForm", [reszl](const UrlapKeres& k) {
        UrlapValasz v;
        reszl->honap = keresEgesz(k, "honap", 0);
        if (!k.mutat) return v;
        v.megnyilt = true;
        reszl->exec();
        return v;
    });
    // "honap" in; the worked days go into HMIrek.
    auto* hmiBeker = new THMIbekerForm(szulo);
    urlapNyitoRegisztralas("THMIbekerForm", [hmiBeker](const UrlapKeres& k) {
        UrlapValasz v;
        hmiBeker->honap = keresEgesz(k, "honap", 1);
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = hmiBeker->exec() == QDialog::Accepted;
        return v;
    });
    // "szorzo" in and out; "Mégse" answers 0.
    urlapNyitoRegisztralas("TSzorzoForm", [szorzo](const UrlapKeres& k) {
        UrlapValasz v;
        szorzo->szorzo = SzorzoErtek(keresMezo(k, "szorzo", "0"));
        szorzo->Szoveg->setText(qs(keresMezo(k, "Szoveg")));
        szorzo->Label1->setText(qs(keresMezo(k, "Label1", "Kérem, adja meg a szorzót")));
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = szorzo->exec() == QDialog::Accepted;
        szorzo->Label1->setText(QStringLiteral("Kérem, adja meg a szorzót"));
        char buf[32];
        // Fifteen significant digits keep the text short: 0.1 is written as 0.1, where seventeen
        // digits would give 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.15g", szorzo->szorzo);
        v.mezok["szorzo"] = buf;
        return v;
    });
}

}  // namespace lbx
