#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/print/FilebaNyomtatas.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatElemzes.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/Nyomtato.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;
using lbx::test::readFile;
using lbx::test::writeFile;

namespace {

class NyomtatFajlTeszt : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        NyomtElforgatas = false;
        setFejlecCegForras({});
    }
    void TearDown() override {
        setFejlecCegForras({});
        NyomtElforgatas = false;
        AdatTeszt::TearDown();
    }
    std::string nyomtat() { return readFile(pathJoin({ProgramKonyvtar, "nyomtat.txt"})); }
    // The print file as UTF-8 lines (split at CR LF).
    std::vector<std::string> sorok() {
        std::string s = toUtf8(nyomtat());
        std::vector<std::string> out;
        std::size_t a = 0, b;
        while ((b = s.find("\r\n", a)) != std::string::npos) {
            out.push_back(s.substr(a, b - a));
            a = b + 2;
        }
        out.push_back(s.substr(a));
        return out;
    }
    void nyconf(Integer maxsor) {
        NYCONFnullazas();
        NYCONFrek.maxsor = maxsor;
        writeFile(szintUtvonal(Szint::C, "NYCONF.DTA"),
                  std::string(reinterpret_cast<const char*>(&NYCONFrek), sizeof NYCONFrek));
        NYCONFrek.maxsor = 0;
    }
};

std::string sp(int n) { return std::string(n, ' '); }

const FejlecCegadat kMinta{"Minta Kft.", "1111", "Budapest", "Fő utca 1.", "12345678-2-41"};
const std::string kKonyveloNev = "Bérszámfejtő Iroda Bt.  ";
const std::string kKonyveloCim = "6720 Szeged, Tisza L. krt. 1.";
const std::string kCim = "Bérszámfejtő Iroda Bt., 6720 Szeged, Tisza L. krt. 1.";  // 53 characters

// A report following the convention: header and title per page, an elite
// body counted against maxsor * pica / elite, each page closed by NyPica and
// NyLapdobas.
void probaJelentes(int tetelek) {
    NyomtatasKezdes();
    const double kapacitas = NYCONFrek.maxsor * double(NYCONFrek.pica) / NYCONFrek.elite;
    int oldal = 1, sor = 0;
    auto fej = [&] {
        NyomtFejlec();
        NyomtatFile.writeln("  Próba lista Oldal: " + std::to_string(oldal) +
                            " Dátum: " + MaiDatum);
        NyomtatFile.writeln(NyElite);
    };
    fej();
    for (int i = 1; i <= tetelek; ++i) {
        if (sor >= kapacitas) {
            NyomtatFile.write(NyPica + NyLapdobas);
            ++oldal;
            sor = 0;
            fej();
        }
        NyomtatFile.writeln("Tétel " + std::to_string(i));
        ++sor;
    }
    NyomtatFile.write(NyPica + NyLapdobas);
    NyomtatasVege();
}

}  // namespace

TEST_F(NyomtatFajlTeszt, MissingPrintSettingsAreCreatedWithTheDefaultRecord) {
    NyomtatasKezdes();
    NyomtatasVege();
    std::string b = readFile(szintUtvonal(Szint::C, "NYCONF.DTA"));
    const std::string vart(
        "\0\0\0\0"
        "\0\0\0\0"
        "\x82\0\0\0"
        "\x0b\x09\x07\x16"
        "\0\0\0\0"
        "\x38\0\0\0"
        "\0\0\0\0",
        28);
    EXPECT_EQ(b, vart);
    EXPECT_EQ(nyomtat(), "");  // nothing written: an empty print file
}

TEST_F(NyomtatFajlTeszt, ThreePageReportHasItsPageBreaksAndHeaders) {
    installSettings().set(setting::KonyveloCegNev, kKonyveloNev);
    installSettings().set(setting::KonyveloCegCim, kKonyveloCim);
    setFejlecCegForras([] { return kMinta; });
    nyconf(5);  // 5 * 11 / 9 = 6.11 lines: 7 items a page, not 6
    probaJelentes(15);
    EXPECT_EQ(NYCONFrek.maxsor, 5);  // read from the file

    const std::string fej1 = NyPica + " " + NySuritBe + sp(40) + kCim + NySuritKi;
    const std::string fej2 = sp(9) + NyKiemelBe + NySuritBe + "Minta Kft." + sp(26) + " " +
                             "1111 Budapest Fő utca 1." + sp(12) +
                             "            Adószám: 12345678-2-41" + NySuritKi + NyKiemelKi;
    std::vector<std::string> vart;
    for (int oldal = 1; oldal <= 3; ++oldal) {
        vart.push_back((oldal > 1 ? NyPica + NyLapdobas : "") + fej1);
        vart.push_back(fej2);
        vart.push_back("");
        vart.push_back("  Próba lista Oldal: " + std::to_string(oldal) + " Dátum: 2025.03.14");
        vart.push_back(NyElite);
        for (int i = (oldal - 1) * 7 + 1; i <= std::min(15, oldal * 7); ++i)
            vart.push_back("Tétel " + std::to_string(i));
    }
    vart.push_back(NyPica + NyLapdobas);
    EXPECT_EQ(sorok(), vart);
    EXPECT_EQ(LapdobasokSzama(nyomtat()), 3);
    EXPECT_EQ(nyomtat().back(), '\x0c');
}

TEST_F(NyomtatFajlTeszt, HeaderOfCompanyWithoutDataAndWithLongTexts) {
    // no company data, no registered user: still three lines
    NyomtatasKezdes();
    NyomtFejlec();
    NyomtatasVege();
    EXPECT_EQ(sorok(),
              (std::vector<std::string>{NyPica + " " + NySuritBe + NySuritKi,
                                        sp(9) + NyKiemelBe + NySuritBe + sp(36) + " " + sp(36) +
                                            "            Adószám: " + NySuritKi + NyKiemelKi,
                                        "", ""}));

    FejlecCegadat hosszu{"Nagyon Hosszú Nevű Kereskedelmi és Szolgáltató Kft.", "  9999 ",
                         "Hódmezővásárhely", "Andrássy út 123. III. emelet 12.", "87654321-1-06"};
    EXPECT_EQ(FejlecCegsor(hosszu, false),
              sp(9) + NyKiemelBe + NySuritBe + "Nagyon Hosszú Nevű Kereskedelmi és S" + " " +
                  "9999 Hódmezővásárhely Andrássy út 12" + "            Adószám: 87654321-1-06" +
                  NySuritKi + NyKiemelKi);
    const std::string cim132(140, 'x');
    EXPECT_EQ(FejlecCimsor(cim132 + "   ", "", false),
              NyPica + " " + NySuritBe + cim132 + NySuritKi);
}

TEST_F(NyomtatFajlTeszt, LandscapeHeaderIsCentredIn180Columns) {
    const std::string szoveg = "Minta Kft." + sp(26) + " " + "1111 Budapest Fő utca 1." + sp(12) +
                               "            Adószám: 12345678-2-41";  // 107 characters
    EXPECT_EQ(FejlecCegsor(kMinta, true),
              NyKiemelBe + NySuritBe + sp(37) + szoveg + sp(37) + NySuritKi + NyKiemelKi);
    EXPECT_EQ(FejlecCimsor(kKonyveloNev, kKonyveloCim, true),
              NyPica + " " + NySuritBe + sp(64) + kCim + NySuritKi);
    EXPECT_EQ(FejlecCimsor("Iroda", "", true),
              NyPica + " " + NySuritBe + sp(88) + "Iroda" + NySuritKi);
}

TEST_F(NyomtatFajlTeszt, PrintFileThatCannotBeWrittenRaisesTheIOError) {
    ProgramKonyvtar = pathJoin({ProgramKonyvtar, "nincs-ilyen"});
    EXPECT_THROW(NyomtatasKezdes(), IOError);
}

// A report shorter than the one before it leaves only its own bytes, also
// when it ends without its close.
TEST_F(NyomtatFajlTeszt, AShorterReportLeavesOnlyItsOwnBytes) {
    NyomtatasKezdes();
    NyomtatFile.writeln(std::string(5000, 'x'));
    NyomtatasVege();
    NyomtatasKezdes();
    NyomtatFile.writeln("Rövid");
    NyomtatasVege();
    EXPECT_EQ(readFile(NyomtatFile.path()), fromUtf8("Rövid") + "\r\n");
    {
        NyomtatoFajl f;
        f.assign(NyomtatFile.path());
        f.rewrite();
        f.write("ab");
    }
    EXPECT_EQ(readFile(NyomtatFile.path()), "ab");
}

TEST(NyomtatElemzes, EscapesMarkersAndIgnoredBytes) {
    using T = NyomtatElem::Tipus;
    struct Eset {
        std::string be;
        std::vector<std::pair<T, std::string>> ki;  // type and text / size
    };
    const std::vector<Eset> esetek = {
        {"\\\\FONTSIZE=08\\abc", {{T::Betumeret, "8"}, {T::Szoveg, "abc"}}},
        {"\\\\FONTSIZE=09", {{T::Betumeret, "9"}}},
        {"a\\\\xyz\\b", {{T::Szoveg, "a"}, {T::Szoveg, "\\xyz\\b"}}},  // first backslash dropped
        {"C:\\dir", {{T::Szoveg, "C:\\dir"}}},
        {std::string("\x01"
                     "A\x02\x03\x04\x06\x07\x08\x09",
                     10),
         {{T::KiemelBe, ""},
          {T::Szoveg, "A"},
          {T::KiemelKi, ""},
          {T::SuritBe, ""},
          {T::SuritKi, ""},
          {T::Elite, ""},
          {T::Pica, ""},
          {T::SzelesBe, ""},
          {T::SzelesKi, ""}}},
        {std::string("x\0\x05\x0b\x0e\x13\x1f y\r\n\x0c", 12),
         {{T::Szoveg, "x"},
          {T::Szoveg, " y"},
          {T::KocsiVissza, ""},
          {T::Soremeles, ""},
          {T::Lapdobas, ""}}},
        {"\x14\x1b\x1e", {{T::Keret, "20"}, {T::Keret, "27"}, {T::Keret, "30"}}},
    };
    for (const Eset& e : esetek) {
        std::vector<std::pair<T, std::string>> ki;
        for (const NyomtatElem& el : NyomtatElemzes(e.be)) {
            std::string ertek(el.szoveg);
            if (el.tipus == T::Betumeret) ertek = std::to_string(int(el.meret));
            if (el.tipus == T::Keret) ertek = std::to_string(el.kod);
            ki.emplace_back(el.tipus, ertek);
        }
        EXPECT_EQ(ki, e.ki) << e.be;
    }
}

TEST(NyomtatElemzes, PagesStartAfterTheirPageBreaks) {
    const std::string f =
        "egy\x07\x0c"
        "ketto\x07\x0c"
        "harom\x07\x0c";
    EXPECT_EQ(LapdobasokSzama(f), 3);
    EXPECT_EQ(OldalKezdete(f, 0), 0u);
    EXPECT_EQ(OldalKezdete(f, 1), 0u);
    EXPECT_EQ(f.substr(OldalKezdete(f, 2), 5), "ketto");
    EXPECT_EQ(OldalKezdete(f, 4), f.size());
    EXPECT_EQ(OldalKezdete(f, 9), f.size());
    EXPECT_EQ(LapdobasokSzama("nincs lapdobás"), 0);
}

namespace {
// Two pages: Hungarian letters, markers, box-drawing bytes, a font-size
// escape, a letter outside the kept set (ä) and a page break.
const std::string kKetOldal = fromUtf8(
    "\x07 \x03"
    "Árvíztűrő tükörfúrógép ŐÚŰ\x04\r\n"
    "\\\\FONTSIZE=08\\\x14"
    "ä\x1b\x1b"
    "Összesen\r\n"
    "\x07\x0c"
    "\x01Második oldal\x02\r\n"
    "\x07\x0c");
}  // namespace

TEST(FilebaSzoveg, KeepsLettersDropsMarkersAndKeepsPageBreaks) {
    EXPECT_EQ(toUtf8(FilebaSzoveg(kKetOldal, false, 1)),
              " Árvíztűrő tükörfúrógép ŐÚŰ\r\n"
              "Összesen\r\n"
              "\x0cMásodik oldal\r\n");
    EXPECT_EQ(toUtf8(FilebaSzoveg(kKetOldal, true, 2)), "Második oldal\r\n");
    EXPECT_EQ(toUtf8(FilebaSzoveg(kKetOldal, true, 1)),
              " Árvíztűrő tükörfúrógép ŐÚŰ\r\nÖsszesen\r\n");
}

TEST_F(NyomtatFajlTeszt, SavingAsksForTheTargetAndBeforeOverwriting) {
    writeFile(NyomtatFile.path(), kKetOldal);
    const std::string alap = pathJoin({MunkaKonyvtar, CegKonyvtar, "eredmeny.txt"});
    const std::string cel = *dir / "ki.txt";

    ui->expectInput("Hova:", std::nullopt);  // cancel: nothing written, nothing said
    FilebaNyomtatas(false, 1);
    EXPECT_FALSE(fileExists(alap));

    ui->expectInput("Hova:", cel).expectMessage("A mentés megtörtént.");
    FilebaNyomtatas(false, 1);
    EXPECT_EQ(readFile(cel), FilebaSzoveg(kKetOldal, false, 1));

    writeFile(cel, "adat");
    ui->expectInput("Hova:", cel).expectAsk("már létezik", false);
    FilebaNyomtatas(false, 1);
    EXPECT_EQ(readFile(cel), "adat");

    ui->expectInput("Hova:", cel)
        .expectAsk("már létezik", true)
        .expectMessage("A mentés megtörtént.");
    FilebaNyomtatas(true, 2);
    EXPECT_EQ(toUtf8(readFile(cel)), "Második oldal\r\n");

    ui->expectInput("Hova:", *dir / "nincs/ki.txt");  // cannot be created: no success message
    EXPECT_THROW(FilebaNyomtatas(false, 1), IOError);
}

TEST_F(NyomtatFajlTeszt, PdfCallersRetryABoundedNumberOfTimesThenReport) {
    int hivasok = 0;
    setPdfKeszito([&](const std::string&) { return ++hivasok == 2; });
    EXPECT_TRUE(PdfKeszitesJelentve("/tmp", "a.pdf"));
    EXPECT_EQ(hivasok, 2);
    hivasok = 10;
    ui->expectMessage("A PDF fájl nem készült el: /tmp/b.pdf");
    EXPECT_FALSE(PdfKeszitesJelentve("/tmp", "b.pdf", 3));
    EXPECT_EQ(hivasok, 13);
    setPdfKeszito({});
    EXPECT_FALSE(KikuldesPDFbe("/tmp", "c.pdf"));
}

TEST_F(NyomtatFajlTeszt, PrinterOfAPrintout) {
    const std::vector<std::string> ketto = {"Iroda", "Raktár"};
    struct Eset {
        std::string program, alap;
        std::vector<std::string> nyomtatok;
        std::string vart;
        bool uzenet;
    } esetek[] = {
        {"Raktár", "Iroda", ketto, "Raktár", false},
        {"", "Raktár", ketto, "Raktár", false},  // none chosen: the system default
        {"", "", ketto, "Iroda", false},         // default unknown: the first one
        {"Régi", "Raktár", ketto, "Raktár", true},
        {"Régi", "", ketto, "Iroda", true},
        {"Raktár", "", {}, "", false},  // no printer at all
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.program + "/" + e.alap);
        setProgramNyomtato(e.program);
        if (e.uzenet) ui->expectMessage("nem érhető el: " + e.program);
        EXPECT_EQ(nyomtatoKivalasztas(e.nyomtatok, e.alap), e.vart);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
    setProgramNyomtato("");
}
