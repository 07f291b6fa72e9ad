// The benchmarks of the runs that write import files into an export folder
// (2508, M30, ...): the company's return settings, the list of the year's
// relationships, the controls of a run into a folder of its own over the
// first `db` of them, and the checks that two runs wrote the same files.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Meres.h"
#include "core/files/KimenoFajl.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/ImportFajl.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::bench {

// The company of the returns in ABEVCONF.DTA: its name and tax number.
inline void bevallasCeg() {
    ABEVCONFnullazas();
    ABEVCONFrek.adoszam.set("12345678-2-41");
    ABEVCONFrek.cegnev.set("Példa Kft.");
    test::rekordokIrasa(szintUtvonal(Szint::Y, "ABEVCONF.DTA"),
                        std::vector<ABEVCONFtype>{ABEVCONFrek});
}

// The line of the list for relationship 1 of employee ssz, the record `rekord`
// of the relationships' copy, ticked.
inline JVlistaSor listaSor(Integer ssz, long long rekord) {
    return {
        NullaTolt(std::to_string(ssz), 4).substr(0, 4) + "    1 x [" + std::to_string(rekord) + "]",
        true};
}

// The controls of a run of `nyomtatvany` into the folder `mappa` under
// `gyoker` (made), the list's first `db` lines ticked and the others not.
inline ABEVeVezerlok exportVezerlok(const std::string& nyomtatvany, const std::string& gyoker,
                                    const std::string& mappa, const std::vector<JVlistaSor>& lista,
                                    int db) {
    ABEVeVezerlok v;
    v.nyomtatvany = nyomtatvany;
    v.Eutvonal = pathJoin({gyoker, mappa}) + "/";
    v.EOlvUtv = "X:\\EXPORT\\";
    test::makeFolders(pathJoin({gyoker, mappa}));
    v.JVlista = lista;
    for (std::size_t i = static_cast<std::size_t>(db); i < v.JVlista.size(); ++i)
        v.JVlista[i].kijelolt = false;
    return v;
}

// Every file of folder a has the same bytes in folder b, and b holds no other.
inline void egyezoMappak(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    int db = 0;
    for (const auto& f : fs::directory_iterator(a)) {
        const std::string nev = f.path().filename().string();
        const std::string masik = pathJoin({b, nev});
        if (!fs::exists(masik)) elteres(nev + " is missing from " + b);
        if (test::readFile(f.path().string()) != test::readFile(masik))
            elteres("the two runs differ in " + nev);
        ++db;
    }
    if (db != static_cast<int>(std::distance(fs::directory_iterator(b), {})))
        elteres("the two runs wrote different files");
}

// The import files <elotag><counter>.IMP 1..db have the same bytes in both
// folders.
inline void egyezoImportFajlok(const std::string& a, const std::string& b,
                               const std::string& elotag, int db) {
    for (int i = 1; i <= db; ++i) {
        const std::string n = elotag + szamlaloResz(i) + ".IMP";
        if (test::readFile(pathJoin({a, n})) != test::readFile(pathJoin({b, n})))
            elteres("the two runs differ in " + n);
    }
}

// While it lives, export runs write and sync each import file on its own,
// their scratch files too: the way before a run made its files durable once
// at its end.
struct FajlonkentiSzinkron {
    FajlonkentiSzinkron() { kimenoFajlonkentSzinkron = true; }
    ~FajlonkentiSzinkron() { kimenoFajlonkentSzinkron = false; }
    FajlonkentiSzinkron(const FajlonkentiSzinkron&) = delete;
    FajlonkentiSzinkron& operator=(const FajlonkentiSzinkron&) = delete;
};

// The run over the first `db` employees writing and syncing each file on its
// own, timed into `ido` (the benchmark's time), then the same employees the
// run's way: every file the same bytes. `vezerlok(mappa, db)` gives the
// controls of a run into the folder `mappa` under `gyoker`, `futas` runs it.
template <class Vezerlok, class Futas>
void fajlonkentiFutas(benchmark::State& st, const std::string& gyoker, Vezerlok&& vezerlok,
                      Futas&& futas, int db, Legjobb& ido) {
    for (auto _ : st) {
        ABEVeVezerlok v = vezerlok("FAJLONKENT", db);
        FajlonkentiSzinkron regi;
        const Ido i = meres([&] { futas(v); });
        ido.be(i);
        st.SetIterationTime(i.fal);
    }
    ABEVeVezerlok v = vezerlok("FUTAS_FAJLONKENT_DB", db);
    futas(v);
    egyezoMappak(pathJoin({gyoker, "FUTAS_FAJLONKENT_DB"}), pathJoin({gyoker, "FAJLONKENT"}));
    st.counters["per_employee_ms"] = 1000 * ido.ido.fal / db;
}

// The run `mit` with its files synced once at its end against each synced
// on its own: the speed-up per employee, and the whole run's time (goal:
// under 10 s).
inline void szinkronKiiras(const char* mit, const Legjobb& futas, int db, const Legjobb& fajlonkent,
                           int fajlonkentDb) {
    const std::string sor = std::string("whole ") + mit +
                            ", files synced once at the run's end against a sync per file (each "
                            "over its own count)";
    aranyKiiras(sor.c_str(), "employee", futas, db, fajlonkent, fajlonkentDb, 0);
    if (futas.futasok > 0)
        std::printf("whole %s over %d employees: %.2f s wall / %.2f s CPU (goal under 10 s)\n", mit,
                    db, futas.ido.fal, futas.ido.cpu);
}

}  // namespace lbx::bench
