// A company year for walking the registered forms with something to show:
// the standard report year (employees of several kinds, one who left at the
// end of March, a relationship without employee) with March computed and
// stored for each employee, written into the data folder and as the program
// folder's read copies, the file variables named and the headers' company set.
// The company's folders are those of AdatTeszt::cegEv().
#pragma once

#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"

namespace lbx::test {

void urlapEvAdatokkal();

// The employee `d` (number 5) on a monthly base wage of 400 000 from 2020,
// March worked through: the company year written and the base wage row
// (1101 of the company's pay-item list) in BERTABLA.DTA. Gives the
// relationship.
JVtype havidijasEv(const DRtype& d);

}  // namespace lbx::test
