// The payslip mail with real processes on one data folder. Two workstations
// mailing the same employees at once, one of them held after packing each
// mail until the other has packed and mailed the same employee, so that the
// other run makes the same names while this one's archive waits to be read. Every
// line of both runs goes out, each mail carries the archive its own run
// made under the name the recipient has always seen, and the PDF folder
// ends with each employee's PDF and archive whole and nothing beside them.
// A run killed mid-way leaves its own folder, which the next run removes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/files/Oldalfajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/PdfIrasSor.h"
#include "payslips/mail/BerlapMail.h"
#include "payslips/mail/BerlapMailFuttatas.h"
#include "payslips/mail/SMTPbeallitas.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/payslips/BerlapKuldesTeszt.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/SmtpSzerver.h"

namespace lbx::test {
namespace {

namespace fs = std::filesystem;

constexpr int kDolgozok = 6;

// The inode a name holds now; 0 when it holds none.
ino_t inode(const std::string& ut) {
    struct stat st {};
    return ::stat(ut.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The one entry of an archive read with the employees' password ("" when it
// does not open or read whole), and its name.
std::string kicsomagolas(const std::string& zipUt, std::string& nev) {
    int hiba = 0;
    zip_t* za = zip_open(zipUt.c_str(), ZIP_RDONLY, &hiba);
    if (!za) return "";
    std::string ki;
    zip_stat_t st;
    if (zip_get_num_entries(za, 0) == 1 && zip_stat_index(za, 0, 0, &st) == 0) {
        nev = st.name;
        if (zip_file_t* f = zip_fopen_index_encrypted(za, 0, 0, "NAGY0305")) {
            char b[4096];
            zip_int64_t n;
            while ((n = zip_fread(f, b, sizeof b)) > 0) ki.append(b, static_cast<std::size_t>(n));
            if (zip_fclose(f) != 0 || n < 0) ki.clear();
        }
    }
    zip_close(za);
    return ki;
}

class BerlapMailFolyamat : public BerlapKuldesTeszt {
  protected:
    void SetUp() override {
        BerlapKuldesTeszt::SetUp();
        for (int i = 0; i < kDolgozok; ++i)
            felvesz({10 + i, "Dolgozó", "Ember" + std::string(1, static_cast<char>('A' + i)),
                     "dolgozo" + std::to_string(10 + i) + "@example.hu"});
        iras();
        ca = std::make_unique<TesztCA>(dir->path() + "/ca");
        ASSERT_TRUE(ca->rendben());
        const auto [cert, kulcs] = ca->tanusitvany("localhost");
        installSettings().set(setting::TovabbiCAfajl, ca->caFajl());
        srv = std::make_unique<SmtpSzerver>(dir->path() + "/srv", cert, kulcs);
        ASSERT_TRUE(srv->fut());
        SMTPbeallBetoltes();
        SMTPbeallMezok m;
        m.ESMTPhostNev = "localhost";
        m.ESMTPhostport = std::to_string(srv->port());
        m.ESMTPuserNev = "berlap";
        m.ESMTPpwd = "Titok-123";
        m.EMailKuldoNev = "Bérszámfejtés";
        m.EMailKuldoCim = "ber@minta.example";
        m.CBtitkosit = 1;  // the encrypted archive
        ASSERT_TRUE(SMTPbeallMentes(m));
        jelek = dir->path() + "/jelek";
        makeFolders(jelek);
    }
    // The PDF writer's stand-in, on the writer threads and on the run's own:
    // the print file of the job, marked with the run's `jel`.
    static void rajzolo(const std::string& jel) {
        setPdfMunkaKeszito([jel]() -> PdfMunka {
            const std::string pdf = "%PDF " + jel + "\n" + readFile(NyomtatFile.path());
            return [pdf](const std::string& ut) {
                writeFile(ut, pdf);
                return true;
            };
        });
        setPdfKeszito([jel](const std::string& ut) {
            writeFile(ut, "%PDF " + jel + "\n" + readFile(NyomtatFile.path()));
            return true;
        });
    }
    // Waits (10 s at most) until `kesz` holds.
    template <class F>
    static void varakozas(F kesz) {
        const auto vege = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!kesz() && std::chrono::steady_clock::now() < vege)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Workstation `i` (its own program folder) mails every line.
    void munkaallomas(int i) {
        const std::string sajat = dir->path() + "/prog" + std::to_string(i);
        fs::copy(ProgramKonyvtar, sajat, fs::copy_options::recursive);
        ProgramKonyvtar = sajat;
        szabvanyosFajlnevek();
        rajzolo(i == 0 ? "elso" : "masodik");
        // Run 0 packs each mail first and is held, its archive waiting to be
        // read, until run 1 has packed and mailed the same employee (or the
        // archive under the name was removed or made anew meanwhile).
        setBerlapMailHorog([this, i](BerlapMailLepes l, const std::string& ut) {
            const std::string nev = fileNameOf(ut);
            if (i == 0 && l == BerlapMailLepes::Kuldes) {
                const ino_t volt = inode(ut);
                writeFile(pathJoin({jelek, "csomagolva-" + nev}), "");
                varakozas([&] {
                    return fileExists(pathJoin({jelek, "kuldve-" + nev})) || inode(ut) != volt;
                });
            }
            if (i == 1 && l == BerlapMailLepes::Csomagolas)
                varakozas([&] { return fileExists(pathJoin({jelek, "csomagolva-" + nev})); });
            if (i == 1 && l == BerlapMailLepes::Elkuldve)
                writeFile(pathJoin({jelek, "kuldve-" + nev}), "");
        });
        auto sorok = berlapListaBetoltes(3, false, true);
        BerlapMailParameterek p;
        p.honap = 3;
        p.TervUtalasNap = URES_DATUM;
        ui->expectMessage(std::to_string(kDolgozok) + MAIL_VEGE);
        const int db = MailFeldolgozasSzelektiven(sorok, p);
        if (db != kDolgozok || !ui->done())
            throw std::runtime_error("run " + std::to_string(i) + ": " + std::to_string(db) +
                                     " mails; " + ui->report());
    }

    std::unique_ptr<TesztCA> ca;
    std::unique_ptr<SmtpSzerver> srv;
    std::string jelek;
};

TEST_F(BerlapMailFolyamat, TwoRunsOfTheSameEmployeesEachMailTheirOwnArchives) {
    EXPECT_TRUE(parhuzamosan(2, [&](int i) { munkaallomas(i); }));

    // Each employee got two mails, one from each run, each with the archive
    // of its own run's payslip under the archive's own name.
    const std::vector<FogadottLevel> levelek = srv->levelek();
    ASSERT_EQ(levelek.size(), 2u * kDolgozok);
    std::map<std::string, std::multiset<std::string>> kuldok;  // recipient -> runs
    for (const FogadottLevel& l : levelek) {
        const LevelReszek r = levelBontas(l.fajl);
        ASSERT_EQ(r.mellekletek.size(), 1u) << l.fajl;
        ASSERT_EQ(l.cimzettek.size(), 1u);
        const std::string& zipNev = r.mellekletek[0].first;
        EXPECT_EQ(r.subject, BERLAP_TARGY + zipNev.substr(0, zipNev.size() - 3) + "pdf");
        std::string bent;
        const std::string pdf = kicsomagolas(r.mellekletek[0].second, bent);
        EXPECT_EQ(berlapZipNev(bent), zipNev);
        const std::size_t z = zipNev.find('(');
        ASSERT_NE(z, std::string::npos) << zipNev;
        EXPECT_EQ(l.cimzettek[0],
                  "dolgozo" + std::to_string(std::atoi(zipNev.c_str() + z + 1)) + "@example.hu");
        kuldok[l.cimzettek[0]].insert(pdf.substr(0, pdf.find('\n')));
    }
    ASSERT_EQ(kuldok.size(), static_cast<std::size_t>(kDolgozok));
    for (const auto& [cim, futasok] : kuldok)
        EXPECT_EQ(futasok, (std::multiset<std::string>{"%PDF elso", "%PDF masodik"})) << cim;

    // The folder: each employee's PDF and archive, whole; nothing of either
    // run beside them.
    std::vector<std::string> nevek;
    for (const auto& e : fs::directory_iterator(PDFKonyvtar))
        nevek.push_back(e.path().filename().string());
    EXPECT_EQ(nevek.size(), 2u * kDolgozok);
    for (const std::string& n : nevek) {
        if (!n.ends_with(".pdf")) continue;
        const std::string zip = berlapZipNev(n);
        EXPECT_TRUE(fileExists(pathJoin({PDFKonyvtar, zip}))) << zip;
        std::string bent;
        EXPECT_FALSE(kicsomagolas(pathJoin({PDFKonyvtar, zip}), bent).empty()) << zip;
        EXPECT_EQ(bent, n);
    }
}

// A run killed while its first mail waits to be sent leaves its own folder
// with the mail's PDF and archive in it; the next run into the PDF folder
// removes it, and its mail goes out.
TEST_F(BerlapMailFolyamat, TheFolderOfAKilledRunGoesWithTheNextRun) {
    const pid_t megolt = gyerekben([&] {
        setBerlapMailHorog([](BerlapMailLepes l, const std::string&) {
            if (l == BerlapMailLepes::Kuldes) ::kill(::getpid(), SIGKILL);
        });
        auto sorok = berlapListaBetoltes(3, false, true);
        BerlapMailParameterek p;
        p.honap = 3;
        MailFeldolgozasSzelektiven(sorok, p);
    });
    EXPECT_FALSE(bevar(megolt));
    const std::string hagyott =
        pathJoin({PDFKonyvtar, "levelek." + std::to_string(megolt) + "@" + gepNevResz() + ".uj"});
    ASSERT_TRUE(fs::is_directory(hagyott));
    EXPECT_FALSE(fs::is_empty(hagyott));

    auto sorok = berlapListaBetoltes(3, false, true);
    for (std::size_t i = 1; i < sorok.size(); ++i) sorok[i].jelolt = false;
    BerlapMailParameterek p;
    p.honap = 3;
    ui->expectMessage(std::string("1") + MAIL_VEGE);
    EXPECT_EQ(MailFeldolgozasSzelektiven(sorok, p), 1);
    EXPECT_TRUE(ui->done()) << ui->report();
    std::vector<std::string> nevek;
    for (const auto& e : fs::directory_iterator(PDFKonyvtar))
        nevek.push_back(e.path().filename().string());
    std::sort(nevek.begin(), nevek.end());
    EXPECT_EQ(nevek, (std::vector<std::string>{"DolgozEmberA(0010)2025_Marcius.pdf",
                                               "DolgozEmberA(0010)2025_Marcius.zip"}));
}

}  // namespace
}  // namespace lbx::test
