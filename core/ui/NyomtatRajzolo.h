// The one renderer of the print file: lays out its text runs, markers and
// box-drawing cells in a fixed-pitch font (DejaVu Sans Mono). The preview
// draws one page on an image and printing every page (or one) on a paged
// device through a QPainter; the PDF file is written directly from the same
// layout. A page break starts a new page, and so does a line that would
// pass the bottom of a printed page.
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

// The width of the preview's page in letters W of the normal size: 90, and
// 128.7 on a landscape page (an A4 sheet at the default sizes).
double LapSzelessegBetuben(bool fekvo);

struct RajzMod {
    Betumeretek meretek;
    double betumeretSzorzo = 1.0;  // a font-size escape's number is multiplied by it
    qreal bal = 8, fent = 8;       // where lines start
    qreal sorKoz = 4;              // added to the letter height at each line feed
    bool keretSorKozzel = true;    // box cells are as high as a line (else as W)
    bool egyOldal = true;          // a page break ends the drawing
    // The bottom edge of the page (0: none). Where a line would pass it and
    // there is a new page to go on to, the line goes on at its top.
    qreal alja = 0;
    // The lines (0 = the first one drawn, counted by line feeds; ascending)
    // that go on at the top of a new page as a line past `alja` does: the
    // sheets of another layout of the same page.
    std::vector<int> ujLapSorok;
    // When set, called at the end of every line (a line feed, a page break,
    // the end of the file) with the right edge of what the line drew (its
    // glyphs and box cells, blanks not counted; 0 for nothing) and whether a
    // page break ended it.
    std::function<void(qreal jobbSzel, bool lapVege)> sorVege;
};

// The fixed-pitch font of every renderer.
QFont nyomtatBetu(int pontmeret, bool felkover = false);

// Draws the print file `fajl` from byte `kezdet`. At a page break that more
// bytes follow, `ujOldal` is called (unless `mod.egyOldal`); drawing goes on
// at the top of the new page when it returns true. It is also called before
// a line that would pass `mod.alja`, whatever `mod.egyOldal`. `halad` gets the file
// position now and then. Returns the position where drawing stopped.
std::size_t NyomtatRajzolas(QPainter& p, std::string_view fajl, std::size_t kezdet,
                            const RajzMod& mod, const std::function<bool()>& ujOldal = {},
                            const std::function<void(std::size_t)>& halad = {});

// An image for the preview: screen resolution fixed at 96 dpi, so that a
// point size gives the same pixels on every machine.
QImage elonezetKep(int szelesseg, int magassag);

// Printing on a paged device (printer or PDF writer), all pages or only page
// `oldal`: orientation set, margins of NYCONFrek in whole pixels per mm from
// the printable area's corner. False when the device cannot be painted on.
bool NyomtatasEszkozre(QPagedPaintDevice& eszkoz, std::string_view fajl, const Betumeretek& m,
                       bool fekvo, bool egyOldal, int oldal,
                       const std::function<void(std::size_t)>& halad = {});

// The print file as an A4 PDF at `utvonal`, with the page geometry of
// printing (1200 dpi, 5 mm free at each edge), its fonts embedded with only
// the glyphs used; written completely or not at all (a side file renamed
// over the target at the end); true when written.
bool PdfIras(const std::string& utvonal, std::string_view fajl, const Betumeretek& m, bool fekvo,
             bool egyOldal = false, int oldal = 1,
             const std::function<void(std::size_t)>& halad = {});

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

// A line of the print file that reaches past the right edge of its page.
struct LaponKivuliSor {
    int oldal = 0;  // 1 = first
    int sor = 0;    // the line of the file, 1 = first
    double mm = 0;  // how far past the edge
};
// The lines of the print file, laid out by the walk of every renderer with
// the sizes `m` from the left edge, that reach past the right edge of the
// preview's page (LapSzelessegBetuben).
std::vector<LaponKivuliSor> LaponKivuliSorok(std::string_view fajl, const Betumeretek& m,
                                             bool fekvo);

// A word of the print file as its PDF lays it out: characters drawn side by
// side on one line (code page 1250), the page it is on (1 = first), and
// whether it lies within the height of the page's printable area.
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
// one under the other, `koz` pixels apart on `hatter`. A line goes on at the
// top of the next sheet where printing at the sizes `mod.meretek` on the A4
// sheet of PdfIras goes on to a new sheet, so that the preview shows the
// sheets of the print. A sheet whose lines take more room on the screen than
// `lap` has (small letters take more on the screen than on paper) is made
// higher, as far as its lines reach and the top margin below them.
QImage ElonezetOldal(std::string_view fajl, std::size_t kezdet, RajzMod mod, bool fekvo,
                     const QSize& lap, int koz, const QColor& hatter,
                     const std::function<void(std::size_t)>& halad = {});

}  // namespace lbx
