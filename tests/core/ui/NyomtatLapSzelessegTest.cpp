// Every golden print file of the project, found by itself under the tests'
// expected/ folders, laid out as its PDF at the default print sizes,
// landscape where the report prints landscape: the walk reads no font-size
// escape as text (one opened with a lone backslash is drawn as letters and
// keeps the size); every glyph, box cell and rule lies within the printable
// area of its sheet, at its right edge and at its bottom (a page a little
// longer than its sheet, or with a line wider than it, is drawn smaller);
// every word of every line is drawn whole; the PDF file itself gives its
// words back; and each page of the file that draws has one sheet, but for
// the pages longer than a sheet named below.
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
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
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
// With `betunkent`, a change of the font (its size or weight, at the default
// sizes) between two letters ends a word too, as a PDF reader reads it.
struct FajlSzo {
    std::string szoveg;
    int sor = 0;
};
std::vector<FajlSzo> fajlSzavai(const std::string& b, bool betunkent = false) {
    const Betumeretek m;
    std::vector<FajlSzo> v;
    std::string szo;
    int sor = 1;
    std::pair<int, bool> betu{m.pica, false}, szoBetuje = betu;
    int emlekezett = 11;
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
                    if (c == ' ') {
                        vege();
                        continue;
                    }
                    if (betunkent && betu != szoBetuje) vege();
                    szoBetuje = betu;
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
            case NyomtatElem::KiemelBe:
            case NyomtatElem::KiemelKi:
                betu.second = e.tipus == NyomtatElem::KiemelBe;
                break;
            case NyomtatElem::SuritBe:
                emlekezett = betu.first;
                betu.first = m.surit;
                break;
            case NyomtatElem::SuritKi:
                betu.first = emlekezett;
                break;
            case NyomtatElem::Elite:
                betu.first = m.elite;
                break;
            case NyomtatElem::Pica:
            case NyomtatElem::SzelesKi:
                betu.first = m.pica;
                break;
            case NyomtatElem::SzelesBe:
                betu.first = m.szeles;
                break;
            case NyomtatElem::Betumeret:
                if (e.meret > 0) betu.first = kerekitParos(e.meret);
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
    lista("words clipped at the edge of a sheet", levagott);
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

// Lines as ranges ("3, 7-9") and the line that passes furthest.
std::string kivuliSorok(const std::string& nev, const std::string& b, bool fekvo,
                        const std::vector<LaponKivuliSor>& kivul) {
    std::string sorok;
    const LaponKivuliSor* legtovabb = &kivul[0];
    for (std::size_t i = 0; i < kivul.size(); ++i) {
        if (std::max(kivul[i].jobbra, kivul[i].lent) > std::max(legtovabb->jobbra, legtovabb->lent))
            legtovabb = &kivul[i];
        if (i > 0 && kivul[i].sor == kivul[i - 1].sor + 1 &&
            (i + 1 == kivul.size() || kivul[i + 1].sor != kivul[i].sor + 1)) {
            sorok += "-" + std::to_string(kivul[i].sor);
        } else if (i == 0 || kivul[i].sor != kivul[i - 1].sor + 1) {
            sorok += (i ? ", " : "") + std::to_string(kivul[i].sor);
        }
    }
    char mm[64];
    std::snprintf(mm, sizeof mm, "%.1f mm right, %.1f mm below", legtovabb->jobbra,
                  legtovabb->lent);
    return nev + (fekvo ? " (landscape)" : " (portrait)") + ": lines " + sorok +
           " drawn past the printable area, up to " + mm + " (line " +
           std::to_string(legtovabb->sor) + " on page " + std::to_string(legtovabb->oldal) + ": " +
           sorSzovege(b, legtovabb->sor) + ")\n";
}

bool fekvoNyomtatas(const Golden& g) {
    return fekvoFejlec(g.tartalom) || FEKVO_FEJLEC_NELKUL.count(g.nev);
}

TEST(NyomtatLapSzelesseg, EveryGoldenPrintFitsItsSheets) {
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

    std::string hibak;
    for (const Golden& g : mind) {
        for (std::size_t p : szovegkentBetumeret(g.tartalom))
            hibak += g.nev + ": \"\\FONTSIZE\" is read as text at byte " + std::to_string(p) + "\n";
        const bool fekvo = fekvoNyomtatas(g);
        hibak += rajzolatlanSzavak(g.nev, g.tartalom, fekvo);
        const std::vector<LaponKivuliSor> kivul =
            LaponKivuliSorok(g.tartalom, Betumeretek{}, fekvo);
        if (!kivul.empty()) hibak += kivuliSorok(g.nev, g.tartalom, fekvo, kivul);
    }
    EXPECT_TRUE(hibak.empty()) << hibak;
}

// What pdftotext -bbox gives back of a PDF: its pages and words (UTF-8) with
// the right and the lower edge of each (points).
struct PdfSzovege {
    struct Szo {
        std::string szoveg;
        int lap;
        double jobb, alja;
    };
    std::vector<Szo> szavak;
    int lapok = 0;
    double szel = 0, mag = 0;  // of the last page
};
PdfSzovege pdftotextSzavai(const std::string& html) {
    PdfSzovege v;
    auto ertek = [&](std::size_t tol, const char* nev) {
        const std::size_t p = html.find(std::string(nev) + "=\"", tol);
        return p == std::string::npos ? 0.0 : std::atof(html.c_str() + p + std::strlen(nev) + 2);
    };
    for (std::size_t p = html.find('<'); p != std::string::npos; p = html.find('<', p + 1)) {
        if (html.compare(p, 6, "<page ") == 0) {
            ++v.lapok;
            v.szel = ertek(p, "width");
            v.mag = ertek(p, "height");
        } else if (html.compare(p, 6, "<word ") == 0) {
            const std::size_t a = html.find('>', p) + 1, b = html.find('<', a);
            std::string szo;
            for (std::size_t i = a; i < b; ++i) {
                static const std::pair<const char*, char> nevek[] = {{"&amp;", '&'},
                                                                     {"&lt;", '<'},
                                                                     {"&gt;", '>'},
                                                                     {"&quot;", '"'},
                                                                     {"&apos;", '\''}};
                bool volt = false;
                for (const auto& [n, c] : nevek)
                    if (html.compare(i, std::strlen(n), n) == 0) {
                        szo += c;
                        i += std::strlen(n) - 1;
                        volt = true;
                        break;
                    }
                if (!volt) szo += html[i];
            }
            v.szavak.push_back({szo, v.lapok, ertek(p, "xMax"), ertek(p, "yMax")});
        }
    }
    return v;
}

// The pages of the file that draw (a glyph or a box cell).
int rajzoloOldalak(const std::string& b) {
    int n = 0;
    bool rajzol = false;
    NyomtatOlvaso olvaso(b);
    NyomtatElem e;
    while (olvaso.kovetkezo(e)) {
        if (e.tipus == NyomtatElem::Keret || (e.tipus == NyomtatElem::Szoveg &&
                                              e.szoveg.find_first_not_of(' ') != std::string::npos))
            rajzol = true;
        if (e.tipus == NyomtatElem::Lapdobas) n += rajzol, rajzol = false;
    }
    return n + rajzol;
}

// Golden prints with a page longer than its sheet (by more than a page drawn
// smaller may be), with their sheets.
struct HosszuOldal {
    int lapok;
    const char* miert;
};
const std::map<std::string, HosszuOldal> HOSSZU_OLDALAK = {
    {"certificates/expected/ekho_2pld.txt",
     {2, "the EKHO certificate in two copies: one page of 104 lines, on landscape sheets"}},
    {"certificates/expected/foglalkoztatasi.txt",
     {3, "the employment certificate: its first page is 85 lines in elite, 1.2 sheets"}},
};

// The PDF file of every golden print gives its words back to pdftotext, each
// within the printable area of its sheet, and it has one sheet for each page
// of the file that draws, but for the pages longer than a sheet.
TEST(NyomtatLapSzelesseg, EveryGoldenPrintsPdfGivesBackItsWords) {
    NYCONFnullazas();
    const TempDir dir;
    const std::vector<Golden> mind = goldenNyomtatasok();
    for (std::size_t i = 0; i < mind.size(); ++i)
        ASSERT_TRUE(PdfIras(dir / (std::to_string(i) + ".pdf"), mind[i].tartalom, Betumeretek{},
                            fekvoNyomtatas(mind[i])))
            << mind[i].nev;
    parancsKimenete("cd '" + dir.path() +
                    "' && ls *.pdf | xargs -P 4 -I{} pdftotext -bbox {} {}.html 2>&1");
    // the free edge of the PDF's sheet: 5 mm in whole points, as its page
    const double szegely = std::round(5 / 25.4 * 72);
    std::string hibak;
    for (std::size_t i = 0; i < mind.size(); ++i) {
        const Golden& g = mind[i];
        const PdfSzovege pdf = pdftotextSzavai(readFile(dir / (std::to_string(i) + ".pdf.html")));
        std::multiset<std::string> vart;
        for (const FajlSzo& sz : fajlSzavai(g.tartalom, true)) vart.insert(toUtf8(sz.szoveg));
        std::vector<std::string> idegen, kivul;
        for (const PdfSzovege::Szo& sz : pdf.szavak) {
            if (sz.jobb > pdf.szel - szegely + 0.01 || sz.alja > pdf.mag)
                kivul.push_back(sz.szoveg + " (sheet " + std::to_string(sz.lap) + ")");
            auto it = vart.find(sz.szoveg);
            if (it == vart.end())
                idegen.push_back(sz.szoveg);
            else
                vart.erase(it);
        }
        auto lista = [&](const std::string& mi, const std::vector<std::string>& v) {
            if (v.empty()) return;
            hibak += g.nev + ": " + std::to_string(v.size()) + " " + mi + ":";
            for (std::size_t k = 0; k < v.size() && k < 6; ++k) hibak += " " + v[k];
            hibak += "\n";
        };
        lista("words past the printable area", kivul);
        lista("words given back that the file does not hold", idegen);
        lista("words of the file not given back",
              std::vector<std::string>(vart.begin(), vart.end()));
        const auto hosszu = HOSSZU_OLDALAK.find(g.nev);
        const int lapok =
            hosszu != HOSSZU_OLDALAK.end() ? hosszu->second.lapok : rajzoloOldalak(g.tartalom);
        if (pdf.lapok != std::max(lapok, 1))
            hibak += g.nev + ": " + std::to_string(pdf.lapok) + " sheets, not " +
                     std::to_string(lapok) + "\n";
    }
    EXPECT_TRUE(hibak.empty()) << hibak;
}

std::string sorok(int tol, int ig, const std::string& elotag = "s") {
    std::string f;
    for (int i = tol; i <= ig; ++i) f += elotag + std::to_string(i) + "\r\n";
    return f;
}

// The sheets of the PDF as "page:line" (their first lines), and their scales.
std::vector<std::string> lapjai(const std::string& f, bool fekvo = false) {
    std::vector<std::string> v;
    for (const PdfLap& l : PdfLapjai(f, Betumeretek{}, fekvo))
        v.push_back(std::to_string(l.oldal) + ":" + std::to_string(l.sor));
    return v;
}
std::vector<double> skalai(const std::string& f, bool fekvo = false) {
    std::vector<double> v;
    for (const PdfLap& l : PdfLapjai(f, Betumeretek{}, fekvo)) v.push_back(l.skala);
    return v;
}

// Lines of the normal size on a sheet: the first sheet of a long page.
int lapSorai(bool fekvo = false) {
    const std::vector<PdfLap> v = PdfLapjai(sorok(1, 300), Betumeretek{}, fekvo);
    return v.size() > 1 ? v[1].sor - 1 : 0;
}

// Every glyph and rule of the PDF lies within the printable area of its
// sheet, and every word is drawn whole.
void lapon(const std::string& f, bool fekvo = false) {
    EXPECT_TRUE(LaponKivuliSorok(f, Betumeretek{}, fekvo).empty());
    for (const PdfSzo& sz : PdfSzavai(f, Betumeretek{}, fekvo)) EXPECT_TRUE(sz.lapon) << sz.szoveg;
}

// A sheet whose widest line or rule would pass the right edge of the
// printable area is drawn narrower, all of it at one scale: by as much as
// brings that line within it, in thousandths.
TEST(NyomtatLapSzelesseg, ASheetWiderThanThePrintableAreaIsDrawnNarrower) {
    NYCONFnullazas();
    const double allo = LapSzelessegBetuben(false), fekvo = LapSzelessegBetuben(true);
    EXPECT_NEAR(allo, 85.6, 0.05);
    EXPECT_NEAR(fekvo, 122.9, 0.05);
    auto x = [](int n) { return std::string(n, 'X') + "\r\n"; };
    struct Eset {
        std::string fajl;
        bool fekvo;
        double skala;
    };
    for (const Eset& e : {
             Eset{x(85), false, 1},
             Eset{NySuritBe + std::string(132, 'X') + NySuritKi + "\r\n", false, 1},
             Eset{x(90), false, allo / 90},
             Eset{"rovid\r\n" + x(100) + "rovid\r\n", false, allo / 100},
             Eset{x(120), true, 1},
             Eset{x(125), true, fekvo / 125},
             Eset{"X" + std::string(200, ' ') + "\r\n", false, 1},  // blanks draw nothing
             // a font-size escape sets the size; a lone backslash is text
             Eset{"\\\\FONTSIZE=07\\" + x(120), false, 1},
             Eset{"\\FONTSIZE=07\\" + x(120), false, allo / (120 + 13)},
         }) {
        SCOPED_TRACE(e.fajl.substr(0, 40));
        const std::vector<double> v = skalai(e.fajl, e.fekvo);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_LE(v[0], e.skala);
        EXPECT_GT(v[0], e.skala - 0.001);
        lapon(e.fajl, e.fekvo);
    }
    // a rule counts as a letter does (and the pen's end beyond its cell)
    const std::string szabaly = std::string(90, '\x1b') + "\r\n";
    EXPECT_LE(skalai(szabaly)[0], skalai(x(90))[0]);
    lapon(szabaly);
    // only the sheet with the wide line: the second of a long page
    const int lap = lapSorai();
    const std::string hosszu = sorok(1, lap) + x(100) + sorok(1, 2 * lap - 1);
    EXPECT_EQ(lapjai(hosszu), (std::vector<std::string>{"1:1", "1:" + std::to_string(lap + 1),
                                                        "1:" + std::to_string(2 * lap + 1)}));
    EXPECT_EQ(skalai(hosszu)[0], 1);
    EXPECT_LT(skalai(hosszu)[1], 0.87);
    EXPECT_EQ(skalai(hosszu)[2], 1);
    lapon(hosszu);
}

// With the margins of the print settings the sheet is narrowed toward the
// point where lines start: by the room from the left margin to the right
// edge over the widest line's reach from the margin, so that line ends at
// the right edge of the printable area and no glyph passes it. A line that
// fits beside the margin keeps its size.
TEST(NyomtatLapSzelesseg, ASheetWithMarginsIsDrawnNarrowerTowardWhereLinesStart) {
    NYCONFnullazas();
    NYCONFrek.balmargo = 20;
    NYCONFrek.fentmargo = 20;
    const double allo = LapSzelessegBetuben(false);
    const double margo = allo * 20 / 200;  // in letters: the printable area is 200 mm wide
    struct Eset {
        int betuk;
        double skala;
    };
    for (const Eset& e : {Eset{70, 1}, Eset{90, (allo - margo) / 90},
                          Eset{100, (allo - margo) / 100}, Eset{130, (allo - margo) / 130}}) {
        SCOPED_TRACE(e.betuk);
        const std::string f = "rovid\r\n" + std::string(e.betuk, 'X') + "\r\nrovid\r\n";
        const std::vector<double> v = skalai(f);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_NEAR(v[0], e.skala, 0.003);
        lapon(f);
    }
    NYCONFnullazas();
}

// A page that passes the bottom of its sheet by at most a tenth of the
// sheet's height is drawn smaller to fit it; a longer page goes on to a new
// sheet at the line that would pass the bottom, and its rest is laid out
// again from there, so its last sheet too takes a few lines more. Blank
// lines past the bottom start no sheet, and a box cell moves on as text does.
TEST(NyomtatLapSzelesseg, APageALittleLongerThanItsSheetIsDrawnSmaller) {
    NYCONFnullazas();
    const int lap = lapSorai();
    ASSERT_GT(lap, 55);
    ASSERT_LT(lap, 70);
    auto n = [](int i) { return "1:" + std::to_string(i); };
    EXPECT_EQ(skalai(sorok(1, lap)), std::vector<double>{1});
    const std::vector<double> egy = skalai(sorok(1, lap + 1));
    ASSERT_EQ(egy.size(), 1u);
    EXPECT_GT(egy[0], double(lap) / (lap + 1) - 0.001);
    EXPECT_LT(egy[0], 1);
    lapon(sorok(1, lap + 1));
    // the limit: the longest page on one sheet
    int leghosszabb = lap;
    while (skalai(sorok(1, leghosszabb + 1)).size() == 1) ++leghosszabb;
    EXPECT_GE(leghosszabb, lap * 11 / 10);
    EXPECT_LE(leghosszabb, (lap + 1) * 11 / 10);
    EXPECT_NEAR(skalai(sorok(1, leghosszabb))[0], 1 / (1 + kLapAljaTures), 0.02);
    lapon(sorok(1, leghosszabb));
    EXPECT_EQ(lapjai(sorok(1, leghosszabb + 1)), (std::vector<std::string>{n(1), n(lap + 1)}));
    EXPECT_EQ(skalai(sorok(1, leghosszabb + 1)), (std::vector<double>{1, 1}));
    // a longer page, its last sheet with a line more
    EXPECT_EQ(lapjai(sorok(1, 300)), (std::vector<std::string>{n(1), n(lap + 1), n(2 * lap + 1),
                                                               n(3 * lap + 1), n(4 * lap + 1)}));
    const std::vector<double> ketLap = skalai(sorok(1, 2 * lap + 1));
    ASSERT_EQ(ketLap.size(), 2u);
    EXPECT_EQ(ketLap[0], 1);
    EXPECT_LT(ketLap[1], 1);
    lapon(sorok(1, 2 * lap + 1));
    // the condensed size holds on on the next sheet
    const std::vector<PdfLap> suru = PdfLapjai(NySuritBe + sorok(1, 400), Betumeretek{}, false);
    ASSERT_GT(suru.size(), 2u);
    EXPECT_GT(suru[1].sor - 1, lap * 3 / 2);
    EXPECT_EQ(suru[2].sor - suru[1].sor, suru[1].sor - 1);

    EXPECT_EQ(lapjai(sorok(1, 2 * lap) + std::string(20, '\n') + NyLapdobas + "b\r\n" + NyLapdobas),
              (std::vector<std::string>{n(1), n(lap + 1), "2:" + std::to_string(2 * lap + 21)}));
    EXPECT_EQ(lapjai(sorok(1, lap) + "  \x14x\r\n" + sorok(1, lap)),
              (std::vector<std::string>{n(1), n(lap + 1)}));
}

// No sheet without anything drawn on it: a page break followed only by a
// size marker at the end, an empty page between two, or a first page that
// draws nothing makes none; only an empty file gets its one empty sheet.
TEST(NyomtatLapSzelesseg, NoSheetWithoutAnythingDrawnOnIt) {
    NYCONFnullazas();
    EXPECT_EQ(lapjai("a\r\n" + NyPica + NyLapdobas + NyPica), std::vector<std::string>{"1:1"});
    EXPECT_EQ(lapjai("a\r\n" + NyLapdobas + "\r\n   \r\n" + NyLapdobas + "b\r\n" + NyLapdobas),
              (std::vector<std::string>{"1:1", "3:4"}));
    EXPECT_EQ(lapjai(NyPica + NyLapdobas + "b\r\n"), std::vector<std::string>{"2:1"});
    EXPECT_EQ(lapjai(""), std::vector<std::string>{"0:0"});  // a PDF has a page
}

// The measure of the fit: the lines drawn past the right edge or the bottom
// of the printable area, a rule as a letter, by their line and page of the
// file and how far, in millimetres. A margin wider than the sheet takes the
// lines past it whatever the scale.
TEST(NyomtatLapSzelesseg, TheMeasureOfTheFit) {
    NYCONFnullazas();
    NYCONFrek.balmargo = 250;
    const std::vector<LaponKivuliSor> jobbra = LaponKivuliSorok(
        "a\r\n" + NyPica + NyLapdobas + "b\r\n \r\n" + std::string(3, '\x1b') + "\r\n",
        Betumeretek{}, false);
    ASSERT_EQ(jobbra.size(), 3u);
    for (const auto& [k, oldal, sor] : {std::tuple{0, 1, 1}, {1, 2, 2}, {2, 2, 4}}) {
        EXPECT_EQ(jobbra[k].oldal, oldal);
        EXPECT_EQ(jobbra[k].sor, sor);
        EXPECT_GT(jobbra[k].jobbra, 45);
        EXPECT_LT(jobbra[k].jobbra, 60);
        EXPECT_EQ(jobbra[k].lent, 0);
    }
    NYCONFnullazas();
    NYCONFrek.fentmargo = 290;
    const std::vector<LaponKivuliSor> lent = LaponKivuliSorok("a\r\n", Betumeretek{}, false);
    ASSERT_EQ(lent.size(), 1u);
    EXPECT_EQ(lent[0].jobbra, 0);
    EXPECT_GT(lent[0].lent, 0);
    NYCONFnullazas();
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
