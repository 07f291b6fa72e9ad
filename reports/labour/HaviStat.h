// The monthly labour report ("Havi munkaügyi jelentés", HaviStat) with its
// work file tfmunka.txt and detailed list, and its full-time-equivalent twin
// ("Egyenértékes (redukált) havi munkaügyi jelentés", UjHaviStat). Both read
// the month's working-time records in file order against the payroll results,
// pay items, work data, relationships and employees read once each, fill the
// result table and print it on one page (portrait) of the print file.
//
// Rounding: the averages of HaviStat go half to even, those of UjHaviStat
// through Kerekit; the thousands of both half to even, from the unrounded
// forints. A relationship-month's money is summed in double precision.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/labour/Letszam.h"
#include "reports/labour/MunkaugyiDialogusok.h"

namespace lbx {

// The rows of the result table: the seven categories (MunkaugyiKategoria),
// then these.
enum HaviStatSor {
    HS_OSSZESEN = MUNKAUGYI_KATEGORIAK,  // the seven categories added
    HS_KULFOLDI,                         // foreigners
    HS_KOR,                              // under 25 or over 55, (a) only
    HS_ORA_TELJES_FIZIKAI,               // hours worked, (a) only, from here
    HS_ORA_TELJES_SZELLEMI,
    HS_ORA_RESZ,
    HS_ORA_ROVID,
    HS_TULORA,
    HS_TECHNIKAI,
    HS_SOROK
};

// Columns (a) headcount, (b) earnings, (c) other labour income, (d) bonus
// part of (b).
using HaviStatTabla = std::array<std::array<double, 4>, HS_SOROK>;

struct HaviStatEredmeny {
    HaviStatTabla tabla{};
    // The lines of tfmunka.txt (UTF-8, without line ends), in file order.
    std::vector<std::string> munkafajl;
};

// The work file of the monthly labour report: tfmunka.txt in the company
// folder under the program folder.
std::string tfmunkaUtvonal();

// The collection of HaviStat for month p.CBhonap (1-12): the read copies
// refreshed, the files read, the table filled and tfmunka.txt rewritten
// (code page 1250, CR LF). A working-time record without a stored payroll is
// reported and skipped.
HaviStatEredmeny HaviStatGyujtes(const HStatErtekek& p);

// Page 1 of the report and, with p.CBreszletes, the detailed list of the
// work-file lines, into the print file (already begun).
void HaviStatNyomtatas(const HStatErtekek& p, const HaviStatEredmeny& e);

// The whole report: month 0 refused, the collection, the print, the preview.
void HaviStat(const HStatErtekek& p);

// The collection of UjHaviStat: days weighted by daily hours / 8, no
// long-absence test, no work file.
HaviStatTabla UjHaviStatGyujtes(const HStatErtekek& p);
// Its page (and its second page when the age row is not 0).
void UjHaviStatNyomtatas(const HStatErtekek& p, const HaviStatTabla& t);
// The whole report: month 0 refused, the collection, the print, the preview.
void UjHaviStat(const HStatErtekek& p);

}  // namespace lbx
