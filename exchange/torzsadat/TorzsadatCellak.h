// Pieces shared by the master-data workbooks: an item of a code list at a
// stored index (the empty text outside the list), the empty-date rule and the
// "True"/"False" texts.
#pragma once

#include <iterator>
#include <string>

#include "core/records/Mezok.h"
#include "platform/Workbook.h"

namespace lbx {

template <class Lista>
std::string listaElem(const Lista& lista, long long index) {
    const auto n = static_cast<long long>(std::size(lista));
    return index >= 0 && index < n ? std::string(lista[static_cast<std::size_t>(index)])
                                   : std::string();
}

inline const char* igazHamis(bool b) { return b ? "True" : "False"; }

// A date written as its text unless it is the empty date.
inline void datumCella(Workbook& wb, int sor, int oszlop, const Datum& d) {
    const std::string s = d.get();
    if (s != URES_DATUM) wb.setText(sor, oszlop, s);
}

}  // namespace lbx
