// The printed M30 certificate: the two pages of a wage earner against a
// golden file, the opening-data line, the name with a title, the signature
// date, the page ends and the run over two lines of one employee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "returns/m30/M30Nyomtatas.h"
#include "tests/returns/M30Ev.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// The tests count this byte sequence to count pages, so the pitch code has to stay ahead of the
// page break.
const std::string OLDALVEG = NyPica + NyLapdobas;

// Tests fill ev, the list and v first and call futtatas() last, because that one call runs
// adatok() and the print together and hands back the whole text.
class M30NyomtatasTeszt : public M30Teszt {
  protected:
    void SetUp() override {
        M30Teszt::SetUp();
        v.nyomtatvany = "25M30 (nyomtatás)";
    }
    // The result is UTF-8, so it compares directly with the literals here; the golden check turns
    // it back with fromUtf8.
    std::string futtatas() {
        adatok();
        M30nyomt(v);
        return toUtf8(nyomtatas());
    }
    // Cuts at each CRLF and keeps empty lines. "a\r\nb" gives "a" and "b"; a text that ends in
    // CRLF gives one more, empty, item, and an empty text gives a single empty item. Without a
    // further CRLF the rest becomes the last item, and p = v + 2 then passes the size and ends the
    // loop.
    static std::vector<std::string> sorok(const std::string& s) {
        std::vector<std::string> ki;
        for (std::size_t p = 0; p <= s.size();) {
            std::size_t v = s.find("\r\n", p);
            if (v == std::string::npos) v = s.size();
            ki.push_back(s.substr(p, v - p));
            p = v + 2;
        }
        return ki;
    }
};

TEST_F(M30NyomtatasTeszt, AWageEarnersTwoPages) {
    for (int ho = 1; ho <= 2; ++ho) {
        // Both months carry the same wage, so the yearly figure is 2 x 400000, printed as 800'000.
        BJtype& b = ev.eredmeny(ho, 1, 400000);
        b.szjam = 60000;
        b.TBalapUj = 400000;
        b.TBjarUj = 74000;
        b.eredeti_adoalap = 400000;
        ev.sor(ho, 1, "1101", 400000).SZJAalp = 100;
    }
    lista(1, 1);
    const std::string p = futtatas();
    EXPECT_TRUE(goldenEgyezik(fromUtf8(p), "M30_ber.txt"));
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_EQ(v.Lista1.back(), "25M30 nyomtatás elkészült: Kiss Anna");
    EXPECT_EQ(v.szamlalo, 1);
    EXPECT_FALSE(v.JVlista[0].kijelolt);
    const std::vector<std::string> s = sorok(p);
    EXPECT_EQ(s[16], "  \x14 által 2025. évre közölt (Adatlap 2025.) adatokat is:    NEM" +
                         std::string(40, ' ') + "\x14");
    EXPECT_NE(p.find("\x14  1. \x14 A munkaviszonyból"), std::string::npos);
    // Rows 1 and 22 show the wage; the rows between them stay blank.
    const std::string ketUres = "\x14" + std::string(11, ' ') + "\x14" + std::string(11, ' ');
    // Only the blank before the line end tells row 1 from row 22, so the two patterns must keep
    // that difference.
    EXPECT_EQ(elofordulas(p, ketUres + "\x14   800'000 \x14 \r\n"), 1u);  // row 1
    EXPECT_EQ(elofordulas(p, ketUres + "\x14   800'000 \x14\r\n"), 1u);   // row 22
    EXPECT_EQ(elofordulas(p, "\x14   800'000 \x14"), 3u);                 // and row 286 on page 2
    EXPECT_NE(p.find("Budapest 2025. év január hó 31. nap       P.H."), std::string::npos);
    // Each page ends with the pitch and the page break, with no line end.
    EXPECT_EQ(p.size() - p.rfind(OLDALVEG), OLDALVEG.size());
    EXPECT_EQ(elofordulas(p, OLDALVEG), 2u);
    EXPECT_EQ(elofordulas(p, OLDALVEG + "\r\n"), 0u);
}

TEST_F(M30NyomtatasTeszt, OpeningDataAndATitleShowOnThePersonalData) {
    nyito(1, "1", {0, 0, 0, 1000});
    ev.dolgozok[0].titulus1.set("dr.");
    lista(1, 0);
    const std::vector<std::string> s = sorok(futtatas());
    // IGEN has one letter more than NEM and one blank less before it, so the closing bar keeps its
    // column.
    EXPECT_NE(s[16].find("adatokat is:   IGEN" + std::string(40, ' ') + "\x14"), std::string::npos);
    EXPECT_NE(
        s[9].find(" A magánszem.családi neve : dr. Kiss" + std::string(24, ' ') + " utóneve: Anna"),
        std::string::npos);
}

// The line of employee 2, passed with false, stands between the two of employee 1 and adds no
// page: 2 lines x 2 pages = 4. The counter and the status line go by employee, so both stay at
// one.
TEST_F(M30NyomtatasTeszt, TwoLinesOfOneEmployeeGiveFourPagesAndOneStatusLine) {
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 0, "2025.01.01"));
    lista(1, 1);
    lista(2, 1, false);
    lista(1, 2);
    v.EKelt = "2025.03.05";
    const std::string p = futtatas();
    EXPECT_EQ(elofordulas(p, OLDALVEG), 4u);
    EXPECT_EQ(elofordulas(p, "2025. év március hó 05. nap"), 2u);
    EXPECT_EQ(v.szamlalo, 1);
    EXPECT_EQ(v.Lista1, (std::vector<std::string>{"ÁNYK konfiguráció beolvasása",
                                                  "25M30 nyomtatás elkészült: Kiss Anna"}));
}

TEST_F(M30NyomtatasTeszt, TheCostlessItemMessageOfThePrint) {
    ev.sor(2, 3, "1254", 1000).ktsgtip = 4;
    // The message has to be announced before the run that raises it. It does not stop the print:
    // the preview still opens once.
    ui->expectMessage(
        "1254 jogcím, költség átalány (10% ktsg hányad van kiválasztva, de nem volt % megadva. "
        "ELLENŐRIZZE!) hibát találtam a részletezőkben.");
    futtatas();
    EXPECT_EQ(elonezetek(), 1);
}

}  // namespace
}  // namespace lbx::test
