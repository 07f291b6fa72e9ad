// The payslip mail's text file with real processes on one company folder:
// two workstations writing the default while a clerk saves her own text and
// another empties it, with a reader that must find a whole text every time;
// a clerk's text that another workstation's menu finds missing a moment
// before; writes of the default killed at any point; and a mail run that
// cannot read its text.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/text/Szovegek.h"
#include "payslips/mail/BerlapMail.h"
#include "payslips/mail/BerlapMailFuttatas.h"
#include "payslips/mail/SMTPbeallitas.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/payslips/BerlapKuldesTeszt.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/SmtpSzerver.h"

namespace lbx::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kAlap = {"Tisztelt *?DOLGOZO !",
                                        "",
                                        "Mellékelten küldjük bérszámfejtő lapját",
                                        "",
                                        "Üdvözlettel,",
                                        "*?CEGNEV",
                                        "Bérszámfejtési ügyintéző"};
const std::vector<std::string> kSajatA = {"Kedves *?DOLGOZO!", "Csatolva a márciusi bérlap."};
const std::vector<std::string> kSajatB = {"Szia *?DOLGOZO,", "", "itt a bérlapod.", "Üdv: Ági"};

std::string bajtjai(const std::vector<std::string>& sorok) {
    std::string s;
    for (const std::string& sor : sorok) s += fromUtf8(sor) + "\r\n";
    return s;
}

std::string osszefuz(const std::vector<std::string>& sorok) {
    std::string s;
    for (const std::string& sor : sorok) s += sor + "|";
    return s;
}

class BerlapEmailSzovegFolyamat : public BerlapKuldesTeszt {
  protected:
    MemoriaMappa memoria;

    void SetUp() override {
        BerlapKuldesTeszt::SetUp();
        szoveg = szintUtvonal(Szint::C, BERLAP_EMAIL_FAJL);
    }
    // The clerk's save of the text editor: the record layer's rewrite.
    void sajatMentes(const std::vector<std::string>& sorok) const {
        const std::string b = bajtjai(sorok);
        RecordFile f(1);
        f.assign(findPath(szoveg));
        f.replaceAll(b.data(), b.size());
        f.close();
    }
    // What stands beside the text in its folder (a side file of a write).
    std::vector<std::string> oldalfajlok() const {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(folderOf(szoveg))) {
            const std::string n = e.path().filename().string();
            if (n.rfind(BERLAP_EMAIL_FAJL, 0) == 0 && n != BERLAP_EMAIL_FAJL) v.push_back(n);
        }
        return v;
    }

    std::string szoveg;
};

// Two workstations write the default on the file one of them has just found
// missing, a clerk saves her own texts and another one empties the text
// (the editor removes it): none of the writes fails, and a mail run's reader
// finds a whole text every time, never a part of one and never nothing.
TEST_F(BerlapEmailSzovegFolyamat, WritersOfTheDefaultAndOfAClerksTextNeverShowAReaderPartOfOne) {
    constexpr int kIrasok = 1500, kOlvasasok = 3000;
    const auto szerep = [&](int i) {
        if (i < 2) {
            for (int k = 0; k < kIrasok; ++k) {
                std::remove(findPath(szoveg).c_str());
                BerlapEmailSzovegAlap();
            }
        } else if (i == 2) {
            for (int k = 0; k < kIrasok; ++k) sajatMentes(k % 2 ? kSajatA : kSajatB);
        } else {
            const std::vector<std::string> ismert = {osszefuz(kAlap), osszefuz(kSajatA),
                                                     osszefuz(kSajatB)};
            for (int k = 0; k < kOlvasasok; ++k) {
                const std::string t = osszefuz(berlapEmailSablon());
                if (t != ismert[0] && t != ismert[1] && t != ismert[2])
                    throw std::runtime_error("read " + std::to_string(k) + ": \"" + t + "\"");
            }
        }
    };
    const bool jo = parhuzamosan(4, [&](int i) {
        try {
            szerep(i);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string(i < 2    ? "default"
                                                 : i == 2 ? "clerk"
                                                          : "reader") +
                                     ": " + e.what());
        }
    });
    EXPECT_TRUE(jo);
    EXPECT_EQ(oldalfajlok(), std::vector<std::string>{});
}

// Another workstation opens the mail text's menu on the missing file while
// the clerk saves her own text: whichever comes first, her text stands.
TEST_F(BerlapEmailSzovegFolyamat, AClerksTextIsNeverReplacedByTheDefaultOfAnotherWorkstation) {
    for (int kor = 0; kor < 40; ++kor) {
        std::remove(findPath(szoveg).c_str());
        ASSERT_TRUE(parhuzamosan(2, [&](int i) {
            if (i == 0) {
                if (!fileExists(findPath(szoveg))) BerlapEmailSzovegAlap();  // the menu's look
            } else {
                sajatMentes(kSajatA);
            }
        }));
        ASSERT_EQ(readFile(szoveg), bajtjai(kSajatA)) << "round " << kor;
    }
    EXPECT_EQ(oldalfajlok(), std::vector<std::string>{});
}

// Whenever a write of the default is killed, the name holds nothing or the
// whole default, and the next reader sweeps whatever the write left beside it.
TEST_F(BerlapEmailSzovegFolyamat, AKilledWriteOfTheDefaultLeavesNothingTheNextReadKeeps) {
    // Right before its bytes, and with its bytes synced but not yet named.
    EXPECT_EQ(irasElottMegolve(1, [] { BerlapEmailSzovegAlap(); }), OlesVege::Megolve);
    EXPECT_FALSE(fileExists(findPath(szoveg)));
    EXPECT_EQ(oldalfajlok().size(), 1u);
    EXPECT_EQ(berlapEmailSablon(), kAlap);
    EXPECT_EQ(oldalfajlok(), std::vector<std::string>{});

    std::remove(findPath(szoveg).c_str());
    const pid_t p = gyerekben([] {
        elhelyezesLepes = [](const char* lepes, const std::string&) {
            if (std::string(lepes) == "fsync") ::kill(::getpid(), SIGKILL);
        };
        BerlapEmailSzovegAlap();
    });
    ASSERT_GT(p, 0);
    EXPECT_FALSE(bevar(p));
    EXPECT_FALSE(fileExists(findPath(szoveg)));
    EXPECT_EQ(berlapEmailSablon(), kAlap);
    EXPECT_EQ(oldalfajlok(), std::vector<std::string>{});

    // At moments nobody chooses: a workstation writing the default again and
    // again is killed mid-way.
    std::mt19937 veletlen(121);
    for (int kor = 0; kor < 30; ++kor) {
        const pid_t iro = gyerekben([&] {
            for (;;) {
                std::remove(findPath(szoveg).c_str());
                BerlapEmailSzovegAlap();
            }
        });
        ASSERT_GT(iro, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + veletlen() % 20000));
        megol(iro);
        if (fileExists(findPath(szoveg))) {
            ASSERT_EQ(readFile(szoveg), bajtjai(kAlap));
        }
        ASSERT_EQ(berlapEmailSablon(), kAlap) << "round " << kor;
        ASSERT_EQ(oldalfajlok(), std::vector<std::string>{}) << "round " << kor;
    }
}

// A mail run whose text another workstation holds locked for longer than a
// reader waits sends nothing for that mail and says why on its line; once
// the lock is gone, the next mail goes with the clerk's text.
TEST_F(BerlapEmailSzovegFolyamat, AMailWhoseTextCannotBeReadIsNotSent) {
    felvesz({12, "Kovács", "Éva", "kovacs.eva@example.hu"});
    felvesz({13, "Szabó", "Péter", "szabo.peter@example.hu"});
    iras();
    TesztCA ca(dir->path() + "/ca");
    ASSERT_TRUE(ca.rendben());
    const auto tan = ca.tanusitvany("localhost");
    installSettings().set(setting::TovabbiCAfajl, ca.caFajl());
    SmtpSzerver srv(dir->path() + "/srv", tan.first, tan.second);
    ASSERT_TRUE(srv.fut());
    SMTPbeallBetoltes();
    SMTPbeallMezok m;
    m.ESMTPhostNev = "localhost";
    m.ESMTPhostport = std::to_string(srv.port());
    m.ESMTPuserNev = "berlap";
    m.ESMTPpwd = "Titok-123";
    m.EMailKuldoCim = "ber@minta.example";
    ASSERT_TRUE(SMTPbeallMentes(m));
    sajatMentes(kSajatA);
    nyitasKiserletek = 2;
    nyitasSzunetMs = 10;

    // The other workstation ends however the test does.
    struct Tarto {
        pid_t pid = -1;
        void vege() {
            if (pid > 0) megol(pid);
            pid = -1;
        }
        ~Tarto() { vege(); }
    } tarto;
    const std::string jel = dir->path() + "/zarva";
    tarto.pid = gyerekben([&] {
        RecordFile f(1);
        f.assign(findPath(szoveg));
        if (f.tryOpen() != IOEredmeny::Rendben) std::_Exit(2);
        RecordFile::Lock zar(f);
        writeFile(jel, "");
        for (;;) ::pause();
    });
    ASSERT_GT(tarto.pid, 0);
    while (!fileExists(jel)) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::vector<BerlapListaSor> sorok = berlapListaBetoltes(3, false, true);
    ASSERT_EQ(sorok.size(), 2u);
    BerlapMailParameterek p;
    p.honap = 3;
    p.TervUtalasNap = URES_DATUM;
    ui->expectMessage(BERLAP_SZOVEG_HIBA + std::string("I/O error 32: "));
    ui->expectMessage("1 db e-mail küldése megtörtént.");
    const int db = MailFeldolgozasSzelektiven(sorok, p, [&](int i) {
        if (i == 0 && utf8Substr(sorok[0].szoveg, 118) == ALLAPOT_SIKERTELEN) tarto.vege();
    });
    tarto.vege();
    EXPECT_EQ(db, 1);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(utf8Substr(sorok[0].szoveg, 118), ALLAPOT_SIKERTELEN);
    EXPECT_EQ(utf8Substr(sorok[1].szoveg, 118), ALLAPOT_OK);
    const auto l = srv.levelek();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].cimzettek, std::vector<std::string>{"szabo.peter@example.hu"});
    std::string body = levelBontas(l[0].fajl).body;
    std::erase(body, '\r');
    while (!body.empty() && body.back() == '\n') body.pop_back();
    EXPECT_EQ(body, "Kedves Szabó Péter!\nCsatolva a márciusi bérlap.");
    EXPECT_EQ(readFile(szoveg), bajtjai(kSajatA));
}

}  // namespace
}  // namespace lbx::test
