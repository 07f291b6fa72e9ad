// The read copies of the reports: a data file of the open company year (or of
// the company folder) refreshed under the program folder with FileHelyire
// and read whole from there.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "platform/Paths.h"

namespace lbx {

template <class T>
std::vector<T> masolatRekordok(const std::string& nev, bool cegMappa = false) {
    if (cegMappa) {
        FileHelyire(szintUtvonal(Szint::C, nev), true);
        return protokollRekordok<T>(pathJoin({ProgramKonyvtar, CegKonyvtar, nev}), IOHiba);
    }
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), nev}), true);
    return protokollRekordok<T>(pathJoin({masolatEvKonyvtar(EvSzam), nev}), IOHiba);
}

}  // namespace lbx
