#include "masterdata/ui/worknumbers/MunkaszamUrlapok.h"

#include "masterdata/ui/datatables/TablaForm.h"
#include "masterdata/ui/opening/AEVnyitoForm.h"
#include "masterdata/ui/worknumbers/HaviMSZform.h"
#include "masterdata/ui/worknumbers/MunkaSZform.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/MunkaSZform.h"

namespace lbx {

void munkaszamUrlapokRegisztralasa(QWidget* szulo) {
    auto* lista = new TMunkaSZform(szulo);
    urlapNyitoRegisztralas<szerzodes::MunkaSZform>(
        [lista](const szerzodes::MunkaSZform::Be& be, bool mutat) {
            SzerzodesValasz<szerzodes::MunkaSZform> v;
            lista->ok = be.ok;
            if (mutat) {
                lista->exec();
                v.ok = lista->ok;
            }
            return v;
        });
    auto* havi = new THaviMSZform(szulo);
    urlapNyitoRegisztralas("THaviMSZform", [havi](const UrlapKeres& k) {
        UrlapValasz v;
        if (k.mutat) v.ok = havi->exec() == QDialog::Accepted;
        return v;
    });
    auto* tablak = new TTablaValForm(szulo);
    urlapNyitoRegisztralas("TTablaValForm", [tablak](const UrlapKeres& k) {
        UrlapValasz v;
        if (k.mutat) v.ok = tablak->exec() == QDialog::Accepted;
        return v;
    });
    auto* adatbe = new TAdatbeForm(szulo);
    urlapNyitoRegisztralas("TAdatbeForm", [adatbe](const UrlapKeres& k) {
        UrlapValasz v;
        auto fnev = k.mezok.find("fnev");
        if (fnev != k.mezok.end()) adatbe->fnev = fnev->second;
        auto cim = k.mezok.find("Caption");
        if (cim != k.mezok.end()) adatbe->setWindowTitle(QString::fromStdString(cim->second));
        if (k.mutat) v.ok = adatbe->exec() == QDialog::Accepted;
        return v;
    });
    auto* aev = new TAEVnyitValForm(szulo);
    urlapNyitoRegisztralas("TAEVnyitValForm", [aev](const UrlapKeres& k) {
        UrlapValasz v;
        if (k.mutat) v.ok = aev->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
