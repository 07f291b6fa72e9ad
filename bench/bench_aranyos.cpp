// The proportional service-time list over a whole year. Goal:
// AranyosSzolgalatiIdo over 10 000 relationships x 12 months (every month
// file read once, the working-time records found through an index) at least
// 20 times faster per relationship than the record-at-a-time way on 2 000:
// each employee searched from the start of its file and, for every payroll
// result, the month's working-time file read from its first record. Both
// give the same print file (checked on the 2 000; the run fails otherwise).
// The program folder is the data folder, so no read copy is made.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Munkaido.h"
#include "core/relations/JogviszonyAdatok.h"
#include "platform/Paths.h"
#include "returns/anyk/Masolatok.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/ListaKesz.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using Fajl = RekordonkentFajl;

// Fixture year of n relationships whose number ssz steers the cases: a multiple of 19 gets jelleg
// 48, a multiple of 4 gets mido 2, a multiple of 5 has 10 counted under nemJogviszony each month,
// and a multiple of 7 has neither results nor working-time records. The rules overlap: 35 divides
// by both 5 and 7, and the 7 wins because it skips the month before anything is added.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        bench::jogviszonyok(ev, n, [&](Integer ssz, DRtype& dr, JVtype& jv, JVMtype& m) {
            dr = nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz));
            jv.jelleg = ssz % 19 ? 0 : 48;
            m.mido = ssz % 4 ? 1 : 2;
            for (int ho = 1; ho <= 12; ++ho) {
                if (ssz % 7 == 0) continue;
                ev.eredmeny(ho, ssz, 200000 + ssz).anyugdd = 200000 + ssz;
                HMItype h = hmiHonap(ssz, 1, 1, 1, ho);
                if (ssz % 5 == 0) h.szamlalo[hmiSzamlalo::nemJogviszony] = 10;
                ev.hmid[ho].push_back(h);
            }
        });
        ev.mindenHonap();
        ev.iras();
    }
    void beallit() {
        bench::evBeallitas(
            dir,
            {.egyMappa = true, .maiDatum = "2025.06.10", .fajlnevek = false, .csendes = false});
    }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// The slow side replaces only the searching: the start of each row and the printing are left to
// the program's own aranyosSorKezdete and AranyosSzolgalatiIdoNyomtatas, so a difference in the
// print file points at the records found or the sums made here.
void naivAranyos() {
    Fajl jvf(sizeof(JVtype), masolatEvUtvonal("JOGVISZ.DTA"));
    Fajl dolg(sizeof(DRtype), masolatEvUtvonal("DOLGADAT.DTA"));
    const auto jvmk = rekordokOlvasasa<JVMtype>(masolatEvUtvonal("JOGVMUNK.DTA"));
    const std::string evVege = EvSzam + ".12.31";
    std::vector<AranyosSor> sorok;
    JVtype jv;
    for (std::int64_t j = 0; jvf.olvas(j, jv); ++j) {
        DRtype dr;
        bool van = false;
        // van is tested before the next read, so dr still holds the matching employee when the
        // loop ends. Without a match it holds some other record, which is why a null pointer is
        // passed on below.
        for (std::int64_t i = 0; !van && dolg.olvas(i, dr); ++i) van = dr.ssz == jv.ssz;
        JVMtype jvm;
        if (van)
            jvm = JVMdatumra(jvmk.data(), jvmk.size(), jv, evVege);
        else
            JVMnullazas(jvm);
        AranyosSor s = aranyosSorKezdete(jv, van ? &dr : nullptr, jvm);
        // A skipped relationship keeps its row, as aranyosSorKezdete left it, but reads no month
        // file.
        if (s.kihagy) {
            sorok.push_back(s);
            continue;
        }
        for (int m = 1; m <= 12; ++m) {
            // Both month files are set up again for every relationship and month; this repeated
            // reading is the cost being measured.
            Fajl berj(sizeof(BJtype), haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", m));
            Fajl hmid(sizeof(HMItype), haviFajl(masolatEvKonyvtar(EvSzam), "HMID", m));
            BJtype bj;
            for (std::int64_t i = 0; berj.olvas(i, bj); ++i) {
                if (bj.ssz != jv.ssz || bj.jvssz != jv.jvssz || bj.modszer != 0) continue;
                HMItype h;
                for (std::int64_t k = 0; hmid.olvas(k, h); ++k) {
                    // The work-data number comes from the result and not from jvm, so a result
                    // calculated on an earlier work data than the year-end one still finds its own
                    // working-time record. A result without such a record adds to neither sum.
                    if (h.ssz != jvm.ssz || h.jvssz != jvm.jvssz || h.JVMssz != bj.JVMssz ||
                        h.hanyadik != bj.hanyadik)
                        continue;
                    s.alap += bj.anyugdd;
                    const Integer k10 = h.szamlalo[hmiSzamlalo::nemJogviszony];
                    // With k10 = 10 in a 31-day month the minimum is (31 - 10) / 30, or 0.7 of the
                    // month's Minimalber. Zero is handled apart because the formula would give
                    // 31/30 of it.
                    s.minimum +=
                        k10 == 0 ? Minimalber(m) : (HonapHossza(m) - k10) * Minimalber(m) / 30;
                }
            }
        }
        sorok.push_back(s);
    }
    RiportFutas futas;
    AranyosSzolgalatiIdoNyomtatas(sorok);
    NyomtatasVege();
}

bench::Legjobb gyors, alap;

void BM_AranyosSzolgalatiIdo_10000x12_Goal20xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    bench::idozitve(st, gyors, 10000, AranyosSzolgalatiIdo);
}
BENCHMARK(BM_AranyosSzolgalatiIdo_10000x12_Goal20xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The indexed report runs first, untimed, and its print file is read into vart before naivAranyos
// writes to the same path.
void BM_AranyosWorkingTimeScanBaseline_2000x12(benchmark::State& st) {
    ev(2000);
    AranyosSzolgalatiIdo();
    const std::string vart = readFile(NyomtatFile.path());
    bench::idozitve(st, alap, 2000, naivAranyos);
    bench::egyezoFajl(NyomtatFile.path(), vart, "the print file");
}
BENCHMARK(BM_AranyosWorkingTimeScanBaseline_2000x12)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        // The two sides cover different numbers of relationships, so each time is passed with its
        // own count; these must follow the sizes used in the benchmarks above.
        bench::aranyKiiras("AranyosSzolgalatiIdo", "relationship", gyors, 10000, alap, 2000, 20);
    });
}
