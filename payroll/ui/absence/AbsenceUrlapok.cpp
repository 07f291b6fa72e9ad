#include "payroll/ui/absence/AbsenceUrlapok.h"

#include <cstdio>

#include "payroll/absence/Tavolleti.h"
#include "payroll/ui/absence/AtlagKerForm.h"
#include "payroll/ui/absence/TavolletiForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

std::string tavolletiSzam(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return buf;
}

}  // namespace

void tavolletiUrlapokRegisztralasa(QWidget* szulo) {
    tavolletiDijTelepites();
    // The activated computation comes in `be` (TavolletiSzamolas*);
    // "TavolletiDij" goes back, 0 when cancelled.
    auto* tavolleti = new TTavolletiForm(szulo);
    urlapNyitoRegisztralas("TTavolletiForm", [tavolleti](const UrlapKeres& k) {
        UrlapValasz v;
        auto* const* sz = std::any_cast<TavolletiSzamolas*>(&k.be);
        if (!sz || !*sz || !k.mutat) return v;
        tavolleti->szamolas = *sz;
        v.megnyilt = true;
        v.ok = tavolleti->exec() == QDialog::Accepted;
        tavolleti->szamolas = nullptr;
        v.mezok["TavolletiDij"] = tavolletiSzam(v.ok ? tavolleti->TavolletiDij : 0);
        return v;
    });
    // ho / dolgssz / dolgjv / dolgjvmssz in (the buffers JVrek, JVMrek and
    // HMIrek hold the relationship); "AtlagNapi" out, 0 when cancelled.
    auto* atlag = new TAtlagKerForm(szulo);
    urlapNyitoRegisztralas("TAtlagKerForm", [atlag](const UrlapKeres& k) {
        UrlapValasz v;
        atlag->ho = keresEgesz(k, "ho", 1);
        atlag->dolgssz = keresEgesz(k, "dolgssz", 0);
        atlag->dolgjv = keresEgesz(k, "dolgjv", 0);
        atlag->dolgjvmssz = keresEgesz(k, "dolgjvmssz", 0);
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = atlag->exec() == QDialog::Accepted;
        v.mezok["AtlagNapi"] = tavolletiSzam(v.ok ? atlag->AtlagNapi : 0);
        return v;
    });
}

}  // namespace lbx
