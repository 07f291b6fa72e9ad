/*
 * Creates the month dialog and the transfer-list dialog once under szulo and registers openers
 * that capture them, so both keep their contents between requests. An opener answers with the
 * outcome of exec and the chosen month. If there is a host, three lists are reported to it, and
 * they take their month from the request or else from that same month dialog.
 */
#include "reports/ui/splits/MSZurlapok.h"

#include <QComboBox>
#include <cstdlib>
#include <string>

#include "reports/splits/Munkaszamlistak.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/splits/HonapValForm.h"
#include "reports/ui/transferlist/MHVUform.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/MHVUform.h"

namespace lbx {

void mszUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    auto* hv = new THonapValForm(szulo);
    urlapNyitoRegisztralas("THonapValForm", [hv](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        hv->FormActivate();
        v.ok = hv->exec() == QDialog::Accepted;
        v.mezok = {{"CBHonap", std::to_string(hv->CBHonap->currentIndex())}};
        return v;
    });
    if (host) {
        using Lista = void (*)(int);
        const std::pair<const char*, Lista> listak[] = {
            {"BeradatokKoltsegviselonkent", &BeradatokKoltsegviselonkent},
            {"MSZberek", &MSZberek},
            {"MSZmegosztas", &MSZmegosztas}};
        for (const auto& [nev, lista] : listak)
            nyomtatasokJelentes(host, nev, [hv, lista = lista](const UrlapKeres& k) {
                // The request's own month wins over the dialog's. Text that is not a number
                // becomes 0 through atoi, the same index as the prompt item.
                auto it = k.mezok.find("CBHonap");
                lista(it != k.mezok.end() ? std::atoi(it->second.c_str())
                                          : hv->CBHonap->currentIndex());
            });
    }

    auto* mhvu = new TMHVUform(szulo);
    urlapNyitoRegisztralas(szerzodes::MHVUform::urlap, [mhvu](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        if (k.mutat) {
            mhvu->FormActivate();
            v.ok = mhvu->exec() == QDialog::Accepted;
        }
        // Read even when nothing was shown: the reply then carries the values the controls already
        // hold.
        const szerzodes::MHVUertekek e = mhvu->ertekek();
        v.mezok = {{"CBHonap", std::to_string(e.CBHonap)}};
        v.ki = e;
        return v;
    });
}

}  // namespace lbx
