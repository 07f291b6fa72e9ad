/*
 * Builds the table of menu commands, runs them by handler name and holds the helpers that the
 * command groups share. The groups fill one map at its first use, and it stays constant
 * afterwards. Menu enabling goes the other way: a callback installed at start-up takes the
 * operator's permissions and writes them into the main window.
 */
#include "shell/menu/Parancsok.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "platform/InstallSettings.h"
#include "shell/kezelo/Menupontok.h"
#include "shell/menu/Menufa.h"
#include "shell/menu/ParancsSegedek.h"
#include "shell/startup/Foablak.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/JVvalForm.h"

namespace lbx {

const std::map<std::string, Parancs>& Parancsok() {
    static const parancs::Tabla t = [] {
        parancs::Tabla t;
        parancs::torzsadatParancsok(t);
        parancs::haviParancsok(t);
        parancs::lekerdezesParancsok(t);
        parancs::kiegeszitoBeallitasParancsok(t);
        parancs::segitsegParancsok(t);
        parancs::jogviszonyParancsok(t);
        return t;
    }();
    return t;
}

bool MenuParancs(const std::string& kezelo) {
    auto it = Parancsok().find(kezelo);
    if (it == Parancsok().end()) return false;
    it->second();
    return true;
}

void MenuAlkalmazoTelepites() {
    setMenuAlkalmazo([](const std::vector<MenuEngedely>& engedelyek) {
        // Components missing from the list keep the state they had.
        for (const MenuEngedely& e : engedelyek) foablak().menu[e.komponens] = e.engedelyezve;
        foablak().frissites();
    });
}

void MenuAllapotFrissites() { MenupontokBeallitasa(); }

namespace parancs {

bool jelentes(const std::string& dialogus, const std::string& jelentes, Mezok elotte,
              std::initializer_list<const char*> atadott) {
    UrlapValasz d = mutat(dialogus, std::move(elotte));
    if (!d.ok) return false;
    Mezok m;
    // Only the fields named in `atadott` reach the report; the dialog's other values stop here.
    for (const char* n : atadott) m[n] = d.mezok[n];
    return mutat("TNyomtatasok." + jelentes, std::move(m)).megnyilt;
}

void haviFajlok(std::initializer_list<std::pair<RecordFile*, const char*>> fajlok) {
    for (int ho = 1; ho <= 12; ++ho) {
        char mm[4];
        std::snprintf(mm, sizeof mm, "%02d", ho);
        for (auto [f, tag] : fajlok) {
            // Tag "BERJ" in month 3 gives BERJ03.DTA. After the loops each RecordFile is left
            // assigned to December's file, so a caller that needs another month must assign it
            // again.
            f->assign(szintUtvonal(Szint::Y, std::string(tag) + mm + ".DTA"));
            IOEredmeny r{};
            nyitasProtokoll(*f, r);
            f->close();
            FileHelyire(f->path(), true);
        }
    }
}

void karbantartas(int mit) { mutat("TVegyesForm", {{"mit", szam(mit)}}); }

bool jogviszonyValasztas(int szures) {
    return UrlapMegnyitas<szerzodes::JVvalForm>({.szures = szures}).ok;
}

// "2026" gives "26"; a text shorter than four characters comes back unchanged.
std::string yy() { return EvSzam.size() >= 4 ? EvSzam.substr(2, 2) : EvSzam; }

// Needs a numeric EvSzam: std::stoi throws on an empty or non-numeric text.
std::string elozoEv() { return std::to_string(std::stoi(EvSzam) - 1); }

std::string szam(long long n) { return std::to_string(n); }

std::string jelzo(bool b) { return b ? "1" : "0"; }

}  // namespace parancs
}  // namespace lbx
