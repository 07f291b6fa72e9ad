// The read copies the return drivers and builders read: a file of the open
// company year refreshed under the program folder without messages and read
// whole from there (a missing copy is created empty, so it counts as none).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "platform/Paths.h"

namespace lbx {

// P\C\Y\nev, the read copy of D\C\Y\nev.
inline std::string masolatEvUtvonal(const std::string& nev) {
    return pathJoin({masolatEvKonyvtar(EvSzam), nev});
}
inline std::string adatEvUtvonal(const std::string& nev) {
    return pathJoin({adatEvKonyvtar(EvSzam), nev});
}

// Refreshes the copy of D\C\Y\nev and reads it whole.
template <class T>
std::vector<T> masolatEvRekordok(const std::string& nev) {
    FileHelyire(adatEvUtvonal(nev), false);
    return protokollRekordok<T>(masolatEvUtvonal(nev), IOHiba);
}

// Refreshes the copy of D\C\Y\nev and hands its records to `fn` one at a
// time, as protokollRekordonkent does.
template <class T, class Fn>
void masolatEvRekordonkent(const std::string& nev, Fn&& fn) {
    FileHelyire(adatEvUtvonal(nev), false);
    protokollRekordonkent<T>(masolatEvUtvonal(nev), IOHiba, std::forward<Fn>(fn));
}

}  // namespace lbx
