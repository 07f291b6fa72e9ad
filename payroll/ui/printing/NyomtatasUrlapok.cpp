#include "payroll/ui/printing/NyomtatasUrlapok.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "payroll/ui/printing/IRSZbekForm.h"
#include "payroll/ui/printing/SzJelForm.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void berlistaNyomtatasUrlapokRegisztralasa(QWidget* szulo) {
    auto* irsz = new TIRSZbekForm(szulo);
    // "rendezes" / "lapfajta" ("1" enabled) prepare the dialog for its
    // caller and are put back afterwards; EIRSZ, Eosszpeld and CBlapfajta out.
    urlapNyitoRegisztralas("TIRSZbekForm", [irsz](const UrlapKeres& k) {
        UrlapValasz v;
        irsz->rendezesEngedely(keresMezo(k, "rendezes", "1") == "1");
        irsz->lapfajtaEngedely(keresMezo(k, "lapfajta", "0") == "1");
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = irsz->exec() == QDialog::Accepted;
        irsz->rendezesEngedely(true);
        irsz->lapfajtaEngedely(false);
        v.mezok["EIRSZ"] = ss(irsz->EIRSZ->text());
        v.mezok["Eosszpeld"] = ss(irsz->Eosszpeld->text());
        v.mezok["CBlapfajta"] = std::to_string(irsz->CBlapfajta->currentIndex());
        return v;
    });
    auto* jel = new TSzJelForm(szulo);
    // "ok" and the four options ("1" ticked) out.
    urlapNyitoRegisztralas("TSzJelForm", [jel](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        jel->exec();
        v.ok = jel->ok;
        const std::pair<const char*, QCheckBox*> mezok[] = {{"CBnormal", jel->CBnormal},
                                                            {"CBegyedi", jel->CBegyedi},
                                                            {"CBkilepett", jel->CBkilepett},
                                                            {"CBEFO", jel->CBEFO}};
        for (const auto& [nev, cb] : mezok) v.mezok[nev] = cb->isChecked() ? "1" : "0";
        return v;
    });
}

}  // namespace lbx
