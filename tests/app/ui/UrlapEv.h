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

// A company year with one employee for probing the forms' fields: Kovács
// Péter (number 1) in an active relationship from 2025.01.01 with its work
// data and family record, every month written, the copy folder made; the
// working date 2025.03.14 and the operator with every right (the usage log
// asks for one). The company's folders are those of AdatTeszt::cegEv().
void egyDolgozosUrlapEv();

// The employee `d` (number 5) on a monthly base wage of 400 000 from 2020,
// March worked through: the company year written and the base wage row
// (1101 of the company's pay-item list) in BERTABLA.DTA. Gives the
// relationship.
JVtype havidijasEv(const DRtype& d);

}  // namespace lbx::test
