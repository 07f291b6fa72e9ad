/*
 * Registers modal openers for three browsers through one shared routine. Each form is made once
 * and reused by later requests, so what it holds carries over between openings.
 */
#include "reports/ui/labour/TaroltBongeszok.h"

#include <functional>

#include "reports/ui/labour/BJlistaForm.h"
#include "reports/ui/labour/TKforms.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {
namespace {

// Opens the form modally after `be` took the request's fields.
void bongeszoRegisztralas(const char* nev, QDialog* urlap,
                          std::function<void(const UrlapKeres&)> be = {}) {
    urlapNyitoRegisztralas(nev, [urlap, be](const UrlapKeres& k) {
        UrlapValasz v;
        if (be) be(k);
        if (!k.mutat) return v;
        v.megnyilt = true;
        urlap->exec();
        // The result of exec() is ignored: having been shown counts as success, however the
        // browser was closed.
        v.ok = true;
        return v;
    });
}

}  // namespace

void taroltBongeszokRegisztralasa(QWidget* szulo) {
    // "toroltlista" 1: the archive of deleted results.
    auto* bjLista = new TBJlistaForm(szulo);
    bongeszoRegisztralas("TBJlistaForm", bjLista, [bjLista](const UrlapKeres& k) {
        // Set on each request, so the archive choice of an earlier opening does not linger.
        bjLista->toroltlista = keresEgesz(k, "toroltlista", 0) != 0;
    });
    bongeszoRegisztralas("TTKDBform", new TTKDBform(szulo));
    bongeszoRegisztralas("TTKBAform", new TTKBAform(szulo));
}

}  // namespace lbx
