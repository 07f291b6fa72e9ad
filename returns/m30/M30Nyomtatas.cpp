// The two pages of the printed M30 certificate and the print driver.
#include "returns/m30/M30Nyomtatas.h"

#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/CsikFutas.h"
#include "platform/Ui.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m30/ExportM30.h"
#include "returns/taxpayer/ABEVtorzs.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace m30lap {

using m30::A;
using m30::B;
using m30::C;
using m30::D;
using m30::E;

// The line-drawing characters of the print file.
const std::string F = "\x14";   // │
const std::string JT = "\x15";  // ┤
const std::string JF = "\x16";  // ┐
const std::string BA = "\x17";  // └
const std::string AT = "\x18";  // ┴
const std::string FT = "\x19";  // ┬
const std::string BT = "\x1a";  // ├
const std::string KR = "\x1c";  // ┼
const std::string JA = "\x1d";  // ┘
const std::string BF = "\x1e";  // ┌
// Draws a horizontal rule n places long. The lengths passed in must equal the widths of the text
// cells below or above them, or the vertical lines of the frame no longer meet the rules.
std::string v(int n) { return KarakterIsmetles(U'\x1b', n); }
// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string ures(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
const std::string FONTMERET = "\\\\FONTSIZE=08\\";

// The second argument of these three short forms is the cell width in characters. The rows are put
// together from such cells, so a changed width has to be changed in the matching rule lines too.
std::string bal(std::string_view s, int n) { return BalLevagJobbraTolt(s, n); }
std::string pad(std::string_view s, int n) { return JobbraTolt(s, n); }
std::string jobb(std::string_view s, int n) { return BalraTolt(s, n); }

// Every line goes to the one global print file, so the page writers are called between
// NyomtatasKezdes and NyomtatasVege. Where codes must not end the line, the pages call
// NyomtatFile.write instead.
void sor(const std::string& s) { NyomtatFile.writeln(s); }

// A rule line: the corner, runs of rules joined by the crossing, the end.
std::string szabaly(const std::string& m, const std::string& eleje, const std::vector<int>& hosszak,
                    const std::string& koz, const std::string& vege) {
    // The joiner goes before the second and later runs only. With the lengths 5, 71, 11, 11, 11
    // the runs give 109 places and the four joiners 4, so 113 lie between the two ends, the same
    // as the full-width rule v(113) that opens the section.
    std::string s = m + eleje;
    for (std::size_t i = 0; i < hosszak.size(); ++i) s += (i ? koz : "") + v(hosszak[i]);
    return s + vege;
}

// A value cell of 11: a blank, the text right-aligned in 9, a blank.
std::string ertek(const std::string& x) { return " " + jobb(x, 9) + " "; }

// --- Page 1 ---------------------------------------------------------------------

const std::string M1 = "  ";

// szam is the printed number and fills the 5-place first column, so it keeps its blanks. sor is
// the row of M30Szoveg and often differs from it: the line printed as 18 shows row 13. cimke needs
// at least one text, as its first element is read without a check.
struct ISor {
    const char* szam;
    std::vector<std::string> cimke;  // the label and its continuation lines
    int sor;
};

// Continues the frame that M30Oldal1 has opened: the heading and the rule above the first row must
// already be printed. The bottom rule is drawn here after the last row.
void elsoSzakasz(const M30Tablak& t) {
    const auto& sz = t.M30Szoveg;
    const std::vector<ISor> sorok = {
        {"  1. ", {"A munkaviszonyból származó bérjövedelem érdekképviseleti tagdíj nélkül"}, 1},
        {"  2. ", {"Munkaviszonnyal kapcsolatos költségtérítés"}, 2},
        {"  3. ", {"Külszolgálatért kapott jövedelem"}, 3},
        {"  4. ", {"Más bérjövedelem"}, 4},
        {"  5. ", {"Más nem önálló tevékenységből származó jövedelmek"}, 5},
        {"  6. ", {"Nem önálló tevékenységgel kapcsolatos költségtérítés"}, 6},
        {"  7. ", {"Önálló tevékenységből származó jövedelem"}, 7},
        {"  8. ", {"   - A 7. sorból az ingatlan bérbeadásból származó jöv."}, 8},
        {"  9. ", {"   - A 7. sorból az EP képv. tevékeny.szárm. jövedelme"}, 9},
        {" 10. ", {"   - A 7. sorból a helyi önk.képv. tevből.szárm. jövedelme"}, 10},
        {" 11. ", {"   - A 7. sorból a választott könyvvizsgáló tev.ből.sz.jöv"}, 11},
        {" 12. ",
         {"   - A 7. sorból a magánszemély által nem EV-ként kötött, díjazás el-",
          "     lenében történő munkavégzésre irányuló más szerződés alapján",
          "     folytatott tevékenységéből származó jövedelem"},
         12},
        {" 18. ", {"Egyéb jogcímen kapott jövedelem"}, 13},
        {" 20. ",
         {"A kettős adózást kizáró egyezmény alapján külföldön adózott, de a ",
          "külföldön megfizetett adó beszámításával belföldön is adóköteles jöv."},
         14},
        {" 21. ", {"A kettős adózát. kizáró egyezmény hiányában külföldön is adózott jöv."}, 15},
        {" 22. ", {"Az összevont adóalapba tartozó jövedelmek összege"}, 16},
    };
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const ISor& r = sorok[i];
        const auto& x = sz[r.sor];
        // The label of row 1 is exactly 70 characters long, so it also takes the place of the
        // blank before the frame line. Both forms fill the 71 places of the column: 1 + 70 here, 1
        // + 69 + 1 in the other rows.
        if (r.sor == 1)
            sor(M1 + F + r.szam + F + " " + bal(r.cimke[0], 70) + F + ertek(x[B]) + F +
                ertek(x[C]) + F + ertek(x[D]) + F + " ");
        else
            sor(M1 + F + r.szam + F + " " + bal(r.cimke[0], 69) + " " + F + ertek(x[B]) + F +
                ertek(x[C]) + F + ertek(x[D]) + F);
        // The first label line was printed with the amounts, so this starts at 1. The continuation
        // lines carry empty value cells to keep the vertical lines unbroken.
        for (std::size_t k = 1; k < r.cimke.size(); ++k)
            sor(M1 + F + ures(5) + F + " " + bal(r.cimke[k], 69) + " " + F + ures(11) + F +
                ures(11) + F + ures(11) + F);
        if (i + 1 < sorok.size())
            sor(szabaly(M1, BT, {5, 71, 11, 11, 11}, KR, JT));
        else
            sor(szabaly(M1, BA, {5, 71, 11, 11, 11}, AT, JA));
    }
}

// Unlike elsoSzakasz this draws its own frame from the top rule on, including the five heading
// lines. Its width is also 113: 65 and four times 11, plus four joiners.
void masodikSzakasz(const M30Tablak& t) {
    const auto& sz = t.M30Szoveg;
    sor(szabaly(M1, BF, {65, 11, 11, 11, 11}, FT, JF));
    // The highlight codes stand outside pad, so they do not count in the width: 7 + 57 + 1 gives
    // the 65 places of the first column.
    sor(M1 + F + "  II.  " + NyKiemelBe + pad("ELKÜLÖNÜLTEN ADÓZÓ JÖVEDELMEK", 57) + NyKiemelKi +
        " " + F + " " + pad("Kifizetés", 10) + F + " " + pad(" Az adó", 9) + " " + F + " " +
        pad("   Az", 9) + " " + F + " " + pad("A levont", 9) + " " + F);
    sor(M1 + F + ures(7) + ures(57) + " " + F + pad("  alapjául", 11) + F + " " +
        pad(" alapja", 9) + " " + F + " " + pad("adóalapot", 9) + " " + F + " " + pad("  adó", 9) +
        " " + F);
    sor(M1 + F + ures(7) + ures(57) + " " + F + " " + pad(" szolgáló", 10) + F + ures(11) + F +
        " " + pad(" terhelő", 9) + " " + F + ures(11) + F);
    sor(M1 + F + ures(7) + ures(57) + " " + F + " " + pad("brt.össz.", 10) + F + ures(11) + F +
        " " + pad("   adó", 9) + " " + F + ures(11) + F);
    sor(M1 + F + ures(7) + ures(48) + pad("    a", 10) + F + " " + pad("    b", 10) + F + " " +
        pad("    c", 9) + " " + F + " " + pad("    d", 9) + " " + F + " " + pad("    e", 9) + " " +
        F);
    // Written out instead of using szabaly, which has a single joiner. The 65-place heading column
    // splits here into 5 and 59, and that new vertical line starts with a downward tee, while the
    // other columns continue from above and need crossings.
    sor(M1 + BT + v(5) + FT + v(59) + KR + v(11) + KR + v(11) + KR + v(11) + KR + v(11) + JT);
    const std::vector<ISor> sorok = {
        {" 165.", {"Árfolyamnyereségből származó jövedelem és adója"}, 18},
        {" 167.", {"Osztalék címén megszerzett jövedelem és adója"}, 19},
        {" 168.", {"A privatizációs lízing jövedelme és adója"}, 20},
        {" 173.", {"Vállalkozásból kivont jövedelem és adója"}, 21},
        {" 175.", {"Egyéb forrásadós jövedelmek és ezek adója", "A jövedelem megnevezése:"}, 22},
        {" 176.", {"A külön adózó jövedelmek összege"}, 23},
        {" 67. ", {"Levont (forrás)adó összesen"}, 24},
    };
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const ISor& r = sorok[i];
        const auto& x = sz[r.sor];
        sor(M1 + F + r.szam + F + " " + bal(r.cimke[0], 57) + " " + F + ertek(x[B]) + F +
            ertek(x[C]) + F + ertek(x[D]) + F + ertek(x[E]) + F);
        for (std::size_t k = 1; k < r.cimke.size(); ++k)
            sor(M1 + F + ures(5) + F + " " + bal(r.cimke[k], 57) + " " + F + ures(11) + F +
                ures(11) + F + ures(11) + F + ures(11) + F);
        if (i + 1 < sorok.size())
            sor(szabaly(M1, BT, {5, 59, 11, 11, 11, 11}, KR, JT));
        else
            sor(szabaly(M1, BA, {5, 59, 11, 11, 11, 11}, AT, JA));
    }
}

// --- Page 2 ---------------------------------------------------------------------

const std::string M2 = " ";

// A row with one value column. cimke is the first label line, folytatas holds the lines printed
// below it, and sor and oszlop select the cell of M30Szoveg. For row 49 harmasSorok uses neither
// cimke nor oszlop.
struct HSor {
    const char* szam;
    std::string cimke;
    std::vector<std::string> folytatas;
    int sor, oszlop;
};

// Shared by sections III and V, which have the same 5, 94, 11 layout. The caller prints the
// heading and the rule under it; the last row closes the frame.
void harmasSorok(const M30Tablak& t, const std::vector<HSor>& sorok) {
    const auto& sz = t.M30Szoveg;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const HSor& r = sorok[i];
        // Row 49 shows two amounts, so column A is placed inside the label column under the
        // heading (a) and column B in the value cell. The label shrinks from 92 to 82 to make
        // room: 1 + 82 + 1 + 9 + 1 is still 94.
        if (r.sor == 49)
            sor(M2 + F + r.szam + F + " " +
                bal("Kifizető által a magánszemély Szocho tv.1.§(5) bekezdés a)-d) pontjai "
                    "szerinti",
                    82) +
                " " + jobb(sz[49][A], 9) + " " + F + ertek(sz[49][B]) + F);
        else
            sor(M2 + F + r.szam + F + " " + bal(r.cimke, 92) + " " + F +
                ertek(sz[r.sor][r.oszlop]) + F);
        // Row 32 gets an additional line for the tax withheld from the dividend advance. Its
        // amount, column B, stands at the end of the label column and the value cell of that line
        // stays blank.
        if (r.sor == 32)
            sor(M2 + F + ures(5) + F + " " +
                bal("                Az osztalékelőlegből levont adó:", 82) + " " +
                jobb(sz[32][B], 9) + " " + F + " " + ures(9) + " " + F);
        for (const std::string& f : r.folytatas)
            sor(M2 + F + ures(5) + F + " " + bal(f, 92) + " " + F + ures(11) + F);
        if (i + 1 < sorok.size())
            sor(szabaly(M2, BT, {5, 94, 11}, KR, JT));
        else
            sor(szabaly(M2, BA, {5, 94, 11}, AT, JA));
    }
}

// The five columns of 20 and four times 22 places with their four joiners make 112, the width of
// the rule v(112) that opens the frame.
void negyedikSzakasz(const M30Tablak& t) {
    const auto& sz = t.M30Szoveg;
    sor(M2 + BF + v(112) + JF);
    sor(M2 + F + "   IV. " + NyKiemelBe +
        bal("CSALÁDI JÁRULÉKKEDVEZMÉNNYEL KAPCSOLATOS TÁJÉKOZTATÁS", 105) + NyKiemelKi + F);
    sor(szabaly(M2, BT, {20, 22, 22, 22, 22}, FT, JT));
    // The first index is the heading line, the second the column. Texts that are empty or shorter
    // than the cell are filled with blanks when printed, so the vertical lines stay in place.
    const char* const fejlec[5][5] = {
        {"", " Járulékalapot képező ", "A csládi jár. kedvezm.", "Évközben érvényesített",
         "       Levont         "},
        {"       Hónapok      ", "       jövedelem      ", "szempontjából figy.be ",
         "       családi        ", "      járulékok       "},
        {"", "", " vehető megállapított ", "  járulékkedvezmény   ", "       összege        "},
        {"", "", " társadalombizt. vagy ", "       összege        ", ""},
        {"", "", "  nyugdíjjár. összege ", "", ""},
    };
    for (const auto& f : fejlec) {
        std::string s = M2 + F;
        for (int c = 0; c < 5; ++c) s += pad(f[c], c == 0 ? 20 : 22) + F;
        sor(s);
    }
    sor(szabaly(M2, BT, {20, 22, 22, 22, 22}, KR, JT));
    const char* const honapok[13] = {
        "  1. Január         ", "  2. Február        ", "  3. Március        ",
        "  4. Április        ", "  5. Május          ", "  6. Június         ",
        "  7. Július         ", "  8. Augusztus      ", "  9. Szeptember     ",
        " 10. Október        ", " 11. November       ", " 12. December       ",
        " 13. Összesen       "};
    for (int h = 0; h < 13; ++h) {
        // h = 0 is January and h = 12 the total, so the total has to stand in the row directly
        // after December. The texts are filled on the right only, unlike the right-aligned cells
        // made by ertek.
        const auto& x = sz[M30_ELSO_HONAPSOR + h];
        sor(M2 + F + honapok[h] + F + pad(x[A], 22) + F + pad(x[B], 22) + F + pad(x[C], 22) + F +
            pad(x[D], 22) + F);
        if (h < 12)
            sor(szabaly(M2, BT, {20, 22, 22, 22, 22}, KR, JT));
        else
            sor(szabaly(M2, BA, {20, 22, 22, 22, 22}, AT, JA));
    }
}

// Cuts the date by position: "2023.04.17" gives the year 2023, month 4 and day 17.
void alairasok(const std::string& EKelt) {
    const std::string evek = EKelt.substr(0, 4);
    int ho = 0;
    // A date shorter than five characters makes substr throw, and a month that is not a number
    // makes stoi throw. Both end here with month 0, so an empty or partial date does not stop the
    // printing.
    try {
        ho = std::stoi(EKelt.substr(5, 2));
    } catch (const std::exception&) {
        ho = 0;
    }
    // The length is tested first because substr would throw on a text shorter than 8, and this
    // line is outside the try block.
    const std::string nap = EKelt.size() >= 10 ? EKelt.substr(8, 2) : std::string();
    // Expects a text of exactly 110 characters; with the blank on each side it fills the 112
    // places of the frame.
    auto belso = [](const std::string& s) { sor(M2 + F + " " + s + " " + F); };
    sor(M2 + BF + v(112) + JF);
    belso(bal("Az igazolást a munkáltatótól/kifizetőtől átvettem.", 110));
    // The signature line is 31 characters long and so are both captions, the second one through
    // its added blanks. Aligned right to the same 110 places, each caption stands exactly under
    // its line.
    belso(jobb(std::string(31, '_'), 110));
    belso(jobb("A munkáltató, kifizető aláírása", 110));
    belso(bal(Levag(ZorqYrek.varos.get()) + " " + evek + ". év " + HonapNev(ho) + " hó " + nap +
                  ". nap       P.H.",
              110));
    belso(jobb(std::string(31, '_'), 110));
    belso(jobb("    A magánszemély aláírása    ", 110));
    sor(M2 + BA + v(112) + JA);
    sor(M2 + BF + v(112) + JF);
    sor(M2 + F + ures(112) + F);
    // The text before the line is 13 characters, so 13 + 98 + 1 fills the 112 places.
    sor(M2 + F + " MEGJEGYZÉS: " + std::string(98, '_') + " " + F);
    sor(M2 + F + ures(112) + F);
    sor(M2 + BA + v(112) + JA);
}

}  // namespace m30lap

void M30Oldal1(const M30Tablak& t, bool VanNyito) {
    using namespace m30lap;
    // The personal data come from the global DRrek and the employer's from ZorqYrek, not from t.
    // The caller must therefore set DRrek to the employee whose tables it passes.
    const DRtype& dr = DRrek;
    const std::string yy = EvSzam.substr(2, 2);
    sor(NyElite + "  " + NyPica + NySzelesBe + yy + "M30   " + NySzelesKi +
        "    A munkáltató, kifizető összesített igazolása a " + EvSzam + ". évi");
    // The eight blanks take the place of the two year digits and "M30   ", in the same print mode,
    // so the second title line starts under the first.
    sor(NyElite + "  " + NyPica + NySzelesBe + ures(8) + NySzelesKi +
        "             személyi jövedelemadó bevallásához");
    sor("");
    NyomtatFile.write(NyElite);
    sor(M1 + BF + v(100) + JF);
    const ZorqYtype& c = ZorqYrek;
    // In this frame the label and value widths add up to 100, here 31 + 69. A longer label needs a
    // value cell shorter by the same number.
    sor(M1 + F + " A munkáltató, kifizető neve:  " + bal(c.nev.get(), 69) + F);
    sor(M1 + F + "                        címe:  " +
        bal(Levag(c.irsz.get()) + " " + Levag(c.varos.get()) + " " + Levag(c.cim.get()), 69) + F);
    sor(M1 + F + "                    adószáma:  " + bal(c.adosz.get(), 69) + F);
    sor(M1 + F + NyKiemelBe + " MAGÁNSZEMÉLY ADATAI        " + ures(72) + NyKiemelKi + F);
    sor(M1 + F + " Adózó adóazonosító jele  : " + bal(dr.adoazon.get(), 72) + F);
    const std::string cim = Levag(dr.titulus1.get());
    // The title is followed by a blank only when there is one, otherwise the family name would
    // start one place too far right. Title and name share the 32 places.
    sor(M1 + F + " A magánszem.családi neve : " +
        bal((cim.empty() ? "" : cim + " ") + dr.vez_nev1.get(), 32) +
        " utóneve: " + bal(dr.ker_nev1.get(), 30) + F);
    sor(M1 + F + "   születési családi neve : " + bal(dr.vez_nev3.get(), 32) +
        " utóneve: " + bal(dr.ker_nev3.get(), 30) + F);
    sor(M1 + F + "   születésének időpontja : " +
        bal(pad(dr.szulido.get(), 10) + " helye: " + dr.szulhely.get(), 72) + F);
    sor(M1 + F + "   anyja születési családi" + ures(74) + F);
    sor(M1 + F + "   és utóneve             : " +
        bal(Levag(dr.avez_nev.get()) + " " + Levag(dr.aker_nev.get()), 72) + F);
    sor(M1 + F + "   címe                   : " + bal(AllandoLakcim(), 72) + F);
    sor(M1 + F + " Az igazolás tartalmazza a korábbi munkáltató (társas vállalkozás)" + ures(34) +
        F);
    // VanNyito chooses the answer. Both answers are six characters long, so the blanks after them
    // fit either way.
    sor(M1 + F + " által " + EvSzam + ". évre közölt (Adatlap " + EvSzam +
        ".) adatokat is: " + (VanNyito ? "  IGEN" : "   NEM") + ures(40) + F);
    sor(M1 + BA + v(100) + JA);
    sor(FONTMERET + " ");
    sor(M1 + BF + v(113) + JF);
    sor(M1 + F + "   I.  " + NyKiemelBe +
        pad("AZ ÖSSZEVONT ADÓALAPBA TARTOZÓ JÖVEDELMEK (BEVÉTELEK)", 105) + NyKiemelKi + " " + F);
    sor(szabaly(M1, BT, {77, 11, 11, 11}, FT, JT));
    sor(M1 + F + ures(7) + NyKiemelBe + ures(69) + NyKiemelKi + " " + F + " " +
        pad(" Bevétel", 10) + F + " " + pad(" Költség", 9) + " " + F + " " + pad("Jövedelem", 9) +
        " " + F);
    sor(M1 + F + ures(7) + ures(69) + " " + F + " " + pad("   (b)", 10) + F + " " +
        pad("    (c)", 9) + " " + F + " " + pad("    (d)", 9) + " " + F);
    // As in section II, the 77 places of the heading column split into 5 and 71 at this rule, so
    // the first joiner is a downward tee and the rest are crossings.
    sor(M1 + BT + v(5) + FT + v(71) + KR + v(11) + KR + v(11) + KR + v(11) + JT);
    elsoSzakasz(t);
    // The withheld advance has a frame of its own, because elsoSzakasz has already closed the
    // table above. It shows column B of row 17 and keeps the width of 113: 5 + 95 + 11 and two
    // joiners.
    sor(szabaly(M1, BF, {5, 95, 11}, FT, JF));
    sor(M1 + F + " 65. " + F + " " + bal("Levont adóelőleg összege", 57) + ures(36) + " " + F +
        ertek(t.M30Szoveg[17][B]) + F);
    sor(szabaly(M1, BA, {5, 95, 11}, AT, JA));
    masodikSzakasz(t);
    // Written without a line end, so that no blank line is carried over to the top of the next
    // page.
    NyomtatFile.write(NyPica + NyLapdobas);
}

void M30Oldal2(const M30Tablak& t, const std::string& EKelt) {
    using namespace m30lap;
    const std::string yy = EvSzam.substr(2, 2);
    NyomtatFile.write(NyElite);
    sor(M2 + NySzelesBe + yy + "M30-01" + NySzelesKi +
        "        A munkáltató adószáma:          A dolgozó adóazonosító jele:");
    sor(M2 + NySzelesBe + ures(8) + NySzelesKi + ures(12) + bal(ZorqYrek.adosz.get(), 37) +
        DRrek.adoazon.get());
    sor("");
    NyomtatFile.write(FONTMERET);
    sor(M2 + BF + v(112) + JF);
    sor(M2 + F + "  III. " + NyKiemelBe + pad("EGYÉB ADATOK", 81) + NyKiemelKi + "  " +
        pad("    (a)", 11) + " " + pad("    (b)", 9) + " " + F);
    sor(szabaly(M2, BT, {5, 94, 11}, FT, JT));
    const std::string adoelo = "Az adóelőleg megállapításánál figyelembe vett ";
    // Row 56 takes column A of row 32, the dividend advance itself; harmasSorok adds the tax in
    // column B below it. The other rows of this section print column B.
    harmasSorok(
        t, {
               {" 607.", adoelo + "négy v. több gyermeket nevelő anyák kedvezménye", {}, 25, B},
               {" 608.", adoelo + "25 év alatti fiatalok kedvezménye", {}, 26, B},
               {" 609.", adoelo + "30 év alatti anyák kedvezménye", {}, 27, B},
               {" 610.",
                adoelo + "súlyos fogyatékosság miatti kedvezmény",
                {"(személyi kedvezmény) összege"},
                28,
                B},
               {" 611.", adoelo + "első házasok kedvezményének összege", {}, 29, B},
               {" 612.", adoelo + "családi kedvezmény összege", {}, 30, B},
               {" 55. ", "A bevételből levont érdekképviseleti tagdíj", {}, 31, B},
               {" 56. ", "A " + EvSzam + "-ban kifizett osztalékelőleg", {}, 32, A},
               {" 57. ",
                "A kettős adóztatást kizáró egyezmény szerint belföldön az adó alól "
                "mentesített jövedelem",
                {},
                33,
                B},
           });
    negyedikSzakasz(t);
    sor(M2 + BF + v(112) + JF);
    sor(M2 + F + "  V. " + NyKiemelBe +
        pad("SZOCIÁLIS HOZZÁJÁRULÁSI ADÓVAL KAPCSOLATOS TÁJÉKOZTATÁS", 83) + NyKiemelKi + "  " +
        pad("    (a)", 11) + " " + pad("    (b)", 9) + " " + F);
    sor(szabaly(M2, BT, {5, 94, 11}, FT, JT));
    // Row 289 has an empty label because harmasSorok prints a fixed first line for row 49 with
    // both amounts. Only its continuation text is taken from here.
    harmasSorok(t, {
                       {" 286.",
                        "A Szocho tv.1.§(1)-(3) bek.szerinti összevont adóalapba tartozó adóalap "
                        "számításnál",
                        {"figyelembe vett jövedelmek és más jövedelmek összege"},
                        47,
                        B},
                       {" 287.",
                        "A Szocho tv.1.§(5) bekezdés a)-d) pontjai szerinti külön adózó "
                        "jövedelmek összege",
                        {},
                        48,
                        B},
                       {" 289.",
                        "",
                        {"jövedelmei után levont szociális hozzájárulási adó alapja (a) és adója "
                         "(b)"},
                        49,
                        A},
                   });
    alairasok(EKelt);
    sor(M2 +
        "Tájékoztatjuk, hogy a magánszemély részére az állami adó- és vámhatóság "
        "adóbevallási tervezetet készít.");
    NyomtatFile.write(NyPica + NyLapdobas);
}

void M30nyomt(ABEVeVezerlok& v, const M30Forras& megadott) {
    // The caller's source is used only if its berj is set; the default argument leaves it unset
    // and so selects M30Masolatok.
    const M30Forras forras = megadott.berj ? megadott : M30Masolatok();
    v.Lista1.push_back("ÁNYK konfiguráció beolvasása");
    ABEVCONFbeolvasas();
    v.ok = FileHelyire(adatEvUtvonal("CSALSZAB.DTA"), false);
    v.ok = FileHelyire(adatEvUtvonal("JOGVMUNK.DTA"), false);
    v.ok = FileHelyire(adatEvUtvonal("ADATLAP" + EvSzam + ".DTA"), false);
    M30HaviMasolatok();
    CsikFutas csik("ABEV JAVA export átadás", 100);
    // The message only warns; the printing goes on whatever the check found.
    if (M30Hiba1254Ellenorzes())
        ui().message(
            "1254 jogcím, költség átalány (10% ktsg hányad van kiválasztva, de nem volt % "
            "megadva. ELLENŐRIZZE!) hibát találtam a részletezőkben.");
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(masolatEvUtvonal("DOLGADAT.DTA"), IOHiba);
    NyomtatasKezdes();
    const std::string yy = EvSzam.substr(2, 2);
    // The outer loop runs over the employee file, so the certificates come out in the order of
    // that file and not in the order of the list.
    for (std::size_t i = 0; i < dolgozok.size(); ++i) {
        // Both pages and DolgozoNeve() without an argument work from the global record, so it has
        // to be set before anything is printed for the employee.
        DRrek = dolgozok[i];
        // The product is formed as a double before the division, so nothing is cut off: employee
        // 50 of 200 gives 25. The divisor cannot be 0 inside the loop.
        ui().progressStep(
            static_cast<int>(parosKerekites(100.0 * static_cast<double>(i) / dolgozok.size())));
        bool volt = false;
        for (std::size_t s = 0; s < v.JVlista.size(); ++s) {
            JVlistaSor& l = v.JVlista[s];
            // Takes the checked lines whose employee number matches. A printed line is unchecked
            // below, while a line whose employee is not in the file stays checked.
            if (!l.kijelolt || M30ListaDolgozo(l.szoveg) != DRrek.ssz) continue;
            v.JVlistaAktualis = static_cast<int>(s);
            // Only the two key fields are filled, the rest stays zeroed; the collection gets the
            // relationship by employee number and relationship number.
            JVtype jv{};
            jv.ssz = DRrek.ssz;
            jv.jvssz = M30ListaJogviszony(l.szoveg);
            const M30Tablak t = M30AdatGyujtes(v, jv, DRrek, !v.CBEFOhibaEllenorzes, forras);
            M30Oldal1(t, t.VanNyito);
            M30Oldal2(t, v.EKelt);
            l.kijelolt = false;
            volt = true;
        }
        // Counts employees, not certificates: someone with two checked lines gets four pages but
        // adds one to the counter and one line to the log.
        if (volt) {
            ++v.szamlalo;
            v.Lista1.push_back(yy + "M30 nyomtatás elkészült: " + DolgozoNeve());
        }
    }
    ui().progressStep(0);
    csik.zaras();
    // The print file is finished before the preview is opened, so the preview comes after the last
    // page was written.
    NyomtatasVege();
    NyomtMegmutatas();
}

}  // namespace lbx
