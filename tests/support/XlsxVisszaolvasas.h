// Reads a saved .xlsx back with openpyxl (Debian's python3-openpyxl, run with
// the system /usr/bin/python3), so workbook tests check what a spreadsheet
// program would see: every sheet, each cell's value and kind, the formula
// stored in it, its number format, font, fill, alignment and lines, the
// column widths, row heights, merged ranges and the active sheet.
//
//   XlsxFuzet f = xlsxVisszaolvasas(path);
//   ASSERT_TRUE(f.ok) << f.hiba;
//   const XlsxLap& lap = f.lapok[0];        // or f.lap("Munka1")
//   EXPECT_EQ(lap.ertek("B3"), "n:1234.5"); // "n:" number, "s:" text, "e:" empty
//   EXPECT_TRUE(lap.cella("A1").felkover);
//   EXPECT_EQ(lap.cella("C7").formula, "=SUM(C2:C6)");
//   EXPECT_DOUBLE_EQ(lap.szelesseg("A"), 15);   // 0 = default width
//
// Numbers that are whole print without a fraction ("n:12"); others with
// Python's shortest round-trip form ("n:0.1"). A formula cell's value is the
// computed value stored with it ("e:" when none was stored).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lbx::test {

struct XlsxCella {
    char tipus = 'e';          // 'n' number, 's' text, 'b' boolean, 'd' date/time, 'e' empty
    std::string szoveg;        // the value as text (numbers as described above)
    double szam = 0;           // the value when tipus == 'n'
    std::string formula;       // "=..." when the cell holds a formula, else empty
    std::string szamformatum;  // number format ("General", "0.00", ...)
    bool felkover = false;
    bool dolt = false;
    double betumeret = 0;
    std::string igazitas;    // horizontal alignment ("" = general)
    std::string kitoltes;    // solid fill colour "RRGGBB" ("" = none)
    std::string betuszin;    // font colour "RRGGBB" ("" = automatic)
    std::string fuggoleges;  // vertical alignment ("" = bottom)
    bool tordeles = false;   // text wrapped
    std::string vonalBal, vonalJobb, vonalFent, vonalLent;  // line styles ("thin"; "" = none)
};

struct XlsxLap {
    std::string nev;
    std::map<std::string, XlsxCella> cellak;        // "A1" -> cell (only cells openpyxl lists)
    std::map<std::string, double> oszlopSzelesseg;  // column letter -> custom width
    std::map<int, double> sorMagassag;              // row number -> custom height
    std::vector<std::string> osszevonasok;          // merged ranges, "A1:C1"
    int maxSor = 0;
    int maxOszlop = 0;

    // The cell at ref (an empty cell when the sheet has none there).
    const XlsxCella& cella(const std::string& ref) const;
    // "n:<number>", "s:<text>", "b:<True|False>", "d:<iso>" or "e:".
    std::string ertek(const std::string& ref) const;
    // The custom width of a column, 0 when it has the default width.
    double szelesseg(const std::string& oszlop) const;
    // Row r (1-based) as values of columns A.., up to the last non-empty cell.
    std::vector<std::string> sor(int r) const;
};

struct XlsxFuzet {
    bool ok = false;
    std::string hiba;  // why it could not be read (openpyxl's message)
    std::vector<XlsxLap> lapok;
    int aktiv = 0;  // the index of the active sheet
    // The sheet called nev; throws std::out_of_range when there is none.
    const XlsxLap& lap(const std::string& nev) const;
};

// Reads the workbook at path. A file that openpyxl cannot open gives ok ==
// false with the reason; the routine never fails the test by itself.
XlsxFuzet xlsxVisszaolvasas(const std::string& path);

// The whole workbook as text for a golden file: per sheet its name (and
// whether it is active), its custom widths, then every cell that holds a
// value or a format, row by row, with its value (as ertek()) and the
// properties that differ from a plain cell.
std::string xlsxLenyomat(const XlsxFuzet& f);

// Column letter of a 1-based column number (1 -> "A", 27 -> "AA") and a
// cell reference ("B", 3 -> "B3").
std::string oszlopBetu(int oszlop);
std::string cellaHivatkozas(int oszlop, int sor);

}  // namespace lbx::test
