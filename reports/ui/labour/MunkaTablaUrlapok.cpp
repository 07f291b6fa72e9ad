/*
 * Registers openers for three labour forms through one template, which needs only FormActivate and
 * exec from the form and returns no control values.
 */
#include "reports/ui/labour/MunkaTablaUrlapok.h"

#include "reports/ui/labour/EFtablaForm.h"
#include "reports/ui/labour/MunkaTablaForm.h"
#include "reports/ui/labour/MunkaugyiForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

// Activated and shown modally at every opening.
template <class Form>
void modalisUrlap(const char* nev, Form* f) {
    urlapNyitoRegisztralas(nev, [f](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        f->FormActivate();
        // A form that prints from its own button and is closed by reject gives false here even
        // after printing.
        v.ok = f->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace

void munkaTablaUrlapokRegisztralasa(QWidget* szulo) {
    modalisUrlap("TMunkaTablaForm", new TMunkaTablaForm(szulo));
    modalisUrlap("TEFtablaForm", new TEFtablaForm(szulo));
    modalisUrlap("TMunkaugyiForm", new TMunkaugyiForm(szulo));
}

}  // namespace lbx
