// The KIVA collection of a year. Goal: KIVAfeltoltesUj over 10 000 rows x 12
// months (every month file read once, the results, pay-item rows and
// working-time records matched through indexes, kivatabla.dta written once)
// at least 20 times faster per row than the batch-by-batch collection (rows
// in batches of 1 000; for each batch and month every result, read record by
// record, scans the batch, every matching row scans the month's pay-item
// file and, for a company member, the working-time file from the first
// record) on 2 000 rows; the baseline's file is byte for byte the
// collection's (checked on the 2 000, the run fails otherwise). The pair
// "Memoriaban" compares the two ways with every file already in memory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Config.h"
#include "platform/Paths.h"
#include "reports/kiva/KIVAgyujtes.h"
#include "reports/kiva/KIVAtabla.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/TestKornyezet.h"

namespace {

using namespace lbx;
using namespace lbx::test;

constexpr std::size_t KIVA_KOTEG = 1000;

// A year of n employees, each with one relationship and work data (every
// third a company member), a result, two pay-item rows and a working-time
// record in every month.
struct Ev {
    TempDir dir;
    CegEv ev;
    KIVAforras f;
    explicit Ev(int n) {
        ProgramKonyvtar = dir / "P";
        MunkaKonyvtar = dir / "D";
        CegKonyvtar = "CEG1";
        EvSzam = "2025";
        CONFIGnullazas();
        makeFolders(szintKonyvtar(Szint::Y));
        makeFolders(masolatEvKonyvtar(EvSzam));
        for (Integer s = 1; s <= n; ++s) {
            ev.dolgozok.push_back(dolgozoRekord(s));
            ev.jogviszonyok.push_back(jogviszonyRekord(s, 1, s % 3 == 0 ? 1 : 0, "2024.01.01"));
            ev.munkaadatok.push_back(munkaadatRekord(s, 1, 1, "2024.01.01"));
            for (int m = 1; m <= 12; ++m) {
                BJtype bj = berjRekord(s, 1, 1, 1);
                bj.brutto = 1000.0 * (s % 400) + m;
                bj.KIVAa = 900.0 * (s % 400);
                bj.KIVAk = 50.0 * m;
                bj.ervkezd.setRaw("2025." + ketJegy(m) + ".01");
                bj.ervvege.setRaw("2025." + ketJegy(m) + ".20");
                ev.berj[m].push_back(bj);
                ev.berd[m].push_back(berdSor(s, 1, 1, 1, "1101", 1000.0 * s));
                ev.berd[m].push_back(berdSor(s, 1, 1, 1, "1254", 3000.0 + s));
                HMItype h = hmiHonap(s, 1, 1, 1, m);
                h.szamlalo[hmiSzamlalo::kieso] = s % 5;
                ev.hmid[m].push_back(h);
            }
        }
        ev.iras();
        f.dolgozok = ev.dolgozok;
        f.jogviszonyok = ev.jogviszonyok;
        f.munkaadatok = ev.munkaadatok;
        for (int m = 1; m <= 12; ++m) {
            f.berj[m] = ev.berj[m];
            f.berd[m] = ev.berd[m];
            f.hmid[m] = ev.hmid[m];
        }
    }
};

bool kulcsos(const BJtype& b, const JRtype& j) {
    return j.ssz == b.ssz && j.jvssz == b.jvssz && j.JVMssz == b.JVMssz && j.hanyadik == b.hanyadik;
}
bool kulcsos(const BJtype& b, const HMItype& h) {
    return h.ssz == b.ssz && h.jvssz == b.jvssz && h.JVMssz == b.JVMssz && h.hanyadik == b.hanyadik;
}

// The batch-by-batch collection as the record-at-a-time way does it: the
// same copies made and read, then for each batch and month the results read
// one by one from the month's copy, and for each matching row the pay-item
// copy (and, for a member, the working-time copy) scanned from its first
// record.
std::vector<KIVAtype> rekordonkent(int kezd, int vege) {
    const KIVAforras f = KIVAforrasBeolvasas();
    std::vector<KIVAtype> sorok = KIVAsorok(f, kezd, vege);
    const std::string py = masolatEvKonyvtar(EvSzam);
    for (std::size_t eleje = 0; eleje < sorok.size(); eleje += KIVA_KOTEG) {
        const std::size_t vegeI = std::min(sorok.size(), eleje + KIVA_KOTEG);
        for (int m = kezd; m <= vege; ++m) {
            RekordonkentFajl berj(sizeof(BJtype), haviFajl(py, "BERJ", m));
            RekordonkentFajl berd(sizeof(JRtype), haviFajl(py, "BERD", m));
            RekordonkentFajl hmid(sizeof(HMItype), haviFajl(py, "HMID", m));
            const std::int64_t nj = berj.f.count(), nd = berd.f.count(), nh = hmid.f.count();
            BJtype bj;
            JRtype jr;
            HMItype h;
            berj.f.seek(0);
            for (std::int64_t b = 0; b < nj; ++b) {
                berj.f.read(&bj);
                for (std::size_t i = eleje; i < vegeI; ++i) {
                    KIVAtype& r = sorok[i];
                    if (r.ssz != bj.ssz || r.jvssz != bj.jvssz || r.JVMssz != bj.JVMssz) continue;
                    KIVAeredmeny(r, m, bj);
                    if (KIVAjogcimekreKell(r, m)) {
                        berd.f.seek(0);
                        for (std::int64_t k = 0; k < nd; ++k) {
                            berd.f.read(&jr);
                            if (kulcsos(bj, jr)) KIVAjogcim(r, m, bj, jr, f.beallitas);
                        }
                    }
                    if (r.jelleg == 1) {
                        hmid.f.seek(0);
                        for (std::int64_t k = 0; k < nh; ++k) {
                            hmid.f.read(&h);
                            if (kulcsos(bj, h)) {
                                KIVAmunkaido(r, m, h);
                                break;
                            }
                        }
                    }
                }
            }
            for (std::size_t i = eleje; i < vegeI; ++i) KIVAhonapVege(sorok[i], m);
        }
        for (std::size_t i = eleje; i < vegeI; ++i) KIVAidoszakVege(sorok[i], kezd, vege);
    }
    return sorok;
}

// The batch-by-batch collection over files already read.
std::vector<KIVAtype> kotegenkent(const KIVAforras& f, int kezd, int vege) {
    std::vector<KIVAtype> sorok = KIVAsorok(f, kezd, vege);
    for (std::size_t eleje = 0; eleje < sorok.size(); eleje += KIVA_KOTEG) {
        const std::size_t vegeI = std::min(sorok.size(), eleje + KIVA_KOTEG);
        for (int m = kezd; m <= vege; ++m) {
            for (const BJtype& bj : f.berj[m]) {
                for (std::size_t i = eleje; i < vegeI; ++i) {
                    KIVAtype& r = sorok[i];
                    if (r.ssz != bj.ssz || r.jvssz != bj.jvssz || r.JVMssz != bj.JVMssz) continue;
                    KIVAeredmeny(r, m, bj);
                    if (KIVAjogcimekreKell(r, m))
                        for (const JRtype& jr : f.berd[m])
                            if (kulcsos(bj, jr)) KIVAjogcim(r, m, bj, jr, f.beallitas);
                    if (r.jelleg == 1)
                        for (const HMItype& h : f.hmid[m])
                            if (kulcsos(bj, h)) {
                                KIVAmunkaido(r, m, h);
                                break;
                            }
                }
            }
            for (std::size_t i = eleje; i < vegeI; ++i) KIVAhonapVege(sorok[i], m);
        }
        for (std::size_t i = eleje; i < vegeI; ++i) KIVAidoszakVege(sorok[i], kezd, vege);
    }
    return sorok;
}

void BM_KIVAfeltoltesUj_10000x12_Goal20xFasterPerRow(benchmark::State& st) {
    Ev e(10000);
    for (auto _ : st) KIVAfeltoltesUj(1, 12);
    st.counters["rows_per_s"] =
        benchmark::Counter(10000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_KIVAfeltoltesUj_10000x12_Goal20xFasterPerRow)->Unit(benchmark::kMillisecond);

void BM_RekordonkentBaseline_2000x12(benchmark::State& st) {
    Ev e(2000);
    KIVAfeltoltesUj(1, 12);
    const std::string gyors = readFile(KIVATABLAutvonal());
    for (auto _ : st) KIVAtablaIras(rekordonkent(1, 12));
    if (readFile(KIVATABLAutvonal()) != gyors) st.SkipWithError("kivatabla.dta differs");
    st.counters["rows_per_s"] =
        benchmark::Counter(2000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RekordonkentBaseline_2000x12)->Unit(benchmark::kMillisecond)->Iterations(1);

// The collection alone, the files already read: the indexes against the batches.
void BM_KIVAgyujtesMemoriaban_10000x12(benchmark::State& st) {
    Ev e(10000);
    for (auto _ : st) benchmark::DoNotOptimize(KIVAgyujtes(e.f, 1, 12));
    st.counters["rows_per_s"] =
        benchmark::Counter(10000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_KIVAgyujtesMemoriaban_10000x12)->Unit(benchmark::kMillisecond);

void BM_KotegenkentMemoriaban_2000x12(benchmark::State& st) {
    Ev e(2000);
    const std::vector<KIVAtype> gyors = KIVAgyujtes(e.f, 1, 12);
    std::vector<KIVAtype> lassu;
    for (auto _ : st) lassu = kotegenkent(e.f, 1, 12);
    if (lassu.size() != gyors.size() ||
        std::memcmp(lassu.data(), gyors.data(), gyors.size() * sizeof(KIVAtype)) != 0)
        st.SkipWithError("rows differ");
    st.counters["rows_per_s"] =
        benchmark::Counter(2000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_KotegenkentMemoriaban_2000x12)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
