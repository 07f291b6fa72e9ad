// Raw printing to a character printer: the print file line by line, its
// Hungarian letters re-coded to code page 852 (or 437), its markers turned
// into the escape sequences of an HP or EPSON compatible printer, sent to
// the first or second printer port or to wnyomtat.txt in the program folder.
//
// The two ports are installation settings (setting::LPT1, setting::LPT2):
// either a device path ("/dev/usb/lp0"), written directly, or the name of a
// print queue, handed to `lp -o raw` in one job. A port that is not set or
// cannot be opened is replaced by wnyomtat.txt without a message, and the
// report is then printed the ordinary way as well.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lbx {

struct NyersBeallitas {
    bool hp = true;         // RBhp (else RBepson)
    int port = 0;           // CBport: 0 LPT1, 1 LPT2, 2 file + Windows driver
    bool cp437 = false;     // CBdosKar
    bool egyOldal = false;  // the preview's "aktuális oldal"
    int oldal = 1;          // the preview's current page
};

// The escape sequence of marker byte 1-9 (empty for 5 and for the others).
const std::string& NyomtatoKod(bool hp, unsigned char jelzo);

// The pieces sent for the print file, in order: escape sequences, runs of
// text and line ends, each a separate send.
std::vector<std::string> NyersDarabok(std::string_view fajl, const NyersBeallitas& b);

// The whole command. Returns true when the report must now go through the
// ordinary printing (item 2 chosen, or the port could not be opened).
// A failed send asks "Nyomtató hiba! Folytassam?": Yes sends it again, No
// stops sending. `halad` follows the sending (pieces sent, all pieces).
bool NyersNyomtatas(const NyersBeallitas& b,
                    const std::function<void(std::size_t, std::size_t)>& halad = {});

}  // namespace lbx
