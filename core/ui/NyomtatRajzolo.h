// The one renderer of the print file: lays out its text runs, markers and
// box-drawing cells in a fixed-pitch font (DejaVu Sans Mono). The preview
// draws one page on an image and printing every page (or one) on a paged
// device through a QPainter; the PDF file is written directly from the same
// layout. A page break starts a new page.
#pragma once

#include <QtGlobal>
#include <functional>
#include <string>
#include <string_view>

class QFont;
class QImage;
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

struct RajzMod {
    Betumeretek meretek;
    double betumeretSzorzo = 1.0;  // a font-size escape's number is multiplied by it
    qreal bal = 8, fent = 8;       // where lines start
    qreal sorKoz = 4;              // added to the letter height at each line feed
    bool keretSorKozzel = true;    // box cells are as high as a line (else as W)
    bool egyOldal = true;          // a page break ends the drawing
};

// The fixed-pitch font of every renderer.
QFont nyomtatBetu(int pontmeret, bool felkover = false);

// Draws the print file `fajl` from byte `kezdet`. At a page break that more
// bytes follow, `ujOldal` is called (unless `mod.egyOldal`); drawing goes on
// at the top of the new page when it returns true. `halad` gets the file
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

}  // namespace lbx
