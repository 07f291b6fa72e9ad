/*
 * Turns list positions into a label or a selection that is valid for the current line count, and
 * stores a sheet's record.
 */
#include "core/lists/ListaSor.h"

#include <cstring>

namespace lbx {

std::string PozicioSzoveg(int kijelolt, int darab) {
    int poz = kijelolt >= 0 && kijelolt < darab ? kijelolt + 1 : 0;
    return std::to_string(poz) + "/" + std::to_string(darab) + " tétel";
}

int KijelolendoSor(int listaPoz, int darab) {
    return listaPoz >= 0 && listaPoz < darab ? listaPoz : -1;
}

std::int64_t RekordTarolas(RecordFile& f, std::int64_t pozicio, const void* rekord) {
    if (pozicio < 0) {
        f.append(rekord);
        // Relies on append leaving the position just past the new record.
        return f.position() - 1;
    }
    f.seek(pozicio);
    f.write(rekord);
    return pozicio;
}

}  // namespace lbx
