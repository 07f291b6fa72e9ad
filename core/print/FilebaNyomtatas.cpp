/*
 * Turns the print file into plain text in memory and then saves it. FilebaSzoveg walks the
 * elements of NyomtatOlvaso and keeps text, line ends and page breaks; FilebaNyomtatas does the
 * questions, the reading and the writing. The text is complete before the target is opened, so a
 * print file that cannot be read leaves an existing target as it was.
 */
#include "core/print/FilebaNyomtatas.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtatElemzes.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

// Passes 32 to 127 and the eighteen accented letters listed. Other bytes are dropped without a
// substitute, which shortens the line.
bool megtartott(unsigned char b) {
    if (b >= 32 && b <= 127) return true;
    switch (b) {
        case 0xC1:
        case 0xC9:
        case 0xCD:
        case 0xD3:
        case 0xD6:
        case 0xD5:
        case 0xDA:
        case 0xDC:
        case 0xDB:
        case 0xE1:
        case 0xE9:
        case 0xED:
        case 0xF3:
        case 0xF6:
        case 0xF5:
        case 0xFA:
        case 0xFC:
        case 0xFB:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string FilebaSzoveg(std::string_view fajl, bool egyOldal, int oldal) {
    std::size_t kezdet = egyOldal ? OldalKezdete(fajl, oldal) : 0;
    std::string out;
    // Text waits here until its line ends, while a page break goes straight to `out`. "A", break,
    // "B", line end thus becomes the break followed by "AB".
    std::string sor;
    NyomtatOlvaso olvaso(fajl, kezdet);
    NyomtatElem e;
    while (olvaso.kovetkezo(e)) {
        if (e.tipus == NyomtatElem::Szoveg) {
            for (char c : e.szoveg)
                if (megtartott(static_cast<unsigned char>(c))) sor += c;
        } else if (e.tipus == NyomtatElem::Soremeles) {
            out += sor;
            out += "\r\n";
            sor.clear();
        } else if (e.tipus == NyomtatElem::Lapdobas && e.vege < fajl.size()) {
            // A break that is the last byte of the file does not get this far. For a single page
            // the next break ends the walk, and text already waiting in `sor` is still added
            // below.
            if (egyOldal) break;
            out += '\x0c';
        }
    }
    out += sor;  // a last line without its line end is kept too
    return out;
}

void FilebaNyomtatas(bool egyOldal, int oldal, const std::function<void(int)>& szazalek) {
    std::optional<std::string> cel =
        ui().input("Nyomtatás mentése file-ba",
                   "Hova:", pathJoin({MunkaKonyvtar, CegKonyvtar, "eredmeny.txt"}));
    if (!cel) return;
    std::string utvonal = findPath(*cel);
    if (fileExists(utvonal) && !ui().ask("A megadott fájl már létezik: " + *cel + "\nFelülírjam?"))
        return;
    std::string fajl = NyomtatBeolvasas(NyomtatFile.path(), true);
    if (szazalek) szazalek(0);
    std::string szoveg = FilebaSzoveg(fajl, egyOldal, oldal);
    std::FILE* f = std::fopen(utvonal.c_str(), "wb");
    if (!f) throw IOError(ioResultFromErrno(errno), utvonal);
    bool jo = szoveg.empty() || std::fwrite(szoveg.data(), 1, szoveg.size(), f) == szoveg.size();
    // Saved at once, because fclose can change errno.
    int hiba = errno;
    // Buffered bytes may reach the disk only at closing, so a failed fclose counts as a failed
    // save. An earlier write error keeps priority.
    if (std::fclose(f) != 0 && jo) {
        jo = false;
        hiba = errno;
    }
    if (!jo) throw IOError(ioResultFromErrno(hiba), utvonal);
    if (szazalek) szazalek(100);
    ui().message("A mentés megtörtént.");
}

}  // namespace lbx
