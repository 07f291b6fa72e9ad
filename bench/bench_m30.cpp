// The M30 export of a year. Goal: the whole ExportM30 over 10 000 employees
// (one relationship, a payroll result and ten pay-item rows in each of the
// twelve months), whose collection reads the employee's records through the
// employee indexes, at least 20 times faster per employee than the same run
// whose collection reads every month's payroll and pay-item file (and the
// work data and opening data) from the start for each employee. The
// record-at-a-time run goes over the first LASSU_DB employees of the same
// files; their import files must be the same bytes as the indexed run's
// (the run fails otherwise).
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
#include "returns/m30/ExportM30.h"
#include "returns/m30/M30Gyujtes.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

constexpr int DB = 10000;
constexpr int LASSU_DB = 10;
constexpr int ELLENORZO_DB = 3;
constexpr int FAJLONKENT_DB = 1000;

const char* const KODOK[10] = {"1101", "1257", "1951", "6103", "157",
                               "214",  "1958", "2122", "9301", "1811"};

std::vector<std::string> definicioKodok() {
    std::vector<std::string> k;
    for (int i = 1; i <= 12; ++i) k.push_back(std::to_string(i));
    for (const char* s :
         {"18", "20",  "21",  "22",  "65",  "165", "167", "168", "173", "175", "176",
          "67", "607", "608", "609", "610", "611", "612", "55",  "56",  "57"})
        k.push_back(s);
    for (int i = 901; i <= 912; ++i) k.push_back(std::to_string(i));
    for (const char* s : {"286", "287", "289"}) k.push_back(s);
    return k;
}

// n employees born in 1980 with a relationship each, a result of ten
// pay-item rows in every month, opening data for every tenth, all of them
// ticked in the list.
struct Ev {
    TempDir dir;
    std::vector<JVlistaSor> lista;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        std::vector<ADATBEtype> nyitok;
        bench::jogviszonyok(ev, n, [&](Integer ssz, DRtype& dr, JVtype&, JVMtype&) {
            dr = bench::dolgozo(ssz, "1980.01.01");
            for (int ho = 1; ho <= 12; ++ho) {
                BJtype& b = ev.eredmeny(ho, ssz, 300000 + ssz);
                b.szjam = 45000;
                b.TBalapUj = 300000 + ssz;
                b.TBjarUj = 55500;
                b.csalkedvjar_t = 1000;
                b.eredeti_adoalap = 300000 + ssz;
                for (int k = 0; k < 10; ++k) {
                    JRtype& r = ev.sor(ho, ssz, KODOK[k], 1000 + 10 * k + ho);
                    r.SZJAalp = 100;
                    r.sz_alap = 7000;
                }
            }
            if (ssz % 10 == 0) {
                ADATBEtype a{};
                a.ssz = ssz;
                a.jvssz = 1;
                a.kod.set("1");
                a.ertek[3] = 100000;
                nyitok.push_back(a);
            }
            lista.push_back(bench::listaSor(ssz, 0));
        });
        ev.mindenHonap();
        ev.iras();
        rekordokIrasa(adatEvUtvonal("ADATLAP" + EvSzam + ".DTA"), nyitok);
        std::vector<TABLADEFtype> def;
        for (const std::string& k : definicioKodok()) {
            TABLADEFtype d{};
            d.kod.set(k);
            def.push_back(d);
        }
        rekordokIrasa(szintUtvonal(Szint::D, "ADATLAP" + EvSzam + ".DEF"), def);
        bench::bevallasCeg();
    }
    void beallit() {
        bench::evBeallitas(dir, {.egyMappa = true, .maiDatum = "2026.01.20"});
        ZorqYrek.nev.set("Példa Kft.");
        ZorqYrek.varos.set("Budapest");
    }
    ABEVeVezerlok vezerlok(const std::string& mappa, int db) {
        ABEVeVezerlok v = bench::exportVezerlok("25M30 igazolás", dir.path(), mappa, lista, db);
        v.EKelt = "2026.01.20";
        return v;
    }
};

Ev& ev() { return bench::evMeret<Ev>(DB); }

M30Forras lassuForras() {
    M30Forras f = M30Masolatok();
    f.nyitoAdatok = [](Integer ssz) {
        return szemelyRekordjai<ADATBEtype>(masolatEvUtvonal("ADATLAP" + EvSzam + ".DTA"), ssz);
    };
    f.berj = [](int ho, Integer ssz) {
        return szemelyRekordjai<BJtype>(masolatEvUtvonal("BERJ" + ketJegy(ho) + ".DTA"), ssz);
    };
    f.berd = [](int ho, Integer ssz) {
        return szemelyRekordjai<JRtype>(masolatEvUtvonal("BERD" + ketJegy(ho) + ".DTA"), ssz);
    };
    f.munkaadatok = [](Integer ssz) {
        return szemelyRekordjai<JVMtype>(masolatEvUtvonal("JOGVMUNK.DTA"), ssz);
    };
    return f;
}

bench::Legjobb gyors, alap, fajlonkentIdo;

void indexelt(benchmark::State& st) {
    Ev& e = ev();
    {
        ABEVeVezerlok g = e.vezerlok("ELL_GYORS", ELLENORZO_DB);
        ExportM30(g);
        ABEVeVezerlok f = e.vezerlok("ELL_FAJLONKENT", ELLENORZO_DB);
        {
            bench::FajlonkentiSzinkron regi;
            ExportM30(f);
        }
        bench::egyezoMappak(pathJoin({e.dir.path(), "ELL_GYORS"}),
                            pathJoin({e.dir.path(), "ELL_FAJLONKENT"}));
    }
    for (auto _ : st) {
        ABEVeVezerlok v = e.vezerlok("GYORS", DB);
        const bench::Ido i = bench::meres([&v] { ExportM30(v); });
        gyors.be(i);
        st.SetIterationTime(i.fal);
    }
    st.counters["per_employee_ms"] = 1000 * gyors.ido.fal / DB;
}

void lassu(benchmark::State& st) {
    Ev& e = ev();
    for (auto _ : st) {
        ABEVeVezerlok v = e.vezerlok("LASSU", LASSU_DB);
        const M30Forras f = lassuForras();
        const bench::Ido i = bench::meres([&v, &f] { ExportM30(v, f); });
        alap.be(i);
        st.SetIterationTime(i.fal);
    }
    if (gyors.futasok > 0)
        bench::egyezoImportFajlok(pathJoin({e.dir.path(), "LASSU"}),
                                  pathJoin({e.dir.path(), "GYORS"}), "I25M30", LASSU_DB);
    st.counters["per_employee_ms"] = 1000 * alap.ido.fal / LASSU_DB;
}

// The indexed run writing and syncing each file on its own.
void fajlonkent(benchmark::State& st) {
    Ev& e = ev();
    bench::fajlonkentiFutas(
        st, e.dir.path(), [&e](const std::string& m, int db) { return e.vezerlok(m, db); },
        [](ABEVeVezerlok& v) { ExportM30(v); }, FAJLONKENT_DB, fajlonkentIdo);
}

BENCHMARK(indexelt)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(fajlonkent)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lassu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("whole ExportM30 (each over its own count)", "employee", gyors, DB, alap,
                           LASSU_DB, 20);
        bench::szinkronKiiras("ExportM30", gyors, DB, fajlonkentIdo, FAJLONKENT_DB);
    });
}
