// The forms whose run shows its progress line by line, each pressed through
// the form itself offscreen as the clerk presses it, with the form's
// defaults, over 1 000 relationships (or the number given with --meret=N),
// the entry papers and take-over forms over 10 000 as well (a year of their
// own): "PDF készítés" of the payslip PDF form (the
// selective run, every line ticked, its list line updated at each state),
// "Rendben" of the entry papers form (every relationship ticked, the name of
// each shown as it prints) and "Rendben" of the previous-year take-over form
// (its state line at each relationship). March is computed and stored for
// every relationship first. Each form's run is timed, with the peak of the
// process's resident memory while it ran (the year made for the benchmark
// included); the summary prints its seconds, its cost per line and that
// peak, the opening of the entry papers form (its list of every
// relationship) apart, and a digest of what the run left (the files made,
// the print file, the list's lines and current line after the run) to set a
// run of one build against another's, and each form's cost per line at
// 10 000 against its cost at the smaller size. Goals at 10 000: the entry
// papers form linear, under 30 s and 300 MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "bench/SablonHonap.h"
#include "certificates/ui/entry/BelepNyilForm.h"
#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/ui/NyomtForm.h"
#include "masterdata/ui/takeover/AdatImportForm.h"
#include "payslips/ui/BerLapokEgyediPDFform.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
namespace fs = std::filesystem;

int DB = 1000;
constexpr int NAGY = 10000;  // the large run of the entry papers and take-over forms
constexpr int HONAP = 3;

// DB relationships of the month's template, each with a bank account for the
// whole net pay; March computed and stored for all of them.
struct Ev {
    TempDir dir;
    bench::SablonHonap sablon{HONAP};
    explicit Ev(int n) {
        beallit();
        sablon.nyolcOrasNapok();
        RiportEv ev;
        bench::jogviszonyok(ev, n, [&](Integer ssz, DRtype& dr, JVtype& jv, JVMtype& jvm) {
            dr = bench::dolgozo(ssz, "1980.01.01");
            jv = sablon.jogviszony(ssz);
            jv.aktiv = 1;
            jvm = sablon.munkaadat(ssz);
            jvm.mhirsz.set("1111");
            jvm.MKor.set("Munkatárs");
            ev.hmid[HONAP].push_back(sablon.munkaido(ssz));
            ev.bankszamlak.push_back(bankszamlaRekord(ssz, 0, 100));
            ev.bankszamlak.back().szla.set("10400016-12345670-00000006");
        });
        ev.jogcimek = bench::SablonHonap::jogcimek();
        ev.mindenHonap();
        ev.iras();
        sablon.mindTarolasa(ev, "2025.04.05");
    }
    void beallit() {
        bench::evBeallitas(dir, {.egyMappa = true, .maiDatum = "2025.04.10"});
        setFixedNow(DateTime{2025, 4, 10, 10, 0, 0});
        ZorqYrek.nev.set("Példa Kft.");
        ZorqYrek.adosz.set("12345678-2-42");
    }
    std::string mappa(const std::string& nev) const {
        const std::string m = pathJoin({dir.path(), nev});
        makeFolders(m);
        return m;
    }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// --- What a run left -------------------------------------------------------------

std::uint64_t fnvResz(std::uint64_t h, const char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ULL;
    return h;
}
std::uint64_t fnvVege(std::uint64_t h) { return (h ^ 0xff) * 1099511628211ULL; }
std::uint64_t fnv(std::uint64_t h, const std::string& s) {
    return fnvVege(fnvResz(h, s.data(), s.size()));
}
constexpr std::uint64_t FNV_KEZD = 14695981039346656037ULL;

// The digest of a file's bytes as fnv() of its whole text gives it, read a
// piece at a time (a print file of 10 000 relationships runs to hundreds of
// megabytes: held whole it would be the largest thing the run measures).
std::uint64_t fajlLenyomat(std::uint64_t h, const std::string& ut) {
    std::ifstream be(ut, std::ios::binary);
    std::vector<char> puffer(1 << 20);
    while (be) {
        be.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        h = fnvResz(h, puffer.data(), static_cast<std::size_t>(be.gcount()));
    }
    return fnvVege(h);
}

// The process's resident memory: its peak is set back to what it holds now
// (the kernel's clear_refs), and read (VmHWM) in MiB.
void csucsVissza() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}
double csucsMiB() {
    std::ifstream f("/proc/self/status");
    std::string sor;
    while (std::getline(f, sor))
        if (sor.rfind("VmHWM:", 0) == 0) return std::atof(sor.c_str() + 6) / 1024;
    return 0;
}

// The files of the folder, names and bytes, in name order.
std::uint64_t mappaLenyomat(const std::string& mappa, int& db) {
    std::vector<std::string> nevek;
    for (const auto& f : fs::directory_iterator(mappa)) nevek.push_back(f.path().filename());
    std::sort(nevek.begin(), nevek.end());
    std::uint64_t h = FNV_KEZD;
    for (const std::string& n : nevek) h = fajlLenyomat(fnv(h, n), pathJoin({mappa, n}));
    db = static_cast<int>(nevek.size());
    return h;
}

// The list's lines with their ticks, and its current line.
std::uint64_t listaLenyomat(const QListWidget* l) {
    std::uint64_t h = FNV_KEZD;
    for (int i = 0; i < l->count(); ++i)
        h = fnv(h, l->item(i)->text().toStdString() +
                       (l->item(i)->checkState() == Qt::Checked ? "+" : "-"));
    return fnv(h, std::to_string(l->currentRow()));
}

struct Urlap {
    const char* nev = nullptr;
    int meret = 0;  // the year's relationships
    bench::Ido ido;
    double csucs = 0;   // MiB, the process's peak while the form ran
    bench::Ido nyitas;  // the opening, where it is measured apart
    int sorok = 0;
    std::string lenyomat;
};
std::vector<Urlap> urlapok;

template <class F>
void urlapFutas(benchmark::State& st, const char* nev, int n, F&& f) {
    Ev& e = ev(n);
    for (auto _ : st) {
        Urlap u;
        u.nev = nev;
        u.meret = n;
        csucsVissza();
        f(e, u);
        u.csucs = csucsMiB();
        st.SetIterationTime(u.ido.fal);
        urlapok.push_back(u);
    }
}

char hex[64];
const char* hx(std::uint64_t h) {
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

// --- The forms ---------------------------------------------------------------------

void BM_PayslipPdfForm(benchmark::State& st, int n) {
    urlapFutas(st, "payslip PDF form, PDF készítés", n, [n](Ev& e, Urlap& u) {
        const std::string mappa = e.mappa("PDF");
        TBerLapokEgyediPDFform f;
        f.show();
        f.EUtvonal->setText(QString::fromStdString(mappa));
        f.EUtvonalExit();
        if (f.CBegyben->isChecked() || f.Lista->count() != n)
            bench::elteres("the payslip form opened with another list");
        u.sorok = f.Lista->count();
        u.ido = bench::meres([&] { f.KuldesGomb->click(); });
        int db = 0;
        const std::uint64_t fajlok = mappaLenyomat(mappa, db);
        if (db != n) bench::elteres("the payslip form made " + std::to_string(db) + " PDFs");
        u.lenyomat = std::string("PDFs ") + hx(fajlok);
        u.lenyomat += std::string(", list ") + hx(listaLenyomat(f.Lista));
    });
}

void BM_EntryPapersForm(benchmark::State& st, int n) {
    urlapFutas(st, "entry papers form, Rendben", n, [n](Ev&, Urlap& u) {
        TBelepNyilForm f;  // set up as its opener does
        u.nyitas = bench::meres([&] {
            f.FormActivate();
            f.show();
        });
        f.MindenGomb->click();
        u.sorok = f.JVlista->count();
        if (u.sorok < n)
            bench::elteres("the entry papers form opened with " + std::to_string(u.sorok) +
                           " lines");
        u.ido = bench::meres([&] { f.RendbenGomb->click(); });
        u.lenyomat = std::string("print file ") + hx(fajlLenyomat(FNV_KEZD, NyomtatFile.path()));
        u.lenyomat += " (" + std::to_string(fs::file_size(NyomtatFile.path())) + " bytes)";
        u.lenyomat += std::string(", list ") + hx(listaLenyomat(f.JVlista));
        u.lenyomat += ", name " + f.ENev->text().toStdString();
    });
}

// Last: the previous year (n relationships, each with two work data of five
// wage-table rows) taken over into this one. The backup package the run makes
// first is not part of what is measured: its opener answers that it was made.
void elozoEv(int n) {
    const std::string e = elozoEviKonyvtar();
    makeFolders(e);
    std::vector<DRtype> d;
    std::vector<JVtype> j;
    std::vector<JVMtype> m;
    std::vector<JRtype> r;
    for (int i = 1; i <= n; ++i) {
        d.push_back(dolgozoRekord(i));
        JVtype jv = jogviszonyRekord(i, 1, 0, "2020.01.01");
        jv.aktiv = true;
        j.push_back(jv);
        for (int k = 1; k <= 2; ++k) {
            m.push_back(munkaadatRekord(i, 1, k, "2024.01.01"));
            for (int s = 0; s < 5; ++s)
                r.push_back(berdSor(i, 1, k, 1, std::to_string(1000 + s), 100));
        }
    }
    rekordokIrasa(pathJoin({e, "DOLGADAT.DTA"}), d);
    rekordokIrasa(pathJoin({e, "JOGVISZ.DTA"}), j);
    rekordokIrasa(pathJoin({e, "JOGVMUNK.DTA"}), m);
    rekordokIrasa(pathJoin({e, "BERTABLA.DTA"}), r);
}

void BM_TakeOverForm(benchmark::State& st, int n) {
    urlapFutas(st, "take-over form, Rendben", n, [n](Ev&, Urlap& u) {
        elozoEv(n);
        urlapNyitoRegisztralas("TMForm.BecsomagoljaZIP", [](const UrlapKeres&) {
            UrlapValasz v;
            v.ok = true;
            return v;
        });
        TAdatImportForm f;
        f.show();
        f.CBmegertettem->click();
        u.sorok = n;
        u.ido = bench::meres([&] { f.RendbenGomb->click(); });
        int db = 0;
        u.lenyomat = std::string("year folder ") + hx(mappaLenyomat(adatEvKonyvtar(EvSzam), db));
        u.lenyomat += ", status " + f.Efolyamatban->text().toStdString();
    });
}

// The forms in their order: the take-over last in each year (it writes the
// year over); the large run of two of them after the runs at DB.
void regisztralas() {
    const auto urlap = [](const char* nev, void (*f)(benchmark::State&, int), int n) {
        benchmark::RegisterBenchmark((std::string(nev) + "/" + std::to_string(n)).c_str(),
                                     [f, n](benchmark::State& st) { f(st, n); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    };
    urlap("BM_PayslipPdfForm", BM_PayslipPdfForm, DB);
    std::vector<int> meretek{DB};
    if (DB != NAGY) meretek.push_back(NAGY);
    for (const int n : meretek) {
        urlap("BM_EntryPapersForm", BM_EntryPapersForm, n);
        urlap("BM_TakeOverForm", BM_TakeOverForm, n);
    }
}

// The run of the form `nev` over n relationships, or nullptr.
const Urlap* futasa(const char* nev, int n) {
    for (const Urlap& u : urlapok)
        if (u.meret == n && std::strstr(u.nev, nev)) return &u;
    return nullptr;
}

double msSoronkent(double s, int sorok) { return sorok > 0 ? 1000 * s / sorok : 0.0; }

void osszegzes() {
    std::printf("\nthe forms' runs (peak: the process's resident memory while the form ran):\n");
    std::printf("  %-36s %7s %9s %9s %11s %11s %9s\n", "form", "lines", "wall s", "CPU s",
                "ms/line", "CPU ms/line", "peak MiB");
    for (const Urlap& u : urlapok)
        std::printf("  %-36s %7d %9.3f %9.3f %11.4f %11.4f %9.0f\n", u.nev, u.sorok, u.ido.fal,
                    u.ido.cpu, msSoronkent(u.ido.fal, u.sorok), msSoronkent(u.ido.cpu, u.sorok),
                    u.csucs);
    for (const Urlap& u : urlapok)
        if (u.nyitas.fal > 0)
            std::printf(
                "  %s over %d: opening (its list) %.3f s wall, %.3f s CPU, %.4f ms a line\n", u.nev,
                u.meret, u.nyitas.fal, u.nyitas.cpu, msSoronkent(u.nyitas.fal, u.sorok));
    for (const char* nev : {"entry papers", "take-over"}) {
        const Urlap* kicsi = futasa(nev, DB);
        const Urlap* nagy = futasa(nev, NAGY);
        if (DB == NAGY || !kicsi || !nagy || kicsi->ido.fal <= 0 || kicsi->ido.cpu <= 0) continue;
        const double fal =
            msSoronkent(nagy->ido.fal, nagy->sorok) / msSoronkent(kicsi->ido.fal, kicsi->sorok);
        const double cpu =
            msSoronkent(nagy->ido.cpu, nagy->sorok) / msSoronkent(kicsi->ido.cpu, kicsi->sorok);
        std::printf("  %s form: a line at %d costs %.2fx wall, %.2fx CPU of a line at %d\n", nev,
                    NAGY, fal, cpu, DB);
    }
    if (const Urlap* u = futasa("entry papers", NAGY))
        std::printf("  entry papers form over %d: goal under 30 s and 300 MB: %s\n", NAGY,
                    u->ido.fal < 30 && u->csucs * 1.048576 < 300 ? "met" : "missed");
    for (const Urlap& u : urlapok)
        std::printf("  %s over %d: %s\n", u.nev, u.meret, u.lenyomat.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bench::meretBeolvasas(argc, argv, DB);
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The preview form installs the program's PDF writer, as at start-up;
    // the previews are not shown.
    TNyomt nyomt;
    setNyomtMegmutato({});
    regisztralas();
    return bench::benchFo(argc, argv, osszegzes);
}
