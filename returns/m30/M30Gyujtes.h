// The year of one employee for the annual income certificate M30: the
// amounts by certificate row and column, their display texts and the row
// codes of the data-sheet definition, gathered from the opening data of
// earlier employers, the twelve months' payroll results and pay-item rows
// and the work data of simplified employment.
//
// Rows 1-49 of the tables are the certificate rows in this order: 1-12 rows
// 1.-12. of section I, 13-15 rows 18., 20., 21., 16 row 22. (its sum), 17 row
// 65. (tax advance), 18-22 rows 165., 167., 168., 173., 175. of section II, 23
// row 176. (its sum), 24 row 67., 25-30 rows 607.-612., 31-33 rows 55.-57.,
// 34-45 the months of section IV and 46 their total, 47-49 rows 286., 287.,
// 289. Columns a-f are indexes 0-5.
//
// Roundings: R is the rounding to whole forints with a half to the even
// neighbour, K is Kerekit to 0 decimals (a half away from zero); each rule
// uses the one it names.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"

namespace lbx {

struct ABEVeVezerlok;

inline constexpr int M30_SOROK = 49;
namespace m30 {
// The columns a to f.
enum Oszlop { A, B, C, D, E, F };
}  // namespace m30
inline constexpr int M30_OSZLOPOK = 6;
// The month rows of section IV (January at 34) and their total.
inline constexpr int M30_ELSO_HONAPSOR = 34;
inline constexpr int M30_OSSZESEN_SOR = 46;

// The tables of one collection; index 0 of the rows is unused.
struct M30Tablak {
    std::array<std::array<double, M30_OSZLOPOK>, M30_SOROK + 1> M30Osszeg{};
    std::array<std::array<std::string, M30_OSZLOPOK>, M30_SOROK + 1> M30Szoveg{};
    std::array<std::string, M30_SOROK + 1> M30Sorkod{};
    // At least one opening amount of the employee is not zero.
    bool VanNyito = false;

    M30Tablak() { M30Sorkod.fill("-1"); }
};

// Where a collection takes an employee's records from. The run's sources
// read each file once and hand out the employee's records in file order.
struct M30Forras {
    // The normalised row codes of ADATLAP<year>.DEF in file order (913
    // already after the 912 row).
    std::function<std::vector<std::string>()> sorkodok;
    std::function<std::vector<ADATBEtype>(Integer ssz)> nyitoAdatok;
    std::function<std::vector<BJtype>(int honap, Integer ssz)> berj;
    std::function<std::vector<JRtype>(int honap, Integer ssz)> berd;
    std::function<std::vector<JVMtype>(Integer ssz)> munkaadatok;
};

// The read copies of the program folder (ADATLAP<year>.DTA, BERJ<mm>.DTA,
// BERD<mm>.DTA, JOGVMUNK.DTA) through the employee indexes, and the
// definition of the data folder read at the first call.
M30Forras M30Masolatok();

// The row code of a definition or opening row: SzamBeolvas, then every "."
// and "," deleted.
std::string M30SorKod(const std::string& kod);

// Collects the year of employee dr for the relationship jv (jv.ssz the
// employee, jv.jvssz the relationship or 0 for all of them). Uzenhet allows
// the closing warning of the simplified-employment check. Reads CBegyszTilt
// and CBjvOsszevon of the export form; the messages and the 1802 question go
// through the Ui port.
M30Tablak M30AdatGyujtes(const ABEVeVezerlok& v, const JVtype& jv, const DRtype& dr, bool Uzenhet,
                         const M30Forras& forras);

}  // namespace lbx
