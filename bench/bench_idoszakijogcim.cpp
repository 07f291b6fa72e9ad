// The periodic pay-item table over a whole year. Goal: IJTfeldolg over
// 10 000 relationships x 12 months x 10 pay-item rows (every month file read
// once, ordered in memory, codes found through an index) at least 10 times
// faster per row than the record-at-a-time way on 2 000: each month's
// pay-item file sorted on disk by swapping records, every row's code looked
// up row by row in the table, every computed line found by its code, and the
// partners of each 2016 item searched in the rest of the file record by
// record. Both give the same table (checked on the 2 000; the run fails
// otherwise). Program and data folder are one, so the record-at-a-time way
// sorts the month files themselves, as it would there.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/payitems/IdoszakiJogcimTabla.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using Fajl = RekordonkentFajl;

// 40 codes; a relationship takes 10 different ones, and every 20th also a
// 2016 item with its 2019 partner.
std::string kod(int i) {
    // The suffix is one digit (0 to 4) for i below 40, so the 40 codes all differ: 13 gives
    // alap[5] and 1, "41011".
    static const char* const alap[8] = {"1101", "1181", "1201", "2101",
                                        "3101", "4101", "8501", "K"};
    return std::string(alap[i % 8]) + std::to_string(i / 8);
}

struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(dolgozoRekord(ssz));
            ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, ssz % 9 ? 0 : 7, "2024.01.01"));
            JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
            m.mhirsz.set(ssz % 3 ? "1111" : "2222");
            ev.munkaadatok.push_back(m);
        }
        ev.mindenHonap();
        ev.iras();
        const std::string y = adatEvKonyvtar(EvSzam);
        for (int ho = 1; ho <= 12; ++ho) {
            std::vector<BJtype> bj;
            std::vector<JRtype> jr;
            // A BERJ row and its ten BERD rows are made together. Amounts are multiples of a half
            // or a quarter, exact in binary floating point, so summing them in another order gives
            // the same total. The exact comparison in egyezik depends on that.
            for (Integer ssz = n; ssz >= 1; --ssz) {  // not in order: the sort has work
                BJtype b = berjRekord(ssz, 1, 1, 1);
                b.brutto = 300000 + ssz;
                b.betegsz = ssz % 5 ? 0 : 10000.5;
                b.BerenKivSZJA = ssz % 4 ? 0 : 1500;
                b.efjell = ssz % 50 == 0;
                b.kifizj = b.efjell ? 7000 : 0;
                bj.push_back(b);
                for (int k = 0; k < 10; ++k) {
                    // The pair takes the place of the last two ordinary codes, so the row count
                    // stays at ten, as the rate counters assume. For ssz 20 in month 1 the amounts
                    // are 9023.25 (2016) and 10023.5 (2019).
                    const bool ekho = ssz % 20 == 0 && k >= 8;
                    // Steps of 4 modulo 40 give ten different indexes: ssz 1 takes 1, 5, 9 and so
                    // on up to 37.
                    const std::string c =
                        ekho ? (k == 8 ? "2016" : "2019") : kod((ssz + k * 4) % 40);
                    JRtype r = berdSor(ssz, 1, 1, 1, c, 1000.25 * (k + 1) + ssz + ho);
                    r.nev.set("Jogcím " + c);
                    jr.push_back(r);
                }
            }
            rekordokIrasa(haviFajl(y, "BERJ", ho), bj);
            rekordokIrasa(haviFajl(y, "BERD", ho), jr);
        }
    }
    // The folders are shared state, so this runs before any path is built, and again from ev()
    // when a stored year is reused, because another Ev may have set them meanwhile.
    void beallit() { benchEvMappak(dir.path(), true); }
};

// Builds a year at its first request and keeps it until the program ends. The files are not
// restored between calls, so a year sorted by naivTabla stays sorted.
Ev& ev(int n) {
    static std::map<int, std::unique_ptr<Ev>> evek;
    std::unique_ptr<Ev>& e = evek[n];
    if (!e) e = std::make_unique<Ev>(n);
    e->beallit();
    return *e;
}

// --- The record-at-a-time way ----------------------------------------------

std::string nulla5(Integer n) {
    std::string s = std::to_string(n);
    // Leading zeros make text order agree with number order up to 99999: 9 and 10 become "00009"
    // and "00010", while plain "9" would sort after "10".
    return s.size() < 5 ? std::string(5 - s.size(), '0') + s : s;
}

// Sort key: code first, then ssz, then jvssz. The record is read from the file at each call, so
// every comparison in rendez costs a read.
std::string kulcs(Fajl& f, std::int64_t i) {
    JRtype r;
    f.olvas(i, r);
    return JobbraTolt(r.kod.get(), 8) + nulla5(r.ssz) + nulla5(r.jvssz);
}

// Both records are in memory before either is written, so neither is lost; with i equal to j the
// record is just written back.
void csere(Fajl& f, std::int64_t i, std::int64_t j) {
    JRtype a, b;
    f.olvas(i, a);
    f.olvas(j, b);
    f.f.seek(j);
    f.f.write(&a);
    f.f.seek(i);
    f.f.write(&b);
}

// Recursive quicksort over the inclusive range L to R, which must hold at least one record. The
// pivot is kept as a text copy, so it stays the same when its record is swapped away.
void rendez(Fajl& f, std::int64_t L, std::int64_t R) {
    const std::string pivot = kulcs(f, (L + R) / 2);
    std::int64_t i = L, j = R;
    do {
        while (kulcs(f, i) < pivot) ++i;
        while (kulcs(f, j) > pivot) --j;
        // Equal positions count too: both indexes then move on, the loop ends, and the ranges L..j
        // and i..R do not overlap.
        if (i <= j) {
            csere(f, i, j);
            ++i;
            --j;
        }
    } while (i <= j);
    if (L < j) rendez(f, L, j);
    if (i < R) rendez(f, i, R);
}

bool kezd(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

std::vector<IJTtype> naivTabla() {
    std::vector<IJTtype> t;
    // BETS has to come first, since t[0] is used as the sick-leave row until the final sort. The
    // trailing spaces belong to the codes.
    const char* const kodok[8] = {"BETS    ", "CAFJSZJA", "CAFJSZOC", "EFOKIFIZ",
                                  "EFONDIJ",  "EFOKOZTE", "20xx Ny ", "20xx NNy"};
    const char* const nevek[8] = {
        "Betegszabadság",
        "Cafeteria SZJA",
        "Cafeteria szocadó",
        "EFO kifizetés",
        "EFO mentesített napidíj",
        "EFO utáni fizetési kötelezettség",
        "EKHO dolgozótól vont, nyugdíjas vagy. határérték elérés (csak 2016 jogcím van)",
        "EKHO dolgozótól vont, nem nyugdíjas (2016 és 2019 jogcím is van)"};
    for (int i = 0; i < 8; ++i) {
        IJTtype r;
        r.kod = kodok[i];
        // The last two names are taken unchanged, without the width of 42; egyezik compares names
        // character by character.
        r.nev = i < 6 ? BalLevagJobbraTolt(nevek[i], 42) : nevek[i];
        t.push_back(r);
    }
    // Finds a row by prefix. The fixed rows precede the appended ones, so they win. The reference
    // points into t and must not be kept across a push_back.
    auto sor = [&t](const char* elotag) -> IJTtype& {
        for (IJTtype& r : t)
            if (kezd(r.kod, elotag)) return r;
        return t[0];
    };
    const std::string y = adatEvKonyvtar(EvSzam);
    for (int ho = 1; ho <= 12; ++ho) {
        const int h = ho - 1;
        {
            Fajl berj(sizeof(BJtype), haviFajl(y, "BERJ", ho));
            BJtype b;
            for (std::int64_t i = 0; berj.olvas(i, b); ++i) {
                sor("BETS").honap[h].osszeg += b.betegsz;
                sor("CAFJSZJA").honap[h].osszeg += b.BerenKivSZJA + b.EgyesMeghatSZJA;
                sor("CAFJSZOC").honap[h].osszeg += b.BerenKivSzocho + b.EgyesMeghatSzocho;
                if (b.efjell != 0) {
                    sor("EFOKIFIZ").honap[h].osszeg +=
                        b.kifizj + b.EFOejsz + b.EFOtulm + b.EFOvas + b.EFOfizun + b.EFOdu +
                        b.EFOpotl2 + b.EFOpotl3 + b.EFOpotl4 + b.EFOpotl5 + b.EFOpotl6;
                    sor("EFONDIJ").honap[h].osszeg += b.EFOnapidij;
                    sor("EFOKOZTE").honap[h].osszeg += b.kozteher;
                }
            }
        }
        Fajl berd(sizeof(JRtype), haviFajl(y, "BERD", ho));
        const std::int64_t n = berd.f.count();
        // An empty file has no pivot record to read, and a single record needs no sorting.
        if (n > 1) rendez(berd, 0, n - 1);
        JRtype r;
        for (std::int64_t i = 0; berd.olvas(i, r); ++i) {
            const std::string k = r.kod.get();
            bool van = false;
            // Exact match here, unlike the prefix search of sor. An unknown code gets a new row,
            // named after the first item row that carries it.
            for (IJTtype& s : t)
                if (s.kod == k) {
                    s.honap[h].osszeg += r.sz_ert;
                    van = true;
                    break;
                }
            if (!van) {
                IJTtype s;
                s.kod = k;
                s.nev = r.nev.get();
                s.honap[h].osszeg = r.sz_ert;
                t.push_back(s);
            }
        }
        // Second pass: the 2016 amounts, already counted under their own code, are added to the
        // 20xx rows as well. Sorting by code put 2019 after 2016, so searching from i + 1 finds
        // every partner.
        for (std::int64_t i = 0; berd.olvas(i, r); ++i) {
            if (!kezd(r.kod.get(), "2016")) continue;
            double ertek = r.sz_ert;
            bool talalt = false;
            JRtype p;
            for (std::int64_t j = i + 1; berd.olvas(j, p); ++j) {
                if (kezd(p.kod.get(), "2019") && p.sz_ert != 0 && p.ssz == r.ssz &&
                    p.jvssz == r.jvssz && p.JVMssz == r.JVMssz && p.hanyadik == r.hanyadik) {
                    sor("20xx NNy").honap[h].osszeg += ertek + p.sz_ert;
                    // The 2016 amount goes in with the first partner; further partners add just
                    // their own. For ssz 20 in month 1 the sum is 9023.25 + 10023.5 = 19046.75.
                    ertek = 0;
                    talalt = true;
                }
            }
            if (!talalt) sor("20xx Ny ").honap[h].osszeg += ertek;
        }
    }
    for (IJTtype& s : t)
        if (kezd(s.kod, "1101")) {
            // Takes the sick-leave amounts out of the first 1101 row only. This must precede
            // IJTgongyolites, which needs final amounts, and the sort, which can move BETS away
            // from t[0].
            for (int h = 0; h < 12; ++h) s.honap[h].osszeg -= t[0].honap[h].osszeg;
            break;
        }
    for (IJTtype& s : t) IJTgongyolites(s);
    quicksortRendezes(t, [](const IJTtype& s) { return s.kod; });
    return t;
}

// Strict comparison without tolerance: row order, codes, names and all monthly values must agree.
// The size check comes first because b is indexed by a's positions.
bool egyezik(const std::vector<IJTtype>& a, const std::vector<IJTtype>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kod != b[i].kod || a[i].nev != b[i].nev) return false;
        for (int h = 0; h < 12; ++h)
            if (a[i].honap[h].osszeg != b[i].honap[h].osszeg ||
                a[i].honap[h].gongyolt != b[i].honap[h].gongyolt ||
                a[i].honap[h].eFt != b[i].honap[h].eFt)
                return false;
    }
    return true;
}

void BM_IJTfeldolg_10000x12x10_Goal10xFasterPerRow(benchmark::State& st) {
    ev(10000);
    for (auto _ : st) IJTfeldolg({});
    // One iteration handles 10000 x 12 x 10 = 1,200,000 item rows.
    st.counters["rows_per_s"] =
        benchmark::Counter(10000.0 * 12 * 10 * st.iterations(), benchmark::Counter::kIsRate);
    st.counters["table_rows"] = IJTdarab;
}
BENCHMARK(BM_IJTfeldolg_10000x12x10_Goal10xFasterPerRow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_RekordonkentBaseline_2000x12x10(benchmark::State& st) {
    ev(2000);
    std::vector<IJTtype> t;
    for (auto _ : st) t = naivTabla();
    // Runs outside the timed loop, on the month files naivTabla has just sorted, and leaves its
    // result in IJTtabla for the comparison.
    IJTfeldolg({});
    if (!egyezik(t, IJTtabla)) st.SkipWithError("the tables differ");
    st.counters["rows_per_s"] =
        benchmark::Counter(2000.0 * 12 * 10 * st.iterations(), benchmark::Counter::kIsRate);
    st.counters["table_rows"] = static_cast<double>(t.size());
}
// A single iteration, because the first one leaves the files sorted and a repeat would time a sort
// of ordered data.
BENCHMARK(BM_RekordonkentBaseline_2000x12x10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
