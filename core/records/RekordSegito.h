// Small helpers shared by the record families: a new record with zero
// padding and its defaults, reading a whole file through its file variable,
// the "one more than the largest" serial rule, and the text of a list index.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/files/RecordFile.h"

namespace lbx {

// A fresh record: every byte 0 (padding included), then the defaults.
template <class T>
T ujRekord(void (*nullazas)(T&)) {
    T r{};
    nullazas(r);
    return r;
}

// Every whole record of the file variable's file. A closed file is opened
// with its opener and closed again; an open one keeps its position.
template <class T>
std::vector<T> osszesRekord(RecordFile& f, void (*nyito)()) {
    if (f.isOpen()) {
        std::int64_t pos = f.position();
        std::vector<T> recs = f.readAll<T>();
        f.seek(pos);
        return recs;
    }
    nyito();
    std::vector<T> recs = f.readAll<T>();
    f.close();
    return recs;
}

// One more than the largest value of `mezo` among the records that `tartozik`
// accepts; 1 when there is none.
template <class T, class Pred, class Field>
int kovetkezoSorszam(const std::vector<T>& recs, Pred tartozik, Field mezo) {
    int legnagyobb = 0;
    for (const T& r : recs)
        if (tartozik(r)) legnagyobb = std::max<int>(legnagyobb, r.*mezo);
    return legnagyobb + 1;
}

// The text of a stored list index; empty for an index outside the list.
template <std::size_t N>
const char* listaElem(const std::array<const char*, N>& lista, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? lista[index] : "";
}

}  // namespace lbx
