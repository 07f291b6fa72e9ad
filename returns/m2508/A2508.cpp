// The 2508A cover sheet and quarterly sheet.
#include "returns/m2508/A2508.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogcimek.h"
#include "core/legal/Kodszovegek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "returns/anyk/Masolatok.h"

namespace lbx {

namespace {

// The pay-item groups of the quarterly sheet by the beginning of the code.
enum Csoport { C8501, C8509, C8598, C85041, C85042, C85051, C85052, CSOPORTOK };

// A relationship as its employee and relationship number.
std::uint64_t jvKulcs(Integer ssz, Integer jvssz) {
    // Each number goes through an unsigned 32-bit value first, so a negative one cannot spill into
    // the other half. Employee 2 with relationship 1 gives 2 * 4294967296 + 1 = 8589934593.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}
// What the sheet takes of each relationship's records of a month file, in
// file order.
template <class E>
using Jogviszonyonkent = std::unordered_map<std::uint64_t, std::vector<E>>;
template <class T, class E, class Fn>
Jogviszonyonkent<E> jogviszonyonkent(const std::string& nev, Fn&& kivonat) {
    Jogviszonyonkent<E> m;
    masolatEvRekordonkent<T>(nev, [&](const T& r, std::size_t, std::size_t) {
        // Only the small extract is kept, not the whole record, and a record for which kivonat
        // returns nothing is dropped. One pass over the file thus serves every relationship,
        // without a new search for each.
        if (std::optional<E> e = kivonat(r)) m[jvKulcs(r.ssz, r.jvssz)].push_back(*e);
    });
    return m;
}
template <class E>
const std::vector<E>& rekordjai(const Jogviszonyonkent<E>& m, const JVtype& jv) {
    // Static, so that the reference returned for a relationship without records stays valid.
    // Otherwise the reference points into the map, which must live as long as it is used.
    static const std::vector<E> ures;
    const auto it = m.find(jvKulcs(jv.ssz, jv.jvssz));
    return it == m.end() ? ures : it->second;
}

int csoport(const std::string& kod) {
    // A search that may match only at position 0, which makes it a test of the beginning.
    auto kezd = [&kod](const char* e) { return kod.rfind(e, 0) == 0; };
    if (kezd("8501")) return C8501;
    if (kezd("8509")) return C8509;
    if (kezd("8598") || kezd("8599")) return C8598;
    if (kezd("85041")) return C85041;
    if (kezd("85042")) return C85042;
    if (kezd("85051")) return C85051;
    if (kezd("85052")) return C85052;
    // Other pay items belong to no group; UjA0101 drops them while reading, so the group number
    // can be used as an index there.
    return -1;
}

// Fringe benefits are taxed on their value, certain specified benefits on
// 118 % of it.
constexpr double KULCS_BEREN_KIVULI = 0.15;
// 0.15 * 1.18 = 0.177 of the value.
constexpr double KULCS_EGYES_MEGHATAROZOTT = 0.15 * 1.18;

double csoportKulcs(int c) {
    // Only 85041 and 85051 take the 0.15 rate; the five other groups take 0.177.
    return c == C85041 || c == C85051 ? KULCS_BEREN_KIVULI : KULCS_EGYES_MEGHATAROZOTT;
}

std::string kozteruletJelleg(Integer i) {
    // An index outside the list gives an empty text instead of reading beyond the array.
    if (i < 0 || i >= static_cast<Integer>(KOZTERULET_JELLEGEK.size())) return {};
    return allando(KOZTERULET_JELLEGEK[static_cast<std::size_t>(i)]);
}

}  // namespace

// Turns an amount into whole thousands. The small addition lifts a value at the half clear of it:
// 1500 becomes 1.5001 and gives 2, even if the division came out a hair low.
double A0101adoEzer(double x) { return Kerekit(0, x / 1000 + 0.0001); }

// The rate is applied before the only rounding: 100000 at 0.177 gives 17.7001, so 18 thousand.
double A0101csoportAdo(double x, double kulcs) { return Kerekit(0, x / 1000 * kulcs + 0.0001); }

void UjAelolap(ABEVeVezerlok& v, int m, MezoSorok& s, std::string& info, bool CegbenCsakEFOvolt) {
    // The caller's lines are emptied first, so nothing of an earlier sheet stays in them.
    s.torles();
    info = std::to_string(m) + ". hónap";
    const ABEVCONFtype& a = ABEVCONFrek;
    s.mezo(7559, adoszamErtek(a.adoszam));
    s.mezo(7576, adoszamErtek(a.jogeado));
    // A filled family name selects the private-person fields, with the tax identifier and the name
    // in parts; the company name in 7560 is then not written. Blanks alone count as not filled.
    if (!Levag(a.vez_nev1.get()).empty()) {
        s.mezo(8965, szoveg(a.adoazon));
        s.mezo(6275, szoveg(a.titulus1));
        s.mezo(14807, szoveg(a.vez_nev1));
        s.mezo(14808, szoveg(a.ker_nev1));
        s.mezo(20036, szoveg(a.titulus2));
        s.mezo(20037, szoveg(a.vez_nev2));
        s.mezo(20038, szoveg(a.ker_nev2));
    } else {
        s.mezo(7560, szoveg(a.cegnev));
    }
    if (a.kulfoldi) {
        s.mezo(20709, JEL_X);
        s.mezo(20710, szoveg(a.kulf_all));
    }
    s.mezo(7561, szoveg(a.all_irsz));
    s.mezo(7562, szoveg(a.all_varos));
    s.mezo(7563, szoveg(a.all_utca));
    s.mezo(7564, kozteruletJelleg(a.all_jell));
    s.mezo(7565, szoveg(a.all_hazsz));
    s.mezo(7566, szoveg(a.all_epul));
    s.mezo(7567, szoveg(a.all_lh));
    s.mezo(7568, szoveg(a.all_em));
    s.mezo(7569, szoveg(a.all_ajto));
    s.mezo(7571, szoveg(a.uinev));
    s.mezo(7570, szoveg(a.telefon));
    s.mezo(7572, datumErtek(v.Ekezd));
    s.mezo(7573, datumErtek(v.Evege));
    // Stays null for a normal return, which then gets neither field 13098 nor the warning.
    const char* tipus = nullptr;
    if (v.CBbevJelleg == BEVALLAS_ONELLENORZES) {
        s.mezo(13098, JEL_ONELL);
        tipus = "Önellenőrzés";
    } else if (v.CBbevJelleg == BEVALLAS_HELYESBITES) {
        s.mezo(13098, JEL_HELYESB);
        tipus = "Helyesbítés";
    }
    if (tipus)
        ui().message(std::string("FIGYELEM!\n\n") + tipus +
                     " bevallás típus van kiválasztva, ezért így kerül átadásra a 08 felé! "
                     "Ellenőrizze az eredményt és az \"M\" lapokat!");
    if (CegbenCsakEFOvolt) s.mezo(24484, JEL_X);
    if (KIVAhonap(m)) s.mezo(24279, JEL_X);
}

void UjA0101(ABEVeVezerlok&, int m, MezoSorok& s) {
    const std::vector<DRtype> dolgozok = masolatEvRekordok<DRtype>("DOLGADAT.DTA");
    const std::vector<JVtype> jogviszonyok = masolatEvRekordok<JVtype>("JOGVISZ.DTA");
    std::unordered_set<Integer> vannak;
    // Holds the employee numbers, so the test for each relationship below needs no search through
    // the employee records.
    for (const DRtype& d : dolgozok) vannak.insert(d.ssz);

    double BerenKivSZJA = 0, BerenKivSzocho = 0, EgyesMeghatSZJA = 0, EgyesMeghatSzocho = 0;
    double csoportok[CSOPORTOK] = {};
    const std::size_t n = jogviszonyok.size();
    // m is the last month of the quarter: 3 reads the files of months 01, 02 and 03. A value below
    // 3 would ask for a month before January.
    for (int k = m - 2; k <= m; ++k) {
        // The payroll records' four amounts, the pay items of a group.
        const auto berjek = jogviszonyonkent<BJtype, std::array<double, 4>>(
            "BERJ" + ketJegy(k) + ".DTA", [](const BJtype& b) {
                return std::optional<std::array<double, 4>>(
                    {b.BerenKivSZJA, b.BerenKivSzocho, b.EgyesMeghatSZJA, b.EgyesMeghatSzocho});
            });
        const auto berdek = jogviszonyonkent<JRtype, std::pair<int, double>>(
            "BERD" + ketJegy(k) + ".DTA", [](const JRtype& r) {
                const int c = csoport(kodSzoveg(r));
                return c >= 0 ? std::optional<std::pair<int, double>>({c, r.sz_ert}) : std::nullopt;
            });
        for (std::size_t i = 0; i < n; ++i) {
            // The bar runs through once for each of the three months. With no relationships the
            // loop is not entered, so there is no division by zero.
            ui().progressStep(static_cast<int>(parosKerekites(100.0 * i / n)));
            const JVtype& jv = jogviszonyok[i];
            if (!vannak.count(jv.ssz)) {
                ui().message(
                    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
                // The amounts of a relationship without an employee stay out of every total. The
                // check is made in each month, so the message can come three times for the same
                // relationship.
                continue;
            }
            for (const std::array<double, 4>& b : rekordjai(berjek, jv)) {
                BerenKivSZJA += b[0];
                BerenKivSzocho += b[1];
                EgyesMeghatSZJA += b[2];
                EgyesMeghatSzocho += b[3];
            }
            for (const auto& [c, ertek] : rekordjai(berdek, jv)) csoportok[c] += ertek;
        }
    }

    // Rounded to thousands only now, from the sum of the three months; rounding month by month
    // could give another result.
    const double BSZ = A0101adoEzer(BerenKivSZJA);
    const double ESZ = A0101adoEzer(EgyesMeghatSZJA);
    const double BSC = A0101adoEzer(BerenKivSzocho);
    const double ESC = A0101adoEzer(EgyesMeghatSzocho);
    double g[CSOPORTOK];
    // The group's tax is worked out from the value of its pay items, while the four totals above
    // come from tax amounts stored in the payroll records.
    for (int c = 0; c < CSOPORTOK; ++c) g[c] = A0101csoportAdo(csoportok[c], csoportKulcs(c));
    auto csoportSor = [&](int id, int c) {
        // The test is on the unrounded value, so a small group still gets its line: a value of 100
        // at 0.15 gives 0.0151, written as "0". MezoSorok::osszeg would leave that line out.
        if (csoportok[c] != 0) s.mezo(id, osszegErtek(g[c]));
    };
    csoportSor(25031, C85042);
    csoportSor(25032, C85041);
    csoportSor(25033, C85052);
    csoportSor(25034, C85051);
    if (ESZ != 0)
        s.mezo(25029, osszegErtek(ESZ - g[C85042] - g[C85052] - g[C8501] - g[C8509] - g[C8598]));
    // The same split for the 0.15 groups: a total of 45 with 30 and 10 in the two groups leaves 5.
    if (BSZ != 0) s.mezo(25030, osszegErtek(BSZ - g[C85041] - g[C85051]));
    if (ESZ != 0) s.mezo(19930, osszegErtek(ESZ));
    if (BSZ != 0) s.mezo(19931, osszegErtek(BSZ));
    // The two contribution totals share one line, each rounded before the addition.
    if (BSC + ESC != 0) s.mezo(25019, osszegErtek(BSC + ESC));
    // The split rests on the codes of the pay items, so the operator is asked to compare it
    // whenever there is tax to split.
    if (ESZ != 0 || BSZ != 0)
        ui().message("FIGYELEM!!! Kérem ellenőrizze a " + resz(EvSzam, 2, 2) +
                     "08A-01-01 lapon a cafeteria SZJA megbontását (a Cafeteria adó tábla "
                     "alapján)!");
}

}  // namespace lbx
