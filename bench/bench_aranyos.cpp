// The proportional service-time list over a whole year. Goal:
// AranyosSzolgalatiIdo over 10 000 relationships x 12 months (every month
// file read once, the working-time records found through an index) at least
// 20 times faster per relationship than the record-at-a-time way on 2 000:
// each employee searched from the start of its file and, for every payroll
// result, the month's working-time file read from its first record. Both
// give the same print file (checked on the 2 000; the run fails otherwise).
// The program folder is the data folder, so no read copy is made.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Munkaido.h"
#include "core/relations/JogviszonyAdatok.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/ListaKesz.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using Fajl = RekordonkentFajl;

struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
            ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, ssz % 19 ? 0 : 48, "2024.01.01"));
            JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
            m.mido = ssz % 4 ? 1 : 2;
            ev.munkaadatok.push_back(m);
            for (int ho = 1; ho <= 12; ++ho) {
                if (ssz % 7 == 0) continue;
                ev.eredmeny(ho, ssz, 200000 + ssz).anyugdd = 200000 + ssz;
                HMItype h = hmiHonap(ssz, 1, 1, 1, ho);
                if (ssz % 5 == 0) h.szamlalo[hmiSzamlalo::nemJogviszony] = 10;
                ev.hmid[ho].push_back(h);
            }
        }
        ev.mindenHonap();
        ev.iras();
    }
    void beallit() {
        benchEvMappak(dir.path(), true);
        MaiDatum = "2025.06.10";
    }
};

Ev& ev(int n) {
    static std::map<int, std::unique_ptr<Ev>> evek;
    std::unique_ptr<Ev>& e = evek[n];
    if (!e) e = std::make_unique<Ev>(n);
    e->beallit();
    return *e;
}

std::string copy(const std::string& nev) { return pathJoin({masolatEvKonyvtar(EvSzam), nev}); }

void naivAranyos() {
    Fajl jvf(sizeof(JVtype), copy("JOGVISZ.DTA"));
    Fajl dolg(sizeof(DRtype), copy("DOLGADAT.DTA"));
    const auto jvmk = rekordokOlvasasa<JVMtype>(copy("JOGVMUNK.DTA"));
    const std::string evVege = EvSzam + ".12.31";
    std::vector<AranyosSor> sorok;
    JVtype jv;
    for (std::int64_t j = 0; jvf.olvas(j, jv); ++j) {
        DRtype dr;
        bool van = false;
        for (std::int64_t i = 0; !van && dolg.olvas(i, dr); ++i) van = dr.ssz == jv.ssz;
        JVMtype jvm;
        if (van)
            jvm = JVMdatumra(jvmk.data(), jvmk.size(), jv, evVege);
        else
            JVMnullazas(jvm);
        AranyosSor s = aranyosSorKezdete(jv, van ? &dr : nullptr, jvm);
        if (s.kihagy) {
            sorok.push_back(s);
            continue;
        }
        for (int m = 1; m <= 12; ++m) {
            Fajl berj(sizeof(BJtype), haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", m));
            Fajl hmid(sizeof(HMItype), haviFajl(masolatEvKonyvtar(EvSzam), "HMID", m));
            BJtype bj;
            for (std::int64_t i = 0; berj.olvas(i, bj); ++i) {
                if (bj.ssz != jv.ssz || bj.jvssz != jv.jvssz || bj.modszer != 0) continue;
                HMItype h;
                for (std::int64_t k = 0; hmid.olvas(k, h); ++k) {
                    if (h.ssz != jvm.ssz || h.jvssz != jvm.jvssz || h.JVMssz != bj.JVMssz ||
                        h.hanyadik != bj.hanyadik)
                        continue;
                    s.alap += bj.anyugdd;
                    const Integer k10 = h.szamlalo[hmiSzamlalo::nemJogviszony];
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

void relationshipsPerSecond(benchmark::State& st, int n) {
    st.counters["relationships_per_s"] =
        benchmark::Counter(static_cast<double>(n) * st.iterations(), benchmark::Counter::kIsRate);
}

void BM_AranyosSzolgalatiIdo_10000x12_Goal20xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    for (auto _ : st) AranyosSzolgalatiIdo();
    relationshipsPerSecond(st, 10000);
}
BENCHMARK(BM_AranyosSzolgalatiIdo_10000x12_Goal20xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_AranyosWorkingTimeScanBaseline_2000x12(benchmark::State& st) {
    ev(2000);
    AranyosSzolgalatiIdo();
    const std::string gyors = readFile(NyomtatFile.path());
    for (auto _ : st) naivAranyos();
    if (readFile(NyomtatFile.path()) != gyors) st.SkipWithError("the print file differs");
    relationshipsPerSecond(st, 2000);
}
BENCHMARK(BM_AranyosWorkingTimeScanBaseline_2000x12)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
