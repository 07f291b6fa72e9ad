/*
 * Creates three dialogs up front and registers an opener for each, so later requests reuse the
 * same objects. Two of them share the `nyito` template; the third has its own opener because it
 * also takes a field.
 */
#include "certificates/ui/multi/TobbJVurlapok.h"

#include "certificates/ui/earnings/KerIgForm.h"
#include "certificates/ui/multi/TobbJVvalForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

template <class F>
void nyito(const char* nev, F* form) {
    urlapNyitoRegisztralas(nev, [form](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        form->FormActivate();
        v.ok = form->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace

void tobbJVurlapokRegisztralasa(QWidget* szulo) {
    auto* tobb = new TTobbJVvalForm(szulo);
    urlapNyitoRegisztralas("TTobbJVvalForm", [tobb](const UrlapKeres& k) {
        UrlapValasz v;
        // Read before the `mutat` test, so a request that shows nothing can still set `mit` for a
        // later opening.
        tobb->mit = keresEgesz(k, "mit", tobb->mit);
        if (!k.mutat) return v;
        v.megnyilt = true;
        tobb->FormActivate();
        v.ok = tobb->exec() == QDialog::Accepted;
        return v;
    });
    nyito("TKerIgForm", new TKerIgForm(szulo));
    nyito("TUjKerigForm", new TUjKerigForm(szulo));
}

}  // namespace lbx
