// The 2508 export of a month. Goal: the whole UjExport2508 over 10 000
// employees (one relationship and two payroll records each, ten pay-item rows
// a record), whose person builder reads the person's records through the
// employee indexes, at least 20 times faster than the same run whose builder
// reads the month's payroll file and pay-item file from the start for each
// employee. The record-at-a-time run goes over the first LASSU_DB employees
// of the same files (the whole year would take hours), so the person builder
// is timed on both sides and compared per employee; the whole record-at-a-time
// run of the 10 000 is the indexed run with its builder time replaced by
// 10 000 times the record-at-a-time builder's. Before the timing both ways
// export the first ELLENORZO_DB employees, and every file they write must be
// the same bytes; the timed runs' import files are compared again after (the
// run stops otherwise).
//
// The import files: the run writes them beside their names and makes them
// durable once at its end. Goal: the whole export over the 10 000 in under
// 10 s, against the same run writing and syncing each file on its own (its
// scratch file too), the way before, over the first FAJLONKENT_DB employees
// (its folder look-ups grow with the folder, so its time per employee over
// the 10 000 would be larger still); the two ways' files are the same bytes,
// checked before the timing and after it over the FAJLONKENT_DB.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "bench/ImportExport.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m2508/Export2508.h"
#include "returns/m2508/Szemely2508.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

constexpr int HONAP = 3;
constexpr int DB = 10000;
constexpr int LASSU_DB = 20;
constexpr int ELLENORZO_DB = 3;
constexpr int FAJLONKENT_DB = 1000;

const char* const KODOK[10] = {"1101", "1153", "16012", "2151", "3111",
                               "1257", "1951", "6301",  "2122", "114"};

// n employees born in 1980 with a relationship each, two March results
// of ten pay-item rows, all of them ticked in the list.
struct Ev {
    TempDir dir;
    std::vector<JVlistaSor> lista;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        bench::jogviszonyok(ev, n, [&](Integer ssz, DRtype& dr, JVtype& jv, JVMtype&) {
            dr = bench::dolgozo(ssz, "1980.01.01");
            jv.fkod.set("00-020-240101-001");
            for (Integer h = 1; h <= 2; ++h) {
                BJtype& b = ev.eredmeny(HONAP, ssz, 300000 + ssz, h);
                b.adoalap = 300000 + ssz;
                b.TBalapUj = 300000 + ssz;
                for (int k = 0; k < 10; ++k) {
                    JRtype& r = ev.sor(HONAP, ssz, KODOK[k], 1000 + k, h);
                    r.sz_ert = 1000 + k;
                    r.SZJAalp = 100;
                }
            }
            lista.push_back(bench::listaSor(ssz, ssz - 1));
        });
        ev.mindenHonap();
        ev.iras();
        ev.masolatIras();
        bench::bevallasCeg();
        rekordokIrasa(masolatEvUtvonal("JOGVISZM.DTA"), ev.jogviszonyok);
    }
    void beallit() {
        bench::evBeallitas(dir, {.maiDatum = "2025.04.10"});
        ZorqYrek.nev.set("Példa Kft.");
    }
    ABEVeVezerlok vezerlok(const std::string& mappa, int db) {
        ABEVeVezerlok v = bench::exportVezerlok("2508", dir.path(), mappa, lista, db);
        v.CBhonap = HONAP;
        v.Ekezd = "2025.03.01";
        v.Evege = "2025.03.31";
        return v;
    }
};

Ev& ev() { return bench::evMeret<Ev>(DB); }

// The person's builder reading the month's payroll and pay-item copies from
// the start for the person.
void rekordonkent(ABEVeVezerlok& v, const Export2508Honap& h, const DRtype& dr,
                  const SZABtype& szab, Egy2508MEredmeny& e, bool& csakEFO) {
    const std::vector<BJtype> b =
        szemelyRekordjai<BJtype>(masolatEvUtvonal("BERJ" + ketJegy(HONAP) + ".DTA"), dr.ssz);
    const std::vector<JRtype> r =
        szemelyRekordjai<JRtype>(masolatEvUtvonal("BERDMUNKA" + ketJegy(HONAP) + ".DTA"), dr.ssz);
    Egy2508Mrekordokbol(v, h, dr, szab, b, r, e, csakEFO);
}

// A builder that adds the time of each person to `ido`.
Egy2508MEpito mert(Egy2508MEpito epito, bench::Ido& ido) {
    return [epito = std::move(epito), &ido](ABEVeVezerlok& v, const Export2508Honap& h,
                                            const DRtype& dr, const SZABtype& szab,
                                            Egy2508MEredmeny& e, bool& csakEFO) {
        const bench::Ido i = bench::meres([&] { epito(v, h, dr, szab, e, csakEFO); });
        ido.fal += i.fal;
        ido.cpu += i.cpu;
    };
}

bench::Legjobb gyorsEgesz, gyorsEpito, lassuEgesz, lassuEpito, fajlonkentEgesz;

void indexelt(benchmark::State& st) {
    Ev& e = ev();
    {
        ABEVeVezerlok g = e.vezerlok("ELL_GYORS", ELLENORZO_DB);
        UjExport2508(g);
        ABEVeVezerlok l = e.vezerlok("ELL_LASSU", ELLENORZO_DB);
        UjExport2508(l, rekordonkent);
        bench::egyezoMappak(pathJoin({e.dir.path(), "ELL_GYORS"}),
                            pathJoin({e.dir.path(), "ELL_LASSU"}));
        ABEVeVezerlok f = e.vezerlok("ELL_FAJLONKENT", ELLENORZO_DB);
        {
            bench::FajlonkentiSzinkron regi;
            UjExport2508(f);
        }
        bench::egyezoMappak(pathJoin({e.dir.path(), "ELL_GYORS"}),
                            pathJoin({e.dir.path(), "ELL_FAJLONKENT"}));
    }
    for (auto _ : st) {
        ABEVeVezerlok v = e.vezerlok("GYORS", DB);
        bench::Ido epito;
        const bench::Ido i = bench::meres([&] { UjExport2508(v, mert(UjEgy2508M, epito)); });
        if (v.szamlalo != DB)
            bench::elteres("the indexed run exported " + std::to_string(v.szamlalo) + " employees");
        gyorsEgesz.be(i);
        gyorsEpito.be(epito);
        st.SetIterationTime(i.fal);
    }
    st.counters["per_employee_ms"] = 1000 * gyorsEgesz.ido.fal / DB;
    st.counters["builder_per_employee_ms"] = 1000 * gyorsEpito.ido.fal / DB;
}

void lassu(benchmark::State& st) {
    Ev& e = ev();
    for (auto _ : st) {
        ABEVeVezerlok v = e.vezerlok("LASSU", LASSU_DB);
        bench::Ido epito;
        const bench::Ido i = bench::meres([&] { UjExport2508(v, mert(rekordonkent, epito)); });
        lassuEgesz.be(i);
        lassuEpito.be(epito);
        st.SetIterationTime(i.fal);
    }
    if (gyorsEgesz.futasok > 0)
        bench::egyezoImportFajlok(pathJoin({e.dir.path(), "LASSU"}),
                                  pathJoin({e.dir.path(), "GYORS"}), "I2508M", LASSU_DB);
    st.counters["builder_per_employee_ms"] = 1000 * lassuEpito.ido.fal / LASSU_DB;
}

// The indexed run writing and syncing each file on its own.
void fajlonkent(benchmark::State& st) {
    Ev& e = ev();
    bench::fajlonkentiFutas(
        st, e.dir.path(), [&e](const std::string& m, int db) { return e.vezerlok(m, db); },
        [](ABEVeVezerlok& v) { UjExport2508(v); }, FAJLONKENT_DB, fajlonkentEgesz);
}

BENCHMARK(indexelt)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(fajlonkent)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lassu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole record-at-a-time run of the 10 000: the indexed run with the
// record-at-a-time builder's time per employee in place of its own.
bench::Legjobb egeszAlap() {
    bench::Legjobb b;
    const bench::Ido& g = gyorsEgesz.ido;
    const bench::Ido& ge = gyorsEpito.ido;
    const bench::Ido& le = lassuEpito.ido;
    b.be({g.fal - ge.fal + le.fal / LASSU_DB * DB, g.cpu - ge.cpu + le.cpu / LASSU_DB * DB});
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("person builder", "employee", gyorsEpito, DB, lassuEpito, LASSU_DB, 20);
        if (gyorsEgesz.futasok > 0 && lassuEpito.futasok > 0)
            bench::aranyKiiras("whole UjExport2508 (record-at-a-time run of the 10 000 derived)",
                               "employee", gyorsEgesz, DB, egeszAlap(), DB, 20);
        bench::aranyKiiras("whole UjExport2508 (as run, each over its own count)", "employee",
                           gyorsEgesz, DB, lassuEgesz, LASSU_DB, 20);
        bench::szinkronKiiras("UjExport2508", gyorsEgesz, DB, fajlonkentEgesz, FAJLONKENT_DB);
    });
}
