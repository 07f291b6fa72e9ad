// The employee import from an Excel sheet. Goal: 5 000 rows imported in
// under 2 s, and at least 20 times faster than the per-row look-up on the
// same rows: the next number sought again for every row (the previous
// year's employees, the obligations and the open year's employees read whole
// each time, the counter stepped under its lock) and each employee appended
// on its own, the tax id sought in every employee stored before it. The
// company: 1 000 employees in the previous year, 100 obligations of former
// employees, 500 employees in the open year; every 250th row repeats an
// earlier row's tax id and is refused. Both ways read the workbook the same
// way and give the same employee file and counter (checked on 300 rows before
// the timing and on the timed rows after it, the run stops otherwise). The
// per-row way grows with the square of the rows; both run on 1 000 and on
// 5 000 rows (the per-row way once each).
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/Meres.h"
#include "core/excel/Excel.h"
#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "exchange/xlsimport/XLSimport.h"
#include "masterdata/employees/DolgozoSorszam.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TestKornyezet.h"

namespace {

using namespace lbx;
using namespace lbx::test;

constexpr int DB = 5000;
constexpr int LASSU_DB = 1000;
constexpr int ELLENORZO_DB = 300;
constexpr int ELOZO_EVI = 1000, KOTELEZETTSEGEK = 100, SAJAT = 500;
constexpr int ISMETLES = 250;

AllandoValaszUi csendes(true);

// The n-th tax id with a right check digit (first digit 8).
std::string adoazon(int n) {
    for (long long t = 80000000LL + 2 * n;; ++t) {
        const std::string jegyek = std::to_string(t) + std::to_string(n % 10);
        int osszeg = 0;
        for (int i = 0; i < 9; ++i) osszeg += (i + 1) * (jegyek[i] - '0');
        if (osszeg % 11 < 10) return jegyek + std::to_string(osszeg % 11);
    }
}

std::string taj(int n) {
    std::string jegyek = std::to_string(10000000 + n);
    int osszeg = 0;
    for (int i = 0; i < 8; ++i) osszeg += (i % 2 == 0 ? 3 : 7) * (jegyek[i] - '0');
    return jegyek + std::to_string(osszeg % 10);
}

// The company year and a workbook of n rows; the open year's employee file
// and counter put back before every run.
struct Ev {
    TempDir dir;
    std::string xlsx;
    std::string dolgadat, sszconf;  // the open year's files as made
    explicit Ev(int n) {
        beallit();
        std::vector<DRtype> elozo, sajat;
        for (int i = 1; i <= ELOZO_EVI; ++i) {
            elozo.push_back(dolgozoRekord(i));
            elozo.back().adoazon.set(adoazon(100000 + i));
        }
        for (int i = 1; i <= SAJAT; ++i) {
            sajat.push_back(dolgozoRekord(i));
            sajat.back().adoazon.set(adoazon(100000 + i));
        }
        std::vector<TKtype> kotelezettsegek(KOTELEZETTSEGEK);
        for (int i = 0; i < KOTELEZETTSEGEK; ++i) kotelezettsegek[i].ssz = ELOZO_EVI + 1 + i;
        const std::string elozoEv = adatEvKonyvtar("2024");
        makeFolders(elozoEv);
        rekordokIrasa(pathJoin({elozoEv, "DOLGADAT.DTA"}), elozo);
        rekordokIrasa(szintUtvonal(Szint::C, "TARTASIKOT.DTA"), kotelezettsegek);
        rekordokIrasa(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), sajat);
        SSZCONFtype c{};
        c.kovetkezoSsz = SAJAT + 1;
        rekordokIrasa(szintUtvonal(Szint::Y, "SSZCONF.DTA"), std::vector<SSZCONFtype>{c});
        dolgadat = readFile(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
        sszconf = readFile(szintUtvonal(Szint::Y, "SSZCONF.DTA"));

        xlsx = pathJoin({MunkaKonyvtar, CegKonyvtar, "dolgozok.xlsx"});
        lxw_workbook* wb = workbook_new(xlsx.c_str());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        for (int o = 0; o < xlsimport::XLS_OSZLOPOK; ++o)
            worksheet_write_string(ws, 0, static_cast<lxw_col_t>(o), "Fejléc", nullptr);
        for (int r = 1; r <= n; ++r) {
            const std::string sz = std::to_string(r);
            const std::string cellak[] = {"Kovács" + sz,
                                          "Éva",
                                          "Nagy",
                                          "Ágnes",
                                          "Szűcs",
                                          "Erzsébet",
                                          r % 2 ? "Nő" : "Férfi",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "Győr",
                                          "1980.05.06",
                                          "9021",
                                          "Győr",
                                          "Kossuth Lajos",
                                          "utca",
                                          sz,
                                          "B",
                                          "2",
                                          "3",
                                          "14",
                                          "",
                                          "",
                                          adoazon(r % ISMETLES == 0 ? r - 7 : r),
                                          taj(r),
                                          "megjegyzés"};
            for (int o = 0; o < xlsimport::XLS_OSZLOPOK; ++o)
                if (!cellak[o].empty())
                    worksheet_write_string(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(o),
                                           cellak[o].c_str(), nullptr);
        }
        if (workbook_close(wb) != LXW_NO_ERROR) bench::elteres("the workbook was not written");
        std::printf("%d rows; %d employees in the previous year, %d obligations, %d this year\n", n,
                    ELOZO_EVI, KOTELEZETTSEGEK, SAJAT);
    }
    void beallit() {
        benchEvMappak(dir.path());
        MaiDatum = "2025.04.10";
        szabvanyosFajlnevek();
        setUi(&csendes);
    }
    void alaphelyzet() const {
        writeFile(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), dolgadat);
        writeFile(szintUtvonal(Szint::Y, "SSZCONF.DTA"), sszconf);
        csendes.uzenetek.clear();
    }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// munka.txt as the import reads it: its lines, in UTF-8.
std::vector<std::string> munkaSorok() {
    std::vector<std::string> sorok;
    std::string sor;
    for (char c : readFile(xlsimport::munkaFajl())) {
        if (c != '\n') {
            sor += c;
            continue;
        }
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        sorok.push_back(toUtf8(sor));
        sor.clear();
    }
    return sorok;
}

// The per-row way: the workbook read the same way, then for every row the
// tax id sought in every employee stored before it, the next number sought
// in the files again and the employee appended on its own.
int soronkent(const std::string& xlsx) {
    bool ok = false;
    ExcelbolBeolvasas(xlsx, ok, 0, xlsimport::XLS_OSZLOPOK);
    const std::string dolgadat = szintUtvonal(Szint::Y, "DOLGADAT.DTA");
    IOEredmeny r{};
    std::vector<DRtype> tarolt = protokollRekordok<DRtype>(dolgadat, r);
    const std::vector<std::string> sorok = munkaSorok();
    int felvett = 0;
    for (const std::string& sor : sorok) {
        xlsimport::sorRekordba(sor);
        const std::string adoazon = JobbraTolt(DRrek.adoazon.get(), 10);
        if (Levag(adoazon).empty()) continue;
        bool marVan = false;
        for (const DRtype& t : tarolt) {
            if (JobbraTolt(t.adoazon.get(), 10) != adoazon) continue;
            ui().message(DolgozoNeve(t) + " néven van már ilyen adóazonosító (" + DolgozoNeve() +
                         " " + adoazon + ")");
            marVan = true;
            break;
        }
        if (marVan) continue;
        DRrek.ssz = sorszamKiosztas(ujSorszamJelolt(DRrek.adoazon.get()).jelolt);
        hozzafuz(dolgadat, std::vector<DRtype>{DRrek});
        tarolt.push_back(DRrek);
        ++felvett;
    }
    ui().message(std::to_string(sorok.size()) + " sor beolvasva, felvittem " +
                 std::to_string(felvett) + " dolgozót.");
    return felvett;
}

struct Eredmeny {
    std::string dolgadat, sszconf;
    std::vector<std::string> uzenetek;
    bool operator==(const Eredmeny&) const = default;
};
Eredmeny eredmeny() {
    return {readFile(szintUtvonal(Szint::Y, "DOLGADAT.DTA")),
            readFile(szintUtvonal(Szint::Y, "SSZCONF.DTA")), csendes.uzenetek};
}

// Both ways on the year of n rows give the same files and messages.
void egyezes(int n) {
    const Ev& e = ev(n);
    e.alaphelyzet();
    const int gyors = xlsimport::ImportFuttatas(e.xlsx);
    const Eredmeny a = eredmeny();
    e.alaphelyzet();
    const int lassu = soronkent(e.xlsx);
    const Eredmeny b = eredmeny();
    if (gyors != lassu || !(a == b))
        bench::elteres("the import and the per-row way differ on " + std::to_string(n) + " rows");
    if (gyors != n - n / ISMETLES) bench::elteres("rows not imported: " + std::to_string(gyors));
}

bench::Legjobb gyorsIdo, gyorsKisIdo, alapIdo, alapNagyIdo;

void BM_XLSimport_5000sor_GoalUnder2s_20xFaster(benchmark::State& st) {
    egyezes(ELLENORZO_DB);
    const Ev& e = ev(DB);
    for (auto _ : st) {
        e.alaphelyzet();
        const bench::Ido i = bench::meres([&] { xlsimport::ImportFuttatas(e.xlsx); });
        gyorsIdo.be(i);
        st.SetIterationTime(i.fal);
    }
    st.counters["rows_per_s"] =
        benchmark::Counter(DB * static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_XLSimport_5000sor_GoalUnder2s_20xFaster)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

void BM_XLSimport_1000sor(benchmark::State& st) {
    const Ev& e = ev(LASSU_DB);
    for (auto _ : st) {
        e.alaphelyzet();
        const bench::Ido i = bench::meres([&] { xlsimport::ImportFuttatas(e.xlsx); });
        gyorsKisIdo.be(i);
        st.SetIterationTime(i.fal);
    }
}
BENCHMARK(BM_XLSimport_1000sor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void soronkentiMeres(benchmark::State& st, int n, bench::Legjobb& legjobb) {
    const Ev& e = ev(n);
    for (auto _ : st) {
        e.alaphelyzet();
        const bench::Ido i = bench::meres([&] { soronkent(e.xlsx); });
        legjobb.be(i);
        st.SetIterationTime(i.fal);
    }
    egyezes(n);
}

void BM_SoronkentiKereses_1000sor_Baseline(benchmark::State& st) {
    soronkentiMeres(st, LASSU_DB, alapIdo);
}
BENCHMARK(BM_SoronkentiKereses_1000sor_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void BM_SoronkentiKereses_5000sor_Baseline(benchmark::State& st) {
    soronkentiMeres(st, DB, alapNagyIdo);
}
BENCHMARK(BM_SoronkentiKereses_5000sor_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("Excel import, same 1 000 rows", "row", gyorsKisIdo, LASSU_DB, alapIdo,
                           LASSU_DB, 20);
        bench::aranyKiiras("Excel import, same 5 000 rows", "row", gyorsIdo, DB, alapNagyIdo, DB,
                           20);
        if (gyorsIdo.futasok > 0)
            std::printf("Excel import of %d rows: %.3f s wall (goal under 2 s)\n", DB,
                        gyorsIdo.ido.fal);
    });
}
