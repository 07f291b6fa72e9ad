// "Munkaidő adatok táblája (ledolgozott, szabadság, betegszabadság, táppénz,
// napok és órák)": per work data of every legal relationship, month by month,
// the working-time counters, the worked, sick-leave and sick-pay amounts of
// the payroll results, the overtime hours and fees of items 1191 and 1192
// and the days and pay of simplified employment; one sheet with a bold year
// row per work data and a row per month it was paid in.
#pragma once

#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

class Workbook;
struct BJtype;
struct HMItype;
struct JRtype;
struct XLSexportErtekek;

#pragma pack(push, 1)

// One record of MIDOmunka.dta, 3240 bytes.
struct MIDOtype {
    Integer ssz;              // 0 employee number
    Szoveg<40> nev;           // 4 employee's full name
    Byte pad45[3];            // 45
    Integer jvssz;            // 48 relationship number
    Integer JVMssz;           // 52 work-data serial
    Integer bermod;           // 56 pay mode (0 for simplified employment)
    Szoveg<30> bermodSzoveg;  // 60 pay-mode text
    Byte pad91[5];            // 91
    Double napiOra;           // 96 daily working hours
    Double osszeg[30][13];    // 104 rows of amounts: months 0-11, the year 12
    Byte honapJelzo[12];      // 3224 a payroll result of the month matched
    Byte padVege[4];          // 3236
};
static_assert(sizeof(MIDOtype) == 3240);
static_assert(offsetof(MIDOtype, nev) == 4 && offsetof(MIDOtype, jvssz) == 48);
static_assert(offsetof(MIDOtype, JVMssz) == 52 && offsetof(MIDOtype, bermod) == 56);
static_assert(offsetof(MIDOtype, bermodSzoveg) == 60 && offsetof(MIDOtype, napiOra) == 96);
static_assert(offsetof(MIDOtype, osszeg) == 104 && offsetof(MIDOtype, honapJelzo) == 3224);

#pragma pack(pop)

inline constexpr const char* MIDO_MUNKA = "MIDOmunka.dta";
inline constexpr const char* MIDO_FAJLNEV = "Munkaido_adatok.xlsx";

// The text of pay mode `bermod` of a relationship of kind `jelleg`, and the
// mode stored (0 for simplified employment).
std::string MIDObermodSzoveg(Integer jelleg, Integer bermod);

// What one payroll result adds to month element e: its own amounts, its
// working-time record (none: nullptr) and its pay-item rows.
void MIDOeredmeny(MIDOtype& r, int e, const BJtype& b, const HMItype* hmi,
                  const std::vector<const JRtype*>& sorok);
// The days of a simplified result, last - first + 1; 0 when a day text is no
// whole number.
int MIDOefoNapok(const BJtype& b);

// The records of the year (one per work data) before they are written.
std::vector<MIDOtype> MunkaidoRekordok();
bool MunkaidoOsszerak();
void MunkaidoAdatokLap(Workbook& wb, const std::vector<MIDOtype>& munka);
bool MunkaidoAdatokXLSX(const XLSexportErtekek& p);

}  // namespace lbx
