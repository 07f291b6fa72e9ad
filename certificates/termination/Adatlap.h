// The tax data sheet handed over when employment ends ("Adatlap"): the
// incomes of the open year by kind with their costs, the tax advance, the
// separately taxed incomes, the allowances, the family contribution allowance
// month by month and the social contribution tax bases of the relationship
// selection of JVrek (one relationship, or with jvssz 0 every relationship in
// egybeJV.dta) and its employee in DRrek, written into the print job the
// caller has begun. The caller refreshes the read copies of the year's month
// files, DOLGNYP.DTA and ADATLAP<year>.DTA.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "certificates/common/IgazolasKeret.h"
#include "core/records/Berrekordok.h"

namespace lbx {

inline constexpr int ADATLAP_SOROK = 49;

// The sheet of one call: rows 1 to 49 (index 0 unused) of six amounts, six
// cell texts and a row code ("-1" where the definition gives none).
struct AdatlapTabla {
    std::array<std::array<double, 6>, ADATLAP_SOROK + 1> ertek{};
    std::array<std::array<std::string, 6>, ADATLAP_SOROK + 1> szoveg{};
    std::array<std::string, ADATLAP_SOROK + 1> kod{};
    // An earlier employer's income is on the sheet (a non-zero opening value).
    bool korabbi = false;

    AdatlapTabla() { kod.fill("-1"); }
};

// What a call prints and from what. `eredmeny` carries the payroll result of
// a relationship of kind 47 or 48 (the termination run hands over the year's
// sum of the relationship's own results, the simplified-employment papers the
// engagement's result); without it such a relationship's rows 1-2 stay empty.
struct AdatlapParam {
    int peldany = 1;
    Kiallitas kiallitas;
    std::optional<BJtype> eredmeny;
};

// The row codes of ADATLAP<year>.DEF in the data folder (created empty when
// missing), by position; a "912" row gives the next row "913" too; codes
// beyond row 49 are ignored.
void AdatlapKodok(AdatlapTabla& t);
// The figures of the year's payroll, the opening values (with a message for
// an opening row no code matches), the totals and the cell texts.
AdatlapTabla AdatlapOsszeallitas(const std::optional<BJtype>& eredmeny);

// The page routines of one copy.
void AdatlapFejlec(const AdatlapTabla& t, bool korabbi);
void AdatlapAszakasz(const AdatlapTabla& t);
void AdatlapBCszakasz(const AdatlapTabla& t);
void AdatlapDEszakasz(const AdatlapTabla& t);

// Gathers the sheet (and shows its messages) and prints `peldany` copies
// (none below 1), each ending with the date line, the signatures and a page
// break.
void AdatlapNyomt(const AdatlapParam& p);

}  // namespace lbx
