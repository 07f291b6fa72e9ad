// Building the periodic pay-item table (see IdoszakiJogcimTabla.h).
#include <cstdint>
#include <unordered_map>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/records/Berrekordok.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "reports/payitems/IdoszakiJogcimTabla.h"
#include "reports/tables/TablaKulcsok.h"

namespace lbx {

// Builds the yearly table of pay items, one row per code with twelve monthly amounts, their
// running totals and the rounded thousands. IJTfeldolg puts the computed rows first, then adds up
// the filtered results and item rows of each month from refreshed read copies, forms the EKHO
// rows, takes the sick pay out of the 1101 row, and finally computes the running totals and sorts
// by code. Until that sort the computed rows are addressed by fixed index. The table and its count
// are shared, and each run rebuilds them.
std::vector<IJTtype> IJTtabla;
int IJTdarab = 0;

namespace {

const AlaphelyzetResz ijtAlaphelyzet(Reteg::reports, "IJTtabla", [] {
    IJTtabla.clear();
    IJTdarab = 0;
});

struct SzamitottSor {
    const char* kod;
    const char* nev;
    bool illesztve;  // the name fitted to 42
};

// The order is binding: the place of an entry here is its index in IJTtabla during the collection.
// Index 0 takes the sick pay, 1 and 2 the cafeteria taxes, 3 to 5 the EFO amounts, 6 and 7 the
// EKHO rows, so a change of order needs the numbers in IJTfeldolg changed too.
const SzamitottSor SZAMITOTT[] = {
    {IJT_BETS, "Betegszabadság", true},
    {"CAFJSZJA", "Cafeteria SZJA", true},
    {"CAFJSZOC", "Cafeteria szocadó", true},
    {"EFOKIFIZ", "EFO kifizetés", true},
    {"EFONDIJ", "EFO mentesített napidíj", true},
    {"EFOKOZTE", "EFO utáni fizetési kötelezettség", true},
    {IJT_EKHO_NY, "EKHO dolgozótól vont, nyugdíjas vagy. határérték elérés (csak 2016 jogcím van)",
     false},
    {IJT_EKHO_NNY, "EKHO dolgozótól vont, nem nyugdíjas (2016 és 2019 jogcím is van)", false},
};

// The filter of step 3 for one month: relationships looked up once each.
class IJTszures {
  public:
    // Keeps references to the filter and to `jvm`, and pointers into `jv`; all three must outlive
    // the object and the vectors must not change. Without any restriction the index is not built,
    // as atmegy then lets everything through.
    IJTszures(const IJTszuro& sz, const std::vector<JVtype>& jv, const std::vector<JVMtype>& jvm)
        : sz_(sz), jvm_(jvm), mind_(sz.kor == IJTkor::Mindenki && sz.irszam.empty()) {
        if (mind_) return;
        for (const JVtype& r : jv) jv_.try_emplace(jogviszonyKulcs(r.ssz, r.jvssz), &r);
    }
    // To be called before the first atmegy of a month. The postal code depends on the work data
    // valid at the date, so the decisions of the month before may not be kept.
    void honap(int m) {
        // Day 31 is used for short months too: as text, "02.31" still sorts after every real day
        // of February.
        datum_ = EvSzam + "." + ketJegy(m) + ".31";
        dontes_.clear();
    }
    bool atmegy(Integer ssz, Integer jvssz) {
        if (mind_) return true;
        const std::uint64_t k = jogviszonyKulcs(ssz, jvssz);
        auto d = dontes_.find(k);
        if (d != dontes_.end()) return d->second;
        // The decision is stored, so further rows of the same relationship in the month need no
        // new search.
        return dontes_[k] = dontes(k);
    }

  private:
    // A relationship that is not found fails as soon as any filter is set, though its rows count
    // when there is none. After the test for the self-employed the postal code is matched by its
    // beginning: a filter of "11" accepts "1117".
    bool dontes(std::uint64_t k) const {
        auto it = jv_.find(k);
        if (it == jv_.end()) return false;
        const JVtype& jv = *it->second;
        const bool ev = EgyeniVallalkozo(jv.jelleg);
        if ((sz_.kor == IJTkor::EV && !ev) || (sz_.kor == IJTkor::NemEV && ev)) return false;
        if (sz_.irszam.empty()) return true;
        const JVMtype m = JVMdatumra(jvm_.data(), jvm_.size(), jv, datum_);
        return kezdoResz(m.mhirsz.get(), sz_.irszam.c_str());
    }

    const IJTszuro& sz_;
    const std::vector<JVMtype>& jvm_;
    bool mind_;
    std::unordered_map<std::uint64_t, const JVtype*> jv_;
    std::unordered_map<std::uint64_t, bool> dontes_;
    std::string datum_;
};

// A number zero-padded to 5 (longer numbers whole).
std::string nullakkal(Integer n) {
    std::string s = std::to_string(n);
    return s.size() < 5 ? std::string(5 - s.size(), '0') + s : s;
}

// The month's pay items in the order of the code padded to 8, the employee
// and the relationship number (the quicksort's own order).
std::vector<JRtype> rendezettJogcimek(std::vector<JRtype> sorok) {
    // The padding makes the text order of the numbers numeric up to five digits: 42 becomes
    // "00042" and comes before "00107", while unpadded it would come after.
    quicksortRendezes(sorok, [](const JRtype& r) {
        return JobbraTolt(r.kod.get(), 8) + nullakkal(r.ssz) + nullakkal(r.jvssz);
    });
    return sorok;
}

}  // namespace

// The thousands are the differences of the rounded running totals, so they add up to the rounded
// yearly total. Three months of 1400 give totals of 1400, 2800 and 4200, rounded 1, 3 and 4, hence
// 1, 2 and 1. Rounded one by one they would give 1, 1 and 1, one short of 4.
void IJTgongyolites(IJTtype& sor) {
    double osszeg = 0, elozo = 0;
    for (IJThonap& h : sor.honap) {
        osszeg += h.osszeg;
        h.gongyolt = osszeg;
        const double kerek = parosKerekites(osszeg / 1000);
        h.eFt = kerek - elozo;
        elozo = kerek;
    }
}

void IJTfeldolg(const IJTszuro& szuro, const std::function<void(int)>& csik) {
    IJTtabla.clear();
    const std::string y = adatEvKonyvtar(EvSzam), p = masolatEvKonyvtar(EvSzam);
    for (const char* nev : {"JOGVISZ.DTA", "JOGVMUNK.DTA"}) FileHelyire(pathJoin({y, nev}), true);
    for (const SzamitottSor& s : SZAMITOTT) {
        IJTtype r;
        r.kod = s.kod;
        r.nev = s.illesztve ? BalLevagJobbraTolt(s.nev, 42) : s.nev;
        IJTtabla.push_back(r);
    }
    std::unordered_map<std::string, std::size_t> kodok;  // code -> first row
    // The computed rows are entered too, so an item row that carries one of their codes is added
    // to that row instead of opening a second one.
    for (std::size_t i = 0; i < IJTtabla.size(); ++i) kodok.try_emplace(IJTtabla[i].kod, i);
    const std::vector<JVtype> jv = protokollRekordok<JVtype>(pathJoin({p, "JOGVISZ.DTA"}), IOHiba);
    const std::vector<JVMtype> jvm =
        protokollRekordok<JVMtype>(pathJoin({p, "JOGVMUNK.DTA"}), IOHiba);
    IJTszures szures(szuro, jv, jvm);

    int allas = -1;
    // Calls `csik` just when the whole percentage has changed; an empty month is skipped, which
    // also avoids the division by zero.
    auto lep = [&](std::size_t i, std::size_t n, int m) {
        if (!csik || n == 0) return;
        const int a = static_cast<int>(parosKerekites(double(i) / double(n) * 100 * m / 12));
        if (a != allas) csik(allas = a);
    };

    for (int m = 1; m <= 12; ++m) {
        const int h = m - 1;
        szures.honap(m);
        FileHelyire(haviFajl(y, "BERJ", m), true);
        // Read before the item rows, because eredmenyesSorok below selects those by the results in
        // `bj`.
        const std::vector<BJtype> bj = protokollRekordok<BJtype>(haviFajl(p, "BERJ", m), IOHiba);
        for (std::size_t i = 0; i < bj.size(); ++i) {
            const BJtype& b = bj[i];
            lep(i + 1, bj.size(), m);
            if (!szures.atmegy(b.ssz, b.jvssz)) continue;
            IJTtabla[0].honap[h].osszeg += b.betegsz;
            IJTtabla[1].honap[h].osszeg += b.BerenKivSZJA + b.EgyesMeghatSZJA;
            IJTtabla[2].honap[h].osszeg += b.BerenKivSzocho + b.EgyesMeghatSzocho;
            if (b.efjell != 0) {
                IJTtabla[3].honap[h].osszeg += b.kifizj + b.EFOejsz + b.EFOtulm + b.EFOvas +
                                               b.EFOfizun + b.EFOdu + b.EFOpotl2 + b.EFOpotl3 +
                                               b.EFOpotl4 + b.EFOpotl5 + b.EFOpotl6;
                IJTtabla[4].honap[h].osszeg += b.EFOnapidij;
                IJTtabla[5].honap[h].osszeg += b.kozteher;
            }
        }

        // The rows of the month's results (a storing that did not finish left none).
        FileHelyire(haviFajl(y, "BERD", m), true);
        const std::vector<JRtype> jr = rendezettJogcimek(
            eredmenyesSorok(protokollRekordok<JRtype>(haviFajl(p, "BERD", m), IOHiba), bj));
        std::vector<std::string> kod(jr.size());
        for (std::size_t i = 0; i < jr.size(); ++i) {
            const JRtype& r = jr[i];
            kod[i] = r.kod.get();
            lep(i + 1, jr.size(), m);
            if (!szures.atmegy(r.ssz, r.jvssz)) continue;
            // The index stored for a new code is the place the push_back below fills, so nothing
            // may be appended in between. The row takes its name from the first item met with that
            // code.
            auto [it, uj] = kodok.try_emplace(kod[i], IJTtabla.size());
            if (uj) {
                IJTtype sor;
                sor.kod = kod[i];
                sor.nev = r.nev.get();
                IJTtabla.push_back(sor);
            }
            IJTtabla[it->second].honap[h].osszeg += r.sz_ert;
        }

        // The EKHO lines, without the filter: a 2016 row and its 2019 partners
        // (same employee, relationship, work data and serial, not zero).
        std::unordered_map<std::string, std::vector<std::size_t>> partnerek;
        // The separators keep different number groups apart: 1 and 23 would otherwise give the
        // same key as 12 and 3.
        auto partnerKulcs = [](const JRtype& r) {
            return std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + "/" +
                   std::to_string(r.JVMssz) + "/" + std::to_string(r.hanyadik);
        };
        // A 2019 row of value 0 is no partner, so a 2016 row that has just such rows goes to index
        // 6.
        for (std::size_t j = 0; j < jr.size(); ++j)
            if (kezdoResz(kod[j], "2019") && jr[j].sz_ert != 0)
                partnerek[partnerKulcs(jr[j])].push_back(j);
        for (std::size_t i = 0; i < jr.size(); ++i) {
            if (!kezdoResz(kod[i], "2016")) continue;
            double ertek = jr[i].sz_ert;
            bool talalt = false;
            auto it = partnerek.find(partnerKulcs(jr[i]));
            if (it != partnerek.end()) {
                for (std::size_t j : it->second) {
                    // Partners are taken from behind the 2016 row, where the sort by code puts the
                    // 2019 codes.
                    if (j <= i) continue;
                    IJTtabla[7].honap[h].osszeg += ertek + jr[j].sz_ert;
                    // The 2016 amount is added with the first partner alone. A 2016 row of 5000
                    // with partners of 3000 and 2000 adds 8000 and then 2000 to index 7; without a
                    // partner its 5000 goes to index 6.
                    ertek = 0;
                    talalt = true;
                }
            }
            if (!talalt) IJTtabla[6].honap[h].osszeg += ertek;
        }
    }

    // Sick pay has its own row at index 0, so it is deducted from the first row whose code begins
    // with 1101, and from no other. This must come before the running totals, which are computed
    // from these amounts, and before the sort, after which index 0 may be a different row.
    for (IJTtype& sor : IJTtabla) {
        if (!kezdoResz(sor.kod, "1101")) continue;
        for (int h = 0; h < 12; ++h) sor.honap[h].osszeg -= IJTtabla[0].honap[h].osszeg;
        break;
    }
    for (IJTtype& sor : IJTtabla) IJTgongyolites(sor);
    // From here on the fixed indexes and those in `kodok` no longer match the rows.
    quicksortRendezes(IJTtabla, [](const IJTtype& r) { return r.kod; });
    IJTdarab = static_cast<int>(IJTtabla.size());
}

}  // namespace lbx
