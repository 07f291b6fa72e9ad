// The yearly EKHO certificate of a relationship: the EKHO-taxed revenue and
// the tax deducted from it in the open year, placed in the table by the
// kind of employment and the EKHO rate, written into a landscape print job
// the caller has begun (consecutive copies, no page break between them).
#pragma once

#include <array>

#include "certificates/common/IgazolasKeret.h"

namespace lbx {

// The year's pay-item sums of the relationship and the filled cell pair.
struct EKHOadatok {
    double bevetel = 0;  // "114"
    double ado2016 = 0;
    double ado2017 = 0;
    double ado2018 = 0;
    double ado2019 = 0;
    // [row 3.1, 3.2, 3.3][15 %, 11,1 %, 9,5 %][revenue, tax]
    std::array<std::array<std::array<double, 2>, 3>, 3> tabla{};
};

// The sums over the year's BERD read copies and the table, with the
// warnings of a missing limit, an unknown rate or kind of employment.
EKHOadatok EKHOgyujtes();

// `peldany` copies (none below 1).
void EKHOigazolas(int peldany, const Kiallitas& k);

}  // namespace lbx
