// The KIVA list: from kivatabla.dta, just built by the collection, one line
// per employee, legal relationship and work-data record with the gross pay,
// cafeteria, the amounts outside the base, the allowance and the KIVA base of
// the period, in a detailed list one line per month under it; running totals
// in every page footer and, for a quarter or the year, monthly totals in the
// closing footer. Landscape, condensed, 35 data lines a page.
#pragma once

#include <array>
#include <string>

namespace lbx {

// The items of the KIVA dialog's period list (CBhonap), indices 0-17.
extern const std::array<const char*, 18> KIVA_IDOSZAKOK;

// The first and last month of a CBhonap index: 1-12 that month, 13-16 the
// quarters, 17 the year; 0 and 0 for any other index.
struct KIVAhonapok {
    int kezd = 0;
    int vege = 0;
};
KIVAhonapok KIVAidoszakHonapjai(int index);

// The page head (6 lines counted) and footer (the page number grows, the
// counter returns to 0). zaro: the footer that ends the list; with an index
// above 12 it carries the monthly totals of months kezd-vege.
struct KIVAosszegek {
    double brutto = 0, cafeteria = 0, nemalap = 0, kedvezmeny = 0, kivaAlap = 0;
};
void KIVAFejlec(int index, int& oldal, int& sorok, const std::string& idoszak);
void KIVALablec(bool covid, int& oldal, int& sorok, int vege, int kezd, int index, bool zaro,
                const KIVAosszegek& osszesen);

// The list of period `index` (detailed: with month lines), then the preview.
// An index outside 1-17 is refused with "Hibás hívás: időszak=<index>".
void KIVAnyomtatasUj(int index, bool reszletes);

}  // namespace lbx
