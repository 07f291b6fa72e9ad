// Bank batches written by real processes into one output folder: a run killed
// right before each of its writes in turn and at random points, and several
// workstations writing batches at once. The set of a batch is whole or
// without its markers, no file is empty, no side file outlives the next run,
// and no two batches share a day serial.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"
#include "transfers/bank/BankBeallitasok.h"
#include "transfers/bank/BankRekordok.h"

namespace lbx::test {
namespace {

constexpr std::size_t FEJ = BANK_FEJ_HOSSZ + 2;
constexpr std::size_t TETEL = BANK_TETEL_HOSSZ + 2;
constexpr std::size_t ZARO = BANK_ZARO_HOSSZ + 2 + 1;

// A batch named by its company name, which its header and its one item carry.
BankKoteg koteg(const std::string& nev) {
    BankKoteg k;
    k.fej.adosz = "12345678-2-42";
    k.fej.datum = "2025.02.10";
    k.fej.szamla = "11773016-11111018-00000000";
    k.fej.kuldes = "2025.02.10";
    k.fej.cegnev = nev;
    k.jovDatum = "2025.02.10";
    k.tetelek.push_back({nev, "10400016-12345670-00000006", "000000001000"});
    return k;
}

std::string napiSorszam() {
    return "0" + NullaTolt(std::to_string(NapiSorszamLeptetes(MaiDatum)), 3);
}

std::string fejNev(const std::string& fej) { return Levag(fej.substr(69, 32)); }
std::string tetelNev(const std::string& t) { return Levag(t.substr(74, 35)); }

// What the output folder holds: the c/t pairs by number, t files without
// their c, b_export.txt and anything else.
struct Kep {
    struct Par {
        std::string c, t;
    };
    std::map<int, Par> parok;
    std::map<int, std::string> arvaT;
    bool vanB = false;
    std::string b;
    std::vector<std::string> egyeb;
};

class BankKotegFolyamat : public AdatTeszt {
  protected:
    MemoriaMappa memoria;
    std::string mappa;

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        MaiDatum = "2025.02.10";
        mappa = *dir / "IMPORT";
        makeFolders(mappa);
    }
    std::string fajl(const std::string& nev) const { return pathJoin({mappa, nev}); }

    Kep kep() const {
        Kep k;
        std::map<int, std::string> c, t;
        for (const auto& e : std::filesystem::directory_iterator(mappa)) {
            const std::string n = e.path().filename().string();
            if (n == "b_export.txt") {
                k.vanB = true;
                k.b = readFile(e.path().string());
            } else if (n.size() == 7 && (n[0] == 'c' || n[0] == 't') && n.substr(3) == ".dat") {
                (n[0] == 'c' ? c : t)[std::stoi(n.substr(1, 2))] = readFile(e.path().string());
            } else {
                k.egyeb.push_back(n);
            }
        }
        for (const auto& [nn, cb] : c) k.parok[nn] = {cb, t.count(nn) ? t[nn] : std::string()};
        for (const auto& [nn, tb] : t)
            if (!c.count(nn)) k.arvaT[nn] = tb;
        return k;
    }

    // Every pair whole and of one batch, every file whole, the serials apart,
    // and b_export.txt never behind a pair: it holds the newest pair's batch
    // or one whose markers a killed run did not write.
    void rendben(const Kep& k, bool takaritva) {
        std::set<std::string> sorszamok;
        for (const auto& [nn, p] : k.parok) {
            ASSERT_EQ(p.c.size(), FEJ) << "c" << nn;
            ASSERT_EQ(p.t.size(), TETEL) << "t" << nn << " of c" << nn;
            EXPECT_EQ(fejNev(p.c), tetelNev(p.t)) << nn;
            EXPECT_TRUE(sorszamok.insert(p.c.substr(30, 4)).second) << "serial again in c" << nn;
        }
        for (const auto& [nn, t] : k.arvaT) ASSERT_EQ(t.size(), TETEL) << "t" << nn;
        if (k.vanB) {
            ASSERT_EQ(k.b.size(), FEJ + TETEL + ZARO);
            const std::string nev = fejNev(k.b);
            EXPECT_EQ(tetelNev(k.b.substr(FEJ)), nev);
            for (const auto& [nn, p] : k.parok) {
                if (fejNev(p.c) == nev) {
                    EXPECT_EQ(nn, k.parok.rbegin()->first) << nev;
                }
            }
        } else {
            EXPECT_TRUE(k.parok.empty());
        }
        if (takaritva) {
            EXPECT_TRUE(k.arvaT.empty());
            EXPECT_TRUE(k.egyeb.empty()) << k.egyeb.front();
        }
    }

    // The next run after a kill: it writes its batch with a new serial and
    // leaves the folder clean.
    void kovetkezoFutas(const std::string& nev) {
        const int elozo = NapiSorszamKovetkezo(MaiDatum) - 1;
        const BankIrasEredmeny e = BankKotegIras(mappa, koteg(nev), napiSorszam);
        ASSERT_TRUE(e.kesz);
        const Kep k = kep();
        rendben(k, true);
        ASSERT_TRUE(k.parok.count(e.nn));
        EXPECT_EQ(fejNev(k.parok.at(e.nn).c), nev);
        EXPECT_EQ(std::stoi(k.parok.at(e.nn).c.substr(30, 4)), elozo + 1);
        for (const auto& [nn, p] : k.parok) {
            if (nn != e.nn) {
                EXPECT_LT(std::stoi(p.c.substr(30, 4)), elozo + 1) << nn;
            }
        }
        EXPECT_EQ(fejNev(k.b), nev);
    }
};

// A run killed right before its n-th write, for every n in turn (the day
// serial, b_export.txt, t<NN>.dat, c<NN>.dat), after one batch went whole.
TEST_F(BankKotegFolyamat, ABatchKilledBeforeEachWriteLeavesItsSetWholeOrWithoutMarkers) {
    ASSERT_TRUE(BankKotegIras(mappa, koteg("ELSO"), napiSorszam).kesz);
    int olesek = 0;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("killed before write " + std::to_string(n));
        const std::string nev = "OLT " + std::to_string(n);
        const OlesVege v =
            irasElottMegolve(n, [&] { BankKotegIras(mappa, koteg(nev), napiSorszam); });
        ASSERT_NE(v, OlesVege::Hibas);
        if (v == OlesVege::Lefutott) {
            rendben(kep(), true);
            break;
        }
        ++olesek;
        const Kep k = kep();
        rendben(k, false);
        for (const auto& [nn, par] : k.parok) EXPECT_NE(fejNev(par.c), nev) << nn;
        kovetkezoFutas("UTANA " + std::to_string(n));
        if (HasFailure()) return;
    }
    EXPECT_GE(olesek, 4);
}

// A copy writing batch after batch, killed at a random moment, 100 rounds.
TEST_F(BankKotegFolyamat, ABatchKilledAtRandomPointsLeavesTheFolderSound) {
    std::mt19937 g(17);
    for (int kor = 0; kor < 100; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        const pid_t p = gyerekben([&] {
            for (int i = 0; i < 90; ++i)
                BankKotegIras(mappa, koteg("K" + std::to_string(kor) + " " + std::to_string(i)),
                              napiSorszam);
            for (;;) ::pause();
        });
        std::this_thread::sleep_for(std::chrono::microseconds(200 + g() % 8000));
        megol(p);
        rendben(kep(), false);
        kovetkezoFutas("UTANA " + std::to_string(kor));
        if (HasFailure()) return;
        // A fresh folder and day counter for the next round (99 numbers).
        std::filesystem::remove_all(mappa);
        makeFolders(mappa);
        std::filesystem::remove(mahanyadikUtvonal());
    }
}

// Four workstations write eight batches each into one folder at once: every
// batch gets its own pair and its own serial, and b_export.txt holds the
// batch of the last pair.
TEST_F(BankKotegFolyamat, WorkstationsWritingAtOnceNeverShareANumberOrASerial) {
    constexpr int PELDANYOK = 4, KOTEGEK = 8;
    ASSERT_TRUE(parhuzamosan(PELDANYOK, [&](int p) {
        for (int i = 0; i < KOTEGEK; ++i)
            if (!BankKotegIras(mappa, koteg("P" + std::to_string(p) + " B" + std::to_string(i)),
                               napiSorszam)
                     .kesz)
                throw std::runtime_error("not written");
    }));
    const Kep k = kep();
    rendben(k, true);
    ASSERT_EQ(k.parok.size(), static_cast<std::size_t>(PELDANYOK * KOTEGEK));
    EXPECT_EQ(k.parok.rbegin()->first, PELDANYOK * KOTEGEK);
    std::set<std::string> nevek;
    std::set<int> sorszamok;
    for (const auto& [nn, par] : k.parok) {
        nevek.insert(fejNev(par.c));
        sorszamok.insert(std::stoi(par.c.substr(30, 4)));
    }
    EXPECT_EQ(nevek.size(), static_cast<std::size_t>(PELDANYOK * KOTEGEK));
    EXPECT_EQ(*sorszamok.begin(), 1);
    EXPECT_EQ(*sorszamok.rbegin(), PELDANYOK * KOTEGEK);
    EXPECT_EQ(fejNev(k.b), fejNev(k.parok.rbegin()->second.c));
}

}  // namespace
}  // namespace lbx::test
