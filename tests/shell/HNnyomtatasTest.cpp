// The usage log's printed list: page heads, lines and page feet.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/Globalis.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/log/HNnyomtatas.h"
#include "tests/support/Golden.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

// Prints usage-log entries and checks page heads, entry lines, page feet and page breaks. Most
// tests call HNnyomtatasIras with callbacks that collect the output in ki, where single marker
// bytes stand in for the printer codes. The last test goes through HNnyomtatas instead, from a
// month file to the finished print file, and compares that with a stored sample.
HNtype bejegyzes(Integer kezelo, Integer cegkod, const std::string& szoveg) {
    HNtype r{};
    r.kezelo = kezelo;
    r.kezelonev.set("Kovács Éva          ");
    r.cegkod = cegkod;
    r.cegnev.set("Próba Kft.          ");
    r.datum.set("2025.03.14 09:05:07");
    r.szoveg.set(szoveg);
    return r;
}

class HNnyomtatasTeszt : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        ZorqYrek.cegkod = 12;
        ZorqYrek.nev.set(" Próba Kft. ");
        ny.fejlec = [this] { ki += "[fejléc]\n"; };
        // sor ends the line and szoveg does not, so text sent through szoveg must bring its own
        // line break.
        ny.sor = [this](const std::string& s) { ki += s + "\n"; };
        ny.szoveg = [this](const std::string& s) { ki += s; };
        ny.kiemelBe = "\x01";
        ny.kiemelKi = "\x02";
        ny.elite = "\x06";
        ny.pica = "\x07";
        ny.lapdobas = "\x0c";
        // Must follow the cegkod assignment above, because the default filter takes its company
        // from ZorqYrek.
        sz = HNalapSzuro();
    }
    // Counts form feeds, that is pages that were closed, so a page left open would be missing from
    // the result.
    int lapok() const { return static_cast<int>(std::count(ki.begin(), ki.end(), '\x0c')); }
    HNnyomtato ny;
    HNszuro sz;
    std::string ki;
};

}  // namespace

TEST_F(HNnyomtatasTeszt, OnePageWithItsHeadAndFoot) {
    sz.szoveg = "KFT";
    HNnyomtatasIras({bejegyzes(7, 12, "Cég kiválasztva: Próba Kft. és a nagyon hosszú szöveg"),
                     bejegyzes(7, 13, "Cég kiválasztva: Másik Kft."),
                     bejegyzes(101, 0, "Új cég felvitele: Harmadik Kft.")},
                    sz, ny);
    std::string vonal(106, '-');
    std::string vart =
        "[fejléc]\n"
        "\n"
        "\x01" +
        std::string(35, ' ') + "Használati napló" + std::string(35, ' ') +
        "\x02\n"
        "\x06" +
        std::string(24, ' ') + "Lekérdezés: 2025.01.01 00:00-2025.12.31 23:59 Szöveg: KFT" +
        std::string(24, ' ') +
        "\n"
        "Dátum: 2025.03.14" +
        std::string(34, ' ') + "Próba Kft." + std::string(34, ' ') +
        " Oldal:   1\n"
        "\n"
        "Kezelő kódja és neve    Kiválasztott cég neve Dátum   és  időpont Leírás\n" +
        vonal +
        "\n"
        "007 Kovács Éva           Próba Kft.           2025.03.14 09:05:07 "
        "Cég kiválasztva: Próba Kft. és a nagyon \n"
        "    Kovács Éva           Próba Kft.           2025.03.14 09:05:07 "
        "Új cég felvitele: Harmadik Kft.\n" +
        vonal + "\n\x07\x0c";
    EXPECT_EQ(ki, vart);
}

TEST_F(HNnyomtatasTeszt, PagesBreakAfterThePageLength) {
    ny.lapHossz = 8.5;  // the head counts 6: three entries fit on a page
    // The count goes 6 + 1 = 7, 8, then 9, which passes 8.5 and ends the page after the third
    // entry.
    std::vector<HNtype> r(6, bejegyzes(7, 12, "x"));
    r[5].cegkod = 13;  // not listed, but as the last entry it ends the last page
    HNnyomtatasIras(r, sz, ny);
    EXPECT_EQ(lapok(), 2);
    EXPECT_NE(ki.find(" Oldal:   2\n"), std::string::npos);
    EXPECT_EQ(ki.substr(ki.size() - 2), "\x07\x0c");

    // An entry after a full page opens a page even when it is not listed.
    ki.clear();
    // Now all six entries are listed and fill two pages exactly, so the seventh, of another
    // company, opens the third.
    r[5].cegkod = 12;
    r.push_back(bejegyzes(7, 13, "x"));
    HNnyomtatasIras(r, sz, ny);
    EXPECT_EQ(lapok(), 3);
}

TEST_F(HNnyomtatasTeszt, AllFilteredOutGivesOneEmptyPageNoEntriesNothing) {
    sz.userSsz = "99";
    HNnyomtatasIras({bejegyzes(7, 12, "x"), bejegyzes(8, 12, "y")}, sz, ny);
    EXPECT_EQ(lapok(), 1);
    EXPECT_EQ(std::count(ki.begin(), ki.end(), '\n'), 9);  // header, 7 head lines, 1 foot line

    ki.clear();
    // With no entries at all not even the header is printed, unlike the filtered case above.
    HNnyomtatasIras({}, sz, ny);
    EXPECT_EQ(ki, "");
}

TEST_F(HNnyomtatasTeszt, PrintFileWithTheStandardHeaderAndDefaultPageLength) {
    cegEv();
    // 56 lines x 11 / 9 points: 68.4 lines, the head counts 6: 63 entries a page.
    std::vector<HNtype> r(64, bejegyzes(7, 12, "Belépés a rendszerbe"));
    RecordFile f(sizeof(HNtype));
    f.assign(pathJoin({MunkaKonyvtar, "HN202503.dta"}));
    f.replaceAll(r);
    f.close();

    HNnyomtatas("2025.03", sz);
    std::string b = test::readFile(NyomtatFile.path());
    EXPECT_EQ(std::count(b.begin(), b.end(), '\x0c'), 2);
    std::string lap1 = b.substr(0, b.find('\x0c'));
    // Three lines of standard header, seven of page head, 63 entries and the foot line.
    EXPECT_EQ(std::count(lap1.begin(), lap1.end(), '\n'), 3 + 7 + 63 + 1);
    EXPECT_EQ(b.compare(0, 2, "\x07 "), 0);  // the standard header opens the page
    // The literal is split because the c of "cs" is a hex digit and would otherwise be read as
    // part of \xE1.
    EXPECT_NE(b.find("007 Kov\xE1"
                     "cs \xC9va"),
              std::string::npos);  // code page 1250
    EXPECT_NE(b.find("\r\n"), std::string::npos);
    // The whole print file, header and code page included.
    EXPECT_TRUE(test::goldenEgyezik(b, "hasznalati_naplo.txt"));
}
