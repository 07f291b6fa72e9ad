// The registration sheet 25T1042E (people in simplified and casual
// employment) of the export form's checked lines: one file with the
// employer block and one 23Pótlap page per line, each line being one payroll
// record of the month with its first and last day of work.
#pragma once

#include <string>

#include "core/records/Mezok.h"
#include "returns/anyk/ABEVeVezerlok.h"

namespace lbx::abeve {

// The first two characters of the simplified-employment kind at the index
// (efjellLista); empty for 0 and for an index without an item.
std::string efjellKod(Integer efjell);

// One 25T1042E file of every checked line whose employee exists. Reads the
// list's JOGVISZM.DTA and DOLGADAT.DTA copies and the BERJ copy of month
// v.CBhonap; uses v.JVlista, v.Eutvonal and adds to v.Lista1.
void Lap25T1042E(ABEVeVezerlok& v);

}  // namespace lbx::abeve
