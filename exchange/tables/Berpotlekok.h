// "Elszámolt bérpótlékok": the wage supplements paid in the company year, one
// row per pay-item code in the order the codes are first met, with the
// multiplier and the amount of every month summed over all employees.
#pragma once

#include <string_view>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

#pragma pack(push, 1)

// A record of the work file BERPmunka.dta.
struct BERPtype {
    Szoveg<8> kod;      // 0 pay-item code
    Szoveg<50> nev;     // 9 pay-item name
    Byte pad60[4];      // 60
    Double szorzo[12];  // 64 multiplier, January first
    Double osszeg[12];  // 160 amount, January first
};

#pragma pack(pop)

static_assert(sizeof(BERPtype) == 256);
static_assert(offsetof(BERPtype, nev) == 9 && offsetof(BERPtype, szorzo) == 64);
static_assert(offsetof(BERPtype, osszeg) == 160);

inline constexpr const char* BERP_MUNKA = "BERPmunka.dta";
inline constexpr const char* BERP_FAJLNEV = "Elszamolt_berpotlekok.xlsx";

// A wage supplement: the code begins with "110" but not "1101", or with
// "112", "119" or "126".
bool Berpotlek(std::string_view kod);

bool BerpotlekOsszerak();
void BerpotlekokLap(Workbook& wb, const std::vector<BERPtype>& munka);
bool BerpotlekokXLSX(const XLSexportErtekek& p);

}  // namespace lbx
