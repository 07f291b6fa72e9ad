// Reading the print file back: its bytes split into text runs and format
// elements (markers, box-drawing cells, line and page ends, font-size
// escapes), in file order. Every renderer of the print file walks these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lbx {

struct NyomtatElem {
    enum Tipus : std::uint8_t {
        Szoveg,       // characters 32-255 (code page 1250)
        KiemelBe,     // 1
        KiemelKi,     // 2
        SuritBe,      // 3
        SuritKi,      // 4
        Elite,        // 6
        Pica,         // 7
        SzelesBe,     // 8
        SzelesKi,     // 9
        Soremeles,    // 10
        Lapdobas,     // 12
        KocsiVissza,  // 13
        Keret,        // 20-30, the byte in `kod`
        Betumeret,    // "\\FONTSIZE=nn\", the size in `meret`
    };
    Tipus tipus = Szoveg;
    unsigned char kod = 0;
    double meret = 0;
    std::string_view szoveg;  // Szoveg: the bytes, inside the parsed file
    std::size_t vege = 0;     // file position after the element
};

// Where page `oldal` (1 = first) begins: after (oldal - 1) bytes 12, or at
// the end of the file when it has fewer. Pages 0 and below begin at 0.
std::size_t OldalKezdete(std::string_view fajl, int oldal);
// Number of bytes 12: the page count of a report.
int LapdobasokSzama(std::string_view fajl);

// Reads the elements one at a time from `kezdet` on; their texts point into
// `fajl`, which must outlive them.
class NyomtatOlvaso {
  public:
    explicit NyomtatOlvaso(std::string_view fajl, std::size_t kezdet = 0)
        : fajl_(fajl), i_(kezdet) {}
    // The next element; false at the end of the file.
    bool kovetkezo(NyomtatElem& e);

  private:
    std::string_view fajl_;
    std::size_t i_;
};

// Every element from `kezdet` to the end of the file.
std::vector<NyomtatElem> NyomtatElemzes(std::string_view fajl, std::size_t kezdet = 0);

// The whole print file as bytes; when it is missing and `letrehoz` is set it
// is created empty first. Throws lbx::IOError when it cannot be read.
std::string NyomtatBeolvasas(const std::string& path, bool letrehoz);

}  // namespace lbx
