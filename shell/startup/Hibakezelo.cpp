#include "shell/startup/Hibakezelo.h"

#include "platform/Ui.h"

namespace lbx {

std::vector<std::string> HibaUzenetek(const std::string& uzenet) {
    std::string tomor;
    for (char c : uzenet) {
        if (c == ' ') continue;
        tomor += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    std::vector<std::string> ki;
    bool elfelejtve = false;
    if (tomor.find("I/OERROR21") != std::string::npos) {
        ki.push_back("I/O error 21: Nem létező meghajtó, vagy útvonal. Adjon meg másikat!");
        elfelejtve = true;
    }
    if (tomor.find("I/OERROR32") != std::string::npos) {
        ki.push_back(
            "Hálózati hozzáférési hiba (I/O error 32). Valószínűleg újra kell indítani a "
            "számítógépet. Amennyiben ez nem segít, lehetséges, hogy a server gépet is.");
        elfelejtve = true;
    }
    if (tomor.find("SOCKETERROR") != std::string::npos) {
        ki.push_back(
            "Hiba történt az internetes kommunikációban. Lehetséges, hogy a tűzfal vagy a "
            "vírusirtó program beállításai nem megfelelőek. Beszéljen a rendszergazdájával.");
        elfelejtve = true;
    }
    if (!elfelejtve)
        ki.push_back(
            "Hiba történt. Kérem, írja fel pontosan, mit csinált éppen (melyik menüpontban járt "
            "stb.) és az alábbi üzentetet, majd jelezze e-mailben a forgalmazónak!\nÜzenet: \"" +
            uzenet + "\"");
    return ki;
}

void AlkalmazasHibakezelo(const std::string& uzenet) {
    for (const auto& s : lbx::HibaUzenetek(uzenet)) lbx::ui().message(s);
}

void AlkalmazasHibakezelo(const std::exception& e) { AlkalmazasHibakezelo(std::string(e.what())); }

}  // namespace lbx
