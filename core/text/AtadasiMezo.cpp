// The fields of handed-over files (see AtadasiMezo.h); the GIRO field's
// Hungarian letters are those of the code page table in Kodlapok.cpp.
#include "core/text/AtadasiMezo.h"

namespace lbx {

std::string atadasiMezo(std::string_view szoveg) {
    std::string s(szoveg);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return s;
}

}  // namespace lbx
