// The blank attendance sheet: the month's list with its filters, the three
// options of jeliv_alair.dta, the sheet of February and July against golden
// files, the foot with and without options, and month 0 refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/attendance/JelenletiIv.h"
#include "core/files/Globalis.h"
#include "core/records/Jogviszony.h"
#include "platform/Codepage.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Checks the attendance sheet from the month's list to the printed page. `lista` writes the year
// to disk and loads the list for a month; `nyomtat` picks the lines of one employee from it and
// hands them to the printing function with the chosen options. The list line itself therefore
// carries what the sheet needs to find its relationship. Changes to `ev` must be made before
// either helper is called, because both start by writing it out.
class JelenletiIvTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        ZorqYnullazas(ZorqYrek);
        // Longer than its place on the sheet; the February test expects it cut after 34
        // characters.
        ZorqYrek.nev.set("Minta Kft. - egy nagyon hosszú cégnév, ami nem fér el");
        ZorqYrek.adosz.set("12345678-2-41");
        ev.munkaadatok[0].MKor.set("Könyvelő");
    }
    // Relationship 1 of employee ssz with its dates of validity.
    JVtype& jv(Integer ssz) {
        for (JVtype& j : ev.jogviszonyok)
            if (j.ssz == ssz) return j;
        // A wrong employee number in a test stops it here, since there is no record to return a
        // reference to.
        throw std::logic_error("no relationship");
    }
    std::vector<std::string> lista(int honap, const std::string& irsz = "") {
        iras();
        return jelenleti::JVlistaBetoltes(honap, irsz);
    }
    static bool van(const std::vector<std::string>& sorok, const std::string& nev) {
        for (const std::string& s : sorok)
            if (s.find(nev) != std::string::npos) return true;
        return false;
    }
    std::string nyomtat(int honap, const jelenleti::JelenletiOpciok& o = {}) {
        const std::vector<std::string> sorok = lista(honap);
        std::vector<std::string> kiss;
        // Keeps one employee's lines, so the golden files hold a single person's sheet.
        for (const std::string& s : sorok)
            if (s.find("Kiss Anna") != std::string::npos) kiss.push_back(s);
        jelenleti::JelenletiIvNyomtatas(honap, kiss, o);
        return nyomtatas();
    }
    static std::vector<std::string> sorai(const std::string& cp1250) {
        std::vector<std::string> out;
        const std::string u = toUtf8(cp1250);
        std::size_t p = 0;
        for (std::size_t q; (q = u.find("\r\n", p)) != std::string::npos; p = q + 2)
            out.push_back(u.substr(p, q - p));
        // What follows the last line end is kept as a line of its own. It holds the closing
        // control characters, which the tests read with back().
        out.push_back(u.substr(p));
        return out;
    }
};

TEST_F(JelenletiIvTeszt, ListLineAndMonthFilters) {
    jv(2).JVvege.setRaw("2025.05.31");                                      // ended last month
    jv(3).JVvege.setRaw("2025.06.15");                                      // ends this month
    jv(4).JVkezd.setRaw("2025.07.01");                                      // starts next month
    ui->expectMessage("Súlyos hiba! Nem találom a dolgozó alap adatait!");  // relationship 9
    const std::vector<std::string> s = lista(6);
    EXPECT_TRUE(ui->done()) << ui->report();
    ASSERT_EQ(s.size(), 4u);
    // The name with its blanks takes 26 columns and the job title 30, so the dates line up.
    EXPECT_EQ(s[0], "   1 Kiss Anna" + std::string(17, ' ') + "2024.01.01 " + URES_DATUM +
                        " Könyvelő" + std::string(22, ' ') + " [0]");
    EXPECT_FALSE(van(s, "Nagy Béla"));
    EXPECT_TRUE(van(s, "Tóth Csaba"));
    EXPECT_FALSE(van(s, "Szabó Dóra"));
    EXPECT_EQ(s[3].substr(0, 5), "   0 ");  // no employee: the line stays, its fields empty
    // The bracketed number does not follow the filtered list: the fourth line carries 5, because
    // relationships dropped by the filter keep their numbers.
    EXPECT_NE(s[3].find("[5]"), std::string::npos);
}

TEST_F(JelenletiIvTeszt, PostalCodeIsAPrefix) {
    // Gives relationship 9 its employee, so no error message has to be scripted here.
    ev.dolgozok.push_back(nevesDolgozo(9, "Új", "Ida"));
    ev.munkaadatok[0].mhirsz.set("1052");
    // "2010" contains "10" but does not begin with it, which separates a prefix match from a
    // search anywhere in the code.
    ev.munkaadatok[1].mhirsz.set("2010");
    const std::vector<std::string> s = lista(6, "10");
    EXPECT_TRUE(van(s, "Kiss Anna"));
    EXPECT_FALSE(van(s, "Nagy Béla"));
    EXPECT_FALSE(van(s, "Tóth Csaba"));  // 1111
}

TEST_F(JelenletiIvTeszt, OptionsFollowEachClickAndAShortFileChecksOnlyTheFirst) {
    // Nothing has been stored yet, and the option reads as off.
    EXPECT_FALSE(jelenleti::AlairasNyomtBetoltes().CBalairas);
    jelenleti::AlairasNyomtTarolas({true, false, true});
    // One byte for each option, in the order of the fields. The length is given because a C string
    // would end at the zero byte.
    EXPECT_EQ(readFile(jelenleti::opcioFajl()), std::string("\x01\x00\x01", 3));
    jelenleti::AlairasNyomtTarolas({false, true, false});
    EXPECT_EQ(readFile(jelenleti::opcioFajl()), std::string("\x00\x01\x00", 3));
    const jelenleti::JelenletiOpciok o = jelenleti::AlairasNyomtBetoltes();
    EXPECT_TRUE(!o.CBalairas && o.CBnapOssz && !o.CBnapNev);
    // A value other than 0 or 1 still counts as checked, and options beyond the end of the file
    // are off.
    writeFile(jelenleti::opcioFajl(), std::string("\x07", 1));
    const jelenleti::JelenletiOpciok r = jelenleti::AlairasNyomtBetoltes();
    EXPECT_TRUE(r.CBalairas && !r.CBnapOssz && !r.CBnapNev);
}

TEST_F(JelenletiIvTeszt, FebruaryWithoutOptionsEndsAfterTheBottomBorder) {
    ui->expectMessage("Súlyos hiba!");
    const std::string s = nyomtat(2);
    EXPECT_TRUE(goldenEgyezik(s, "jelenleti_februar.txt"));
    const std::vector<std::string> l = sorai(s);
    const std::string cim =
        "    Foglalkoztató neve: Minta Kft. - egy nagyon hosszú cég Adószám : "
        "12345678-2-41";
    EXPECT_EQ(l[4], cim);
    EXPECT_EQ(l[8].size(), 101u);
    EXPECT_EQ(l[8].substr(0, 9), "    \x1e\x1b\x1b\x1b\x19");
    EXPECT_EQ(l[8].back(), '\x16');
    // Row i starts at line 11 + 3 (i - 1); the right-hand day follows the
    // left half's 56 characters.
    auto jobbNap = [&](int i) { return l[11 + 3 * (i - 1)].substr(56, 4); };
    // The right-hand day is the row number plus 16, so row 12 shows 28. The expected text is split
    // in two because "\x0128" would be read as one long hexadecimal escape.
    EXPECT_EQ(jobbNap(12),
              "\x01"
              "28\x02");
    // These rows would be days 29 to 32, so February leaves them blank but still prints them.
    for (int i = 13; i <= 16; ++i) EXPECT_EQ(jobbNap(i).substr(0, 3), "  \x14") << i;
    EXPECT_EQ(l.back(), "\x07\x0c");
    EXPECT_EQ(l[l.size() - 2].substr(0, 5), "    \x17");  // the bottom border before it
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(JelenletiIvTeszt, JulyWithBothOptionsHasTheSummaryAndTheSignature) {
    ui->expectMessage("Súlyos hiba!");
    const std::string s = nyomtat(7, {true, true, false});
    EXPECT_TRUE(goldenEgyezik(s, "jelenleti_julius.txt"));
    const std::vector<std::string> l = sorai(s);
    // Row 15, which holds day 31.
    EXPECT_EQ(l[11 + 3 * 14].substr(56, 4),
              "\x01"
              "31\x02");
    // The signature is the last line before the closing control characters, and the summary starts
    // twelve lines above it.
    EXPECT_EQ(l[l.size() - 2], std::string(80, ' ') + "Vezető aláírása");
    EXPECT_EQ(l[l.size() - 14].rfind("     Ledolgozott munkanapok száma:", 0), 0u);
}

TEST_F(JelenletiIvTeszt, MonthZeroIsRefusedAndNothingPrinted) {
    iras();
    // Old content in the print file shows that a refused month leaves the file untouched instead
    // of emptying it.
    writeFile(NyomtatFile.path(), "régi");
    ui->expectMessage("Válasszon hónapot!");
    jelenleti::JelenletiIvNyomtatas(0, {"   1 Kiss Anna [0]"}, {});
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(elonezetek(), 0);
    EXPECT_EQ(readFile(NyomtatFile.path()), "régi");
}

}  // namespace
}  // namespace lbx::test
