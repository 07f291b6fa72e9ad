// The three lists of a month's work-number splits (MSZH<mm>.DTA): the wage
// and royalty data by cost bearer (landscape), the gross wages by work number
// and the employees' split by work number. Each refuses month 0 and ends with
// the preview.
#pragma once

#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

// One share of a relationship in the month: the split records' work numbers
// and shares in file order, then the rest up to 100 % with an empty work
// number (none when the shares make 100 within 0.005).
struct MSZbejegyzes {
    Integer ssz = 0, jvssz = 0;
    std::string irsz;       // workplace postal code at the month's end
    std::string munkaszam;  // empty: the part no split record covers
    double arany = 100;
    double berJellegu = 0, szerzoi = 0, szocho = 0, brutto = 0;  // the relationship's whole amounts
};

// The split table of month m (1-12) from the read copies of DOLGADAT.DTA,
// JOGVISZ.DTA, JOGVMUNK.DTA and MSZH<mm>.DTA: every active relationship of an
// employee (in the employees' file order) that had begun by the month and had
// not ended before it.
std::vector<MSZbejegyzes> MSZtablaGyujtes(int m);

// "Havi szerzői jogdíjas béradatok költségviselő szerint": the entries of each
// code of MSZAMOK.DTA (the whole trimmed work number matches) with their
// share of the wage-type and royalty-type items and of the social
// contribution tax, subtotals and a grand total.
void BeradatokKoltsegviselonkent(int honap);
// "Bruttó bérek munkaszámonként": every entry with its share of the gross.
void MSZberek(int honap);
// "Dolgozók havi munkaszám beosztása": every entry.
void MSZmegosztas(int honap);

}  // namespace lbx
