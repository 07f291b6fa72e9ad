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
        return f.position() - 1;
    }
    f.seek(pozicio);
    f.write(rekord);
    return pozicio;
}

std::int64_t MegnyitottHelye(const std::vector<char>& bajtok, std::size_t meret,
                             const void* megnyitott, std::int64_t pozicio) {
    const std::size_t db = meret == 0 ? 0 : bajtok.size() / meret;
    auto azonos = [&](std::size_t i) {
        return std::memcmp(bajtok.data() + i * meret, megnyitott, meret) == 0;
    };
    if (pozicio >= 0 && static_cast<std::size_t>(pozicio) < db &&
        azonos(static_cast<std::size_t>(pozicio)))
        return pozicio;
    for (std::size_t i = 0; i < db; ++i)
        if (azonos(i)) return static_cast<std::int64_t>(i);
    return -1;
}

std::int64_t MegnyitottTarolas(RecordFile& f, std::int64_t pozicio, const void* megnyitott,
                               const void* rekord) {
    RecordFile::Lock zar(f);
    if (pozicio < 0) {
        f.append(rekord);
        return f.position() - 1;
    }
    const std::int64_t hely =
        MegnyitottHelye(f.readAllBytes(), f.recordSize(), megnyitott, pozicio);
    if (hely < 0) return -1;
    f.seek(hely);
    f.write(rekord);
    return hely;
}

}  // namespace lbx
