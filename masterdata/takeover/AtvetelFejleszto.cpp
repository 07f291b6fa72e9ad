// Pay-item files converted into the open year, and the developer conversion
// of the data folder's central list, default tables and posting list.
#include <cstdio>

#include "core/files/Globalis.h"
#include "core/legal/Jogcimek.h"
#include "core/records/Beallitasrekordok.h"
#include "masterdata/payitems/JRfajlok.h"
#include "masterdata/payitems/JogcimKonvertalas.h"
#include "masterdata/takeover/Atvetel.h"
#include "masterdata/takeover/AtvetelFajlok.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

void JogcimFileKonvertalas(const std::string& forras, const std::string& cel) {
    std::vector<JRtype> uj;
    for (const JRtype& r : atvetelOlvasas<JRtype>(forras)) {
        JRtype k;
        JogcimRekKonvertalas(r, k, true);
        if (!NemAtvihetoJogcim(rekKod(k))) uj.push_back(k);
    }
    atvetelIras(cel, uj);
}

void Konvert2024_2025() {
    if (!ui().ask("Az alap jogcím lista és a  bértáblák konvertálása fog megtörténni 1-" +
                  std::string("44") + "-ig"))
        return;
    const std::string ev = EvSzam;
    const std::string elozo = std::to_string(std::stoi(EvSzam) - 1);
    const auto d = [](const std::string& nev) { return szintUtvonal(Szint::D, nev); };
    JogcimFileKonvertalas(d("jogc" + elozo + ".dta"), d("jogc" + ev + ".dta"));
    for (int nn = 1; nn <= 44; ++nn) {
        char s[4];
        std::snprintf(s, sizeof s, "%02d", nn);
        JogcimFileKonvertalas(d("bt" + std::string(s) + elozo + ".dta"),
                              d("bt" + std::string(s) + ev + ".dta"));
    }
    // The posting list: last year's records over this year's from the first
    // on; records beyond them stay.
    const auto regi = atvetelOlvasas<KONTtype>(d("kont" + elozo + ".dta"));
    auto uj = atvetelOlvasas<KONTtype>(d("kont" + ev + ".dta"));
    if (uj.size() < regi.size()) uj.resize(regi.size());
    for (std::size_t i = 0; i < regi.size(); ++i) uj[i] = regi[i];
    if (!regi.empty()) atvetelIras(d("kont" + ev + ".dta"), uj);
    ui().message("A konvertálás lezajlott.");
}

}  // namespace lbx
