/*
 * Registers the openers of the yearly reports: one dialog, built once and reused for each request,
 * and three print functions handed to the host under their names.
 */
#include "reports/ui/yearly/EvesUrlapok.h"

#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/yearly/SzochoForm.h"
#include "reports/yearly/AEVtablaNyomt.h"
#include "reports/yearly/LevontNYJ.h"
#include "reports/yearly/SZJAkedv.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void evesUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    auto* szocho = new TSzochoForm(szulo);
    urlapNyitoRegisztralas("TSzochoForm", [szocho](const UrlapKeres& k) {
        UrlapValasz v;
        // Without mutat the untouched default answer goes back and no window opens.
        if (!k.mutat) return v;
        v.megnyilt = true;
        // Runs before exec because the one dialog keeps its last input between openings.
        szocho->FormActivate();
        v.ok = szocho->exec() == QDialog::Accepted;
        return v;
    });
    nyomtatasokJelentes(host, "LevontNYJtable", [](const UrlapKeres&) { LevontNYJtable(); });
    nyomtatasokJelentes(host, "AdokesKedvezmenyek", [](const UrlapKeres& k) {
        AdokesKedvezmenyek(keresMezo(k, "reszletes", "0") == "1");
    });
    nyomtatasokJelentes(host, "AEVtablaNyomt", [](const UrlapKeres&) { AEVtablaNyomt(); });
}

}  // namespace lbx
