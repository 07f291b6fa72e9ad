// The month-end of one company year as a clerk runs it, over 1 000
// relationships (or the number given with --meret=N, 10 000 for the large
// run), March computed and stored through the computation's frame: the
// payroll register, the 08 return export, the transfer table, the transfer
// list with its bank feed, a GIRO bank batch, the posting file, the tax and
// contribution workbook and every payslip to PDF. Each employee has the
// working time a real month has (the calendar's working days of 8 hours).
// Each step runs as its own benchmark in that order on the same year, is
// timed and checked (its files there and not empty, one import file a
// relationship besides the company's, one PDF a relationship); the summary
// prints each step's time, its share of the whole and its cost per
// relationship (to compare the sizes). The payslips go through the PDF
// writer of the preview form with the shipped settings (no pause after a
// PDF at the setting 0). Goals: at 1 000 the whole month-end under 3 s and
// at least 500 payslip PDFs a second; at 10 000 under 30 s, each step's cost
// per relationship within 1.3x of its cost at 1 000. After the month-end the
// payslips are made once more with every PDF drawn on the run's own thread,
// checked to be the same files with the same bytes, and set against the
// step; the time the payslip run takes at its end to make its PDFs durable
// (one syncfs) is printed. The program folder is the data folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "bench/ImportExport.h"
#include "bench/SablonHonap.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/KimenoFajl.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/PdfIrasSor.h"
#include "core/ui/NyomtForm.h"
#include "exchange/XLSexportErtekek.h"
#include "exchange/tables/AesJTabla.h"
#include "payslips/pdf/BerlapPdf.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "reports/register/Berjegyzek.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m2508/Export2508.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/RiportEv.h"
#include "transfers/bank/BankFeladas.h"
#include "transfers/list/MHVU.h"
#include "transfers/list/UtalasFeed.h"
#include "transfers/posting/KontirFile.h"
#include "transfers/table/TablaFeltoltes.h"
#include "transfers/table/UtalasTabla.h"

namespace {

using namespace lbx;
using namespace lbx::test;
namespace fs = std::filesystem;

int DB = 1000;
constexpr int HONAP = 3;

// DB relationships of the month's template, each with a bank account for the
// whole net pay, the postings of the template's pay items, every one ticked in
// the return export's list; March computed and stored for all of them.
struct Ev {
    TempDir dir;
    bench::SablonHonap sablon{HONAP};
    std::vector<JVlistaSor> lista;
    bench::Ido szamfejtes;
    explicit Ev(int n) {
        beallit();
        // The calendar's working days worked, 8 hours each.
        for (int k = 0; k < 42; ++k)
            if (sablon.honapMinta.nap[k].nap > 0 && sablon.honapMinta.nap[k].kod == 1)
                sablon.honapMinta.ora[k].ora = 8;
        RiportEv ev;
        bench::jogviszonyok(ev, n, [&](Integer ssz, DRtype& dr, JVtype& jv, JVMtype& jvm) {
            dr = bench::dolgozo(ssz, "1980.01.01");
            jv = sablon.jogviszony(ssz);
            jv.aktiv = 1;
            jv.fkod.set("00-020-240101-001");
            jvm = sablon.munkaadat(ssz);
            jvm.mhirsz.set(ssz % 3 ? "1111" : "2222");
            jvm.MKor.set("Munkatárs");
            ev.hmid[HONAP].push_back(sablon.munkaido(ssz));
            ev.bankszamlak.push_back(bankszamlaRekord(ssz, 0, 100));
            ev.bankszamlak.back().szla.set("10400016-12345670-00000006");
            lista.push_back(bench::listaSor(ssz, ssz - 1));
        });
        ev.kont = {kontRekord("1101", "Alapbér", "5410", "4710"),
                   kontRekord("3151", "Nyugdíjjárulék", "4710", "4731"),
                   kontRekord("6101", "Személyi jövedelemadó", "4710", "4620"),
                   kontRekord("2121", "Szociális hozzájárulási adó", "5640", "4732"),
                   kontRekord("BANK", "Utalás bankszámlára", "4710", "3840")};
        ev.jogcimek = {jogcimRekord("1101", "Alapbér", 0, 0),
                       jogcimRekord("3151", "Nyugdíjjárulék", 1, 18.5),
                       jogcimRekord("6101", "Személyi jövedelemadó", 1, 15),
                       jogcimRekord("2121", "Szociális hozzájárulási adó", 1, 13)};
        ev.mindenHonap();
        ev.iras();
        bench::bevallasCeg();
        rekordokIrasa(masolatEvUtvonal("JOGVISZM.DTA"), ev.jogviszonyok);
        szamfejtes = bench::meres([&] {
            RogzitesMunkamenet m(HONAP);
            bool jo = true;
            for (std::size_t i = 0; i < ev.dolgozok.size(); ++i) {
                SzamfejtesAllapot a =
                    sablon.allapot(ev.dolgozok[i], ev.jogviszonyok[i], ev.munkaadatok[i]);
                jo = bench::SablonHonap::tarolas(a, m, "2025.04.05") && jo;
            }
            if (!jo)
                bench::elteres("a relationship was not computed or stored as the template says");
        });
    }
    void beallit() {
        bench::evBeallitas(dir, {.egyMappa = true, .maiDatum = "2025.04.10"});
        setFixedNow(DateTime{2025, 4, 10, 10, 0, 0});
        ZorqYrek.nev.set("Példa Kft.");
        ZorqYrek.adosz.set("12345678-2-42");
        UTALfile.assign(pathJoin({adatEvKonyvtar(EvSzam), "UTAL2025.DTA"}));
    }
    std::string mappa(const std::string& nev) const {
        const std::string m = pathJoin({dir.path(), nev});
        makeFolders(m);
        return m;
    }
};

Ev& ev() { return bench::evMeret<Ev>(DB); }

// --- Checks ---------------------------------------------------------------------

void nemUres(const std::string& ut, const std::string& mi) {
    std::error_code h;
    if (!fs::exists(ut, h) || fs::file_size(ut, h) == 0)
        bench::elteres(mi + " is missing or empty");
}

// The files of the folder whose names end in `vege`, each checked not empty.
int fajlok(const std::string& mappa, const std::string& vege) {
    int db = 0;
    for (const auto& f : fs::directory_iterator(mappa)) {
        const std::string n = f.path().filename().string();
        if (n.size() < vege.size() || n.compare(n.size() - vege.size(), vege.size(), vege) != 0)
            continue;
        nemUres(f.path().string(), n);
        ++db;
    }
    return db;
}

// --- The steps ------------------------------------------------------------------

struct Lepes {
    const char* nev;
    bench::Ido ido;
    bool futott = false;
};
std::vector<Lepes> lepesek;

template <class F>
void lepes(benchmark::State& st, const char* nev, F&& f) {
    Ev& e = ev();
    for (auto _ : st) {
        const bench::Ido i = bench::meres([&] { f(e); });
        st.SetIterationTime(i.fal);
        lepesek.push_back({nev, i, true});
    }
}

void BM_1_PayrollRegister(benchmark::State& st) {
    lepes(st, "payroll register (Berjegyzek2025)", [](Ev&) {
        szerzodes::BJertekek p;
        p.CBHonap = HONAP;
        p.ENyomtDatum = "2025.04.10";
        Berjegyzek2025(p);
        nemUres(NyomtatFile.path(), "the register's print file");
    });
}

void BM_2_Return08Export(benchmark::State& st) {
    lepes(st, "08 return export (UjExport2508)", [](Ev& e) {
        ABEVeVezerlok v = bench::exportVezerlok("2508", e.dir.path(), "EXPORT08", e.lista, DB);
        v.CBhonap = HONAP;
        v.Ekezd = "2025.03.01";
        v.Evege = "2025.03.31";
        UjExport2508(v);
        if (v.szamlalo != DB)
            bench::elteres("the 08 export wrote " + std::to_string(v.szamlalo) + " employees");
        // One import file a relationship and the company's 2508A.
        if (fajlok(e.mappa("EXPORT08"), ".IMP") != DB + 1)
            bench::elteres("the 08 export left another count of import files");
    });
}

void BM_3_TransferTable(benchmark::State& st) {
    lepes(st, "transfer table (TablaFeltoltes)", [](Ev&) {
        if (!TablaFeltoltes({.honap = HONAP})) bench::elteres("TablaFeltoltes failed");
        nemUres(UTALfile.path(), "the transfer table");
    });
}

void BM_4_TransferListAndFeed(benchmark::State& st) {
    lepes(st, "transfer list with the bank feed (MHVU)", [](Ev&) {
        MHVUertekek m;
        m.CBHonap = HONAP;
        if (!MHVU(m)) bench::elteres("the transfer list stopped");
        nemUres(NyomtatFile.path(), "the transfer list's print file");
        nemUres(bankexpfUtvonal(), "the bank feed");
    });
}

void BM_5_BankBatch(benchmark::State& st) {
    lepes(st, "GIRO bank batch (FeladasOTP)", [](Ev& e) {
        BankExpVezerlok v;
        v.CBhonap = HONAP;
        v.Eszlaszam = "11773016-11111018-00000000";
        v.EKuldes = v.EJovDat = "2025.04.10";
        v.EUtvonal = e.mappa("BANK") + "/";
        if (!FeladasOTP(v)) bench::elteres("the bank batch was not written");
        nemUres(pathJoin({e.mappa("BANK"), "b_export.txt"}), "the bank batch");
    });
}

void BM_6_PostingFile(benchmark::State& st) {
    lepes(st, "posting file (KontirFeladas)", [](Ev& e) {
        KontirParameterek p;
        p.honap = HONAP;
        p.utvonal = e.mappa("KONYVELES") + "/";
        KontirFeladas(p);
        nemUres(pathJoin({e.mappa("KONYVELES"), "KONTIROZ.DTA"}), "KONTIROZ.DTA");
    });
}

void BM_7_TaxAndContributionWorkbook(benchmark::State& st) {
    lepes(st, "tax and contribution workbook (AesJTablaXLSX)", [](Ev& e) {
        const XLSexportErtekek p{.EUtvonal = e.mappa("XLS"), .Efilenev = AESJT_FAJLNEV};
        if (!AesJTablaXLSX(p)) bench::elteres("the tax and contribution workbook was not saved");
        nemUres(pathJoin({e.mappa("XLS"), AESJT_FAJLNEV}), "the tax and contribution workbook");
    });
}

int pdfek = 0;

// The payslip run's end: from its first sync (the PDFs made durable in one
// pass) to the run's return, the sync of the folder included.
std::chrono::steady_clock::time_point szinkronKezdet;
bool szinkronIndult = false;
double berlapSzinkron = -1;
void berlapSzinkronKezdet(const char*, const std::string&) {
    if (!szinkronIndult) szinkronKezdet = std::chrono::steady_clock::now();
    szinkronIndult = true;
}

void BM_8_PayslipsToPdf(benchmark::State& st) {
    lepes(st, "every payslip to PDF (PDFfeldolgozas)", [](Ev& e) {
        const std::string mappa = e.mappa("PDF");
        std::vector<BerlapListaSor> sorok = berlapListaBetoltes(HONAP, true, false);
        BerlapPdfParameterek p;
        p.honap = HONAP;
        p.TervUtalasNap = URES_DATUM;
        szinkronIndult = false;
        kimenoSzinkron = berlapSzinkronKezdet;
        const int db = PDFfeldolgozas(mappa, sorok, p);
        kimenoSzinkron = nullptr;
        if (szinkronIndult)
            berlapSzinkron =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - szinkronKezdet)
                    .count();
        if (db != DB || fajlok(mappa, ".pdf") != DB)
            bench::elteres("the payslip run made " + std::to_string(db) + " PDFs");
        pdfek = db;
    });
}

#define HAVIZARAS_LEPES(f) \
    BENCHMARK(f)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
HAVIZARAS_LEPES(BM_1_PayrollRegister);
HAVIZARAS_LEPES(BM_2_Return08Export);
HAVIZARAS_LEPES(BM_3_TransferTable);
HAVIZARAS_LEPES(BM_4_TransferListAndFeed);
HAVIZARAS_LEPES(BM_5_BankBatch);
HAVIZARAS_LEPES(BM_6_PostingFile);
HAVIZARAS_LEPES(BM_7_TaxAndContributionWorkbook);
HAVIZARAS_LEPES(BM_8_PayslipsToPdf);

// After the month-end, outside it: the payslips once more with every PDF
// drawn on the run's own thread (no writer threads), checked to have the
// same files with the same bytes as the run of the step.
bench::Ido egyenkentIdo;
void BM_9_PayslipsOneAfterTheOther(benchmark::State& st) {
    Ev& e = ev();
    for (auto _ : st) {
        const std::string mappa = e.mappa("PDF_EGYENKENT");
        setPdfMunkaKeszito({});
        egyenkentIdo = bench::meres([&] {
            std::vector<BerlapListaSor> sorok = berlapListaBetoltes(HONAP, true, false);
            BerlapPdfParameterek p;
            p.honap = HONAP;
            p.TervUtalasNap = URES_DATUM;
            if (PDFfeldolgozas(mappa, sorok, p) != DB)
                bench::elteres("the payslip run one after the other made another count of PDFs");
        });
        st.SetIterationTime(egyenkentIdo.fal);
        if (pdfek > 0) bench::egyezoMappak(e.mappa("PDF"), mappa);
    }
}
BENCHMARK(BM_9_PayslipsOneAfterTheOther)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void osszegzes() {
    if (lepesek.empty()) return;
    bench::Ido osszes;
    for (const Lepes& l : lepesek) {
        osszes.fal += l.ido.fal;
        osszes.cpu += l.ido.cpu;
    }
    std::printf("\nmonth-end of %d relationships (March computed and stored in %.3f s wall):\n", DB,
                ev().szamfejtes.fal);
    std::printf("  %-48s %9s %9s %7s %12s\n", "step", "wall s", "CPU s", "share", "ms/relation");
    const Lepes* leglassabb = &lepesek.front();
    for (const Lepes& l : lepesek) {
        std::printf("  %-48s %9.3f %9.3f %6.1f%% %12.4f\n", l.nev, l.ido.fal, l.ido.cpu,
                    osszes.fal > 0 ? 100 * l.ido.fal / osszes.fal : 0.0, 1000 * l.ido.fal / DB);
        if (l.ido.fal > leglassabb->ido.fal) leglassabb = &l;
    }
    const double cel = DB <= 1000 ? 3 : 3.0 * DB / 1000;
    std::printf("  %-48s %9.3f %9.3f %6s %12.4f (goal under %.0f s: %s)\n", "whole month-end",
                osszes.fal, osszes.cpu, "", 1000 * osszes.fal / DB, cel,
                osszes.fal < cel ? "met" : "missed");
    std::printf("  slowest step: %s\n", leglassabb->nev);
    const Lepes* berlapok = nullptr;  // the payslip step, when it ran
    for (const Lepes& l : lepesek)
        if (std::strstr(l.nev, "PDFfeldolgozas") && l.ido.fal > 0) berlapok = &l;
    if (berlapok && pdfek > 0) {
        const double masodpercenkent = pdfek / berlapok->ido.fal;
        std::printf("  payslip PDFs a second: %.0f (goal at least 500: %s)\n", masodpercenkent,
                    masodpercenkent >= 500 ? "met" : "missed");
    }
    if (berlapok && berlapSzinkron >= 0)
        std::printf("  of it the payslip PDFs made durable at the run's end: %.3f s wall\n",
                    berlapSzinkron);
    if (berlapok && egyenkentIdo.fal > 0)
        std::printf(
            "  the payslips one after the other (the same bytes): %.3f s wall, "
            "%.3f s CPU; the writer threads %.1fx faster\n",
            egyenkentIdo.fal, egyenkentIdo.cpu, egyenkentIdo.fal / berlapok->ido.fal);
    std::fflush(stdout);
}

// --meret=N: the number of relationships (1 000 when not given).
void meretBeolvasas(int& argc, char** argv) {
    int k = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--meret=", 8) == 0) {
            DB = std::atoi(argv[i] + 8);
            if (DB < 1) bench::elteres(std::string("a size of no relationships: ") + argv[i]);
            continue;
        }
        argv[k++] = argv[i];
    }
    argc = k;
}

}  // namespace

int main(int argc, char** argv) {
    meretBeolvasas(argc, argv);
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The preview form installs the program's PDF writer, as at start-up;
    // the previews of the reports are not shown.
    TNyomt nyomt;
    setNyomtMegmutato({});
    return bench::benchFo(argc, argv, osszegzes);
}
