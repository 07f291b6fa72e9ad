// The yearly payroll cards of a run. Goal: 1 000 cards in one job (a card
// series: every month file read once, indexed by relationship) at least 10
// times faster per card than the record-at-a-time reading (every card walks
// each month's payroll results and working-time records record by record
// and, for every counted result, the month's pay-item file from its first
// record) on the first 50 of the same relationships; the fast path on those
// 50 gives byte for byte the same print file (the run fails otherwise).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "platform/Paths.h"
#include "reports/cards/KartonAdatok.h"
#include "reports/cards/Kartonok.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

constexpr int DB = 1000;
constexpr int ALAP_DB = 50;
const char* const KODOK[6] = {"1101", "1181", "122", "9001", "2122", "90091"};

struct Ev {
    TempDir dir;
    // Kept for the life of the year, because kartonok takes the records from it. One employee and
    // one relationship are added per ssz, so index i means ssz i + 1 in both lists.
    RiportEv ev;
    Ev() {
        beallit();
        for (Integer ssz = 1; ssz <= DB; ++ssz) {
            DRtype d = dolgozoRekord(ssz);
            d.vez_nev1.set("Dolgozó");
            d.ker_nev1.set(std::to_string(ssz));
            ev.dolgozok.push_back(d);
            // Every fourth relationship starts on 15 March, yet results, rows and working time are
            // written for all twelve months.
            JVtype jv = jogviszonyRekord(ssz, 1, 0, ssz % 4 ? "2024.01.01" : "2025.03.15");
            jv.aktiv = 1;
            ev.jogviszonyok.push_back(jv);
            ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
            for (int m = 1; m <= 12; ++m) {
                BJtype& b = ev.eredmeny(m, ssz, 200000 + ssz + m);
                b.TBjarUj = b.brutto * 0.185;
                b.szjam = b.brutto * 0.15;
                b.SzocAlap = b.brutto;
                b.SzocAdo = b.brutto * 0.13;
                for (int k = 0; k < 6; ++k) ev.sor(m, ssz, KODOK[k], 1000.25 * (k + 1) + ssz);
                HMItype h = hmiHonap(ssz, 1, 1, 1, m);
                napKod(h, 10 + ssz % 7, 11 + ssz % 7, 2);
                ev.hmid[m].push_back(h);
            }
        }
        ev.iras();
        ev.masolatIras();
    }
    void beallit() {
        benchEvMappak(dir.path());
        JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    }
};

Ev& ev() {
    static std::unique_ptr<Ev> e;
    if (!e) e = std::make_unique<Ev>();
    e->beallit();
    return *e;
}

// The month of JVrek read the record-at-a-time way.
void rekordonkentHonap(KartonHonap& h, int m) {
    // Results and pay items come from the data folder, working time from the folder of the copies.
    const std::string adat = adatEvKonyvtar(EvSzam);
    RekordonkentFajl berj(sizeof(BJtype), haviFajl(adat, "BERJ", m));
    RekordonkentFajl berd(sizeof(JRtype), haviFajl(adat, "BERD", m));
    RekordonkentFajl hmid(sizeof(HMItype), haviFajl(masolatEvKonyvtar(EvSzam), "HMID", m));
    BJtype bj;
    for (std::int64_t i = 0; berj.olvas(i, bj); ++i) {
        if (bj.ssz != JVrek.ssz || bj.jvssz != JVrek.jvssz) continue;
        // The index takes the size before the push, which is the position the record is about to
        // get. The two statements must stay in this order; the same holds for the rows and
        // working-time records below.
        h.eredmenyIndex[kartonKulcs(bj.ssz, bj.jvssz)].push_back(
            static_cast<std::uint32_t>(h.eredmenyek.size()));
        h.eredmenyek.push_back(bj);
        JRtype jr;
        std::vector<std::uint32_t>& sorai =
            h.tetelIndex[{bj.ssz, bj.jvssz, bj.JVMssz, bj.hanyadik}];
        // Taken before the loop, since sorai grows inside it. If two results share all four keys,
        // the first collects the rows and the second adds none, so nothing is doubled; the file is
        // still scanned for the second.
        const bool uj = sorai.empty();  // a result of the same keys before has the same rows
        for (std::int64_t j = 0; berd.olvas(j, jr); ++j) {
            if (!uj || jr.ssz != bj.ssz || jr.jvssz != bj.jvssz || jr.JVMssz != bj.JVMssz ||
                jr.hanyadik != bj.hanyadik)
                continue;
            sorai.push_back(static_cast<std::uint32_t>(h.tetelek.size()));
            h.tetelek.push_back({kartonJelzok(jr.kod.raw()), jr.sz_alap, jr.sz_ert, jr.ktsg_ft});
        }
    }
    HMItype hm;
    for (std::int64_t i = 0; hmid.olvas(i, hm); ++i) {
        if (hm.ssz != JVrek.ssz || hm.jvssz != JVrek.jvssz) continue;
        h.munkaidoIndex[kartonKulcs(hm.ssz, hm.jvssz)].push_back(
            static_cast<std::uint32_t>(h.munkaidok.size()));
        h.munkaidok.push_back(hm);
    }
    // Set last, when results, rows and working time of the month are all in place.
    h.betoltve = true;
}

// Prints the first db cards into one print file. The fast way keeps a single series alive for all
// cards, while the slow way fills a new one per card, so nothing read for one card helps the next.
// The inner block ends the shared series before NyomtatasVege.
void kartonok(Ev& e, int db, bool rekordonkent) {
    NyomtElforgatas = true;
    NyomtatasKezdes();
    {
        std::unique_ptr<KartonSorozat> sorozat;
        if (!rekordonkent) sorozat = std::make_unique<KartonSorozat>();
        for (int i = 0; i < db; ++i) {
            // Both globals must be set before the card is printed, and rekordonkentHonap also
            // picks its records by JVrek.
            JVrek = e.ev.jogviszonyok[i];
            DRrek = e.ev.dolgozok[i];
            if (!rekordonkent) {
                // The same fixed date is passed in both ways, so it cannot make the print files
                // differ.
                BerKartonNyomt("2025.06.10");
                continue;
            }
            KartonSorozat egy;
            // Months run from 1 to 12 and the slots from 0 to 11, so May goes to slot 4.
            for (int m = 1; m <= 12; ++m) rekordonkentHonap(egy.adatok().honapok[m - 1], m);
            BerKartonNyomt("2025.06.10");
        }
    }
    NyomtatasVege();
    NyomtElforgatas = false;
}

void BM_BerKartonok_1000_Goal10xFasterPerCard(benchmark::State& st) {
    Ev& e = ev();
    for (auto _ : st) kartonok(e, DB, false);
    // The counter is given the cards of one iteration; this flag multiplies by the iteration count
    // and divides by the time.
    st.counters["cards_per_s"] =
        benchmark::Counter(DB, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BerKartonok_1000_Goal10xFasterPerCard)->Unit(benchmark::kMillisecond);

void BM_RekordonkentBaseline_50(benchmark::State& st) {
    Ev& e = ev();
    kartonok(e, ALAP_DB, false);
    // Both ways are read back through NyomtatFile.path(), so the fast output is saved before the
    // baseline prints. kartonok has ended the print job by then.
    const std::string gyors = readFile(NyomtatFile.path());
    for (auto _ : st) kartonok(e, ALAP_DB, true);
    if (readFile(NyomtatFile.path()) != gyors) st.SkipWithError("the print files differ");
    st.counters["cards_per_s"] =
        benchmark::Counter(ALAP_DB, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RekordonkentBaseline_50)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
