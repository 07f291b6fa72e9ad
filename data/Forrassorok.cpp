/*
 * Turns a source file into its meaningful lines and cuts a line into fields, for the readers of
 * the tables and of the pay items.
 */
#include "data/Forrassorok.h"

#include <fstream>

#include "core/text/Szovegek.h"
#include "data/Referenciaadat.h"

namespace lbx {

std::vector<Forrassor> forrasSorok(const std::string& fajl) {
    std::ifstream be(fajl, std::ios::binary);
    if (!be) throw ReferenciaHiba(fajl + ": nem olvasható");
    std::vector<Forrassor> sorok;
    std::string sor;
    // Dropped lines are counted too, so szam matches the line number an editor shows.
    for (int szam = 1; std::getline(be, sor); ++szam) {
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        std::string t = Levag(sor);
        if (t.empty() || t[0] == '#') continue;
        sorok.push_back({szam, sor});
    }
    return sorok;
}

std::vector<std::string> mezokreBontas(const std::string& sor, char elvalaszto) {
    std::vector<std::string> mezok;
    std::size_t kezdet = 0;
    // Empty fields are kept, which holds columns in place: "a;;b;" gives "a", "", "b", "".
    for (;;) {
        std::size_t vege = sor.find(elvalaszto, kezdet);
        mezok.push_back(
            Levag(sor.substr(kezdet, vege == std::string::npos ? vege : vege - kezdet)));
        if (vege == std::string::npos) break;
        kezdet = vege + 1;
    }
    return mezok;
}

}  // namespace lbx
