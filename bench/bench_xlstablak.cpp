// The filler of the tax and contribution table. Goal: AesJTablaOsszerak over
// 10 000 relationships x 12 months (every month file read once, the results
// matched through an index, AesJTmunka.dta written once) at least 50 times
// faster per relationship than the record-at-a-time way (the work file
// appended record by record; every result, read one by one from the month's
// copy, scans the work file from its first record and writes its record back
// in place; the final pass reads and writes every record) on 1 000
// relationships; the baseline's work file is byte for byte the filler's
// (checked on the 1 000, the run fails otherwise).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Munkaido.h"
#include "exchange/frame/XLStoltes.h"
#include "exchange/tables/AesJTabla.h"
#include "reports/kiva/OlvasoMasolat.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TestKornyezet.h"

namespace {

using namespace lbx;
using namespace lbx::test;

// A year of n employees, each with one relationship and a result in every
// month (every tenth a simplified-employment result).
struct Ev {
    TempDir dir;
    CegEv ev;
    explicit Ev(int n) {
        benchEvMappak(dir.path());
        for (Integer s = 1; s <= n; ++s) {
            ev.dolgozok.push_back(dolgozoRekord(s));
            ev.jogviszonyok.push_back(jogviszonyRekord(s, 1, 0, "2024.01.01"));
            for (int m = 1; m <= 12; ++m) {
                BJtype bj = berjRekord(s, 1, 1, 1);
                bj.brutto = 1000.0 * (s % 400) + m;
                bj.adoalap = 900.0 * (s % 400);
                bj.SzocAdo = 130.0 * (s % 400);
                bj.KIVAa = 800.0 * (s % 50);
                bj.KIVAk = 10.0 * m;
                if (s % 10 == 0) {
                    bj.efjell = 1;
                    bj.kozteher = 500.0 + m;
                }
                ev.berj[m].push_back(bj);
            }
        }
        ev.mindenHonap();
        ev.iras();
    }
};

// The filler as the record-at-a-time way does it.
void rekordonkent() {
    RecordFile w(sizeof(AesJTtype));
    w.setWorkFile(true);
    w.assign(XLSmunkaUtvonal(AESJT_MUNKA));
    w.replaceAll(nullptr, 0);
    for (const XLSjogviszony& j : XLSjogviszonyok({})) {
        AesJTtype r;
        std::memset(static_cast<void*>(&r), 0, sizeof r);
        r.ssz = j.ssz;
        r.nev.set(j.nev);
        r.jvssz = j.jvssz;
        w.append(&r);
    }
    const std::int64_t n = w.count();
    AesJTtype r;
    BJtype bj;
    for (int m = 1; m <= 12; ++m) {
        const std::string y = adatEvKonyvtar(EvSzam);
        olvasoMasolat(haviFajl(y, "BERJ", m), sizeof(BJtype));
        olvasoMasolat(haviFajl(y, "BERD", m), sizeof(JRtype));
        olvasoMasolat(haviFajl(y, "HMID", m), sizeof(HMItype));
        RekordonkentFajl berj(sizeof(BJtype), haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", m));
        for (std::int64_t b = 0; berj.olvas(b, bj); ++b) {
            for (std::int64_t i = 0; i < n; ++i) {
                w.seek(i);
                w.read(&r);
                if (r.ssz != bj.ssz || r.jvssz != bj.jvssz) continue;
                AesJTeredmeny(r, m - 1, bj);
                r.honapJelzo[m - 1] = 1;
                w.seek(i);
                w.write(&r);
                break;
            }
        }
    }
    for (std::int64_t i = 0; i < n; ++i) {
        w.seek(i);
        w.read(&r);
        for (auto& sor : r.osszeg) {
            double s = 0;
            for (int j = 0; j < 12; ++j) s += sor[j];
            sor[XLS_EV] = s;
        }
        w.seek(i);
        w.write(&r);
    }
    w.close();
}

void BM_AesJTablaOsszerak_10000x12_Goal50xFasterPerRelationship(benchmark::State& st) {
    Ev e(10000);
    for (auto _ : st) AesJTablaOsszerak();
    st.counters["relationships_per_s"] =
        benchmark::Counter(10000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AesJTablaOsszerak_10000x12_Goal50xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond);

void BM_RekordonkentBaseline_1000x12(benchmark::State& st) {
    Ev e(1000);
    AesJTablaOsszerak();
    const std::string gyors = readFile(XLSmunkaUtvonal(AESJT_MUNKA));
    for (auto _ : st) rekordonkent();
    if (readFile(XLSmunkaUtvonal(AESJT_MUNKA)) != gyors) st.SkipWithError("AesJTmunka.dta differs");
    st.counters["relationships_per_s"] =
        benchmark::Counter(1000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RekordonkentBaseline_1000x12)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
