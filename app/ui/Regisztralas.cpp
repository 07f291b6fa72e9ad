#include "app/ui/Regisztralas.h"

#include "certificates/ui/Urlapok.h"
#include "exchange/ui/Urlapok.h"
#include "maintenance/ui/Urlapok.h"
#include "masterdata/ui/Urlapok.h"
#include "payroll/ui/Urlapok.h"
#include "payslips/ui/Urlapok.h"
#include "reports/ui/Urlapok.h"
#include "returns/ui/Urlapok.h"
#include "shell/ui/Foform.h"
#include "shell/ui/Urlapok.h"
#include "transfers/ui/Urlapok.h"

namespace lbx {

const std::vector<UrlapRegisztralo>& urlapRegisztralok() {
    static const std::vector<UrlapRegisztralo> lista{
        {"shell", [](TFoform& f) { shellUrlapokRegisztralasa(&f); }},
        {"masterdata", [](TFoform& f) { masterdataUrlapokRegisztralasa(&f); }},
        {"payroll", [](TFoform& f) { payrollUrlapokRegisztralasa(&f); }},
        {"payslips", [](TFoform& f) { payslipsUrlapokRegisztralasa(&f); }},
        {"reports", [](TFoform& f) { reportsUrlapokRegisztralasa(&f); }},
        {"certificates", [](TFoform& f) { certificatesUrlapokRegisztralasa(&f); }},
        {"returns", [](TFoform& f) { returnsUrlapokRegisztralasa(&f); }},
        {"transfers", [](TFoform& f) { transfersUrlapokRegisztralasa(&f); }},
        {"exchange", [](TFoform& f) { exchangeUrlapokRegisztralasa(&f); }},
        {"maintenance", [](TFoform& f) { maintenanceUrlapokRegisztralasa(&f); }},
    };
    return lista;
}

void UrlapokRegisztralasa(TFoform& foform) {
    for (const UrlapRegisztralo& r : urlapRegisztralok()) r.regisztralas(foform);
}

}  // namespace lbx
