// Sorting a payroll-result file. Goal: 100 000 records of 1256 bytes sorted by
// number (BERJsorszamRendezes: one read, the quicksort in memory, one atomic
// write) in under 0.5 s, against the quicksort that swaps records in the file
// and reads every key from it, in the same run.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Berrekordok.h"
#include "core/sort/Kulcsok.h"
#include "core/sort/Rendezesek.h"
#include "tests/support/TestKornyezet.h"

namespace {

using namespace lbx;

constexpr int kRecords = 100000;

// One fixture serves both benchmarks, so both sort the same records under the same path.
struct Fixture {
    lbx::test::TempDir dir;
    std::vector<BJtype> unsorted;
    std::string file;
    Fixture() {
        ProgramKonyvtar = dir / "P";
        MunkaKonyvtar = dir / "D";
        CegKonyvtar = "CEG1";
        EvSzam = "2025";
        lbx::test::makeFolders(lbx::szintKonyvtar(lbx::Szint::Y));
        file = lbx::szintUtvonal(lbx::Szint::Y, "BERJ03.DTA");
        // The fixed seed makes the generator give the same records in every run.
        std::mt19937 gen(42);
        unsorted.resize(kRecords);
        for (BJtype& b : unsorted) {
            b = BJtype{};
            // With 40 000 possible numbers for 100 000 records, numbers must repeat.
            b.ssz = static_cast<Integer>(gen() % 40000);
            b.jvssz = static_cast<Integer>(gen() % 3 + 1);
            b.JVMssz = 1;
            b.hanyadik = static_cast<Integer>(gen() % 2 + 1);
            b.brutto = gen() % 1000000;
        }
    }
    // The vector itself is never sorted, so each call puts back the same starting order.
    void reset() {
        lbx::RecordFile f(sizeof(BJtype));
        f.assign(file);
        f.replaceAll(unsorted);
        f.close();
    }
};

// Built at the first call, which freshFile makes while the timer is paused.
Fixture& fixture() {
    static Fixture f;
    return f;
}

std::string diskKey(lbx::RecordFile& f, std::int64_t i) {
    BJtype r;
    f.seek(i);
    f.read(&r);
    return BERJkulcs(r);
}

// Both records are read before either is written; otherwise the first write would destroy the
// other one.
void diskSwap(lbx::RecordFile& f, std::int64_t i, std::int64_t j) {
    BJtype a, b;
    f.seek(i);
    f.read(&a);
    f.seek(j);
    f.read(&b);
    f.seek(j);
    f.write(&a);
    f.seek(i);
    f.write(&b);
}

// The record-at-a-time quicksort on the file.
void diskQuicksort(lbx::RecordFile& f, std::int64_t L, std::int64_t R) {
    // Needs L <= R, as the middle record is read before any comparison. For 0 and 99999 it is
    // record 49999. Its key is copied, so later swaps cannot change the pivot.
    f.seek((L + R) / 2);
    f.read(&BJrek);
    std::string pivot = BERJkulcs(BJrek);
    std::int64_t i = L, j = R;
    do {
        while (diskKey(f, i) < pivot) ++i;
        while (diskKey(f, j) > pivot) --j;
        // Equal keys are swapped too, so both indexes move on and the loop ends. Keys 3 1 2 with
        // pivot 1 become 1 3 2, leaving i = 1 and j = 0; only records 1 to 2 are sorted further.
        if (i <= j) {
            diskSwap(f, i, j);
            ++i;
            --j;
        }
    } while (i <= j);
    if (L < j) diskQuicksort(f, L, j);
    if (i < R) diskQuicksort(f, i, R);
}

// The unsorted file again, outside the timing.
void freshFile(benchmark::State& st) {
    // Without a fresh file, later iterations would sort sorted records.
    st.PauseTiming();
    fixture().reset();
    BERJfile.assign(fixture().file);
    st.ResumeTiming();
}

void BM_SortInMemory_100k_Goal500ms(benchmark::State& st) {
    for (auto _ : st) {
        freshFile(st);
        BERJsorszamRendezes();
    }
}
BENCHMARK(BM_SortInMemory_100k_Goal500ms)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SortOnDiskBaseline_100k(benchmark::State& st) {
    for (auto _ : st) {
        freshFile(st);
        BERJnyitas();
        // Both bounds are inclusive, hence the count less one.
        diskQuicksort(BERJfile, 0, BERJfile.count() - 1);
        BERJfile.close();
    }
}
BENCHMARK(BM_SortOnDiskBaseline_100k)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
