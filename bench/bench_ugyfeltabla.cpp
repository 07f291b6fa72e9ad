// The customer income and working-time workbook. Goal: its 13 sheets for
// 2 000 relationships x 12 months (every month file read once, the results
// merged into their work records through an index, the descriptive fields
// found through indexes, xlsxmunka.dta written once before its merge and
// sort) at least 20 times faster than the record-at-a-time way on the same
// year: every new record merged by reading the work file from its first
// record and writing the match back in place (or appending), the year totals
// read and written record by record, and the employee, relationship and
// work-data files read from their first record for every work record. Both
// ways make the month records the same way and end with the same merge and
// sort; their work files must be byte for byte equal and their workbooks
// hold the same cells (values, formats, widths, sheet names), or the run
// stops.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "bench/FuzetEgyezes.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/RecordFile.h"
#include "exchange/frame/XLStoltes.h"
#include "exchange/ugyfel/UgyfelTabla.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Workbook.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TorzsadatEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

constexpr int DB = 2000;

// A year of n employees with one relationship and one work data each, a
// result, two pay-item rows and a working-time record in every month; every
// tenth employee a garnishment in every month, every fifth a second work
// data from July (the same job for every other one of them).
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(bench::dolgozo(ssz));
            ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
            JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
            m.Hora = 40;
            m.FEOR.set("4190");
            m.mhnev.set("Telephely " + std::to_string(ssz % 7));
            ev.munkaadatok.push_back(m);
            if (ssz % 5 == 0) {
                m.JVMssz = 2;
                if (ssz % 10 == 0) m.Hora = 30;
                ev.munkaadatok.push_back(m);
            }
        }
        for (int honap = 1; honap <= 12; ++honap)
            for (Integer ssz = 1; ssz <= n; ++ssz) {
                const Integer jvm = ssz % 5 == 0 && honap >= 7 ? 2 : 1;
                BJtype b = berjRekord(ssz, 1, jvm, 1);
                b.brutto = 300000 + ssz + honap * 0.25;
                b.kifizj = ssz % 3 * 1000.5;
                b.betegsz = ssz % 4 == 0 ? 12000.75 : 0;
                b.szjam = b.brutto * 0.15;
                b.TBjarUj = b.brutto * 0.185;
                b.SzocAdo = b.brutto * 0.13;
                b.egyeble = 2000;
                b.nettohoz = 100.1;
                ev.berj[honap].push_back(b);
                ev.berd[honap].push_back(berdSor(ssz, 1, jvm, 1, "1101", 280000 + ssz * 0.5));
                ev.berd[honap].push_back(berdSor(ssz, 1, jvm, 1, "2101", 20000));
                HMItype h = hmiHonap(ssz, 1, jvm, 1, honap);
                if (ssz % 3 == 0) napKod(h, 10, 11, 2);
                if (ssz % 7 == 0) napKod(h, 14, 14, 6);
                ev.hmid[honap].push_back(h);
                if (ssz % 10 == 0)
                    ev.levonasok.push_back(levonasRekord(ssz, 1, 2025, honap, 15000));
            }
        ev.iras();
    }
    void beallit() { bench::evBeallitas(dir, {.maiDatum = "2025.12.10"}); }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

bool egyKulcs(const XLSXMtype& a, const XLSXMtype& b) {
    return a.ssz == b.ssz && a.jvssz == b.jvssz && a.mdssz == b.mdssz;
}

// The work file gathered as the record-at-a-time way does it.
void rekordonkentGyujtes() {
    RecordFile w(sizeof(XLSXMtype));
    w.setWorkFile(true);
    w.assign(XLSmunkaUtvonal(XLSXMUNKA));
    w.replaceAll(nullptr, 0);
    const std::vector<TKMtype> mozgasok = UgyfelMozgasok();
    XLSXMtype r;
    for (int m = 1; m <= 12; ++m)
        for (const XLSXMtype& uj : UgyfelHaviRekordok(m, mozgasok)) {
            const std::int64_t n = w.count();
            std::int64_t i = 0;
            for (; i < n; ++i) {
                w.seek(i);
                w.read(&r);
                if (egyKulcs(r, uj)) break;
            }
            if (i == n) {
                w.append(&uj);
                continue;
            }
            UgyfelHozzaadas(r, m - 1, uj);
            w.seek(i);
            w.write(&r);
        }
    const std::int64_t n = w.count();
    for (std::int64_t i = 0; i < n; ++i) {
        w.seek(i);
        w.read(&r);
        UgyfelEvesOsszeg(r);
        w.seek(i);
        w.write(&r);
    }
    RekordonkentFajl dolgozok(sizeof(DRtype), DOLGADATfile.path());
    RekordonkentFajl jogviszonyok(sizeof(JVtype), JOGVISZfile.path());
    RekordonkentFajl munkaadatok(sizeof(JVMtype), JOGVMUNKfile.path());
    DRtype dr;
    JVtype jv;
    JVMtype jvm;
    for (std::int64_t i = 0; i < n; ++i) {
        w.seek(i);
        w.read(&r);
        bool d = false, j = false, k = false;
        for (std::int64_t x = 0; !d && dolgozok.olvas(x, dr); ++x) d = dr.ssz == r.ssz;
        for (std::int64_t x = 0; !j && jogviszonyok.olvas(x, jv); ++x)
            j = jv.ssz == r.ssz && jv.jvssz == r.jvssz;
        for (std::int64_t x = 0; !k && munkaadatok.olvas(x, jvm); ++x)
            k = jvm.ssz == r.ssz && jvm.jvssz == r.jvssz && jvm.JVMssz == r.mdssz;
        if (!d || !j || !k) continue;
        UgyfelLeiras(r, dr, jv, jvm);
        w.seek(i);
        w.write(&r);
    }
    w.close();
}

// The sheets of the merged and sorted work file.
void lapok(Workbook& wb) {
    XLSXmunkaOsszevonas();
    XLSXmunkaRendezes();
    UgyfelTablaLapok(wb, XLSmunkaOlvasas<XLSXMtype>(XLSXMUNKA));
}

void gyors(Workbook& wb) {
    XLSmunkaIras(XLSXMUNKA, UgyfelTablaGyujtes());
    lapok(wb);
}

void rekordonkent(Workbook& wb) {
    rekordonkentGyujtes();
    lapok(wb);
}

bench::Legjobb gyorsIdo, alapIdo;
std::string gyorsMunka;

void BM_UgyfelTabla_2000x12_Goal20xFasterThanRecordAtATime(benchmark::State& st) {
    ev(DB);
    bench::idozitve(st, gyorsIdo, DB, [] {
        Workbook wb;
        gyors(wb);
    });
    gyorsMunka = readFile(XLSmunkaUtvonal(XLSXMUNKA));
}
BENCHMARK(BM_UgyfelTabla_2000x12_Goal20xFasterThanRecordAtATime)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_RekordonkentBaseline_2000x12(benchmark::State& st) {
    ev(DB);
    for (auto _ : st) {
        Workbook lassu;
        const bench::Ido i = bench::meres([&] { rekordonkent(lassu); });
        alapIdo.be(i);
        st.SetIterationTime(i.fal);
        bench::egyezoFajl(XLSmunkaUtvonal(XLSXMUNKA), gyorsMunka, "xlsxmunka.dta");
        Workbook wb;
        gyors(wb);
        bench::egyezoFuzetek(wb, lassu, DB * 6 / 5 + 1, 17);
    }
    bench::masodpercenkent(st, DB);
}
BENCHMARK(BM_RekordonkentBaseline_2000x12)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("UgyfelTabla", "relationship", gyorsIdo, DB, alapIdo, DB, 20);
    });
}
