// The merge of the customer export's work file. Goal: XLSXmunkaOsszevont
// over 100 000 records (a record per work data of a relationship; every
// fifth relationship with a second work data of the same job, which merges
// into the first) in one pass, against the pairwise merge (every record
// compared with every record taken in) on 5 000 of the same shape, per
// record. Both give the same bytes on the 5 000 (checked before the timing,
// the run stops otherwise); the whole file merge of the 100 000
// (XLSXmunkaOsszevonas: read, merge, xlsxmunka2.dta and xlsxmunka.dta
// written) is timed as well.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "exchange/frame/XLSXmunka.h"
#include "exchange/frame/XLStoltes.h"
#include "tests/exchange/XLSXmunkaPaironkent.h"

namespace {

using namespace lbx;

constexpr int DB = 100000;
constexpr int LASSU_DB = 5000;

// n records: relationship k's work data 1 with its figures of the year, and
// for every fifth relationship a work data 2 of the same hours, FEOR code
// and workplace after it.
std::vector<XLSXMtype> rekordok(int n) {
    std::vector<XLSXMtype> v;
    v.reserve(static_cast<std::size_t>(n));
    for (Integer k = 1; static_cast<int>(v.size()) < n; ++k) {
        XLSXMtype r;
        std::memset(static_cast<void*>(&r), 0, sizeof r);
        r.ssz = k;
        r.jvssz = 1;
        r.mdssz = 1;
        r.hetiOra = k % 4 ? 40 : 20;
        r.feor.set(std::to_string(4000 + k % 300));
        r.nev.set("Dolgozó " + std::to_string(k));
        r.munkahely.set("Telephely " + std::to_string(k % 13) + " Budapest");
        for (int e = 0; e < 12; ++e) {
            r.szabNap[e] = k % 3;
            r.betegNap[e] = k % 2;
            for (int j = 0; j < 8; ++j) r.penz[j][e] = 1000.25 * (j + 1) + k % 100;
        }
        v.push_back(r);
        if (k % 5 == 0 && static_cast<int>(v.size()) < n) {
            r.mdssz = 2;
            for (auto& tomb : r.penz) tomb[6] += 0.1;
            v.push_back(r);
        }
    }
    return v;
}

bench::Legjobb gyors, alap, gyorsKicsi;

void BM_XLSXmunkaOsszevont_100000_OnePass(benchmark::State& st) {
    const std::vector<XLSXMtype> be = rekordok(DB);
    bench::idozitve(
        st, gyors, DB, [&] { benchmark::DoNotOptimize(XLSXmunkaOsszevont(be)); }, "records_per_s");
}
BENCHMARK(BM_XLSXmunkaOsszevont_100000_OnePass)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

void BM_XLSXmunkaOsszevont_5000_OnePass(benchmark::State& st) {
    const std::vector<XLSXMtype> be = rekordok(LASSU_DB);
    bench::idozitve(
        st, gyorsKicsi, LASSU_DB, [&] { benchmark::DoNotOptimize(XLSXmunkaOsszevont(be)); },
        "records_per_s");
}
BENCHMARK(BM_XLSXmunkaOsszevont_5000_OnePass)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

void BM_PairwiseBaseline_5000(benchmark::State& st) {
    const std::vector<XLSXMtype> be = rekordok(LASSU_DB);
    const std::vector<XLSXMtype> a = XLSXmunkaOsszevont(be);
    const std::vector<XLSXMtype> b = test::XLSXmunkaPaironkentOsszevont(be);
    if (a.size() != b.size() || std::memcmp(a.data(), b.data(), a.size() * sizeof(XLSXMtype)))
        bench::elteres("the one-pass merge differs from the pairwise merge");
    st.counters["merged"] = static_cast<double>(a.size());
    bench::idozitve(
        st, alap, LASSU_DB,
        [&] { benchmark::DoNotOptimize(test::XLSXmunkaPaironkentOsszevont(be)); }, "records_per_s");
}
BENCHMARK(BM_PairwiseBaseline_5000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_XLSXmunkaOsszevonas_100000_File(benchmark::State& st) {
    test::TempDir dir;
    bench::evBeallitas(dir, {.egyMappa = true});
    const std::vector<XLSXMtype> be = rekordok(DB);
    const std::vector<XLSXMtype> vart = XLSXmunkaOsszevont(be);
    for (auto _ : st) {
        st.PauseTiming();
        XLSmunkaIras(XLSXMUNKA, be);
        st.ResumeTiming();
        XLSXmunkaOsszevonas();
    }
    const std::vector<XLSXMtype> ki = XLSmunkaOlvasas<XLSXMtype>(XLSXMUNKA);
    if (ki.size() != vart.size() ||
        std::memcmp(ki.data(), vart.data(), ki.size() * sizeof(XLSXMtype)))
        bench::elteres("xlsxmunka.dta differs from the merge in memory");
    bench::masodpercenkent(st, DB, "records_per_s");
}
BENCHMARK(BM_XLSXmunkaOsszevonas_100000_File)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("XLSXmunkaOsszevont (100 000 against 5 000)", "record", gyors, DB, alap,
                           LASSU_DB, 0);
        bench::aranyKiiras("XLSXmunkaOsszevont (both on 5 000)", "record", gyorsKicsi, LASSU_DB,
                           alap, LASSU_DB, 0);
    });
}
