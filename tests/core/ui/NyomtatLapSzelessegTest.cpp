// Every golden print file of the project, found by itself under the tests'
// expected/ folders: the walk reads no font-size escape as text (one opened
// with a lone backslash is drawn as letters and keeps the size), and every
// line, laid out by the print-file walk at the default print sizes, fits the
// width of its page (90 letters of the normal size, 128.7 on a landscape
// page: the preview's page, an A4 sheet), landscape where the report prints
// landscape; and every word of every line is drawn whole within the height
// of a page of its PDF (a line that would pass the bottom goes on to the
// next page), none clipped or lost.
//
// A print file is told by its content: apart from the line ends it holds only
// the bytes of the print format below 32 (the markers 1-9, the page break 12
// and the box-drawing codes 20-30) and at least one marker or page break (a
// TAB, byte 9, alone is an export's field separator; a bank file ends in byte
// 26). So the import files, bank files, work files and records, the
// workbooks' text dumps and the TAB exports are left out without a list. The
// orientation is read from the page header, which lays the company line out
// in 180 columns on a landscape page; a landscape print whose golden file
// holds no such header is named below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/print/Nyconf.h"
#include "core/print/NyomtatElemzes.h"
#include "core/print/NyomtatFajl.h"
#include "core/ui/NyomtatRajzolo.h"
#include "platform/Codepage.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

namespace fs = std::filesystem;

// Golden files of landscape prints that carry no landscape page header,
// with the print they come from.
const std::map<std::string, const char*> FEKVO_FEJLEC_NELKUL = {
    {"certificates/expected/ekho_2pld.txt",
     "the EKHO certificate: the termination papers print it in a landscape run of its own; its "
     "test writes the document alone"},
};

// Lines that are too wide as their report's own rules lay them out (the
// golden file and its lines, with the reason); they are reported, not mended.
struct SzelesSorok {
    std::set<int> sorok;
    const char* ok;
};
const std::map<std::string, SzelesSorok> SZELES_SOROK = {
    {"payroll/expected/heti_eloleg_elszamolo.txt",
     {{34},
      "the weekly advance settlement: the rule between the two copies is 95 line characters at "
      "the normal size, the page holds 90"}},
    {"maintenance/expected/hibaell_sorok.txt",
     {{7},
      "the error check list: an allowance-row finding is 4 + 30 + 1 + 30 + 1 characters, a "
      "four-digit code and 42 more, 112 at elite, where the page holds 110 (90 x 11 / 9)"}},
};

// A golden file kept as UTF-8 text (a byte above 127 and valid UTF-8
// throughout) is the print file decoded: its bytes are taken back to
// code page 1250.
bool utf8Szoveg(const std::string& b) {
    bool tobbBajtos = false;
    for (std::size_t i = 0; i < b.size();) {
        const unsigned char u = static_cast<unsigned char>(b[i]);
        const int n = u < 0x80         ? 1
                      : (u >> 5) == 6  ? 2
                      : (u >> 4) == 14 ? 3
                      : (u >> 3) == 30 ? 4
                                       : 0;
        if (n == 0 || i + n > b.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(b[i + k]) >> 6) != 2) return false;
        tobbBajtos = tobbBajtos || n > 1;
        i += n;
    }
    return tobbBajtos;
}

bool nyomtatasiFajl(const std::string& b) {
    bool jelolo = false;
    for (char c : b) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 32 || u == 10 || u == 13) continue;
        if (u == 0 || u == 5 || u == 11 || (u > 13 && u < 20) || u > 30) return false;
        if (u <= 8 || u == 12) jelolo = true;
    }
    return jelolo;
}

// The page header's company line of a landscape page: it begins with the
// bold and condensed markers (a portrait one after nine blanks).
bool fekvoFejlec(const std::string& b) {
    const std::string cimsor = NyPica + " " + NySuritBe;
    for (std::size_t p = b.find(cimsor); p != std::string::npos; p = b.find(cimsor, p + 1)) {
        const std::size_t kov = b.find('\n', p);
        if (kov != std::string::npos && b.compare(kov + 1, 2, NyKiemelBe + NySuritBe) == 0)
            return true;
    }
    return false;
}

// Where the walk reads "\FONTSIZE" as text: inside a text run, whether a
// lone backslash opens it or the closing backslash of the escape before took
// the first of its two (byte positions in the file).
std::vector<std::size_t> szovegkentBetumeret(const std::string& b) {
    std::vector<std::size_t> v;
    NyomtatOlvaso olvaso(b);
    NyomtatElem e;
    while (olvaso.kovetkezo(e)) {
        if (e.tipus != NyomtatElem::Szoveg) continue;
        for (std::size_t p = e.szoveg.find("\\FONTSIZE"); p != std::string_view::npos;
             p = e.szoveg.find("\\FONTSIZE", p + 1))
            v.push_back(static_cast<std::size_t>(e.szoveg.data() - b.data()) + p);
    }
    return v;
}

std::string sorSzovege(const std::string& b, int sor) {
    std::size_t p = 0;
    for (int i = 1; i < sor && p != std::string::npos; ++i) {
        p = b.find('\n', p);
        if (p != std::string::npos) ++p;
    }
    if (p == std::string::npos) return {};
    std::string s = b.substr(p, b.find('\n', p) - p);
    std::string latszo;
    for (char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        latszo += u >= 32 ? std::string(1, c) : u >= 20 && u <= 30 ? std::string("-") : "";
    }
    return toUtf8(latszo);
}

// The words of the print file as its lines hold them: the characters of its
// text runs between blanks, box cells, carriage returns and line and page
// ends (markers and escapes take no room), each with its line (1 = first).
struct FajlSzo {
    std::string szoveg;
    int sor = 0;
};
std::vector<FajlSzo> fajlSzavai(const std::string& b) {
    std::vector<FajlSzo> v;
    std::string szo;
    int sor = 1;
    auto vege = [&] {
        if (!szo.empty()) v.push_back({szo, sor});
        szo.clear();
    };
    NyomtatOlvaso olvaso(b);
    NyomtatElem e;
    while (olvaso.kovetkezo(e)) {
        switch (e.tipus) {
            case NyomtatElem::Szoveg:
                for (char c : e.szoveg) {
                    if (c == ' ')
                        vege();
                    else
                        szo += c;
                }
                break;
            case NyomtatElem::Soremeles:
                vege();
                ++sor;
                break;
            case NyomtatElem::Keret:
            case NyomtatElem::KocsiVissza:
            case NyomtatElem::Lapdobas:
                vege();
                break;
            default:
                break;
        }
    }
    vege();
    return v;
}

// The words of the file that its PDF does not draw whole on a page, and the
// words it draws that the file does not hold, named with their lines.
std::string rajzolatlanSzavak(const std::string& nev, const std::string& b, bool fekvo,
                              int* oldalak = nullptr) {
    std::multimap<std::string, int> vart;
    for (const FajlSzo& sz : fajlSzavai(b)) vart.emplace(sz.szoveg, sz.sor);
    std::vector<std::string> levagott, idegen;
    int utolso = 0;
    for (const PdfSzo& sz : PdfSzavai(b, Betumeretek{}, fekvo)) {
        utolso = std::max(utolso, sz.oldal);
        auto it = vart.find(sz.szoveg);
        if (it == vart.end()) {
            idegen.push_back(toUtf8(sz.szoveg) + " (page " + std::to_string(sz.oldal) + ")");
            continue;
        }
        if (!sz.lapon)
            levagott.push_back(toUtf8(sz.szoveg) + " (line " + std::to_string(it->second) +
                               ", page " + std::to_string(sz.oldal) + ")");
        vart.erase(it);
    }
    if (oldalak) *oldalak = utolso;
    std::map<int, std::string> hianyzo;  // by line
    for (const auto& [szo, sor] : vart) hianyzo[sor] += " " + toUtf8(szo);
    std::string h;
    auto lista = [&](const char* mi, const std::vector<std::string>& v) {
        if (v.empty()) return;
        h += nev + ": " + std::to_string(v.size()) + " " + mi + ":";
        for (std::size_t i = 0; i < v.size() && i < 5; ++i) h += " " + v[i];
        h += "\n";
    };
    lista("words clipped at the bottom of a page", levagott);
    lista("words drawn that the file does not hold", idegen);
    if (!hianyzo.empty()) {
        h += nev + ": " + std::to_string(vart.size()) + " words not drawn, on " +
             std::to_string(hianyzo.size()) + " lines, first line " +
             std::to_string(hianyzo.begin()->first) + ":" + hianyzo.begin()->second + "\n";
    }
    return h;
}

struct Golden {
    std::string nev;  // relative to tests/
    std::string tartalom;
};

std::vector<Golden> goldenNyomtatasok() {
    const fs::path gyoker = fs::path(LBX_TEST_DATA) / "..";
    std::vector<Golden> v;
    for (const auto& e : fs::recursive_directory_iterator(gyoker)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), gyoker).generic_string();
        if (rel.find("/expected/") == std::string::npos) continue;
        std::string b = readFile(e.path().string());
        if (utf8Szoveg(b)) b = fromUtf8(b);
        if (nyomtatasiFajl(b)) v.push_back({rel, std::move(b)});
    }
    std::sort(v.begin(), v.end(), [](const Golden& a, const Golden& b) { return a.nev < b.nev; });
    return v;
}

TEST(NyomtatLapSzelesseg, EveryGoldenPrintFitsItsPage) {
    NYCONFnullazas();
    const std::vector<Golden> mind = goldenNyomtatasok();
    // the walk found the folders' print files and left the others out
    std::set<std::string> nevek;
    for (const Golden& g : mind) nevek.insert(g.nev);
    for (const char* n : {"reports/expected/berjegyzek_marcius.txt",
                          "certificates/expected/efo_kifizetesi_jegyzek.txt",
                          "reports/expected/rogzitett_majus.txt"})
        EXPECT_TRUE(nevek.count(n)) << n;
    for (const char* n :
         {"returns/expected/I2508M0001.IMP", "transfers/expected/bank_havi_giro.txt",
          "transfers/expected/utalas_lista_excelexp.txt", "exchange/expected/aesj_tabla.txt",
          "reports/expected/tfmunka_aprilis.txt", "reports/expected/szjakedvmunka.dta"})
        EXPECT_FALSE(nevek.count(n)) << n;
    for (const auto& [n, ok] : FEKVO_FEJLEC_NELKUL) EXPECT_TRUE(nevek.count(n)) << n;
    for (const auto& [n, k] : SZELES_SOROK) EXPECT_TRUE(nevek.count(n)) << n;

    std::string hibak;
    for (const Golden& g : mind) {
        for (std::size_t p : szovegkentBetumeret(g.tartalom))
            hibak += g.nev + ": \"\\FONTSIZE\" is read as text at byte " + std::to_string(p) + "\n";
        const bool fekvo = fekvoFejlec(g.tartalom) || FEKVO_FEJLEC_NELKUL.count(g.nev);
        hibak += rajzolatlanSzavak(g.nev, g.tartalom, fekvo);
        std::vector<LaponKivuliSor> kivul;
        std::set<int> kivetelek;
        if (auto it = SZELES_SOROK.find(g.nev); it != SZELES_SOROK.end())
            kivetelek = it->second.sorok;
        for (const LaponKivuliSor& s : LaponKivuliSorok(g.tartalom, Betumeretek{}, fekvo))
            if (!kivetelek.erase(s.sor)) kivul.push_back(s);
        for (int s : kivetelek)
            hibak += g.nev + ": line " + std::to_string(s) + " fits now; take it off the list\n";
        if (kivul.empty()) continue;
        // the lines as ranges, and the widest one
        std::string sorok;
        const LaponKivuliSor* legszelesebb = &kivul[0];
        for (std::size_t i = 0; i < kivul.size(); ++i) {
            if (kivul[i].mm > legszelesebb->mm) legszelesebb = &kivul[i];
            if (i > 0 && kivul[i].sor == kivul[i - 1].sor + 1 &&
                (i + 1 == kivul.size() || kivul[i + 1].sor != kivul[i].sor + 1)) {
                sorok += "-" + std::to_string(kivul[i].sor);
            } else if (i == 0 || kivul[i].sor != kivul[i - 1].sor + 1) {
                sorok += (i ? ", " : "") + std::to_string(kivul[i].sor);
            }
        }
        char mm[16];
        std::snprintf(mm, sizeof mm, "%.1f", legszelesebb->mm);
        hibak += g.nev + (fekvo ? " (landscape)" : " (portrait)") + ": lines " + sorok +
                 " too wide, by up to " + mm + " mm (line " + std::to_string(legszelesebb->sor) +
                 " on page " + std::to_string(legszelesebb->oldal) + ": " +
                 sorSzovege(g.tartalom, legszelesebb->sor) + ")\n";
    }
    EXPECT_TRUE(hibak.empty()) << hibak;
}

// The measure itself: a condensed line of 132 characters fits a portrait page,
// 120 at the normal size do not, and fit a landscape one; a line ending in
// blanks is measured to its last character; the lines are counted in the file
// and the pages by their breaks.
TEST(NyomtatLapSzelesseg, TheMeasureOfTheWalk) {
    const std::string suru = NySuritBe + std::string(132, 'X') + NySuritKi + "\r\n";
    const std::string normal = std::string(120, 'X') + "\r\n";
    EXPECT_TRUE(LaponKivuliSorok(suru, Betumeretek{}, false).empty());
    EXPECT_TRUE(LaponKivuliSorok(normal, Betumeretek{}, true).empty());
    EXPECT_TRUE(
        LaponKivuliSorok("X" + std::string(200, ' ') + "\r\n", Betumeretek{}, false).empty());
    const std::vector<LaponKivuliSor> k =
        LaponKivuliSorok("a\r\n" + NyPica + NyLapdobas + "b\r\n" + normal, Betumeretek{}, false);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].oldal, 2);
    EXPECT_EQ(k[0].sor, 3);
    EXPECT_GT(k[0].mm, 50);
    // a box rule counts as drawn, and a font-size escape sets the size
    EXPECT_EQ(LaponKivuliSorok(std::string(100, '\x1b') + "\r\n", Betumeretek{}, false).size(), 1u);
    EXPECT_TRUE(LaponKivuliSorok("\\\\FONTSIZE=07\\" + normal, Betumeretek{}, false).empty());
    EXPECT_EQ(LaponKivuliSorok("\\FONTSIZE=07\\" + normal, Betumeretek{}, false).size(), 1u);
}

// A page of more lines than a sheet holds goes on at the top of the next
// sheet, in the font it had; blank lines past the bottom start no sheet of
// their own, so a page break right after them starts the next page as
// always; a box rule moves on as text does.
TEST(NyomtatLapSzelesseg, ALinePastTheBottomGoesOnToANewPage) {
    NYCONFnullazas();
    auto sorok = [](int n, const std::string& elotag = "s") {
        std::string f;
        for (int i = 1; i <= n; ++i) f += elotag + std::to_string(i) + "\r\n";
        return f;
    };
    // where each word is drawn: "page:word", and every word whole on its page
    auto helyek = [](const std::string& f) {
        std::vector<std::string> v;
        for (const PdfSzo& sz : PdfSzavai(f, Betumeretek{}, false)) {
            EXPECT_TRUE(sz.lapon) << sz.szoveg;
            v.push_back(std::to_string(sz.oldal) + ":" + sz.szoveg);
        }
        return v;
    };
    auto oldalSorai = [&](const std::string& f, int oldal) {
        int n = 0;
        for (const std::string& h : helyek(f)) n += h.rfind(std::to_string(oldal) + ":", 0) == 0;
        return n;
    };
    const int lap = oldalSorai(sorok(200), 1);  // lines of the normal size on a sheet
    ASSERT_GT(lap, 50);
    ASSERT_LT(lap, 80);
    EXPECT_EQ(oldalSorai(sorok(200), 2), lap);
    EXPECT_EQ(oldalSorai(sorok(200), 4), 200 - 3 * lap);
    std::vector<std::string> h = helyek(sorok(lap + 1));
    ASSERT_EQ(h.size(), static_cast<std::size_t>(lap + 1));
    EXPECT_EQ(h[lap - 1], "1:s" + std::to_string(lap));
    EXPECT_EQ(h[lap], "2:s" + std::to_string(lap + 1));
    // the condensed size holds on on the next sheet
    const std::string suru = NySuritBe + sorok(300);
    EXPECT_GT(oldalSorai(suru, 1), lap * 3 / 2);
    EXPECT_EQ(oldalSorai(suru, 2), oldalSorai(suru, 1));

    EXPECT_EQ(helyek(sorok(lap) + "\r\n\r\n\r\n" + NyLapdobas + "b\r\n" + NyLapdobas).back(),
              "2:b");
    EXPECT_EQ(helyek(sorok(lap) + "\r\n\r\n\r\n").back(), "1:s" + std::to_string(lap));
    EXPECT_EQ(helyek(sorok(lap) + "  \x14x\r\n").back(), "2:x");
}

// A font-size escape is read as text where a lone backslash opens it, also
// right after the closing backslash of another escape; two backslashes open it.
TEST(NyomtatLapSzelesseg, AFontSizeEscapeReadAsText) {
    struct Eset {
        const char* fajl;
        std::vector<std::size_t> szoveg;
    };
    for (const Eset& e :
         {Eset{"\\\\FONTSIZE=09\\ Fizetendo", {}}, Eset{"\\FONTSIZE=09\\ ", {0}},
          Eset{"ab\\FONTSIZE=09\\ ", {2}}, Eset{"\\\\FONTSIZE=09\\\\FONTSIZE=08\\", {14}},
          Eset{"\\\\FONTSIZE=09\\\\\\FONTSIZE=08\\", {}}}) {
        SCOPED_TRACE(e.fajl);
        EXPECT_EQ(szovegkentBetumeret(e.fajl), e.szoveg);
    }
}

}  // namespace
}  // namespace lbx::test
