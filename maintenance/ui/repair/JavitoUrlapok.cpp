/*
 * Makes the repair and restore dialogs callable by name. Each is created once with the given
 * parent and reused, so the parent must outlive the openers that hold plain pointers to them. `ok`
 * in the answer means the dialog ended with accept.
 */
#include "maintenance/ui/repair/JavitoUrlapok.h"

#include "maintenance/ui/repair/AdathibaJavForm.h"
#include "maintenance/ui/repair/VegyesForm.h"
#include "maintenance/ui/repair/VisszaForms.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

// For forms that need no input: a request that does not ask for showing has no effect on them.
template <class Form>
void egyszeruNyito(const char* nev, Form* urlap) {
    urlapNyitoRegisztralas(nev, [urlap](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = urlap->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace

void javitoUrlapokRegisztralasa(QWidget* szulo) {
    auto* vegyes = new TVegyesForm(szulo);
    // "mit" and "Caption" in; without showing only the fields are set.
    urlapNyitoRegisztralas("TVegyesForm", [vegyes](const UrlapKeres& k) {
        UrlapValasz v;
        if (auto c = k.mezok.find("Caption"); c != k.mezok.end())
            vegyes->setWindowTitle(qs(c->second));
        // Has to be set before exec, since FormActivate looks up a title for it. Where it finds
        // one, that title replaces the "Caption" set above.
        vegyes->mit = keresEgesz(k, "mit", vegyes->mit);
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = vegyes->exec() == QDialog::Accepted;
        return v;
    });
    egyszeruNyito("TDolgVisszaForm", new TDolgVisszaForm(szulo));
    egyszeruNyito("TJogvVisszaForm", new TJogvVisszaForm(szulo));
    egyszeruNyito("TAdathibaJavForm", new TAdathibaJavForm(szulo));
}

}  // namespace lbx
