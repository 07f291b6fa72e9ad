// The one renderer of the print file: lays out its text runs, markers and
// box-drawing cells in a fixed-pitch font (DejaVu Sans Mono). The preview
// draws one page on an image and printing every page (or one) on a paged
// device through a QPainter; the PDF file is written directly from the same
// layout. Each page of the print file goes on a sheet of its own: a page
// whose lines reach a little past the bottom of the sheet, or whose widest
// line or rule reaches past its right edge, is drawn smaller to fit it, and
// a longer page goes on to as many sheets as it needs.
#pragma once

#include <QtGlobal>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QColor;
class QFont;
class QImage;
class QSize;
class QPagedPaintDevice;
class QPainter;

namespace lbx {

// The four font sizes in points.
struct Betumeretek {
    int surit = 7;
    int elite = 9;
    int pica = 11;
    int szeles = 22;
};
// The sizes of NYCONFrek.
Betumeretek nyconfMeretek();

// lbx::parosKerekites as an int (2.5 -> 2, 3.5 -> 4).
int kerekitParos(double x);

// The width of the printable area of the PDF's A4 sheet (5 mm free at each
// edge) in letters W of the normal size at the default sizes: 85.6, and 122.9
// on a landscape sheet. The preview's sheet is as wide and 8 pixels more at
// each side.
double LapSzelessegBetuben(bool fekvo);

// How far a page's lines may pass the bottom of its sheet, as a part of the
// sheet's printable height, and still be drawn smaller to fit it: a page
// longer than that goes on to a new sheet.
inline constexpr double kLapAljaTures = 0.1;

// A sheet of a drawing: it begins at the first glyph or box cell of line
// `sor` (the lines counted from the first one drawn, each line feed and page
// break ending one), and all of it is drawn at `skala` about the point where
// lines start. `tetejere`: that line goes on at the top of the sheet (the
// rest of a page longer than a sheet), not where its page puts it.
struct NyomtatLap {
    int sor = 0;
    qreal skala = 1;
    bool tetejere = false;
};

// What a line drew, where it lies on its sheet: told at its end (a line
// feed, a page break, the end of the file).
struct SorRajz {
    bool tinta = false;  // a glyph or box cell (blanks do not count)
    qreal fent = 0;      // the top of the line
    // The right and the bottom edge of its glyphs and box lines (half the
    // pen's width beyond a line's end included).
    qreal jobb = 0, alja = 0;
    bool lapVege = false;  // a page break ended it
};

struct RajzMod {
    Betumeretek meretek;
    double betumeretSzorzo = 1.0;  // a font-size escape's number is multiplied by it
    qreal bal = 8, fent = 8;       // where lines start
    qreal sorKoz = 4;              // added to the letter height at each line feed
    bool keretSorKozzel = true;    // box cells are as high as a line (else as W)
    bool egyOldal = true;          // a page break ends the drawing
    // The sheets, in order (empty: every page one sheet, at full size). A
    // sheet without anything drawn on it is never begun: the first thing a
    // page draws begins its first sheet (on the sheet before it while that
    // is still empty).
    std::vector<NyomtatLap> lapok;
    // When set, called at the end of every line.
    std::function<void(const SorRajz&)> sorVege;
};

// The fixed-pitch font of every renderer.
QFont nyomtatBetu(int pontmeret, bool felkover = false);

// Draws the print file `fajl` from byte `kezdet` on the sheets `mod.lapok`.
// Where a page break that more bytes follow ends a page (unless
// `mod.egyOldal`), the next page begins a new sheet, and so does a sheet of
// `mod.lapok` that begins within a page: `ujOldal` is called where the new
// sheet draws first, and drawing goes on on it when it returns true. `halad`
// gets the file position now and then. Returns the position where drawing
// stopped.
std::size_t NyomtatRajzolas(QPainter& p, std::string_view fajl, std::size_t kezdet,
                            const RajzMod& mod, const std::function<bool()>& ujOldal = {},
                            const std::function<void(std::size_t)>& halad = {});

// An image for the preview: screen resolution fixed at 96 dpi, so that a
// point size gives the same pixels on every machine.
QImage elonezetKep(int szelesseg, int magassag);

// Printing on a paged device (printer or PDF writer), all pages or only page
// `oldal`: orientation set, margins of NYCONFrek in whole pixels per mm from
// the printable area's corner, the sheets laid out on the device's printable
// area. False when the device cannot be painted on.
bool NyomtatasEszkozre(QPagedPaintDevice& eszkoz, std::string_view fajl, const Betumeretek& m,
                       bool fekvo, bool egyOldal, int oldal,
                       const std::function<void(std::size_t)>& halad = {});

// The print file as an A4 PDF at `utvonal`, with the page geometry of
// printing (1200 dpi, 5 mm free at each edge), its fonts embedded with only
// the glyphs used; written completely or not at all: drawn into the side
// file of a handed-over file and placed under the name by kimenoOldalfajl-
// Elhelyezes (KimenoFajl.h), so the name holds its old PDF or the whole new
// one at every moment; true when written and placed. When false, `uzenet`
// gets the operator's message: "A PDF fájl nem készült el: " and the file,
// with the cause of a failed placement, or what happened when the PDF stands
// under its name and only its folder's sync failed (kimenoFajlUzenet).
bool PdfIras(const std::string& utvonal, std::string_view fajl, const Betumeretek& m, bool fekvo,
             bool egyOldal = false, int oldal = 1,
             const std::function<void(std::size_t)>& halad = {}, std::string* uzenet = nullptr);
// The words of a PDF that was not made.
inline constexpr const char* PDF_NEM_KESZULT = "A PDF fájl nem készült el: ";

// What a PDF of the print file is drawn with, taken when it is asked for:
// the sizes, the margins of NYCONFrek and the orientation.
struct PdfBeallitas {
    Betumeretek meretek;
    int balmargo = 0, fentmargo = 0;
    bool fekvo = false;
};
PdfBeallitas pdfBeallitas(const Betumeretek& m, bool fekvo);

// The print font's metrics for a PDF at the four sizes of `m`, regular and
// bold, made now if they are not yet: called on the program's main thread,
// so that writer threads find the usual fonts made.
void pdfBetukElokeszitese(const Betumeretek& m);

// The whole print file as PdfIras lays it out, written straight into
// `utvonal` (removed again when it could not be written whole): for a writer
// thread that writes a side file of its own. Reads no program state, so it
// may run on any thread; the fonts' metrics are made once for the process.
bool PdfFajlba(const std::string& utvonal, std::string_view fajl, const PdfBeallitas& b);

// The sheets of the print file's PDF (PdfIras with the sizes `m`): the page
// of the print file each belongs to (1 = first), the line of the file it
// begins at (1 = first; both 0 for a sheet with nothing drawn on it, as the
// one sheet of an empty file) and the scale it is drawn at.
struct PdfLap {
    int oldal = 0;
    int sor = 0;
    double skala = 1;
};
std::vector<PdfLap> PdfLapjai(std::string_view fajl, const Betumeretek& m, bool fekvo);

// A line of the print file that its PDF draws past the printable area.
struct LaponKivuliSor {
    int oldal = 0;      // the page of the print file, 1 = first
    int sor = 0;        // the line of the file, 1 = first
    double jobbra = 0;  // mm past the right edge of the printable area (0: none)
    double lent = 0;    // mm past its bottom (0: none)
};
// The lines whose glyphs or box lines the PDF of the print file (PdfIras
// with the sizes `m`) draws past the right edge or the bottom of a sheet's
// printable area.
std::vector<LaponKivuliSor> LaponKivuliSorok(std::string_view fajl, const Betumeretek& m,
                                             bool fekvo);

// A word of the print file as its PDF lays it out: characters drawn side by
// side on one line (code page 1250), the sheet it is on (1 = first), and
// whether it lies within the sheet's printable area.
struct PdfSzo {
    int oldal = 0;
    std::string szoveg;
    bool lapon = true;
};
// The words drawn when the whole print file goes into a PDF (PdfIras with
// the sizes `m`), page by page, each page's lines from the top and each
// line's words from the left.
std::vector<PdfSzo> PdfSzavai(std::string_view fajl, const Betumeretek& m, bool fekvo);

// The preview's image of the page of the print file from byte `kezdet`: its
// lines up to its page break drawn with `mod` on sheets of the size `lap`,
// one under the other, `koz` pixels apart on `hatter`. The sheets are those
// of printing at the sizes `mod.meretek` on the A4 sheet of PdfIras, each
// drawn at the scale it is printed at, so that the preview shows the sheets
// of the print. A sheet whose lines take more room on the screen than `lap`
// has (small letters take more on the screen than on paper) is made higher,
// as far as its lines reach and the top margin below them.
QImage ElonezetOldal(std::string_view fajl, std::size_t kezdet, RajzMod mod, bool fekvo,
                     const QSize& lap, int koz, const QColor& hatter,
                     const std::function<void(std::size_t)>& halad = {});

}  // namespace lbx
