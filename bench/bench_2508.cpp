// The 2508 export of a month. Goal: the whole UjExport2508 over 10 000
// employees (one relationship and two payroll records each, ten pay-item rows
// a record), whose person builder reads the person's records through the
// employee indexes, at least 20 times faster per employee than the same run
// whose builder reads the month's payroll file and pay-item file from the
// start for each employee. The record-at-a-time run goes over the first
// LASSU_DB employees of the same files (the whole year would take hours);
// their import files must be the same bytes as the indexed run's (the run
// fails otherwise).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m2508/Export2508.h"
#include "returns/m2508/Szemely2508.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TorzsadatEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

constexpr int HONAP = 3;
constexpr int DB = 10000;
constexpr int LASSU_DB = 100;

AllandoValaszUi csendes(true);

const char* const KODOK[10] = {"1101", "1153", "16012", "2151", "3111",
                               "1257", "1951", "6301",  "2122", "114"};

struct Ev {
    TempDir dir;
    std::vector<JVlistaSor> lista;
    Ev() {
        beallit();
        RiportEv ev;
        std::vector<JVtype> listaJV;
        for (Integer ssz = 1; ssz <= DB; ++ssz) {
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz),
                                               std::to_string(8400000000LL + ssz), "1980.01.01"));
            JVtype jv = jogviszonyRekord(ssz, 1, 0, "2024.01.01");
            jv.fkod.set("00-020-240101-001");
            ev.jogviszonyok.push_back(jv);
            ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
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
            listaJV.push_back(jv);
            lista.push_back({NullaTolt(std::to_string(ssz), 4).substr(0, 4) + "    1 x [" +
                                 std::to_string(ssz - 1) + "]",
                             true});
        }
        ev.mindenHonap();
        ev.iras();
        ev.masolatIras();
        ABEVCONFnullazas();
        ABEVCONFrek.adoszam.set("12345678-2-41");
        ABEVCONFrek.cegnev.set("Példa Kft.");
        rekordokIrasa(szintUtvonal(Szint::Y, "ABEVCONF.DTA"),
                      std::vector<ABEVCONFtype>{ABEVCONFrek});
        rekordokIrasa(masolatEvUtvonal("JOGVISZM.DTA"), listaJV);
    }
    void beallit() {
        benchEvMappak(dir.path());
        MaiDatum = "2025.04.10";
        szabvanyosFajlnevek();
        ZorqYrek.nev.set("Példa Kft.");
        setUi(&csendes);
    }
    ABEVeVezerlok vezerlok(const std::string& mappa, int db) {
        ABEVeVezerlok v;
        v.nyomtatvany = "2508";
        v.CBhonap = HONAP;
        v.Ekezd = "2025.03.01";
        v.Evege = "2025.03.31";
        v.Eutvonal = pathJoin({dir.path(), mappa}) + "/";
        v.EOlvUtv = "X:\\EXPORT\\";
        makeFolders(pathJoin({dir.path(), mappa}));
        v.JVlista = lista;
        for (int i = db; i < DB; ++i) v.JVlista[static_cast<std::size_t>(i)].kijelolt = false;
        return v;
    }
};

Ev& ev() {
    static std::unique_ptr<Ev> e;
    if (!e) e = std::make_unique<Ev>();
    e->beallit();
    return *e;
}

// The person's builder reading the month's payroll and pay-item copies from
// the start for the person.
void rekordonkent(ABEVeVezerlok& v, const Export2508Honap& h, const DRtype& dr,
                  const SZABtype& szab, Egy2508MEredmeny& e, bool& csakEFO) {
    RekordonkentFajl berj(sizeof(BJtype), masolatEvUtvonal("BERJ" + ketJegy(HONAP) + ".DTA"));
    RekordonkentFajl berd(sizeof(JRtype), masolatEvUtvonal("BERDMUNKA" + ketJegy(HONAP) + ".DTA"));
    std::vector<BJtype> b;
    std::vector<JRtype> r;
    BJtype bj;
    for (std::int64_t i = 0; berj.olvas(i, bj); ++i)
        if (bj.ssz == dr.ssz) b.push_back(bj);
    JRtype jr;
    for (std::int64_t i = 0; berd.olvas(i, jr); ++i)
        if (jr.ssz == dr.ssz) r.push_back(jr);
    Egy2508Mrekordokbol(v, h, dr, szab, b, r, e, csakEFO);
}

double mert = 0, mertLassu = 0;

void indexelt(benchmark::State& st) {
    Ev& e = ev();
    for (auto _ : st) {
        ABEVeVezerlok v = e.vezerlok("GYORS", DB);
        const auto t0 = std::chrono::steady_clock::now();
        UjExport2508(v);
        mert = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        st.SetIterationTime(mert);
    }
    st.counters["per_employee_ms"] = 1000 * mert / DB;
}

void lassu(benchmark::State& st) {
    Ev& e = ev();
    for (auto _ : st) {
        ABEVeVezerlok v = e.vezerlok("LASSU", LASSU_DB);
        const auto t0 = std::chrono::steady_clock::now();
        UjExport2508(v, rekordonkent);
        mertLassu = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        st.SetIterationTime(mertLassu);
    }
    for (int i = 1; i <= LASSU_DB; ++i) {
        const std::string n = "I2508M" + szamlaloResz(i) + ".IMP";
        if (readFile(pathJoin({e.dir.path(), "LASSU", n})) !=
            readFile(pathJoin({e.dir.path(), "GYORS", n})))
            throw std::runtime_error("the two runs differ in " + n);
    }
    const double arany = (mertLassu / LASSU_DB) / (mert / DB);
    st.counters["per_employee_ms"] = 1000 * mertLassu / LASSU_DB;
    st.counters["speedup"] = arany;
    std::printf("indexed %.3f ms/employee, from the start %.3f ms/employee: %.1f times (goal 20)\n",
                1000 * mert / DB, 1000 * mertLassu / LASSU_DB, arany);
}

BENCHMARK(indexelt)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lassu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
