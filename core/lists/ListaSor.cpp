#include "core/lists/ListaSor.h"

namespace lbx {

std::string PozicioSzoveg(int kijelolt, int darab) {
    int poz = kijelolt >= 0 && kijelolt < darab ? kijelolt + 1 : 0;
    return std::to_string(poz) + "/" + std::to_string(darab) + " tétel";
}

int KijelolendoSor(int listaPoz, int darab) {
    return listaPoz >= 0 && listaPoz < darab ? listaPoz : -1;
}

}  // namespace lbx
