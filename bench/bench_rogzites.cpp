// Computing and storing a month. Goal: 10 000 relationships (the end-to-end
// template, scripted answers) computed and stored at >= 10 000 per second,
// with the serials and the free working-time records in the indexes of the
// storing series and the year's stored results and rows (used allowances,
// yearly maxima) in the employee indexes that storing keeps current.
// Baseline in the same run: storing that looks the serial and the
// working-time record up by reading the month's files one record at a time
// (quadratic, so on 2 000 relationships; the indexed path is also run on
// 2 000 for the ratio). Every result is checked against the template's
// amounts; a wrong one fails the run.
//
// The run is the computation's frame with the steps that are in use; one
// folder is program and data folder at once (and, in one run, two folders), placed in memory
// (/dev/shm) where there is one. The frame rewrites the work file JRMUNKA.DTA only when its rows
// change: with the template they are the same for every relationship, so the goal run keeps the
// file; the run with rows that differ (each relationship's first row named after it, amounts
// unchanged) shows the cost of the rewrite (no syncs on a local file system). The folder is on a
// local file system, so the stored files are watched: a computation looks at a file again only
// after a change was reported (here: the storing's own appends).
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/SablonHonap.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Munkaido.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/storing/Rogzites.h"
#include "platform/Clock.h"
#include "platform/ScriptedUi.h"
#include "platform/Ui.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace {

using namespace lbx;

constexpr int HONAP = 3;

std::string memoriaTmp() {
    struct stat st {};
    if (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode)) ::setenv("TMPDIR", "/dev/shm", 1);
    return {};
}

struct RogzitesAdat {
    std::string tmp = memoriaTmp();
    test::TempDir dir;
    ScriptedUi ui;
    bench::SablonHonap sablon{HONAP};
    int n;

    explicit RogzitesAdat(int jogv, bool kulonAdatMappa = false) : n(jogv) {
        setUi(&ui);
        ProgramKonyvtar = MunkaKonyvtar = dir.path();
        if (kulonAdatMappa) {
            ProgramKonyvtar = dir.path() + "/PROGRAM";
            MunkaKonyvtar = dir.path() + "/ADAT";
        }
        CegKonyvtar = "CEG00001";
        EvSzam = "2025";
        MaiDatum = "2025.03.31";
        setFixedNow(DateTime{2025, 3, 31, 10, 0, 0});
        test::makeFolders(szintKonyvtar(Szint::Y));
        test::makeFolders(masolatEvKonyvtar(EvSzam));
        // The employees and relationships a storing finds in the master files.
        std::vector<DRtype> dolgozok;
        std::vector<JVtype> jogviszonyok;
        for (int i = 1; i <= n; ++i) {
            dolgozok.push_back(test::dolgozoRekord(i));
            jogviszonyok.push_back(sablon.jogviszony(i));
        }
        test::rekordokIrasa(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), dolgozok);
        test::rekordokIrasa(szintUtvonal(Szint::Y, "JOGVISZ.DTA"), jogviszonyok);
    }
    ~RogzitesAdat() { setUi(nullptr); }

    // The month as before storing: one free working-time record each.
    void honapAlaphelyzet() {
        const std::string ev = adatEvKonyvtar(EvSzam);
        std::vector<HMItype> hmid;
        hmid.reserve(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) hmid.push_back(sablon.munkaido(i));
        test::rekordokIrasa(haviFajl(ev, "HMID", HONAP), hmid);
        test::rekordokIrasa(haviFajl(ev, "BERJ", HONAP), std::vector<BJtype>{});
        test::rekordokIrasa(haviFajl(ev, "BERD", HONAP), std::vector<JRtype>{});
    }

    // Computes and stores every relationship; false when a result is not the
    // template's (the run then measures nothing worth reporting).
    bool honap(bool rekordonkent) {
        RogzitesMunkamenet m(HONAP, rekordonkent);
        bool jo = true;
        for (int i = 1; i <= n; ++i) {
            SzamfejtesAllapot a =
                sablon.allapot(test::dolgozoRekord(i), sablon.jogviszony(i), sablon.munkaadat(i));
            jo = bench::SablonHonap::tarolas(a, m, "2025.04.15") && jo;
        }
        return jo;
    }
};

void futtatas(benchmark::State& st, bool rekordonkent, bool kulonbozoSorok = false,
              bool kulonAdatMappa = false) {
    RogzitesAdat adat(static_cast<int>(st.range(0)), kulonAdatMappa);
    adat.sablon.kulonbozoSorok = kulonbozoSorok;
    for (auto _ : st) {
        st.PauseTiming();
        adat.honapAlaphelyzet();
        st.ResumeTiming();
        if (!adat.honap(rekordonkent)) {
            st.SkipWithError("a relationship was not computed or stored as the template says");
            break;
        }
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
    st.counters["jogviszony/s"] = benchmark::Counter(static_cast<double>(st.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SzamfejtesRogzites_Goal10000PerSec(benchmark::State& st) { futtatas(st, false); }
BENCHMARK(BM_SzamfejtesRogzites_Goal10000PerSec)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_SzamfejtesRogzites_KulonbozoSorok(benchmark::State& st) { futtatas(st, false, true); }
BENCHMARK(BM_SzamfejtesRogzites_KulonbozoSorok)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The data folder outside the program folder (several workstations on one
// data folder): the program-folder read copies of the year are brought up
// to date by what the storings appended. Goal: within 2x of the run above.
void BM_SzamfejtesRogzites_KulonAdatMappa(benchmark::State& st) {
    futtatas(st, false, false, true);
}
BENCHMARK(BM_SzamfejtesRogzites_KulonAdatMappa)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_SzamfejtesRogzites_RekordonkentiPasztazas(benchmark::State& st) { futtatas(st, true); }
BENCHMARK(BM_SzamfejtesRogzites_RekordonkentiPasztazas)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
