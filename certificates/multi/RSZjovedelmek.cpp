/*
 * Builds and prints a yearly income table for the checked relationships. RSZjovedelmek runs the
 * steps in a fixed order: the read copies are prepared, RSZtetelek makes one entry with zero sums
 * per checked relationship, RSZgyujtes fills the sums from the twelve BERD copies, and RSZoldal
 * prints the entries page by page. The preparation must come first, because the later steps read
 * only the copies. The vector of RSZtetel is the one thing handed from step to step.
 */
#include "certificates/multi/RSZjovedelmek.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "certificates/common/IgazolasKeret.h"
#include "certificates/multi/TobbJVkozos.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"

namespace lbx {

namespace {

constexpr const char* CIM =
    " Kimutatás a rendszeres és nem rendszeres bruttó jövedelmekről és költségtérítésekről";
constexpr const char* FEJLEC =
    "Dolgozó kódja és neve                     Január     Február     Március     Április       "
    "Május      Június      Július   Augusztus  Szeptember     Október    November    December    "
    "Összesen";

// The width matches an entry line: 36 characters before the figures, 12 × 12 for the months, a
// space and 12 for the total make 193.
std::string vonal() { return KarakterIsmetles(U'\x1b', 193); }

// The total adds the stored values, not the formatted ones, so rounding in the printed months does
// not build up in it.
std::string honapok(const std::array<double, 12>& ertekek) {
    std::string s;
    double osszes = 0;
    for (double x : ertekek) {
        s += OsszegFormaz(12, 0, x);
        osszes += x;
    }
    return s + " " + OsszegFormaz(12, 0, osszes);
}

// Both numbers go through uint32_t first; otherwise a negative jvssz would sign-fill the upper
// half and wipe out ssz. Pair (12, 3) gives 12 × 2^32 + 3 = 51539607555.
std::uint64_t kulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

}  // namespace

// rfind with position 0 can match only at the start: "850" is left out, while "185" counts.
bool RSZszamit(const JRtype& r) { return r.noveli && r.kod.get().rfind("85", 0) != 0; }

// honap must be 1 to 12, as the index is not checked; March (3) adds to element 2.
void RSZhozzaad(RSZtetel& t, int honap, const JRtype& r) {
    auto& sorok = r.jovtip == 0 ? t.rendszeres : t.nemRendszeres;
    sorok[static_cast<std::size_t>(honap - 1)] += r.sz_ert;
}

void RSZelokeszites() {
    tobbJVfrissites({"DOLGNYP.DTA", "JOGVISZ.DTA"});
    tobbJVhaviFajlok({"BERJ", "BERD"});
}

std::vector<RSZtetel> RSZtetelek(const TobbJVbeallitasok& b) {
    // A set, so a pair checked on two lines still selects its relationship once.
    std::set<std::pair<Integer, Integer>> jeloltek;
    for (const TobbJVsor& s : b.sorok)
        if (s.jelolt) jeloltek.emplace(s.ssz, s.jvssz);
    const std::vector<JVtype> jvk = protokollRekordok<JVtype>(tobbJVmasolat("JOGVISZ.DTA"), IOHiba);
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(tobbJVmasolat("DOLGADAT.DTA"), IOHiba);
    const std::map<Integer, std::size_t> elso = elsoDolgozok(dolgozok);
    std::vector<RSZtetel> tetelek;
    for (const JVtype& jv : jvk) {
        if (!jeloltek.count({jv.ssz, jv.jvssz})) continue;
        RSZtetel t;
        t.ssz = jv.ssz;
        t.jvssz = jv.jvssz;
        const auto d = elso.find(jv.ssz);
        t.nev = BalLevagJobbraTolt(
            d == elso.end() ? std::string() : DolgozoNeve(dolgozok[d->second]), 28);
        tetelek.push_back(std::move(t));
    }
    return tetelek;
}

void RSZgyujtes(std::vector<RSZtetel>& tetelek) {
    // Each key holds a list of positions in tetelek, so if JOGVISZ.DTA repeats a pair, every one
    // of its entries gets the full sums.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> index;
    std::unordered_map<Integer, std::vector<std::size_t>> mindenJV;  // entries of jvssz 0
    for (std::size_t i = 0; i < tetelek.size(); ++i) {
        if (tetelek[i].jvssz == 0) mindenJV[tetelek[i].ssz].push_back(i);
        index[kulcs(tetelek[i].ssz, tetelek[i].jvssz)].push_back(i);
    }
    for (int ho = 1; ho <= 12; ++ho) {
        const std::vector<JRtype> sorok = haviMasolat<JRtype>(BERDfile, "BERD", ho, BERDnyitas);
        for (const JRtype& r : sorok) {
            if (!RSZszamit(r)) continue;
            // Rows with jvssz 0 skip this lookup because mindenJV below already covers them;
            // without the test they would be added twice to a (ssz, 0) entry. A row (7, 2) goes to
            // entries (7, 2) and (7, 0), a row (7, 0) only to (7, 0).
            if (r.jvssz != 0) {
                const auto it = index.find(kulcs(r.ssz, r.jvssz));
                if (it != index.end())
                    for (std::size_t i : it->second) RSZhozzaad(tetelek[i], ho, r);
            }
            const auto m = mindenJV.find(r.ssz);
            if (m != mindenJV.end())
                for (std::size_t i : m->second) RSZhozzaad(tetelek[i], ho, r);
        }
    }
}

void RSZoldal(const RSZtetel* tetelek, std::size_t db, int oldal) {
    NyomtFejlec();
    nyomtSor(NyPica + "Dátum: " + JobbraTolt(MaiDatum, 10) + NyKiemelBe + Kozepre(CIM, 94) +
             NyKiemelKi + "Oldal: " + BalraTolt(std::to_string(oldal), 2));
    nyomtSor(NySuritBe + FEJLEC);
    nyomtSor(vonal());
    for (std::size_t i = 0; i < db; ++i) {
        const RSZtetel& t = tetelek[i];
        nyomtSor(BalraTolt(std::to_string(t.ssz), 4) + " " + std::to_string(t.jvssz) + " " + t.nev +
                 " " + honapok(t.rendszeres));
        // The 36 blanks stand under the number and name columns: 4 + 1 + 1 + 1 + 28 + 1 with a
        // one-digit jvssz.
        nyomtSor(std::string(36, ' ') + honapok(t.nemRendszeres));
    }
    nyomtSor(vonal());
    nyomtSor(
        "Az első sor adata tartalmazza a rendszeres, a második a nem rendszeres jövedelmeket.");
    NyomtatFile.write(NySuritKi + NyPica + NyLapdobas);
}

void RSZjovedelmek(const TobbJVbeallitasok& b) {
    RSZelokeszites();
    RiportFutas futas(true);
    std::vector<RSZtetel> tetelek = RSZtetelek(b);
    RSZgyujtes(tetelek);
    // A page for every thirty; with nothing checked, the headings alone.
    int oldal = 1;
    std::size_t i = 0;
    do {
        // With 65 entries db is 30, 30 and 5, and i ends at 65. db never exceeds what is left, so
        // the subtraction cannot wrap below zero.
        const std::size_t db = std::min<std::size_t>(RSZ_OLDAL_TETELEK, tetelek.size() - i);
        RSZoldal(tetelek.data() + i, db, oldal++);
        i += db;
        futas.csik(static_cast<std::int64_t>(i), static_cast<std::int64_t>(tetelek.size()));
    } while (i < tetelek.size());
    futas.vege();
}

}  // namespace lbx
