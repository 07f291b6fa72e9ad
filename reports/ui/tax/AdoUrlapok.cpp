/*
 * Creates the three tax dialogs under szulo and registers one opener for each.
 */
#include "reports/ui/tax/AdoUrlapok.h"

#include "reports/ui/tax/AJTform.h"
#include "reports/ui/tax/AesJform.h"
#include "reports/ui/tax/KIVAform.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

// The form is captured by pointer and reused, so FormActivate has to reset it before exec. The
// three forms close only by rejecting, so ok stays false.
template <class F>
void adoDialogus(const char* nev, F* urlap) {
    urlapNyitoRegisztralas(nev, [urlap](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        urlap->FormActivate();
        v.ok = urlap->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace

void adoUrlapokRegisztralasa(QWidget* szulo) {
    adoDialogus("TKIVAform", new TKIVAform(szulo));
    adoDialogus("TAJTform", new TAJTform(szulo));
    adoDialogus("TAesJform", new TAesJform(szulo));
}

}  // namespace lbx
