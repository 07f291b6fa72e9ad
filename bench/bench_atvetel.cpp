// The previous-year takeover. Goal: 10 000 relationships, 20 000 work data
// and 100 000 wage-table rows taken over in under 2 s. Baseline in the same
// run: the record-at-a-time scans (every relationship reading the employee,
// work-data and wage-table files record by record), on 1 000 relationships.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "masterdata/takeover/Atvetel.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace {

using namespace lbx;

// Previous-year files for jogv relationships, one per employee, each with two work data and five
// wage-table rows per work data: 10 000 give 20 000 and 100 000. The global folder and year names
// are set before any path is asked for. The object has to outlive the benchmark loop, as it owns
// the temporary folder.
struct AtvetelAdat {
    test::TempDir dir;
    AtvetelAdat(int jogv) {
        MunkaKonyvtar = dir.path();
        CegKonyvtar = "CEG00001";
        EvSzam = "2025";
        MaiDatum = "2025.03.14";
        test::makeFolders(szintKonyvtar(Szint::Y));
        const std::string e = elozoEviKonyvtar();
        test::makeFolders(e);
        std::vector<DRtype> d;
        std::vector<JVtype> j;
        std::vector<JVMtype> m;
        std::vector<JRtype> r;
        for (int i = 1; i <= jogv; ++i) {
            d.push_back(test::dolgozoRekord(i));
            JVtype jv = test::jogviszonyRekord(i, 1, 0, "2020.01.01");
            jv.aktiv = true;
            j.push_back(jv);
            for (int k = 1; k <= 2; ++k) {
                m.push_back(test::munkaadatRekord(i, 1, k, "2024.01.01"));
                for (int s = 0; s < 5; ++s)
                    r.push_back(test::berdSor(i, 1, k, 1, std::to_string(1000 + s), 100));
            }
        }
        test::rekordokIrasa(pathJoin({e, "DOLGADAT.DTA"}), d);
        test::rekordokIrasa(pathJoin({e, "JOGVISZ.DTA"}), j);
        test::rekordokIrasa(pathJoin({e, "JOGVMUNK.DTA"}), m);
        test::rekordokIrasa(pathJoin({e, "BERTABLA.DTA"}), r);
    }
};

void BM_Atvetel_10000jogviszony_Goal2s(benchmark::State& st) {
    AtvetelAdat adat(10000);
    ScriptedUi ui;
    // The data is built once, outside the timing, so the second and third iterations take over
    // into the same year folder as the first.
    for (auto _ : st) LBXAtvetel(AtvetelBeallitas{});
}
BENCHMARK(BM_Atvetel_10000jogviszony_Goal2s)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every relationship scans the previous files one record at a time.
template <class T>
std::vector<T> rekordonkent(const std::string& fajl, const std::function<bool(const T&)>& kell) {
    RecordFile f(sizeof(T));
    f.assign(fajl);
    std::vector<T> v;
    // A file that cannot be opened gives an empty list, the same as a file with no matching
    // record.
    if (f.tryOpen() != IOEredmeny::Rendben) return v;
    T rec;
    // There is no early exit: the file is read to its end even after a match, since several
    // records may fit.
    while (!f.eof()) {
        f.read(&rec);
        if (kell(rec)) v.push_back(rec);
    }
    f.close();
    return v;
}

// With 1 000 relationships each one reads 1 000 employees, 2 000 work data and 10 000 wage-table
// rows, about 13 million records an iteration. It keeps 1 + 2 + 10 of them, so n ends at 13 000.
// Only the reading is measured; nothing is written.
void BM_RekordonkentiPasztazas_1000jogviszony(benchmark::State& st) {
    AtvetelAdat adat(1000);
    const std::string e = elozoEviKonyvtar();
    for (auto _ : st) {
        std::size_t n = 0;
        for (const JVtype& jv : rekordonkent<JVtype>(pathJoin({e, "JOGVISZ.DTA"}),
                                                     [](const JVtype&) { return true; })) {
            n += rekordonkent<DRtype>(pathJoin({e, "DOLGADAT.DTA"}), [&](const DRtype& d) {
                     return d.ssz == jv.ssz;
                 }).size();
            n += rekordonkent<JVMtype>(pathJoin({e, "JOGVMUNK.DTA"}), [&](const JVMtype& m) {
                     return m.ssz == jv.ssz && m.jvssz == jv.jvssz;
                 }).size();
            n += rekordonkent<JRtype>(pathJoin({e, "BERTABLA.DTA"}), [&](const JRtype& r) {
                     return r.ssz == jv.ssz && r.jvssz == jv.jvssz;
                 }).size();
        }
        // Keeps the compiler from dropping the count as an unused result.
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_RekordonkentiPasztazas_1000jogviszony)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The two times belong to 10 000 and 1 000 relationships, so divide each by its count before
// comparing them.
BENCHMARK_MAIN();
