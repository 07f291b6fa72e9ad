// The month files of the open company year as the repair tests read them,
// and the whole year folder to compare before and after.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

inline std::string adat(const char* tove, int honap) {
    return haviFajl(adatEvKonyvtar(EvSzam), tove, honap);
}
template <class T>
std::vector<T> rekordok(const char* tove, int honap) {
    return protokollRekordok<T>(adat(tove, honap), IOHiba);
}

// Every file of the company-year folder with its bytes.
inline std::map<std::string, std::string> mappaKep() {
    std::map<std::string, std::string> kep;
    for (const auto& f : std::filesystem::directory_iterator(adatEvKonyvtar(EvSzam)))
        kep[f.path().filename().string()] = readFile(f.path().string());
    return kep;
}

}  // namespace lbx::test
