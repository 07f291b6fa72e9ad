#include "masterdata/ui/accounts/SzamlaUrlapok.h"

#include "masterdata/accounts/SzamlaUrlapMezok.h"
#include "masterdata/ui/accounts/CafSzamlaForm.h"
#include "masterdata/ui/accounts/DolgBankForm.h"
#include "masterdata/ui/accounts/PenztarForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {
namespace {

void modalisNyito(const char* nev, QDialog* d) {
    urlapNyitoRegisztralas(nev, [d](const UrlapKeres& k) {
        UrlapValasz v;
        if (k.mutat) v.ok = d->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace

void szamlaUrlapokRegisztralasa(QWidget* szulo) {
    modalisNyito(SzamlaUrlapNevek::Bankszamlak, new TDolgBankForm(szulo));
    modalisNyito(SzamlaUrlapNevek::Nyugdijpenztarak, new TNYPform(szulo));
    modalisNyito(SzamlaUrlapNevek::Egeszsegpenztarak, new TEGPform(szulo));
    modalisNyito(SzamlaUrlapNevek::Cafeteria, new TCafSzamlaForm(szulo));
}

}  // namespace lbx
