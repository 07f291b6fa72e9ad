// The T1011U notice (a private person's master data and the start, the
// retroactive deletion or the takeover of a payment obligation): one import
// file per employee with a checked line, in the order of the employee file,
// and the list file IMPLIST_21T1011U.TXT of the group import.
#pragma once

#include <string>

#include "returns/anyk/ABEVeVezerlok.h"

namespace lbx::abeve {

inline constexpr const char* T1011U_LISTA = "IMPLIST_21T1011U.TXT";
// What follows the closing line of a run.
inline constexpr const char* T1011U_ZARO =
    "A nyomtatványokat egyben beolvashatja az ÁNYK-ba a \"Szerviz\" menü \"Csoportos "
    "importálás\" menüpontjában, az \"IMPLIST_21T1011U\" fájl betöltésével!";

// The file of the n-th employee of a run: "I" + yy + "T1011U" + nnnn + ".IMP".
std::string T1011Unev(int szamlalo);

// The notice of kind k (1 start, 2 retroactive deletion, 3 takeover; 0
// writes none of the kind's fields) with the start and end dates, the date
// and the place of the notice (dates yyyy.mm.dd or the empty mask; texts
// UTF-8). An employee's checked lines give one set of lines; the lines are
// unchecked and v.szamlalo counts the files placed in the export folder, which
// are numbered and listed in order; one that could not be made is named in
// the closing line with its employee. A name that cannot take a file gives
// up its number (the closing line says why), so the next employee's file
// takes the next one. With no line ticked nothing is written.
void Lap21T1011U(ABEVeVezerlok& v, int k, const std::string& kezd, const std::string& vege,
                 const std::string& kelt, const std::string& helyseg);

}  // namespace lbx::abeve
