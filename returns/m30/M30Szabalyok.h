// The pay-item rules of the M30 collection: one table in the order they are
// applied, every rule whose code matches a row applies. Shared by the
// collection's source files only.
#pragma once

#include <string>
#include <string_view>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "returns/m30/M30Gyujtes.h"

namespace lbx::m30 {

// The state of one collection the rules work on.
struct Gyujto {
    M30Tablak& t;
    const DRtype& dr;
    bool kozlemeny1703 = false;  // the 1703 notice was shown
};

// One pay-item row of month ho, worked on in memory.
struct Tetel {
    JRtype& r;
    int ho;
    std::string kod;  // the code padded with blanks to 8

    bool kezd(std::string_view elotag) const { return kod.compare(0, elotag.size(), elotag) == 0; }
    // The code is exactly this text followed by blanks.
    bool pontosan(std::string_view k) const;
};

// R: whole forints, a half to the even neighbour; K: Kerekit to 0 decimals.
double R(double x);
double K(double x);
// The month as two digits.
std::string hoKetJegy(int ho);

// Applies every matching rule to the row, in the order of the table.
void jogcimSzabalyok(Gyujto& g, Tetel& x);

}  // namespace lbx::m30
