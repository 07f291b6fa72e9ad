// The driver of the employers' monthly return 2508: one 2508M import file per
// employee with a checked line of the export form, one 2508A file of the
// employer, the two list files of the group import, and the operator's
// instructions. The export form calls it with its folder ending in a
// separator and its counter at 0.
#pragma once

#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/m2508/Egy2508M.h"

namespace lbx {

// The export of month v.CBhonap (1-12). epito builds one person's M sheets.
void UjExport2508(ABEVeVezerlok& v, const Egy2508MEpito& epito = UjEgy2508M);

// The sort key of a pay-item row of the month's copy: the employee number
// padded with "0" (ten digits: numbers above 9999 keep their order) and the
// pay-item code as stored.
std::string BERDMUNKAkulcs(const JRtype& r);
// Sorts P\C\Y\BERDMUNKAmm.DTA by that key with the shared quicksort when it
// holds more than one row.
void BERDMUNKArendezes(int honap);

// The employee of a list line: the employee number of the line's record in
// JOGVISZM.DTA (the relationships of the list); -1 when the line names none.
Integer listaSorDolgozo(const std::string& sor, const std::vector<JVtype>& jogviszonyM);

// Names of the files of month m for the taxpayer name ceg.
std::string nev2508A(int m, const std::string& ceg);
std::string implistNev(int m, const std::string& ceg);
std::string hozzaadasListaNev(int m, const std::string& ceg);

// Button1Click of the export form: the copy form with mit 2 (the export
// folder setting to other companies).
void Button1Click();

}  // namespace lbx
