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

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Munkaido.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/storing/Rogzites.h"
#include "platform/Clock.h"
#include "platform/ScriptedUi.h"
#include "platform/Ui.h"
#include "tests/payroll/NettoTeszt.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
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
    test::SzkriptSzamfejtesUi dialogok;
    test::RogzitettTavolletiDij dij;
    int n;
    bool kulonbozoSorok = false;  // each relationship's first row named after it
    std::vector<JRtype> sablon;
    HMItype honapMinta{};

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
        JRtype alapber = test::nettoSor("1101", 0, 400000, 0);
        alapber.noveli = true;
        alapber.Szocalap = alapber.NYJalap = alapber.EGBalap = alapber.SZJAalp = 100;
        JRtype szocho = test::nettoSor("2121", 1, 13, 4);
        szocho.foglalk = true;
        sablon = {alapber, test::nettoSor("3151", 1, 18.5, 21), test::nettoSor("6101", 1, 15, 5),
                  szocho};
        honapMinta = test::hmiHonap(1, 1, 1, 0, HONAP);
    }
    ~RogzitesAdat() { setUi(nullptr); }

    // The month as before storing: one free working-time record each.
    void honapAlaphelyzet() {
        const std::string ev = adatEvKonyvtar(EvSzam);
        std::vector<HMItype> hmid;
        hmid.reserve(static_cast<std::size_t>(n));
        HMItype h = test::hmiHonap(1, 1, 1, 0, HONAP);
        for (int i = 1; i <= n; ++i) {
            h.ssz = i;
            hmid.push_back(h);
        }
        test::rekordokIrasa(haviFajl(ev, "HMID", HONAP), hmid);
        test::rekordokIrasa(haviFajl(ev, "BERJ", HONAP), std::vector<BJtype>{});
        test::rekordokIrasa(haviFajl(ev, "BERD", HONAP), std::vector<JRtype>{});
    }

    // The end-to-end template: a fully worked March of monthly pay
    // 400 000 with all base shares 100, pension contribution 18.5 % (mode
    // 21), income tax 15 % (mode 5), social contribution tax 13 % (mode 4)
    // borne by the employer, split 100/0.
    SzamfejtesAllapot sablonAllapot(Integer ssz) {
        SzamfejtesAllapot a(dialogok);
        a.tavolleti = &dij;
        a.JV = test::jogviszonyRekord(ssz, 1, 0, "2020.01.01");
        a.JV.tavdij = 100;
        a.JV.csalkedv = 1;
        a.JVM = test::munkaadatRekord(ssz, 1, 1, "2020.01.01");
        a.JVM.NapiOra = 8;
        a.JVM.Hora = 40;
        a.DR = test::dolgozoRekord(ssz);
        a.HMI = honapMinta;
        a.HMI.ssz = ssz;
        a.urlap.honap = HONAP;
        a.urlap.ervKezd = "2025.03.01";
        a.urlap.ervVege = "2025.03.31";
        a.urlap.szocSzaz = 100;
        a.urlap.kivaSzaz = 0;
        for (const JRtype& r : sablon) a.sorok.push_back({r, true});
        if (kulonbozoSorok) a.sorok[0].jr.nev.set("Alapbér " + std::to_string(ssz));
        return a;
    }

    // Computes and stores every relationship; false when a result is not the
    // template's (the run then measures nothing worth reporting).
    bool honap(bool rekordonkent) {
        RogzitesMunkamenet m(HONAP, rekordonkent);
        bool jo = true;
        for (int i = 1; i <= n; ++i) {
            SzamfejtesAllapot a = sablonAllapot(i);
            SzamfejtesFuttatas(a);
            const RogzitesEredmeny e = SzamfejtesRogzites(a, m, "2025.04.15");
            jo = jo && e.hanyadik == 1 && a.BJ.brutto == 400000 && a.BJ.TBjarUj == 74000 &&
                 a.BJ.szjam == 60000 && a.BJ.SzocAdo == 52000;
        }
        return jo;
    }
};

void futtatas(benchmark::State& st, bool rekordonkent, bool kulonbozoSorok = false,
              bool kulonAdatMappa = false) {
    RogzitesAdat adat(static_cast<int>(st.range(0)), kulonAdatMappa);
    adat.kulonbozoSorok = kulonbozoSorok;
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
