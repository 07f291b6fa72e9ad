/*
 * Puts two dialogs and one report into the registry of form openers. The dialogs are created once,
 * at registration, and shown again on each request; a caller takes the fields read back from the
 * first and hands them to the report under the same names.
 */
#include "reports/ui/documents/DokumentumUrlapok.h"

#include <QLineEdit>
#include <functional>
#include <map>
#include <string>

#include "reports/documents/JogcimDolgozokra.h"
#include "reports/ui/documents/EgyJogcDolgForm.h"
#include "reports/ui/documents/SzakkForm.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

// Shows the dialog modally; the answer carries what `mezok` reads back.
template <class D>
void modalNyito(const std::string& nev, D* d,
                std::function<std::map<std::string, std::string>(const D&)> mezok) {
    urlapNyitoRegisztralas(nev, [d, mezok = std::move(mezok)](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        // A request that does not ask for showing just learns that the opener exists.
        if (!k.mutat) return v;
        v.ok = d->exec() == QDialog::Accepted;
        // Fields are read after a cancel too, so the caller must look at ok. An empty function
        // leaves the map empty, as for TSzakkForm.
        if (mezok) v.mezok = mezok(*d);
        return v;
    });
}

}  // namespace

void dokumentumUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    // D is given explicitly because it cannot be deduced from a lambda passed as a std::function.
    modalNyito<TEgyJogcDolgForm>(
        "TEgyJogcDolgForm", new TEgyJogcDolgForm(szulo), [](const TEgyJogcDolgForm& d) {
            return std::map<std::string, std::string>{{"Ejkod", d.Ejkod->text().toStdString()},
                                                      {"Eirsz", d.Eirsz->text().toStdString()}};
        });
    nyomtatasokJelentes(host, "JogcimDolgozokra", [](const UrlapKeres& k) {
        JogcimDolgozokra(keresMezo(k, "Ejkod"), keresMezo(k, "Eirsz"));
    });
    modalNyito<TSzakkForm>("TSzakkForm", new TSzakkForm(szulo), {});
}

}  // namespace lbx
