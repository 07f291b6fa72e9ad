// The data export's relationships workbook (kind 2). Goal: the sheet for 2 000
// employees (3 000 relationships, 6 000 work data, 20 000 wage-table rows;
// every file read once, the relationships, the last work data, the base
// wages and the family allowances found through indexes) at least 20 times
// faster than the record-at-a-time way on the same year: for every employee,
// read one by one, the relationship file read record by record from its
// first record, and for every relationship of the year the work-data file
// scanned to its end, the wage table and the leave and family file scanned
// from their first record to the first match (the look-up files mapped). Both ways give the same
// workbook cells (values, formats, column widths; checked on a year of 200 before the timing and on
// the timed year after it, the run stops otherwise). The whole export with
// the saving of the workbook is timed as well.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "bench/FuzetEgyezes.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "exchange/adatexport/AdatExportXLSX.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Workbook.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TorzsadatEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using namespace lbx::adatexport;

constexpr int DB = 2000;
constexpr int ELLENORZO_DB = 200;

// A year of n employees: the first half with a second relationship (after
// all the first ones; every tenth of them ended in 2024), two work data for
// every relationship (the second ones after all the first ones), three
// wage-table rows for every work data and a "1201" row for every employee at
// the end; a leave and family record for three employees of four.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        CegEv ev;
        std::vector<JRtype> bertabla;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            DRtype dr = dolgozoRekord(ssz);
            dr.adoazon.set(bench::adoazon(ssz));
            ev.dolgozok.push_back(dr);
            JVtype jv = jogviszonyRekord(ssz, 1, 1, "2024.01.01");
            jv.fkod.set("0012-020-" + std::to_string(240101 + ssz % 7));
            jv.EHfajta = static_cast<Byte>(ssz % 3);
            jv.EHkezd.setRaw("2025.01.01");
            jv.EHvege.setRaw("2025.12.31");
            jv.SzemKedvTip = static_cast<Byte>(ssz % 3);
            ev.jogviszonyok.push_back(jv);
            if (ssz % 4 != 0) {
                SZABtype sz = csaladRekord(ssz);
                sz.mert[0] = 10000 + ssz;
                sz.mert[3] = 5000;
                ev.csaladok.push_back(sz);
            }
        }
        for (Integer ssz = 1; ssz <= n / 2; ++ssz)
            ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 2, 4, "2024.02.01",
                                                       ssz % 10 == 0 ? "2024.12.31" : URES_DATUM));
        for (Integer serial = 1; serial <= 2; ++serial)
            for (const JVtype& jv : ev.jogviszonyok) {
                JVMtype m = munkaadatRekord(jv.ssz, jv.jvssz, serial, "2024.01.01");
                m.FEOR.set(std::to_string(1000 + jv.ssz % 9000));
                m.vegzIgeny = jv.ssz % 3;
                m.Hora = 20 * serial;
                m.bermod = jv.ssz % 6;
                m.ktsghely.set("KH" + std::to_string(jv.ssz % 17));
                ev.munkaadatok.push_back(m);
            }
        for (const JVMtype& m : ev.munkaadatok) {
            JRtype ber = bertablaSor(m.ssz, m.jvssz, m.JVMssz, "1101", 300000 + m.ssz);
            ber.egyseg = m.ssz % 5 == 0 ? 1 : 0;
            bertabla.push_back(ber);
            bertabla.push_back(bertablaSor(m.ssz, m.jvssz, m.JVMssz, "1151", 20000));
            bertabla.push_back(bertablaSor(m.ssz, m.jvssz, m.JVMssz, "2151", 5000));
        }
        for (Integer ssz = 1; ssz <= n; ++ssz)
            bertabla.push_back(bertablaSor(ssz, 1, 2, "1201", 350000 + ssz));
        ev.iras();
        rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), bertabla);
        std::printf("%d employees, %zu relationships, %zu work data, %zu wage-table rows\n", n,
                    ev.jogviszonyok.size(), ev.munkaadatok.size(), bertabla.size());
    }
    void beallit() { bench::evBeallitas(dir, {.maiDatum = "2025.04.10"}); }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// The sheet as the record-at-a-time way makes it: the employees and the
// relationships read record by record, the look-ups scanning their mapped
// files from the first record.
int rekordonkent(Workbook& wb) {
    UtolsoJVfejlec(wb);
    RekordonkentFajl dolgozok(sizeof(DRtype), DOLGADATfile.path());
    RekordonkentFajl jogviszonyok(sizeof(JVtype), JOGVISZfile.path());
    const NezetFajl munkaadatok(sizeof(JVMtype), JOGVMUNKfile.path());
    const NezetFajl bertabla(sizeof(JRtype), pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}));
    const NezetFajl csaladok(sizeof(SZABtype), CSALSZABfile.path());
    int sor = 1;
    DRtype dr;
    JVtype jv;
    JVMtype jvm;
    for (std::int64_t d = 0; dolgozok.olvas(d, dr); ++d)
        for (std::int64_t j = 0; jogviszonyok.olvas(j, jv); ++j) {
            if (jv.ssz != dr.ssz || !UtolsoJVkell(jv)) continue;
            JVMnullazas(jvm);
            for (std::size_t k = 0; k < munkaadatok.count(); ++k) {
                const JVMtype& m = munkaadatok.at<JVMtype>(k);
                if (m.ssz == jv.ssz && m.jvssz == jv.jvssz) jvm = m;
            }
            double alapber = 0;
            for (std::size_t b = 0; b < bertabla.count(); ++b) {
                const JRtype& jr = bertabla.at<JRtype>(b);
                if (jr.ssz == jvm.ssz && jr.jvssz == jvm.jvssz && jr.JVMssz == jvm.JVMssz &&
                    AlapberJogcim(jr)) {
                    alapber = jr.erteke;
                    break;
                }
            }
            double csaladi = 0;
            for (std::size_t c = 0; c < csaladok.count(); ++c) {
                const SZABtype& sz = csaladok.at<SZABtype>(c);
                if (sz.ssz == dr.ssz) {
                    for (const Double x : sz.mert) csaladi += x;
                    break;
                }
            }
            UtolsoJVsor(wb, sor++, dr, jv, jvm, alapber, csaladi);
        }
    UtolsoJVzaras(wb, sor - 1);
    return sor - 1;
}

void gyors(Workbook& wb) { UtolsoJVadataiLap(wb, UtolsoJVbeolvasas()); }

void egyezes(int n, Workbook& lassu) {
    Workbook a;
    gyors(a);
    bench::egyezoFuzetek(a, lassu, n * 2, 20);
}

bench::Legjobb gyorsIdo, alapIdo;

void BM_UtolsoJVadataiLap_2000_Goal20xFaster(benchmark::State& st) {
    ev(DB);
    bench::idozitve(
        st, gyorsIdo, DB,
        [] {
            Workbook wb;
            gyors(wb);
        },
        "employees_per_s");
}
BENCHMARK(BM_UtolsoJVadataiLap_2000_Goal20xFaster)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

void BM_UtolsoJVadataiXLSX_2000_WithSaving(benchmark::State& st) {
    Ev& e = ev(DB);
    const std::string ki = pathJoin({e.dir.path(), "ki"});
    makeFolders(ki);
    for (auto _ : st) {
        bool kesz = false, mentve = false;
        UtolsoJVadataiXLSX(ki, "utolso_jogviszony_adatok.XLSX", kesz, mentve);
        if (!mentve) bench::elteres("UtolsoJVadataiXLSX failed");
    }
}
BENCHMARK(BM_UtolsoJVadataiXLSX_2000_WithSaving)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RekordonkentBaseline_2000(benchmark::State& st) {
    {
        ev(ELLENORZO_DB);
        Workbook b;
        rekordonkent(b);
        egyezes(ELLENORZO_DB, b);
    }
    ev(DB);
    for (auto _ : st) {
        Workbook wb;
        int sorok = 0;
        const bench::Ido i = bench::meres([&] { sorok = rekordonkent(wb); });
        alapIdo.be(i);
        st.SetIterationTime(i.fal);
        st.counters["rows"] = sorok;
        egyezes(DB, wb);
    }
    bench::masodpercenkent(st, DB, "employees_per_s");
}
BENCHMARK(BM_RekordonkentBaseline_2000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("UtolsoJVadataiLap", "employee", gyorsIdo, DB, alapIdo, DB, 20);
    });
}
