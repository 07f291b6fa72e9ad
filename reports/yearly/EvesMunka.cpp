// The shared passes of the yearly month-by-month tables (see EvesMunka.h).
#include "reports/yearly/EvesMunka.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

std::string HianyzoDolgozoUzenet(Integer ssz, Integer jvssz) {
    return "Nem találom a jogviszonyhoz tartozó dolgozót (" + std::to_string(ssz) + "/" +
           std::to_string(jvssz) + "! Kérjen segítséget a forgalmazótól!";
}

void evesMasolatok(const std::vector<std::string>& fajlok, const std::vector<std::string>& tovek) {
    // With no separate copy folder there is nothing to refresh. Otherwise this has to run before
    // evesHonapok, which reads the month files from the copy folder.
    if (!KulonMasolatKonyvtar()) return;
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const std::string& f : fajlok) FileHelyire(pathJoin({y, f}), true);
    for (int m = 1; m <= 12; ++m)
        for (const std::string& t : tovek) FileHelyire(haviFajl(y, t, m), false);
}

// Looks up each accepted relationship's employee through an index on ssz. Rows are appended to
// sorok, which is not cleared first.
template <int N>
bool evesJogviszonySorok(const std::vector<JVtype>& jvk, const std::vector<DRtype>& drk,
                         const std::function<bool(const JVtype&)>& kell,
                         std::vector<EvesMunka<N>>& sorok) {
    std::unordered_map<Integer, const DRtype*> dolgozok;
    // emplace keeps the first record of a repeated ssz. The map holds pointers into drk, which
    // stays unchanged for the whole pass.
    for (const DRtype& d : drk) dolgozok.emplace(d.ssz, &d);
    for (const JVtype& jv : jvk) {
        // The filter comes before the employee lookup, so a relationship it rejects cannot stop
        // the pass through a missing employee.
        if (kell && !kell(jv)) continue;
        auto it = dolgozok.find(jv.ssz);
        if (it == dolgozok.end()) {
            ui().message(HianyzoDolgozoUzenet(jv.ssz, jv.jvssz));
            return false;
        }
        EvesMunka<N> r;
        // Clears the whole packed record, filler bytes included, and must come before the fields
        // are set.
        std::memset(static_cast<void*>(&r), 0, sizeof r);
        r.ssz = jv.ssz;
        r.jvssz = jv.jvssz;
        r.jelleg = jv.jelleg;
        r.nev.set(BalLevagJobbraTolt(DolgozoNeve(*it->second), 20));
        sorok.push_back(r);
    }
    return true;
}

// Indexes the wanted rows by relationship, then goes through the month files once and hands each
// matching result to hozzaad, which decides what is added where.
template <int N>
void evesHonapok(std::vector<EvesMunka<N>>& sorok,
                 const std::function<bool(const EvesMunka<N>&)>& vesz,
                 const std::function<void(EvesMunka<N>&, int, const BJtype&)>& hozzaad) {
    std::unordered_map<std::uint64_t, std::size_t> index;
    for (std::size_t i = 0; i < sorok.size(); ++i)
        if (!vesz || vesz(sorok[i]))
            index.emplace(jogviszonyKulcs(sorok[i].ssz, sorok[i].jvssz), i);
    const std::string y = masolatEvKonyvtar(EvSzam);
    for (int m = 1; m <= 12; ++m) {
        const std::vector<BJtype> berj = protokollRekordok<BJtype>(haviFajl(y, "BERJ", m), IOHiba);
        for (const BJtype& bj : berj) {
            auto it = index.find(jogviszonyKulcs(bj.ssz, bj.jvssz));
            // Results without an indexed row are skipped; several results of one relationship in a
            // month each reach hozzaad.
            if (it != index.end()) hozzaad(sorok[it->second], m - 1, bj);
        }
    }
    // Has to follow the last month. The year cell is overwritten, not added to, in all rows,
    // including those vesz refused.
    for (EvesMunka<N>& r : sorok)
        for (auto& tomb : r.ertek) tomb[12] = honapokOsszege(tomb);
}

// The template bodies are in this source file, so other sources can link only the sizes
// instantiated here; a table with another N needs its own pair of lines.
template bool evesJogviszonySorok<4>(const std::vector<JVtype>&, const std::vector<DRtype>&,
                                     const std::function<bool(const JVtype&)>&,
                                     std::vector<EvesMunka<4>>&);
template bool evesJogviszonySorok<3>(const std::vector<JVtype>&, const std::vector<DRtype>&,
                                     const std::function<bool(const JVtype&)>&,
                                     std::vector<EvesMunka<3>>&);
template void evesHonapok<4>(std::vector<EvesMunka<4>>&,
                             const std::function<bool(const EvesMunka<4>&)>&,
                             const std::function<void(EvesMunka<4>&, int, const BJtype&)>&);
template void evesHonapok<3>(std::vector<EvesMunka<3>>&,
                             const std::function<bool(const EvesMunka<3>&)>&,
                             const std::function<void(EvesMunka<3>&, int, const BJtype&)>&);

std::string evesOszlopok(const Double (&v)[13]) {
    std::string s;
    // Twelve columns of 8 + 1 and a year column of 10 + 1 make 119 characters.
    s.reserve(120);
    for (int m = 0; m < 12; ++m) s += OsszegFormaz(8, 0, v[m]) + " ";
    return s + OsszegFormaz(10, 0, v[12]) + " ";
}

std::string evesVonal() { return KarakterIsmetles(27, 147); }

Double honapokOsszege(const Double (&v)[13]) {
    Double s = 0;
    // Stops before index 12, so a year cell already filled is not counted in its own sum.
    for (int m = 0; m < 12; ++m) s += v[m];
    return s;
}

// With the name stored at 20 characters the head is 4 + 1 + 2 + 1 + 20 + 1 = 29 wide; with the 119
// of evesOszlopok that is the 147 of the rule plus a trailing blank.
std::string evesSorFej(Integer ssz, Integer jvssz, const std::string& nev) {
    return BalraTolt(std::to_string(ssz), 4) + " " + BalraTolt(std::to_string(jvssz), 2) + " " +
           nev + " ";
}

void evesSor(const std::string& fej, const Double (&v)[13], Double (&osszeg)[13], int& sorok) {
    NyomtatFile.writeln(fej + evesOszlopok(v));
    // The year cell is added along with the months, so the totals line needs no separate summing.
    for (int m = 0; m < 13; ++m) osszeg[m] += v[m];
    ++sorok;
}

}  // namespace lbx
