#include "reports/ui/documents/DokumentumUrlapok.h"

#include <QLineEdit>

#include "reports/documents/JogcimDolgozokra.h"
#include "reports/ui/documents/EgyJogcDolgForm.h"
#include "reports/ui/documents/SzakkForm.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void dokumentumUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    auto* egy = new TEgyJogcDolgForm(szulo);
    urlapNyitoRegisztralas("TEgyJogcDolgForm", [egy](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        if (!k.mutat) return v;
        v.ok = egy->exec() == QDialog::Accepted;
        v.mezok = {{"Ejkod", egy->Ejkod->text().toStdString()},
                   {"Eirsz", egy->Eirsz->text().toStdString()}};
        return v;
    });
    nyomtatasokJelentes(host, "JogcimDolgozokra", [](const UrlapKeres& k) {
        JogcimDolgozokra(keresMezo(k, "Ejkod"), keresMezo(k, "Eirsz"));
    });
    auto* szakk = new TSzakkForm(szulo);
    urlapNyitoRegisztralas("TSzakkForm", [szakk](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        if (!k.mutat) return v;
        v.ok = szakk->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
