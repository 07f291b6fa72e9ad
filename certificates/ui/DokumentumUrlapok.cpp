/*
 * Builds the four document dialogs once and registers an opener for each under a class-name key;
 * an opener runs its dialog modally and reports whether it was shown and accepted.
 */
#include "certificates/ui/DokumentumUrlapok.h"

#include <QDialog>

#include "certificates/ui/attendance/JelNyForm.h"
#include "certificates/ui/calendar/FoglNaptForm.h"
#include "certificates/ui/schoolstart/MunkigForm.h"
#include "certificates/ui/simplified/EFOidoszakiForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

// A form the menu shows as it is, with no fields.
void modalisRegisztralas(const char* nev, QDialog* form) {
    urlapNyitoRegisztralas(nev, [form](const UrlapKeres& k) {
        UrlapValasz v;
        // With mutat unset the default answer goes back and the dialog is not run.
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = form->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace

void dokumentumUrlapokRegisztralasa(QWidget* szulo) {
    // The lambdas keep these raw pointers, so szulo must outlive the registered openers.
    modalisRegisztralas("TJelNyForm", new TJelNyForm(szulo));
    modalisRegisztralas("TFoglNaptForm", new TFoglNaptForm(szulo));
    modalisRegisztralas("TEFOidoszakiForm", new TEFOidoszakiForm(szulo));
    modalisRegisztralas("TMunkigForm", new TMunkigForm(szulo));
}

}  // namespace lbx
