// The stored files of a company year as the absence fee and the average
// earnings read them: from the data folder, through the open protocol (a
// missing month file is created empty). A year whose folder does not exist
// (the year before a company's first year) has no records: nothing is
// created there and nothing retried.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "platform/Paths.h"

namespace lbx {

inline bool evMappaLetezik(const std::string& ev) {
    return folderExists(findPath(adatEvKonyvtar(ev)));
}

// Every record of STEM<mm>.DTA of the year `ev`.
template <class T>
std::vector<T> evHaviRekordok(const std::string& ev, const char* tove, int honap) {
    if (!evMappaLetezik(ev)) return {};
    return protokollRekordok<T>(haviFajl(adatEvKonyvtar(ev), tove, honap), IOHiba);
}

// Every record of a yearly file (JOGVMUNK.DTA, BERTABLA.DTA) of the year `ev`.
template <class T>
std::vector<T> evFajlRekordok(const std::string& ev, const char* fajl) {
    if (!evMappaLetezik(ev)) return {};
    return protokollRekordok<T>(pathJoin({adatEvKonyvtar(ev), fajl}), IOHiba);
}

// The year before `ev`, four digits.
inline std::string elozoEv(const std::string& ev) { return std::to_string(std::stoi(ev) - 1); }

}  // namespace lbx
