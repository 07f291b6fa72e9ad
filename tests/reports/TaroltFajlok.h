// The month files of the open company year as the repair tests read them.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"

namespace lbx::test {

inline std::string adat(const char* tove, int honap) {
    return haviFajl(adatEvKonyvtar(EvSzam), tove, honap);
}
template <class T>
std::vector<T> rekordok(const char* tove, int honap) {
    return protokollRekordok<T>(adat(tove, honap), IOHiba);
}

}  // namespace lbx::test
