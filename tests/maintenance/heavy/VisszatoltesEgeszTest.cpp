// The restore as real processes on one data folder: a restore beside a
// storing of another copy (each held mid-way by a seam), and a restore killed
// at each step of its replacement of the year. The year is always the old one
// or the package, never a mix, and a month's storing is whole in it or not
// there at all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>
#include <tuple>

#include "core/files/EvCsere.h"
#include "core/files/EvZar.h"
#include "core/files/Fajlok.h"
#include "core/files/RecordFile.h"
#include "core/text/Szovegek.h"
#include "maintenance/backup/Mentes.h"
#include "maintenance/backup/ZipCsomag.h"
#include "maintenance/closing/HaviZaras.h"
#include "masterdata/employees/DolgozoLista.h"
#include "masterdata/relations/JVlista.h"
#include "masterdata/worknumbers/HaviMegosztas.h"
#include "masterdata/workdata/JVMlista.h"
#include "payroll/engine/NormSZ.h"
#include "payroll/gross/BruttoJovedelem.h"
#include "payroll/storing/SzamfejtesTorles.h"
#include "payroll/weekly/HetiBer.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "platform/Paths.h"
#include "platform/TovabbitoUi.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ceg/ZorqY.h"
#include "tests/payroll/RogzitesTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/OlvasasSzunet.h"

namespace lbx::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t SOROK = 3;
const char* const LEIRAS = "a(z) Próba Kft cég 2025. évének visszatöltése";

// The seams' state in the process that holds: which file's first write or
// which step of the replacement, how long, and where it tells that it is
// there.
int jelzoFd = -1;
int tartasMs = 0;
std::string tartottFajl, tartottLepes;
bool tartva = false;

void tartas() {
    if (tartva) return;
    tartva = true;
    if (jelzoFd >= 0) (void)!::write(jelzoFd, "x", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(tartasMs));
}
void irasTarto(const std::string& ut) {
    if (fileNameOf(ut) == tartottFajl) tartas();
}
void lepesTarto(const char* lepes) {
    if (tartottLepes == lepes) tartas();
}
void lepesOlo(const char* lepes) {
    if (tartottLepes == lepes) ::kill(::getpid(), SIGKILL);
}

// A pipe whose read end the parent waits on until the child's seam is there.
struct Jelzo {
    int fd[2] = {-1, -1};
    Jelzo() { EXPECT_EQ(::pipe(fd), 0); }
    ~Jelzo() {
        for (int f : fd)
            if (f >= 0) ::close(f);
    }
    // In the child: the seam tells through the write end.
    void gyerek() {
        ::close(fd[0]);
        fd[0] = -1;
        jelzoFd = fd[1];
    }
    // In the parent: true when the child reached its seam.
    bool var() {
        ::close(fd[1]);
        fd[1] = -1;
        char c;
        return ::read(fd[0], &c, 1) == 1;
    }
};

class VisszatoltesEgesz : public RogzitesAlap {
  protected:
    MemoriaMappa memoria;
    std::string csomagDolgozok, regiDolgozok;

    void SetUp() override {
        RogzitesAlap::SetUp();
        ZorqYrek.nev.set("Próba Kft");
        ZorqYrek.adosz.set("12345678-2-41");
        setNaploFigyelo([](const std::string&) {});
        setVisszatoltesMegnyitas([] {});
        makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
        jelzoFd = -1;
        tartasMs = 0;
        tartottFajl.clear();
        tartottLepes.clear();
        tartva = false;

        // The package: employees 5 and 6 with their relationships, employee
        // 6 stored in March, two free working-time records of employee 5, the
        // company's garnishments.
        torzsadat({5, 6});
        csomagDolgozok = readFile(y("DOLGADAT.DTA"));
        writeFile(cegFajl("TARTASIKOT.DTA"), std::string(472, 'p'));
        rekordokIrasa(evFajl("BERJ"), std::vector<BJtype>{berjRekord(6, 1, 1, 1)});
        std::vector<JRtype> sorok;
        for (std::size_t k = 0; k < SOROK; ++k)
            sorok.push_back(berdSor(6, 1, 1, 1, "1101", 100 + static_cast<double>(k)));
        rekordokIrasa(evFajl("BERD"), sorok);
        rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(5, 1, 1, 0, ROGZ_HONAP),
                                                           hmiHonap(5, 1, 1, 0, ROGZ_HONAP)});
        writeFile(y("CSALSZAB.DTA"), "");  // every year has its leave file
        FlistaSorok f;
        ASSERT_TRUE(BecsomagoljaZIP(csomagUt(), f));
        csomagEv = evFajlok();
        csomagTartas = readFile(cegFajl("TARTASIKOT.DTA"));

        // The year as it is now: employee 5 alone, nothing stored in March
        // yet, and a file of its own that stays.
        torzsadat({5});
        regiDolgozok = readFile(y("DOLGADAT.DTA"));
        writeFile(y("SAJAT.TXT"), "marad");
        writeFile(cegFajl("TARTASIKOT.DTA"), std::string(472, 'd'));
        rekordokIrasa(evFajl("BERJ"), std::vector<BJtype>{});
        rekordokIrasa(evFajl("BERD"), std::vector<JRtype>{});
        regiEv = evFajlok();
        // The restored year: the package's files, the company's files it
        // carries, and the year's own file.
        csomagEv["SAJAT.TXT"] = ozet("marad");
        csomagEv["TARTASIKOT.DTA"] = ozet(csomagTartas);
    }
    static std::string y(const std::string& n) { return szintUtvonal(Szint::Y, n); }
    std::string csomagUt() const { return *dir / "CSOMAG_TESZT.DZP"; }

    // Every file of the year folder with its length and a digest of its
    // bytes (the journal is no data of the year).
    static std::map<std::string, std::string> evFajlok() {
        std::map<std::string, std::string> v;
        for (const auto& f : fs::directory_iterator(szintKonyvtar(Szint::Y)))
            if (f.is_regular_file() && f.path().filename() != EV_CSERE_NAPLO)
                v[f.path().filename().string()] = ozet(readFile(f.path().string()));
        return v;
    }
    static std::string ozet(const std::string& b) {
        return std::to_string(b.size()) + " bytes #" +
               std::to_string(std::hash<std::string>{}(b) % 100000);
    }
    bool visszatoltes() const {
        FlistaSorok f;
        return csomagVisszatoltes(csomagUt(), true, "", "Visszatöltés: teszt", f);
    }
    void tarolas() {
        RogzitesMunkamenet m(ROGZ_HONAP);
        SzamfejtesAllapot a =
            allapot({sor("1101", 400000), sor("6101", 60000), sor("2121", 52000)});
        SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM);
    }
    // The next case from a fresh fixture.
    void ujra(bool elso) {
        if (elso) return;
        TearDown();
        SetUp();
    }

    // Every stored result has its rows, every row and every working-time
    // claim has its result.
    void rendben() const {
        const auto berj = rekordokOlvasasa<BJtype>(evFajl("BERJ"));
        const auto berd = rekordokOlvasasa<JRtype>(evFajl("BERD"));
        const auto hmid = rekordokOlvasasa<HMItype>(evFajl("HMID"));
        std::map<std::tuple<Integer, Integer, Integer>, std::size_t> sorok;
        for (const JRtype& r : berd) ++sorok[{r.ssz, r.jvssz, r.hanyadik}];
        for (const BJtype& b : berj) EXPECT_EQ((sorok[{b.ssz, b.jvssz, b.hanyadik}]), SOROK);
        EXPECT_EQ(berd.size(), berj.size() * SOROK);
        for (const HMItype& m : hmid) {
            if (m.hanyadik == 0) continue;
            bool van = false;
            for (const BJtype& b : berj) van = van || (b.ssz == m.ssz && b.hanyadik == m.hanyadik);
            EXPECT_TRUE(van) << "a working-time record claimed by no result";
        }
    }
    // The employee numbers of a file of the year, in file order.
    template <class T>
    static std::vector<Integer> sszek(const std::string& nev) {
        std::vector<Integer> v;
        for (const T& r : rekordokOlvasasa<T>(y(nev))) v.push_back(r.ssz);
        return v;
    }
    bool tarolva(Integer ssz) const {
        for (const BJtype& b : rekordokOlvasasa<BJtype>(evFajl("BERJ")))
            if (b.ssz == ssz) return true;
        return false;
    }

    // The restores' work folders in the company folder.
    static std::vector<std::string> munkaMappak() {
        std::vector<std::string> v;
        for (const auto& f : fs::directory_iterator(szintKonyvtar(Szint::C)))
            if (f.path().filename().string().rfind(VISSZATOLTES_MUNKA, 0) == 0)
                v.push_back(f.path().filename().string());
        return v;
    }
    // Whether this process's window told of the wait for the restore.
    bool varakozottAVisszatoltesre() const {
        for (const std::string& p : ui->progressShown())
            if (p == evZarVarakozasSzoveg(LEIRAS)) return true;
        return false;
    }
    // Every month's files of the kinds given, made empty where missing (so a
    // workstation's run makes none).
    static void haviFajlok(std::initializer_list<const char*> tovek) {
        for (int m = 1; m <= 12; ++m)
            for (const char* tove : tovek)
                if (const std::string f = haviFajl(adatEvKonyvtar(EvSzam), tove, m); !fs::exists(f))
                    writeFile(f, "");
    }
    // A file's records; none when it is missing.
    template <class T>
    static std::vector<T> rekordokHaVan(const std::string& ut) {
        return fs::exists(ut) ? rekordokOlvasasa<T>(ut) : std::vector<T>{};
    }
    // The workstation `t` told `ott` that it stands where it waits for
    // `tovabb`: the held restore starts, and once it holds, `tovabb` lets
    // the workstation go on. Both end normally; the year is the package's,
    // whole.
    void tartottVisszatoltesMellett(pid_t t, Jelzo& ott, const std::string& tovabb) {
        ASSERT_TRUE(ott.var());
        Jelzo j;
        const pid_t r = tartottVisszatoltes(j);
        ASSERT_TRUE(j.var());
        writeFile(tovabb, "");
        EXPECT_TRUE(bevar(r));
        EXPECT_TRUE(bevar(t));
        EXPECT_EQ(readFile(y("DOLGADAT.DTA")), csomagDolgozok);
        rendben();
    }
    // The whole restore of the package in a child, held for a second right
    // before it swaps the year; the child tells `j` once it is there.
    pid_t tartottVisszatoltes(Jelzo& j) {
        return gyerekben([&] {
            j.gyerek();
            tartottLepes = "elokeszitve";
            tartasMs = 1000;
            evCsereLepes = lepesTarto;
            ui->expectMessage(VisszatoltesKeszSzoveg());
            if (!visszatoltes() || !ui->done()) throw std::runtime_error(ui->report());
        });
    }

    std::map<std::string, std::string> csomagEv, regiEv;
    std::string csomagTartas;
};

// A storing held right before its first row (its result still to come)
// while a restore starts: the restore waits for it and then puts the
// package in place whole; the safety package taken first holds the storing
// whole. A storing held past the restore's wait: the restore is refused and
// changes nothing, the storing ends whole.
TEST_F(VisszatoltesEgesz, ARestoreBesideAStoringWaitsForItOrIsRefused) {
    for (const bool tovabbTart : {false, true}) {
        SCOPED_TRACE(tovabbTart ? "the storing outlasts the wait" : "the storing ends first");
        ujra(!tovabbTart);
        if (tovabbTart) evZarVisszatoltesVarasMs = 300;
        Jelzo j;
        const pid_t s = gyerekben([&] {
            j.gyerek();
            tartottFajl = fileNameOf(evFajl("BERD"));
            tartasMs = tovabbTart ? 1500 : 400;
            irasElott = irasTarto;
            tarolas();
        });
        ASSERT_TRUE(j.var());
        if (tovabbTart) {
            ui->expectMessage(VisszatoltesFoglaltSzoveg());
            EXPECT_FALSE(visszatoltes());
        } else {
            ui->expectMessage(VisszatoltesKeszSzoveg());
            EXPECT_TRUE(visszatoltes());
        }
        EXPECT_TRUE(bevar(s));
        ASSERT_TRUE(ui->done()) << ui->report();
        rendben();
        if (tovabbTart) {
            EXPECT_TRUE(tarolva(5));
            EXPECT_EQ(readFile(y("DOLGADAT.DTA")), regiDolgozok);
        } else {
            EXPECT_EQ(evFajlok(), csomagEv);
            EXPECT_EQ(readFile(cegFajl("TARTASIKOT.DTA")), csomagTartas);
            // The safety package: the year with the storing whole.
            std::string biztonsagi;
            for (const auto& f : fs::directory_iterator(szintKonyvtar(Szint::C)))
                if (f.path().extension() == ".DZP") biztonsagi = f.path().string();
            ASSERT_FALSE(biztonsagi.empty());
            const std::string ki = *dir / "biztonsagi";
            makeFolders(ki);
            bool kesz = false;
            FlistaSorok f;
            ASSERT_TRUE(SzetPakolZIP(biztonsagi, ki, kesz, f));
            const auto berj = rekordokOlvasasa<BJtype>(ki + "/BERJ03.DTA");
            ASSERT_EQ(berj.size(), 1u);
            EXPECT_EQ(berj[0].ssz, 5);
            EXPECT_EQ(rekordokOlvasasa<JRtype>(ki + "/BERD03.DTA").size(), SOROK);
            EXPECT_EQ(rekordokOlvasasa<HMItype>(ki + "/HMID03.DTA")[0].hanyadik, 1);
        }
        if (HasFailure()) return;
    }
}

// A restore held right before it swaps the year while another copy stores:
// the storing waits (its window says why) and lands whole in the restored
// year; with a wait shorter than the restore, it is refused with the reason
// and the year is the package.
TEST_F(VisszatoltesEgesz, AStoringBesideARestoreWaitsForItOrIsRefused) {
    for (const bool rovidVaras : {false, true}) {
        SCOPED_TRACE(rovidVaras ? "the storing's wait is shorter" : "the storing waits it out");
        ujra(!rovidVaras);
        Jelzo j;
        const pid_t r = gyerekben([&] {
            j.gyerek();
            tartottLepes = "elokeszitve";
            tartasMs = rovidVaras ? 1500 : 600;
            evCsereLepes = lepesTarto;
            ui->expectMessage(VisszatoltesKeszSzoveg());
            if (!visszatoltes() || !ui->done()) throw std::runtime_error(ui->report());
        });
        ASSERT_TRUE(j.var());
        const pid_t s = gyerekben([&] {
            if (rovidVaras) evZarIrasVarasMs = 200;
            try {
                tarolas();
            } catch (const EvZarHiba& h) {
                if (rovidVaras && h.uzenet() == evZarElutasitasSzoveg(LEIRAS)) return;
                throw;
            }
            if (rovidVaras || !varakozottAVisszatoltesre())
                throw std::runtime_error("stored without waiting");
        });
        EXPECT_TRUE(bevar(r));
        EXPECT_TRUE(bevar(s));
        rendben();
        EXPECT_EQ(readFile(y("DOLGADAT.DTA")), csomagDolgozok);
        EXPECT_EQ(tarolva(5), !rovidVaras);
        EXPECT_TRUE(tarolva(6));
        if (rovidVaras) {
            EXPECT_EQ(evFajlok(), csomagEv);
        }
        if (HasFailure()) return;
    }
}

// A series of storings of April on one workstation, and between two of its
// storings a whole restore of a package without April's files on another:
// the next storing of the series is refused with the year lock's text and
// writes nothing; the one after it stores in the restored year.
TEST_F(VisszatoltesEgesz, AStoringSeriesThatMeetsTheYearsExchangeIsToldWhyAndStoresNothingHalf) {
    constexpr int APRILIS = 4;
    const std::string berj = haviFajl(adatEvKonyvtar(EvSzam), "BERJ", APRILIS),
                      berd = haviFajl(adatEvKonyvtar(EvSzam), "BERD", APRILIS);
    const std::string tovabb = *dir / "tovabb";
    Jelzo j;
    const pid_t s = gyerekben([&] {
        ProgramKonyvtar += "-tarolo";
        makeFolders(masolatEvKonyvtar(EvSzam));
        j.gyerek();
        AllandoValaszUi valasz(true);
        setUi(&valasz);
        RogzitesMunkamenet m(APRILIS);
        auto tarol = [&] {
            SzamfejtesAllapot a = allapot({sor("1101", 400000), sor("6101", 60000)});
            a.urlap.honap = APRILIS;
            a.urlap.ervKezd = "2025.04.01";
            a.urlap.ervVege = "2025.04.30";
            return SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).tarolva;
        };
        if (!tarol()) throw std::runtime_error("the first storing of the series failed");
        (void)!::write(jelzoFd, "x", 1);
        if (!fajlraVar(tovabb, 20000)) throw std::runtime_error("no restore");
        try {
            tarol();
            throw std::runtime_error("stored into a year exchanged under the series");
        } catch (const EvZarHiba& h) {
            if (h.uzenet() != evZarElutasitasSzoveg("")) throw;
        }
        if (fs::exists(berj) && !rekordokOlvasasa<BJtype>(berj).empty())
            throw std::runtime_error("a result or a mark left in the restored year");
        if (fs::exists(berd) && !rekordokOlvasasa<JRtype>(berd).empty())
            throw std::runtime_error("rows left in the restored year");
        if (!tarol() || rekordokOlvasasa<BJtype>(berj).size() != 1)
            throw std::runtime_error("the next storing did not start afresh");
    });
    ASSERT_TRUE(j.var());
    ASSERT_EQ(rekordokOlvasasa<BJtype>(berj).size(), 1u);
    ui->expectMessage(VisszatoltesKeszSzoveg());
    ASSERT_TRUE(visszatoltes());
    writeFile(tovabb, "");
    EXPECT_TRUE(bevar(s));
    EXPECT_EQ(rekordokOlvasasa<JRtype>(berd).size(), 2u);
    EXPECT_EQ(readFile(y("DOLGADAT.DTA")), csomagDolgozok);
}

// A deletion of employee 6 (his relationship, his work data) from the list
// of the year as it was, beside a restore held right before it swaps the
// year: the deletion waits for the restore before its check (its window says
// why), then finds his March result in the restored year and deletes
// nothing. The work-data deletion, and the deletion of his April
// computation, meet a restored year without their file.
TEST_F(VisszatoltesEgesz, ADeletionBesideARestoreWaitsForItAndChecksTheRestoredYear) {
    struct Eset {
        const char* nev;
        const char* kerdes;
        std::string uzenet;
        std::function<TorlesEredmeny(const DRtype&, const JVtype&, const JVMtype&)> torles;
    };
    const std::vector<Eset> esetek = {
        {"employee", "Biztosan töröljem a dolgozót és összes jogviszonyát?",
         "Nem törölhető a dolgozó, mert van rögzített számfejtése. Először vonja vissza azt, "
         "ezután törölheti a dolgozót!",
         [](const DRtype& dr, const JVtype&, const JVMtype&) {
             return DolgozoTorles({"", dr});
         }},
        {"relationship", "Biztosan töröljem?",
         "Ehhez a jogviszonyhoz van rögzített számfejtés vagy havi munkaidő adat (3 hónapban), így "
         "nem törölhető!",
         [](const DRtype&, const JVtype& jv, const JVMtype&) {
             return JVtorles({"", 0, true, jv});
         }},
        {"work data", "Biztosan töröljem?", "Nem törölhető, mert van rá rögzítve adat!",
         [](const DRtype&, const JVtype&, const JVMtype& jvm) {
             return JVMtorles({"", jvm});
         }},
        // His April result, which the package does not hold.
        {"April's computation", nullptr, TORLES_MAR_NINCS,
         [](const DRtype&, const JVtype& jv, const JVMtype&) {
             return SzamfejtesTorles(berjRekord(6, 1, 1, 1), jv, 4, false) ? TorlesEredmeny::torolve
                                                                           : TorlesEredmeny::maradt;
         }},
    };
    bool elso = true;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        ujra(elso);
        elso = false;
        // The year as the deleting workstation's list shows it: employee 6
        // with his work data and nothing stored, every month's files there
        // (none is made). The package holds no work data.
        torzsadat({5, 6});
        if (!e.kerdes)
            rekordokIrasa(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 4),
                          std::vector<BJtype>{berjRekord(6, 1, 1, 1)});
        rekordokIrasa(y("JOGVMUNK.DTA"),
                      std::vector<JVMtype>{munkaadatRekord(5, 1, 1, "2025.01.01"),
                                           munkaadatRekord(6, 1, 1, "2025.01.01")});
        haviFajlok({"BERJ", "HMID"});
        const DRtype dr = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"))[1];
        const JVtype jv = rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA"))[1];
        const JVMtype jvm = rekordokOlvasasa<JVMtype>(y("JOGVMUNK.DTA"))[1];
        ASSERT_EQ(dr.ssz, 6);
        ASSERT_EQ(jv.ssz, 6);
        ASSERT_EQ(jvm.ssz, 6);
        Jelzo j;
        const pid_t r = tartottVisszatoltes(j);
        ASSERT_TRUE(j.var());
        const pid_t t = gyerekben([&] {
            ProgramKonyvtar += "-torlo";
            makeFolders(masolatEvKonyvtar(EvSzam));
            JOGVISZfile.assign(y("JOGVISZ.DTA"));
            JOGVMUNKfile.assign(y("JOGVMUNK.DTA"));
            if (e.kerdes) ui->expectAsk(e.kerdes, true);
            ui->expectMessage(e.uzenet);
            const TorlesEredmeny v = e.torles(dr, jv, jvm);
            if (v != TorlesEredmeny::maradt || !ui->done())
                throw std::runtime_error("deleted, or told otherwise: " + ui->report());
            if (!varakozottAVisszatoltesre())
                throw std::runtime_error("checked without waiting for the restore");
        });
        EXPECT_TRUE(bevar(r));
        EXPECT_TRUE(bevar(t));
        rendben();
        EXPECT_TRUE(tarolva(6));
        const std::vector<Integer> otHat{5, 6};
        EXPECT_EQ(sszek<DRtype>("DOLGADAT.DTA"), otHat);
        EXPECT_EQ(sszek<JVtype>("JOGVISZ.DTA"), otHat);
        EXPECT_EQ(sszek<JVMtype>("JOGVMUNK.DTA"), std::vector<Integer>{});
        if (HasFailure()) return;
    }
}

// A question of the clerk's answered while a restore runs: the port tells
// the parent once it is asked, and answers when the file `tovabb` exists.
class KerdesbenTarto final : public TovabbitoUi {
  public:
    explicit KerdesbenTarto(std::string tovabb) : tovabb_(std::move(tovabb)) {}
    bool ask(const std::string& t) override {
        (void)!::write(jelzoFd, "x", 1);
        if (!fajlraVar(tovabb_, 20000)) throw std::runtime_error("no restore");
        return TovabbitoUi::ask(t);
    }

  private:
    std::string tovabb_;
};

// The working time of employee 5 for April entered, or deleted, on a
// workstation whose question stays open while a colleague starts a restore
// of a package without April, held right before it swaps the year: once
// answered, the entry or the deletion waits for the restore (its window says
// why), then opens April's files in the restored year and is told what it
// did there, never an I/O error of the year that is gone. The entry's sheet
// showed a record of the year that is gone, so it is refused and writes
// nothing.
TEST_F(VisszatoltesEgesz, AWorkingTimeEntryBesideARestoreWaitsForItAndActsOnTheRestoredYear) {
    constexpr int APRILIS = 4;
    struct Eset {
        const char* nev;
        bool torles;
        const char* kerdes;
        const char* uzenet;
        std::size_t utana;  // April's working-time records of the restored year
    };
    const Eset esetek[] = {
        {"the entry", false, "Több napot írt ki szabadságra", HMI_ELTUNT_MENTES, 0},
        {"the deletion", true, HMI_TORLES_KERDES, HMI_NEM_VOLT, 0}};
    bool elso = true;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        ujra(elso);
        elso = false;
        // The year as the sheet shows it: employee 5's April record not
        // claimed by a computation, no leave left to him, every month's
        // files there (none is made).
        const std::string hmid = haviFajl(adatEvKonyvtar(EvSzam), "HMID", APRILIS);
        rekordokIrasa(hmid, std::vector<HMItype>{hmiHonap(5, 1, 1, 0, APRILIS)});
        SZABtype szab = csaladRekord(5);
        szab.alapszab = 0;
        rekordokIrasa(y("CSALSZAB.DTA"), std::vector<SZABtype>{szab});
        haviFajlok({"BERJ", "HMID", "HMTR"});
        const std::string tovabb = *dir / "tovabb";
        Jelzo kerdez;
        const pid_t t = gyerekben([&] {
            ProgramKonyvtar += "-munkaido";
            makeFolders(masolatEvKonyvtar(EvSzam));
            kerdez.gyerek();
            KerdesbenTarto tarto(tovabb);
            DRrek = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"))[0];
            JVrek = rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA"))[0];
            JVMrek = munkaadatRekord(5, 1, 1, "2025.01.01");
            BJrek = berjRekord(5, 1, 1, 0);
            HMIallapot a;
            a.honap = APRILIS;
            HMIaktivalas(a);
            ui->expectAsk(e.kerdes, true);
            ui->expectMessage(e.uzenet);
            if (e.torles) {
                HMItorlesGomb(a);
            } else {
                for (HMInap& n : HMIrek.nap)
                    if (n.nap == 15) n.kod = hmiSzamlalo::fizSzabadsag;
                // Refused: what the sheet showed is not in the restored year.
                if (HMIrogzites(a, "21", "0")) throw std::runtime_error("stored");
            }
            if (!ui->done()) throw std::runtime_error(ui->report());
            if (!varakozottAVisszatoltesre())
                throw std::runtime_error("wrote without waiting for the restore");
        });
        tartottVisszatoltesMellett(t, kerdez, tovabb);
        if (HasFatalFailure()) return;
        const auto april = rekordokHaVan<HMItype>(hmid);
        EXPECT_EQ(april.size(), e.utana);
        for (const HMItype& m : april) EXPECT_EQ(m.ssz, 5);
        if (HasFailure()) return;
    }
}

// The computation form of employee 5, paid by the hour with a performance
// percentage, loaded before a colleague starts a restore held right before
// it swaps the year; then its run writes the working time back. The write
// waits for the restore (its window says why), then lands on the restored
// year's record when that is the record the form read (March: the package
// holds the same), or is refused there with the run left without a result
// (April: the package has no April), never an I/O error of the year that
// is gone.
TEST_F(VisszatoltesEgesz, AComputationsWorkingTimeWriteBesideARestoreLandsInTheRestoredYear) {
    struct Eset {
        const char* nev;
        int honap;
        bool lefut;  // the run ends with a result
    };
    const Eset esetek[] = {{"March", ROGZ_HONAP, true}, {"April", 4, false}};
    bool elso = true;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        ujra(elso);
        elso = false;
        const std::string hmid = haviFajl(adatEvKonyvtar(EvSzam), "HMID", e.honap);
        if (e.honap != ROGZ_HONAP)
            rekordokIrasa(hmid, std::vector<HMItype>{hmiHonap(5, 1, 1, 0, e.honap)});
        const HMItype olvasott = rekordokOlvasasa<HMItype>(hmid).at(0);
        haviFajlok({"BERJ", "HMID"});
        const std::string tovabb = *dir / "tovabb";
        Jelzo betoltve;
        const pid_t t = gyerekben([&] {
            ProgramKonyvtar += "-szamfejto";
            makeFolders(masolatEvKonyvtar(EvSzam));
            betoltve.gyerek();
            RogzitettTavolletiDij dij;
            NormSZ f{allapot({}), {}, {}};
            f.allapot.tavolleti = &dij;
            f.allapot.JV.tavdij = 100;
            f.allapot.JVM.bermod = 4;
            f.allapot.JVM.NapiOra = 8;
            f.allapot.urlap.honap = e.honap;
            f.forras.hmid = szabvanyosForrasok().hmid;
            const DRtype dr = f.allapot.DR;
            f.forras.dolgozok = [dr] { return std::vector<DRtype>{dr}; };
            f.forras.JRmunkaFeltolt = [](SzamfejtesAllapot& a) {
                JRtype r{};
                r.kod.set(JobbraTolt("1101", 8));
                r.noveli = true;
                r.erteke = 2000;
                r.Szocalap = r.NYJalap = r.EGBalap = r.SZJAalp = 100;
                a.sorok.push_back({r, true});
            };
            NormSZnyitas(f);
            if (!f.v.SzamfejtesGomb) throw std::runtime_error("no working time loaded");
            (void)!::write(jelzoFd, "x", 1);
            if (!fajlraVar(tovabb, 20000)) throw std::runtime_error("no restore");
            if (!e.lefut) ui->expectMessage(SZAMFEJTES_HMI_VALTOZOTT);
            dialogok.szorzok = {160, 105.5};
            SzamfejtesLepesek l;
            l.BruttoJovedelemSzamitas = BruttoJovedelemSzamitas;
            SzamfejtesGombClick(f, l);
            if (!ui->done()) throw std::runtime_error(ui->report());
            if (f.allapot.futas.lefutott != e.lefut) throw std::runtime_error("run");
            if (!varakozottAVisszatoltesre())
                throw std::runtime_error("wrote without waiting for the restore");
        });
        tartottVisszatoltesMellett(t, betoltve, tovabb);
        if (HasFatalFailure()) return;
        const auto most = rekordokHaVan<HMItype>(hmid);
        if (e.lefut) {
            ASSERT_EQ(most.size(), 2u);
            for (int k = 0; k < 42; ++k)
                EXPECT_EQ(most[0].ora[k].telj, olvasott.nap[k].kod == 1 ? 105.5 : 0) << k;
            EXPECT_EQ(std::memcmp(&most[1], &olvasott, sizeof olvasott), 0);
        } else {
            EXPECT_TRUE(most.empty());
        }
        if (HasFailure()) return;
    }
}

// A change of a month the restored package does not hold (April), started
// while a restore is held right before it swaps the year: the month's
// closing (through the locked whole-file change every such run uses), and
// the storing of a work-number split of the month. Each waits for the
// restore (its window says why), then changes April of the restored year and
// says what it did, never told an I/O error of the year that is gone.
TEST_F(VisszatoltesEgesz, AMonthsChangeBesideARestoreWaitsForItAndChangesTheRestoredYear) {
    struct Eset {
        const char* nev;
        const char* uzenet;  // what it says (nullptr: nothing)
        std::function<bool()> valtoztat;
    };
    const std::vector<Eset> esetek = {
        {"the closing", "A zárás megtörtént.",
         [] {
             havizaras::HaviZaras(4);
             return true;
         }},
        {"a work-number split", nullptr,
         [] {
             JVrek = rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA"))[0];
             return HMSZrogzites(4, "K01", "100", MHSZtype{}, -1);
         }},
        {"a weekly payment", nullptr,
         [] {
             HBtype uj{};
             HBnullazas(uj);
             uj.datum.set("2025.04.07");
             uj.elszam = 20000;
             const JVtype jv = rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA"))[0];
             return heti::HBtarolasa(uj, uj, jv) == heti::HBtarolas::Felveve;
         }},
    };
    bool elso = true;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        ujra(elso);
        elso = false;
        const std::string berj = haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 4),
                          mszh = haviFajl(adatEvKonyvtar(EvSzam), "MSZH", 4);
        rekordokIrasa(berj, std::vector<BJtype>{berjRekord(5, 1, 1, 1)});
        writeFile(mszh, "");
        Jelzo j;
        const pid_t r = tartottVisszatoltes(j);
        ASSERT_TRUE(j.var());
        const pid_t z = gyerekben([&] {
            ProgramKonyvtar += "-valtozto";
            if (e.uzenet) ui->expectMessage(e.uzenet);
            if (!e.valtoztat() || !ui->done()) throw std::runtime_error(ui->report());
            if (!varakozottAVisszatoltesre())
                throw std::runtime_error("changed without waiting for the restore");
        });
        EXPECT_TRUE(bevar(r));
        EXPECT_TRUE(bevar(z));
        EXPECT_EQ(readFile(y("DOLGADAT.DTA")), csomagDolgozok);
        EXPECT_TRUE(!fs::exists(berj) || rekordokOlvasasa<BJtype>(berj).empty());
        rendben();
        if (HasFailure()) return;
    }
}

// A restore killed at each step of its replacement, and before each write of
// a record file in turn: right after the kill the year is the old one or the
// package, writers of the year are refused with the reason, and the next
// opening finishes the restore or puts the year back, and says so; then the
// year is whole, a storing works and nothing is left beside the year.
TEST_F(VisszatoltesEgesz, ARestoreKilledPartWayLeavesTheOldYearOrThePackage) {
    struct Eset {
        std::string lepes;  // a step of the replacement, or empty: the n-th write
        int iras;
        bool ketLepes = false;  // the old year aside first, then the new one in
    };
    std::vector<Eset> esetek;
    for (const bool k : {false, true})
        for (const char* l : {"megkezdve", "elokeszitve", "felrerakva", "kicserelve", "cegszint",
                              "regi torolve", "kesz"})
            if (k || std::string(l) != "felrerakva") esetek.push_back({l, 0, k});
    for (int n = 1; n <= 40; ++n) esetek.push_back({"", n});
    bool elso = true;
    int regiDb = 0, ujDb = 0;
    for (const Eset& e : esetek) {
        SCOPED_TRACE((e.lepes.empty() ? "killed before write " + std::to_string(e.iras)
                                      : "killed at " + e.lepes) +
                     (e.ketLepes ? ", swapped in two renames" : ""));
        ujra(elso);
        elso = false;
        evCsereKetLepesben = e.ketLepes;
        OlesVege v;
        if (e.lepes.empty()) {
            v = irasElottMegolve(e.iras, [&] {
                ui->expectMessage(VisszatoltesKeszSzoveg());
                visszatoltes();
            });
        } else {
            const pid_t p = gyerekben([&] {
                tartottLepes = e.lepes;
                evCsereLepes = lepesOlo;
                visszatoltes();
            });
            int st = 0;
            ::waitpid(p, &st, 0);
            v = WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL ? OlesVege::Megolve : OlesVege::Hibas;
        }
        ASSERT_NE(v, OlesVege::Hibas);
        if (v == OlesVege::Lefutott) {
            // Killed before and after the swap, at steps and at writes.
            EXPECT_GT(e.iras, 1);
            EXPECT_GT(regiDb, 1);  // also before the staging folder is made
            EXPECT_GT(ujDb, 1);
            return;
        }
        // Between the two renames the year folder is missing; otherwise it is
        // the old year or the package.
        const bool hianyzik = !fs::exists(szintKonyvtar(Szint::Y));
        EXPECT_EQ(hianyzik, e.lepes == "felrerakva");
        const auto ev = hianyzik ? csomagEv : evFajlok();
        const bool uj = ev == csomagEv;
        EXPECT_TRUE(uj || ev == regiEv);
        ++(uj ? ujDb : regiDb);

        const std::string leiras = evZarLeiras();
        if (!leiras.empty()) {
            EXPECT_EQ(leiras, LEIRAS);
            try {
                tarolas();
                ADD_FAILURE() << "stored in a year whose restore was interrupted";
            } catch (const EvZarHiba& h) {
                EXPECT_EQ(h.uzenet(), evZarMegszakadtSzoveg(LEIRAS));
            }
        }
        // The opening.
        const EvCsereRendezes r = evCsereRendezese();
        if (r.allapot != EvCsereAllapot::Nincs) ui->expectMessage(evCsereUzenet(r));
        if (const std::string u = evCsereUzenet(r); !u.empty()) lbx::ui().message(u);
        ASSERT_TRUE(ui->done()) << ui->report();
        if (leiras.empty()) {
            EXPECT_EQ(r.allapot, EvCsereAllapot::Nincs);
        } else {
            EXPECT_EQ(r.allapot, uj ? EvCsereAllapot::Befejezve : EvCsereAllapot::Visszavonva);
            EXPECT_EQ(r.leiras, LEIRAS);
        }
        EXPECT_EQ(evFajlok(), uj ? csomagEv : regiEv);
        if (uj) {
            EXPECT_EQ(readFile(cegFajl("TARTASIKOT.DTA")), csomagTartas);
        }
        EXPECT_FALSE(fs::exists(evCsereMappa()));
        EXPECT_FALSE(fs::exists(evCsereRegiMappa()));
        EXPECT_FALSE(fs::exists(y(EV_CSERE_NAPLO)));
        // The unpacked package (its mail settings too) went with the opening.
        EXPECT_EQ(munkaMappak(), std::vector<std::string>{});
        EXPECT_EQ(evZarLeiras(), "");
        tarolas();
        rendben();
        EXPECT_TRUE(tarolva(5));
        if (HasFailure()) return;
    }
    ADD_FAILURE() << "the restore makes more writes than the cases reach";
}

// Two clerks of two workstations restore the year at the same moment from
// packages of two generations (about 800 kB each, so each unpacks for a while). Each unpacks
// into a folder of its own; one restore replaces the year, and the other,
// which began before that, stands back and says so (or, begun after the first
// was done, replaces the year in its turn). Every round the year is one
// package whole, that of the restore told last that it was done; neither
// clerk meets an I/O error and nothing is left beside the year.
TEST_F(VisszatoltesEgesz, TwoRestoresOfTheYearAtOnceLeaveOnePackageWholeAndTellEachClerk) {
    std::vector<std::string> csomagok;
    for (const int g : {0, 1}) {
        torzsadat(g == 0 ? std::vector<Integer>{5, 6} : std::vector<Integer>{5, 7});
        std::mt19937 veletlen(static_cast<unsigned>(g + 1));
        std::string nagy(1824 * 440, '\0');
        for (char& c : nagy) c = static_cast<char>(veletlen());
        writeFile(y("HMTR01.DTA"), nagy);
        csomagok.push_back(*dir / ("CSOMAG_" + std::to_string(g) + ".DZP"));
        FlistaSorok f;
        ASSERT_TRUE(BecsomagoljaZIP(csomagok.back(), f));
    }
    const auto toltes = [&](int g) {
        FlistaSorok f;
        return csomagVisszatoltes(csomagok[static_cast<std::size_t>(g)], true, "",
                                  "Visszatöltés: teszt", f);
    };
    // The year each package gives.
    std::vector<std::map<std::string, std::string>> evek;
    for (const int g : {0, 1}) {
        ui->expectMessage(VisszatoltesKeszSzoveg());
        ASSERT_TRUE(toltes(g));
        evek.push_back(evFajlok());
    }
    ASSERT_TRUE(ui->done()) << ui->report();
    ASSERT_NE(evek[0], evek[1]);

    // Two workstations: a program folder each, the data folder shared.
    std::vector<std::string> programok;
    for (const int i : {0, 1}) {
        programok.push_back(*dir / ("prog" + std::to_string(i)));
        fs::copy(ProgramKonyvtar, programok.back(), fs::copy_options::recursive);
    }
    const std::string eredmenyek = *dir / "eredmeny";
    const auto eleje = std::chrono::steady_clock::now();
    int korok = 0, hatraltak = 0;
    while (korok < 40 && std::chrono::steady_clock::now() - eleje < std::chrono::seconds(40)) {
        SCOPED_TRACE("round " + std::to_string(korok));
        const int elso = korok % 2;
        ASSERT_TRUE(parhuzamosan(2, [&](int i) {
            ProgramKonyvtar = programok[static_cast<std::size_t>(i)];
            AllandoValaszUi u(true);
            setUi(&u);
            const bool kesz = toltes((elso + i) % 2);
            const auto mikor = std::chrono::steady_clock::now().time_since_epoch().count();
            std::ofstream ki(eredmenyek + std::to_string(i), std::ios::trunc);
            ki << kesz << ' ' << mikor << '\n';
            for (const std::string& m : u.uzenetek) ki << m << '\n';
        }));
        int utolso = -1;
        long long utolsoMikor = 0;
        for (const int i : {0, 1}) {
            std::ifstream be(eredmenyek + std::to_string(i));
            bool kesz = false;
            long long mikor = 0;
            be >> kesz >> mikor;
            be.ignore();
            std::vector<std::string> uzenetek;
            for (std::string sor; std::getline(be, sor);) uzenetek.push_back(sor);
            EXPECT_EQ(uzenetek, std::vector<std::string>{kesz ? VisszatoltesKeszSzoveg()
                                                              : VisszatoltesKozbenCserelveSzoveg()})
                << "clerk " << i;
            if (!kesz) ++hatraltak;
            if (kesz && mikor > utolsoMikor) {
                utolso = (elso + i) % 2;
                utolsoMikor = mikor;
            }
        }
        ASSERT_GE(utolso, 0) << "neither restore was made";
        EXPECT_EQ(evFajlok(), evek[static_cast<std::size_t>(utolso)]);
        EXPECT_EQ(munkaMappak(), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(evCsereMappa()));
        EXPECT_EQ(evZarLeiras(), "");
        if (HasFailure()) return;
        ++korok;
    }
    EXPECT_GE(korok, 10);
    // The restores met: one of them stood back at least once.
    EXPECT_GT(hatraltak, 0);
}

}  // namespace
}  // namespace lbx::test
