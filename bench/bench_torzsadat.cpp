// The legal relationships workbook. Goal: its two sheets for 5 000 employees
// (8 000 relationships, 12 000 work data, 40 000 wage-table rows; every file
// read once, the relationships, work data and base wages found through
// indexes) at least 20 times faster per employee than the record-at-a-time
// way on 1 000 employees of the same shape: for every employee, read one by
// one, the relationship file scanned record by record from its first
// record, for every relationship the work-data file, for every work data the
// wage table. Both ways give the same workbook cells (values, formats,
// column widths, sheet names; checked on a year of 200 before the timing and
// on the timed 1 000 after it, the run stops otherwise). The whole export with the saving of the
// workbook is timed as well.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "bench/FuzetEgyezes.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "exchange/XLSexportErtekek.h"
#include "exchange/torzsadat/Jogviszonyok.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Workbook.h"
#include "reports/kiva/OlvasoMasolat.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TorzsadatEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

constexpr int DB = 5000;
constexpr int LASSU_DB = 1000;
constexpr int ELLENORZO_DB = 200;

// A year of n employees: the first 3/5 with two relationships (the second
// ones after all the first ones in the file), the first 4/5 with a second
// work data of their first relationship (after all the first work data),
// three wage-table rows for every work data and a later "1101" row for the
// first 4/5 of the employees at the end of the wage table.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        TorzsadatEv ev;
        std::vector<JRtype> bertabla;
        const int ketJV = n * 3 / 5, ketJVM = n * 4 / 5;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(bench::dolgozo(ssz, "1980.01.01"));
            JVtype jv = jogviszonyRekord(ssz, 1, ssz % 64, "2024.01.01");
            jv.fkod.set("0012-020-" + std::to_string(240101 + ssz % 7));
            jv.EKHOs = ssz % 9 == 0;
            jv.EKHOhatar = ssz % 4;
            jv.EvesSzoc = ssz % 3 == 0 ? -1 : ssz % 3 == 1 ? 0 : 150000;
            jv.SZJA25kedv = ssz % 2;
            jv.SZJA25osszeg = 1000 + ssz;
            jv.EHfajta = ssz % 3;
            jv.EHtarsNev.set("Társ " + std::to_string(ssz));
            jv.atalanyadozo = ssz % 5 == 0;
            jv.banktilt = ssz % 6 == 0;
            ev.jogviszonyok.push_back(jv);
        }
        for (Integer ssz = 1; ssz <= ketJV; ++ssz)
            ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 2, 4, "2025.02.01", "2025.06.30"));
        for (const JVtype& jv : ev.jogviszonyok) {
            JVMtype m = munkaadatRekord(jv.ssz, jv.jvssz, 1, "2024.01.01");
            m.bermod = jv.ssz % 5;
            m.mkeret = 480;
            m.AEVszaz = jv.ssz % 10 == 0 ? 0 : 40;
            m.TamNFA = jv.ssz % 7 == 0;
            m.NapiOra = 8;
            m.Hora = 40;
            ev.munkaadatok.push_back(m);
        }
        for (Integer ssz = 1; ssz <= ketJVM; ++ssz) {
            JVMtype m = munkaadatRekord(ssz, 1, 2, "2025.03.01");
            m.bermod = 3;
            m.ures1 = ssz % 2;
            m.korkedv = 12;
            ev.munkaadatok.push_back(m);
        }
        for (const JVMtype& m : ev.munkaadatok) {
            bertabla.push_back(bertablaSor(m.ssz, m.jvssz, m.JVMssz, "1101", 300000 + m.ssz));
            bertabla.push_back(bertablaSor(m.ssz, m.jvssz, m.JVMssz, "1151", 20000));
            bertabla.push_back(bertablaSor(m.ssz, m.jvssz, m.JVMssz, "2151", 5000));
        }
        for (Integer ssz = 1; ssz <= ketJVM; ++ssz)
            bertabla.push_back(bertablaSor(ssz, 1, 1, "1101    ", 350000 + ssz));
        ev.iras();
        rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), bertabla);
        std::printf("%d employees, %zu relationships, %zu work data, %zu wage-table rows\n", n,
                    ev.jogviszonyok.size(), ev.munkaadatok.size(), bertabla.size());
    }
    void beallit() { bench::evBeallitas(dir, {.maiDatum = "2025.04.10"}); }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// The workbook as the record-at-a-time way makes it.
void rekordonkent(Workbook& wb) {
    JogviszonyokFejlecek(wb);
    olvasoMasolat(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), sizeof(JRtype));
    RekordonkentFajl dolgozok(sizeof(DRtype), DOLGADATfile.path());
    RekordonkentFajl jogviszonyok(sizeof(JVtype), JOGVISZfile.path());
    RekordonkentFajl munkaadatok(sizeof(JVMtype), JOGVMUNKfile.path());
    RekordonkentFajl bertabla(sizeof(JRtype),
                              pathJoin({masolatEvKonyvtar(EvSzam), "BERTABLA.DTA"}));
    int sor1 = 1, sor2 = 1;
    DRtype dr;
    JVtype jv;
    JVMtype m;
    JRtype jr;
    for (std::int64_t d = 0; dolgozok.olvas(d, dr); ++d)
        for (std::int64_t j = 0; jogviszonyok.olvas(j, jv); ++j) {
            if (jv.ssz != dr.ssz) continue;
            wb.selectSheet(0);
            JogviszonySor(wb, sor1++, dr, jv);
            for (std::int64_t k = 0; munkaadatok.olvas(k, m); ++k) {
                if (m.ssz != dr.ssz || m.jvssz != jv.jvssz) continue;
                double alapber = 0;
                bool van = false;
                for (std::int64_t b = 0; bertabla.olvas(b, jr); ++b)
                    if (jr.ssz == m.ssz && jr.jvssz == m.jvssz && jr.JVMssz == m.JVMssz &&
                        jr.kod.get().rfind("1101", 0) == 0) {
                        alapber = jr.erteke;
                        van = true;
                    }
                wb.selectSheet(1);
                JogviszonyKiegSor(wb, sor2++, dr, jv, m, van ? &alapber : nullptr);
            }
        }
    JogviszonyokZaras(wb, sor1 - 1, sor2 - 1);
}

void gyors(Workbook& wb) { JogviszonyokLapok(wb, JogviszonyokBeolvasas()); }

bench::Legjobb gyorsIdo, alapIdo;

void BM_JogviszonyokLapok_5000_Goal20xFasterPerEmployee(benchmark::State& st) {
    ev(DB);
    bench::idozitve(
        st, gyorsIdo, DB,
        [] {
            Workbook wb;
            gyors(wb);
        },
        "employees_per_s");
}
BENCHMARK(BM_JogviszonyokLapok_5000_Goal20xFasterPerEmployee)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_JogviszonyokXLSX_5000_WithSaving(benchmark::State& st) {
    Ev& e = ev(DB);
    makeFolders(pathJoin({e.dir.path(), "ki"}));
    const XLSexportErtekek p{.EUtvonal = pathJoin({e.dir.path(), "ki"}),
                             .Efilenev = JOGVISZONYOK_FAJLNEV};
    for (auto _ : st)
        if (!JogviszonyokXLSX(p)) bench::elteres("JogviszonyokXLSX failed");
}
BENCHMARK(BM_JogviszonyokXLSX_5000_WithSaving)->Unit(benchmark::kMillisecond)->Iterations(1);

// Both ways over one year of n employees.
void egyezes(int n, Workbook& lassu) {
    Workbook a;
    gyors(a);
    bench::egyezoFuzetek(a, lassu, n * 5);
}

void BM_RekordonkentBaseline_1000(benchmark::State& st) {
    {
        ev(ELLENORZO_DB);
        Workbook b;
        rekordonkent(b);
        egyezes(ELLENORZO_DB, b);
    }
    ev(LASSU_DB);
    for (auto _ : st) {
        Workbook wb;
        const bench::Ido i = bench::meres([&] { rekordonkent(wb); });
        alapIdo.be(i);
        st.SetIterationTime(i.fal);
        egyezes(LASSU_DB, wb);
    }
    bench::masodpercenkent(st, LASSU_DB, "employees_per_s");
}
BENCHMARK(BM_RekordonkentBaseline_1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("JogviszonyokLapok", "employee", gyorsIdo, DB, alapIdo, LASSU_DB, 20);
    });
}
