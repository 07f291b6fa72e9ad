// The usage-log browser's selection and its list lines.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Naplo.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/log/HNlista.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

// Builds usage-log records and checks which of them pass the filter, what the filter defaults to,
// and how the chosen ones become list lines. bejegyzes() makes one record, and irni() stores a set
// of them as a month file in the work folder, where HNlistaBetoltes looks for it. Tests start from
// HNalapSzuro(), which depends on the global working date, the current company and the settings,
// and then narrow the result.
HNtype bejegyzes(Integer kezelo, const std::string& nev, Integer cegkod, const std::string& datum,
                 const std::string& szoveg) {
    HNtype r{};
    r.kezelo = kezelo;
    r.kezelonev.set(nev);
    r.cegkod = cegkod;
    // The name is the same whatever cegkod is, so companies can be told apart by the code alone.
    r.cegnev.set("Próba Kft.          ");
    r.konyvt.set("CEG00012            ");
    r.datum.set(datum);
    r.idopont.set(datum);
    r.szoveg.set(szoveg);
    return r;
}

class HNlista : public test::AdatTeszt {
  protected:
    void irni(const std::string& fajl, const std::vector<HNtype>& r) {
        RecordFile f(sizeof(HNtype));
        f.assign(pathJoin({MunkaKonyvtar, fajl}));
        f.replaceAll(r);
        // Closed before the tested code opens the same file.
        f.close();
    }
};

}  // namespace

TEST_F(HNlista, SelectionByCompanyTimeOperatorAndText) {
    HNszuro alap = HNalapSzuro();
    alap.cegkod = 12;
    // Rows differ from the base filter or record in the one point their name gives, so a failure
    // names the broken rule.
    struct {
        const char* nev;
        HNtype r;
        std::string userSsz, szoveg;
        bool mindenCeg, vart;
    } esetek[] = {
        {"own company", bejegyzes(7, "A", 12, "2025.03.14 09:05:07", "x"), "", "", false, true},
        {"no company yet", bejegyzes(7, "A", 0, "2025.03.14 09:05:07", "x"), "", "", false, true},
        {"other company", bejegyzes(7, "A", 13, "2025.03.14 09:05:07", "x"), "", "", false, false},
        {"other company, every company", bejegyzes(7, "A", 13, "2025.03.14 09:05:07", "x"), "", "",
         true, true},
        {"first second of the year", bejegyzes(7, "A", 12, "2025.01.01 00:00:00", "x"), "", "",
         false, true},
        {"last minute of the year falls outside", bejegyzes(7, "A", 12, "2025.12.31 23:59:00", "x"),
         "", "", false, false},
        {"another year", bejegyzes(7, "A", 12, "2024.12.31 10:00:00", "x"), "", "", false, false},
        {"operator number", bejegyzes(7, "A", 12, "2025.03.14 09:05:07", "x"), " 7 ", "", false,
         true},
        {"other operator", bejegyzes(8, "A", 12, "2025.03.14 09:05:07", "x"), "7", "", false,
         false},
        {"operator text that is no number", bejegyzes(7, "A", 12, "2025.03.14 09:05:07", "x"), "7a",
         "", false, false},
        {"KFT finds Kft",
         bejegyzes(7, "A", 12, "2025.03.14 09:05:07", "Cég kiválasztva: Próba Kft."), "", "KFT",
         false, true},
        {"accented letters in upper case", bejegyzes(7, "A", 12, "2025.03.14 09:05:07", "Új cég"),
         "", "ÚJ CÉG", false, true},
        {"text missing", bejegyzes(7, "A", 12, "2025.03.14 09:05:07", "Új cég"), "", "TÖRLÉS",
         false, false},
    };
    for (const auto& e : esetek) {
        HNszuro sz = alap;
        sz.userSsz = e.userSsz;
        sz.szoveg = e.szoveg;
        sz.mindenCeg = e.mindenCeg;
        EXPECT_EQ(HNkivalasztott(e.r, sz), e.vart) << e.nev;
    }
}

TEST_F(HNlista, DefaultsFollowTheWorkingDateAndTheSetting) {
    MaiDatum = "2025.11.03";
    ZorqYrek.cegkod = 12;
    HNszuro sz = HNalapSzuro();
    EXPECT_EQ(HNaktivHo(), "2025.11");
    EXPECT_EQ(sz.kezd, "2025.01.01 00:00");
    // The limits have no seconds. Compared as text, "2025.12.31 23:59:00" is longer than this end
    // and sorts after it, so that entry is out, while "2025.01.01 00:00:00" sorts after the start
    // and is in.
    EXPECT_EQ(sz.vege, "2025.12.31 23:59");
    EXPECT_EQ(sz.cegkod, 12);
    EXPECT_FALSE(sz.mindenCeg);
    // With this setting at "1" the default filter takes in every company, although one is still
    // selected.
    installSettings().set(setting::NaploKikapcsolva, "1");
    EXPECT_TRUE(HNalapSzuro().mindenCeg);
    // ZorqYrek is global, so it is cleared to keep company 12 out of later tests.
    ZorqYnullazas(ZorqYrek);
}

TEST_F(HNlista, ListLinesOfTheMonth) {
    // The middle record belongs to company 13 and must be skipped; the last has company code 0,
    // which passes for any company.
    irni("HN202503.dta",
         {bejegyzes(7, "Kovács Éva          ", 12, "2025.03.14 09:05:07",
                    "Cég kiválasztva: Próba Kft.                       "),
          bejegyzes(8, "Más                 ", 13, "2025.03.14 09:06:00", "idegen cég"),
          bejegyzes(101, "Rendszergazda hosszú név", 0, "2025.03.14 10:00:00", "Kilépés")});
    HNszuro sz = HNalapSzuro();
    sz.cegkod = 12;
    std::vector<int> csik;
    auto sorok = HNlistaBetoltes("2025.03", sz, [&](int p) { csik.push_back(p); });
    ASSERT_EQ(sorok.size(), 2u);
    // The number in brackets is the record's position in the file, counted from 0, not its place
    // in the list: the skipped record makes the second line end in [2].
    EXPECT_EQ(sorok[0],
              "007 Kovács Éva           Próba Kft.           2025.03.14 09:05:07 "
              "Cég kiválasztva: Próba Kft.                        [0]");
    // Operator 101 gets blanks instead of a number, and the name is cut after 20 characters.
    EXPECT_EQ(sorok[1],
              "    Rendszergazda hosszú Próba Kft.           2025.03.14 10:00:00 Kilépés [2]");
    // Progress is reported for each record read, skipped ones too: 1/3, 2/3 and 3/3 rounded to
    // whole percents.
    EXPECT_EQ(csik, (std::vector<int>{33, 67, 100}));
    // The printed line has no position in brackets and keeps 40 characters of the text, so 45
    // become 40.
    EXPECT_EQ(HNnyomtatottSor(bejegyzes(7, "Kovács Éva          ", 12, "2025.03.14 09:05:07",
                                        std::string(45, 'y'))),
              "007 Kovács Éva           Próba Kft.           2025.03.14 09:05:07 " +
                  std::string(40, 'y'));
}

TEST_F(HNlista, MissingMonthIsCreatedEmptyAndANonMonthTouchesNothing) {
    // Asking for a valid month without a file gives an empty list and creates the file as a side
    // effect.
    EXPECT_TRUE(HNlistaBetoltes("2025.04", HNalapSzuro()).empty());
    EXPECT_TRUE(fileExists(pathJoin({MunkaKonyvtar, "HN202504.dta"})));
    // Month 13, month 0, blanks, a short year and a wrong separator all give an empty path, so no
    // file can be opened for them.
    for (const char* ho : {"2025.13", "2025.00", "2025.  ", "25.03", "2025/03"}) {
        EXPECT_TRUE(HNlistaBetoltes(ho, HNalapSzuro()).empty()) << ho;
        EXPECT_EQ(HNhonapUtvonal(ho), "") << ho;
    }
}

TEST_F(HNlista, SelectionTextOfThePrintHead) {
    HNszuro sz = HNalapSzuro();
    EXPECT_EQ(HNlekerdezes(sz), "2025.01.01 00:00-2025.12.31 23:59");
    sz.userSsz = "7";
    sz.szoveg = "KFT";
    // Operator and text are added only when set; the default filter above prints the period alone.
    EXPECT_EQ(HNlekerdezes(sz), "2025.01.01 00:00-2025.12.31 23:59 Kezelő: 7 Szöveg: KFT");
}
