// The quarterly closing headcount ("Negyedéves zárólétszám"): the legal
// relationships still in force after the last day of a quarter, counted by
// the main group of their occupation code (FEOR), on one portrait page.
#pragma once

#include <array>
#include <string>

namespace lbx {

// The items of TNevesStatForm.CBnev: the prompt and the four quarters.
inline constexpr const char* const NEVES_STAT_NEGYEDEVEK[5] = {
    "Válasszon negyedévet!", "I. negyedév", "II. negyedév", "III. negyedév", "IV. negyedév"};

// What TNevesStatForm holds.
struct NevesStatErtekek {
    int CBnev = 0;      // 0 the prompt, 1-4 the quarter
    std::string EIRSZ;  // workplace postal code or its beginning; empty = all
};

// The ten main groups: group g (1-10) at index g - 1.
struct FeorFocsoport {
    const char* sorkod;  // "3.1" ... "3.10"
    int csoport;
    const char* nev;
};
extern const std::array<FeorFocsoport, 10> FEOR_FOCSOPORTOK;

// The group of a FEOR code: its first character after trimming, 1-9, and 10
// for 0, an empty code or one that does not begin with a digit.
int feorFocsoport(const std::string& feor);

// The counters of the ten groups for quarter 1-4 and the postal-code filter.
std::array<int, 10> NevesZaroLetszamGyujtes(int negyedev, const std::string& irszam);

// The whole report (quarter outside 1-4: nothing happens).
void NevesZaroLetszam(int negyedev, const std::string& irszam);

}  // namespace lbx
