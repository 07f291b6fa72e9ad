// The whole-year check of the stored pay-item rows: the six tests and their
// codes, the printout and its pages, the option's permission code and whose
// it is, and the deleting run with its safety copies and package.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "core/print/NyomtatFajl.h"
#include "payroll/check/BerAdatEllenorzes.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/Golden.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {
namespace {

using namespace lbx::berell;

BJtype bj(Integer ssz, Integer jvssz, Integer jvm, Integer hanyadik, Integer modszer = 0) {
    BJtype b = berjRekord(ssz, jvssz, jvm, hanyadik);
    b.modszer = modszer;
    return b;
}

// The tests of one March row against hand-made records.
TEST(BerAdatVizsgalat, TheSixTestsGiveTheirCodesInOrder) {
    EvSzam = "2025";
    struct Eset {
        const char* mi;
        Integer modszer;
        bool munkaido, dolgozo, jogviszony, munkaadat, eredmeny = true;
        std::string kezd = "2025.01.01", vege = URES_DATUM, kilep = URES_DATUM;
        std::string kodok;
    };
    const Eset esetek[] = {
        {"sound", 0, true, true, true, true, true, "2025.01.01", URES_DATUM, URES_DATUM, ""},
        {"nothing but result and time", 0, true, false, false, false, true, "", "", "",
         "DR JV JVM DÁTUM "},
        {"no result, no time", 0, false, true, true, true, false, "2025.01.01", URES_DATUM,
         URES_DATUM, "BJ HMI "},
        {"method 1 needs no time", 1, false, true, true, true, true, "2025.01.01", URES_DATUM,
         URES_DATUM, ""},
        {"a dividend needs no time", 2, false, true, true, true, true, "2025.01.01", URES_DATUM,
         URES_DATUM, ""},
        {"the monthly one does", 0, false, true, true, true, true, "2025.01.01", URES_DATUM,
         URES_DATUM, "HMI "},
        {"ended the day before", 0, true, true, true, true, true, "2025.01.01", "2025.02.28",
         URES_DATUM, "DÁTUM "},
        {"starts on the 31st", 0, true, true, true, true, true, "2025.03.31", URES_DATUM,
         URES_DATUM, ""},
        {"starts next month", 0, true, true, true, true, true, "2025.04.01", URES_DATUM, URES_DATUM,
         "DÁTUM "},
        {"exit on the 1st", 0, true, true, true, true, true, "2025.01.01", URES_DATUM, "2025.03.01",
         ""},
        {"exit before the month", 0, true, true, true, true, true, "2025.01.01", URES_DATUM,
         "2025.02.28", "DÁTUM "},
        {"only the relationship missing", 0, true, true, false, true, true, "2025.01.01",
         URES_DATUM, URES_DATUM, "JV "},
    };
    for (const Eset& e : esetek) {
        HonapAdatok h;
        h.honap = 3;
        if (e.eredmeny) h.berj = {bj(9, 9, 9, 9), bj(7, 1, 2, 3, e.modszer)};
        if (e.munkaido) h.hmid = {hmiHonap(7, 1, 2, 3, 3)};
        TorzsAdatok t;
        if (e.dolgozo) t.dolgozok = {nevesDolgozo(7, "Minta", "Anna")};
        if (e.jogviszony) t.jogviszonyok = {jogviszonyRekord(7, 1, 1, "2025.01.01", e.kilep)};
        if (e.munkaadat) t.munkaadatok = {munkaadatRekord(7, 1, 2, e.kezd, e.vege)};
        const Kereso k(h, t);
        const JRtype sor = berdSor(7, 1, 2, 3, "110", 1000);
        const Vizsgalat v = k.Vizsgal(sor);
        EXPECT_EQ(HibaKodok(v), e.kodok) << e.mi;
        EXPECT_EQ(v.hibas(), !e.kodok.empty()) << e.mi;
        if (!e.dolgozo) {
            EXPECT_EQ(HibasSor(3, sor, v).substr(32, 20), std::string(20, ' ')) << e.mi;
        }
    }
}

class BerAdatEllenorzesTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        KezeloKod = 5;
        ZorqYrek.adosz.set("12345678-2-41");
        ev.mindenHonap();
        ev.dolgozok = {nevesDolgozo(7, "Minta", "Anna"), nevesDolgozo(8, "Kiss", "Béla")};
        ev.jogviszonyok = {jogviszonyRekord(7, 1, 1, "2025.01.01"),
                           jogviszonyRekord(8, 1, 1, "2025.01.01", "2025.02.15")};
        ev.munkaadatok = {munkaadatRekord(7, 1, 1, "2025.01.01"),
                          munkaadatRekord(8, 1, 1, "2025.01.01")};
        ev.berj[1] = {bj(7, 1, 1, 1)};
        ev.hmid[1] = {hmiHonap(7, 1, 1, 1, 1)};
        ev.berd[1] = {berdSor(7, 1, 1, 1, "110", 300000), berdSor(7, 1, 1, 1, "6101", 45000)};
        ev.berj[2] = {bj(7, 1, 1, 2, 2), bj(8, 1, 1, 1)};
        ev.hmid[2] = {hmiHonap(8, 1, 1, 1, 2)};
        ev.berd[2] = {berdSor(7, 1, 1, 2, "1951", 100000), berdSor(8, 1, 1, 1, "110", 120000)};
        ev.iras();
        rekordokIrasa(szintUtvonal(Szint::C, "TARTASIKOT.DTA"),
                      std::vector<TKtype>{kotelezettsegRekord(7, "1.Pk.1/2024")});
        writeFile(szintUtvonal(Szint::C, "TARTKOTBONTAS2.DTA"), std::string(416, 'x'));
    }
    // March: a relationship that ended in February, a row without its
    // employee, relationship and work data, a row without its result, and
    // sound rows among them, a dividend computation's without working time.
    void hibasMarcius() {
        ev.berj[3] = {bj(8, 1, 1, 2), bj(9, 1, 1, 1), bj(7, 1, 1, 3), bj(7, 1, 1, 4, 2)};
        ev.hmid[3] = {hmiHonap(8, 1, 1, 2, 3), hmiHonap(9, 1, 1, 1, 3), hmiHonap(7, 1, 1, 3, 3)};
        ev.berd[3] = {berdSor(8, 1, 1, 2, "110", 120000), berdSor(9, 1, 1, 1, "110", 50000),
                      berdSor(7, 1, 1, 3, "110", 300000), berdSor(7, 1, 1, 5, "1101", 2500.4),
                      berdSor(7, 1, 1, 4, "1951", 80000)};
        ev.iras();
    }
    static std::string Y(const std::string& nev) { return szintUtvonal(Szint::Y, nev); }
    std::map<std::string, std::string> pillanatkep() const {
        std::map<std::string, std::string> kep;
        namespace fs = std::filesystem;
        for (const auto& e : fs::recursive_directory_iterator(MunkaKonyvtar))
            if (e.is_regular_file())
                kep[fs::relative(e.path(), MunkaKonyvtar).string()] = readFile(e.path().string());
        return kep;
    }
    void kodotAd(bool jo) {
        ui->expectSecret("Kérem adja meg az engedélykódot:",
                         jo ? std::to_string(napiEngedelykod(2025, 3, 14)) : std::string("1"));
        if (!jo) ui->expectMessage("Hibás kód");
    }
    // The package opener: what it saw when called.
    void csomagolo(bool ok) {
        urlapNyitoRegisztralas("TMForm.BecsomagoljaZIP", [this, ok](const UrlapKeres& k) {
            csomagNev = keresMezo(k, "ArchiveName");
            masolatCsomagolaskor =
                fileExists(szintUtvonal(Szint::C, "TARTASIKOT_20250314_090507.DTA"));
            berd03Csomagolaskor = readFile(Y("BERD03.DTA"));
            UrlapValasz v;
            v.ok = ok;
            return v;
        });
    }
    std::vector<std::string> futtatas(bool kipipalva, bool vart = true) {
        std::vector<std::string> haladas;
        EXPECT_EQ(Ellenorzes(kipipalva, [&](const std::string& s) { haladas.push_back(s); }), vart);
        return haladas;
    }

    TorzsadatEv ev;
    std::string csomagNev;
    bool masolatCsomagolaskor = false;
    std::string berd03Csomagolaskor;
};

TEST_F(BerAdatEllenorzesTeszt, TheFaultyRowsArePrintedWithTheirCodes) {
    hibasMarcius();
    const std::vector<std::string> haladas = futtatas(false);
    ASSERT_EQ(haladas.size(), 12u);
    EXPECT_EQ(haladas[0], "január hónap ellenőrzése");
    EXPECT_EQ(haladas[11], "december hónap ellenőrzése");
    EXPECT_TRUE(goldenEgyezik(readFile(NyomtatFile.path()), "berell_hibas.txt"));
}

TEST_F(BerAdatEllenorzesTeszt, AYearWithoutFaultsPrintsTheFirstHeaderAndOneFooter) {
    futtatas(false);
    EXPECT_TRUE(goldenEgyezik(readFile(NyomtatFile.path()), "berell_hibatlan.txt"));
}

// The names of the files that differ between two snapshots.
std::string kulonbseg(const std::map<std::string, std::string>& a,
                      const std::map<std::string, std::string>& b) {
    std::string k;
    for (const auto& [nev, tartalom] : a)
        if (!b.count(nev) || b.at(nev) != tartalom) k += nev + " ";
    for (const auto& [nev, tartalom] : b)
        if (!a.count(nev)) k += nev + " ";
    return k;
}

// The lines of the print file (CR LF cut off).
std::vector<std::string> nyomtatSorok() {
    std::vector<std::string> s;
    std::istringstream in(readFile(NyomtatFile.path()));
    for (std::string sor; std::getline(in, sor);) s.push_back(sor.substr(0, sor.find('\r')));
    return s;
}

TEST_F(BerAdatEllenorzesTeszt, APageHoldsTheCountedHeaderAndEightyFiveRows) {
    std::vector<JRtype> sorok(86, berdSor(7, 1, 1, 9, "110", 1));  // no result: every one faulty
    ev.berd[4] = sorok;
    ev.iras();
    futtatas(false);
    const std::vector<std::string> s = nyomtatSorok();
    const std::string vonal = "    " + std::string(132, '\x1b');
    std::vector<std::size_t> v;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == vonal) v.push_back(i);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[1] - v[0] - 1, 85u);
    EXPECT_EQ(v[3] - v[2] - 1, 1u);
    // The footer's page break, then the repeated header, its title centred in 90.
    EXPECT_EQ(s[v[1] + 2].substr(0, 8), "\x04\x0c    \x07 ");
    EXPECT_EQ(s[v[1] + 2].size(), 2u + 4u + 1u + 90u);
}

TEST_F(BerAdatEllenorzesTeszt, WithoutTheTickNoDataFileChangesButEmptyLogsAppear) {
    hibasMarcius();
    NyomtatasKezdes();  // the company's print settings exist before
    NyomtatasVege();
    const auto elotte = pillanatkep();
    futtatas(false);
    auto utana = pillanatkep();
    for (int m = 1; m <= 12; ++m) {
        const std::string nev = pathJoin({CegKonyvtar, EvSzam, "TBRD" + ketJegy(m) + ".DTA"});
        ASSERT_TRUE(utana.count(nev)) << nev;
        EXPECT_EQ(utana[nev], "");
        utana.erase(nev);
    }
    EXPECT_EQ(kulonbseg(utana, elotte), "");
}

TEST_F(BerAdatEllenorzesTeszt, TheTickHoldsOnlyForTheOperatorAndCompanyThatGaveTheCode) {
    kodotAd(true);
    EXPECT_TRUE(HibasTorlesBekapcsolas());
    EXPECT_TRUE(HibasTorlesErvenyes());
    KezeloKod = 6;
    EXPECT_FALSE(HibasTorlesErvenyes());
    KezeloKod = 5;
    CegKonyvtar = "CEG00002";
    EXPECT_FALSE(HibasTorlesErvenyes());
    CegKonyvtar = "CEG00001";
    EXPECT_TRUE(HibasTorlesErvenyes());
    // A refused code drops an earlier acceptance; unticking needs no code.
    kodotAd(false);
    EXPECT_FALSE(HibasTorlesBekapcsolas());
    EXPECT_FALSE(HibasTorlesErvenyes());
    kodotAd(true);
    EXPECT_TRUE(HibasTorlesBekapcsolas());
    HibasTorlesKikapcsolas();
    EXPECT_FALSE(HibasTorlesErvenyes());

    // A tick another operator accepted deletes nothing and makes no package.
    kodotAd(true);
    HibasTorlesBekapcsolas();
    KezeloKod = 6;
    hibasMarcius();
    urlapNyitoRegisztralas("TMForm.BecsomagoljaZIP", [](const UrlapKeres&) {
        ADD_FAILURE() << "packed for a run that may not delete";
        return UrlapValasz{};
    });
    const std::string berd = readFile(Y("BERD03.DTA"));
    futtatas(true);
    EXPECT_EQ(readFile(Y("BERD03.DTA")), berd);
    EXPECT_EQ(readFile(Y("TBRD03.DTA")), "");
}

TEST_F(BerAdatEllenorzesTeszt, ADeletingRunCopiesAndPacksFirstThenMovesTheFaultyRows) {
    hibasMarcius();
    const std::string berd01 = readFile(Y("BERD01.DTA")), berd02 = readFile(Y("BERD02.DTA"));
    const std::string berd03 = readFile(Y("BERD03.DTA"));
    const std::string tartasi = readFile(szintUtvonal(Szint::C, "TARTASIKOT.DTA"));
    kodotAd(true);
    ASSERT_TRUE(HibasTorlesBekapcsolas());
    csomagolo(true);
    futtatas(true);

    EXPECT_EQ(csomagNev, szintUtvonal(Szint::C, "CSOMAG2025_12345678_20250314_090507.DZP"));
    EXPECT_TRUE(masolatCsomagolaskor);
    EXPECT_EQ(berd03Csomagolaskor, berd03);
    EXPECT_EQ(readFile(szintUtvonal(Szint::C, "TARTASIKOT_20250314_090507.DTA")), tartasi);
    EXPECT_EQ(readFile(pathJoin({MunkaKonyvtar, "CEG0000120250314_090507TARTKOTBONTAS2.DTA"})),
              std::string(416, 'x'));
    EXPECT_FALSE(fileExists(szintUtvonal(Szint::C, "TARTKOTMOZG_20250314_090507.DTA")));

    // The sound rows stay in order, the dividend computation's among them.
    EXPECT_EQ(readFile(Y("BERD01.DTA")), berd01);
    EXPECT_EQ(readFile(Y("BERD02.DTA")), berd02);
    const auto marad = rekordokOlvasasa<JRtype>(Y("BERD03.DTA"));
    ASSERT_EQ(marad.size(), 2u);
    EXPECT_EQ(marad[0].hanyadik, 3);
    EXPECT_EQ(marad[1].hanyadik, 4);
    const auto naplo = rekordokOlvasasa<JRtype>(Y("TBRD03.DTA"));
    ASSERT_EQ(naplo.size(), 3u);
    EXPECT_EQ(naplo[0].ssz, 8);
    EXPECT_EQ(naplo[1].ssz, 9);
    EXPECT_EQ(naplo[2].hanyadik, 5);
    EXPECT_EQ(readFile(Y("TBRD02.DTA")), "");
    // The printout is that of the run without the tick.
    EXPECT_TRUE(goldenEgyezik(readFile(NyomtatFile.path()), "berell_hibas.txt"));
}

TEST_F(BerAdatEllenorzesTeszt, AFailedPackageOrSafetyCopyStopsBeforeTheCheck) {
    hibasMarcius();
    kodotAd(true);
    ASSERT_TRUE(HibasTorlesBekapcsolas());
    const auto elotte = pillanatkep();
    csomagolo(false);
    ui->expectMessage(
        "A biztonsági mentés (ZIP csomag) nem készült el, ezért a hibás bejegyzések törlése nem "
        "indult el. Az adatok nem változtak.");
    EXPECT_TRUE(futtatas(true, false).empty());
    auto utana = pillanatkep();
    for (auto it = utana.begin(); it != utana.end();)
        it = it->first.find("_20250314_090507") != std::string::npos ||
                     it->first.find("20250314_090507TARTKOT") != std::string::npos
                 ? utana.erase(it)
                 : std::next(it);
    EXPECT_EQ(kulonbseg(utana, elotte), "");

    // A safety copy that cannot be written: not even the package is made.
    std::filesystem::remove(szintUtvonal(Szint::C, "TARTASIKOT_20250314_090507.DTA"));
    std::filesystem::create_directories(szintUtvonal(Szint::C, "TARTASIKOT_20250314_090507.DTA"));
    csomagNev.clear();
    csomagolo(true);
    ui->expectMessage(
        "Nem sikerült biztonsági másolatot készíteni a(z) TARTASIKOT.DTA fájlról, ezért a "
        "hibás "
        "bejegyzések törlése nem indult el. Az adatok nem változtak.");
    EXPECT_TRUE(futtatas(true, false).empty());
    EXPECT_TRUE(csomagNev.empty());
    EXPECT_EQ(readFile(Y("BERD03.DTA")), elotte.at(pathJoin({CegKonyvtar, EvSzam, "BERD03.DTA"})));
}

}  // namespace
}  // namespace lbx::test
