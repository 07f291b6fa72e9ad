// Record file speed. Goals, each a ratio in the same run:
//  - bulk read of 20 000 records of 1512 bytes >= 20x faster than opening,
//    seeking and reading one record at a time, and within 3x of one plain read();
//  - opening (creating) the whole catalogue of a company year < 50 ms;
//  - the locks keep these figures within 10 % of the unlocked layer;
//  - appends under the exclusive lock, per entry (one open file, and the
//    usage log's open-append-close of one entry).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Katalogus.h"
#include "core/files/Nyitas.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/files/RecordFile.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

namespace {

using namespace lbx;

constexpr int kRecords = 20000;
constexpr std::size_t kSize = 1512;

struct Fixture {
    lbx::test::TempDir dir;
    std::string file = dir / "DOLGADAT.DTA";
    Fixture() { lbx::test::writeFile(file, std::string(kRecords * kSize, '\x5A')); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_BulkRead(benchmark::State& st) {
    lbx::RecordFile f(kSize);
    f.assign(fixture().file);
    for (auto _ : st) {
        if (f.tryOpen() != lbx::IOEredmeny::Rendben) st.SkipWithError("open");
        auto b = f.readAllBytes();
        benchmark::DoNotOptimize(b.data());
        f.close();
    }
}
BENCHMARK(BM_BulkRead)->Unit(benchmark::kMillisecond);

void BM_RecordAtATime(benchmark::State& st) {
    lbx::RecordFile f(kSize);
    f.assign(fixture().file);
    std::vector<char> rec(kSize);
    for (auto _ : st) {
        for (int i = 0; i < kRecords; ++i) {
            if (f.tryOpen() != lbx::IOEredmeny::Rendben) st.SkipWithError("open");
            f.seek(i);
            f.read(rec.data());
            f.close();
        }
        benchmark::DoNotOptimize(rec.data());
    }
}
BENCHMARK(BM_RecordAtATime)->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State& st) {
    std::vector<char> buf(kRecords * kSize);
    for (auto _ : st) {
        int fd = ::open(fixture().file.c_str(), O_RDONLY);
        ssize_t n = ::read(fd, buf.data(), buf.size());
        benchmark::DoNotOptimize(n);
        ::close(fd);
    }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_OpenCatalogue_Goal50ms(benchmark::State& st) {
    lbx::installSettings().reset();
    lbx::installSettings().ensureSecrets();
    for (auto _ : st) {
        st.PauseTiming();
        lbx::test::TempDir d;
        ProgramKonyvtar = d / "P";
        MunkaKonyvtar = d / "D";
        CegKonyvtar = "CEG1";
        EvSzam = "2025";
        lbx::test::makeFolders(ProgramKonyvtar);
        lbx::test::makeFolders(lbx::szintKonyvtar(lbx::Szint::Y));
        st.ResumeTiming();
        lbx::katalogusMegnyitas(1);
    }
}
BENCHMARK(BM_OpenCatalogue_Goal50ms)->Unit(benchmark::kMillisecond);

void BM_AppendUnderLock(benchmark::State& st) {
    lbx::test::TempDir d;
    lbx::RecordFile f(176);
    f.assign(d / "HN202503.dta");
    lbx::IOEredmeny r{};
    lbx::nyitasProtokoll(f, r);
    std::vector<char> rec(176, 'e');
    for (auto _ : st) f.append(rec.data());
    st.SetItemsProcessed(st.iterations());
    f.close();
}
BENCHMARK(BM_AppendUnderLock)->Unit(benchmark::kMicrosecond);

void BM_UsageLogEntry(benchmark::State& st) {
    lbx::test::TempDir d;
    MunkaKonyvtar = d.path();
    MaiDatum = "2025.03.14";
    lbx::installSettings().reset();
    for (auto _ : st) HNiras("Belépés a rendszerbe");
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_UsageLogEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
