// The worked-hours table ("Éves munkaóra tábla"): for every work data of the
// open year valid in the year, the hours worked in each month of a month
// range and the overtime accounted under "1191", with a yearly total per line
// and running column totals at the foot of every page; landscape.
//
// The work rows are kept in memory in the layout of the program folder's
// munka.dta (280 bytes), which this report does not write: the same name is
// the pay-item collection's MUNKA.DTA in a case-blind folder.
#pragma once

#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)
struct OratablaSor {
    Integer ssz;        // 0
    Integer jvssz;      // 4
    Integer JVMssz;     // 8
    Integer jelleg;     // 12 relationship kind (not printed)
    Double napiOra;     // 16 daily hours of the work data
    Szoveg<40> nev;     // 24 the name, cut and padded to 20
    Byte ures[7];       // 65
    Double ora[12];     // 72 hours worked, months 1-12
    Double oraOssz;     // 168
    Double tulora[12];  // 176 overtime hours, months 1-12
    Double tuloraOssz;  // 272
};
#pragma pack(pop)
static_assert(sizeof(OratablaSor) == 280);
static_assert(offsetof(OratablaSor, napiOra) == 16 && offsetof(OratablaSor, nev) == 24);
static_assert(offsetof(OratablaSor, ora) == 72 && offsetof(OratablaSor, oraOssz) == 168);
static_assert(offsetof(OratablaSor, tulora) == 176 && offsetof(OratablaSor, tuloraOssz) == 272);

// The items of TLedolgOraForm.CBkezdoHo and CBzaroHo: index = month.
inline constexpr const char* const ORATABLA_HONAPOK[13] = {
    "Válasszon!", "Január",    "Február",    "Március", "Április",  "Május",   "Június",
    "Július",     "Augusztus", "Szeptember", "Október", "November", "December"};

// The items of TLedolgOraForm.CBmunkaido: index = working-time kind, 0 any.
inline constexpr const char* const ORATABLA_MUNKAIDOK[4] = {
    "Mindegy", "Teljes munkaidős foglalkoztatás", "Részmunkaidős foglalkoztatás",
    "Eseti munkavégzés"};

// What TLedolgOraForm ("Ledolgozott óra tábla") holds: month item indexes
// (0 "Válasszon!", 1-12) and the working-time kind.
struct LedolgOraErtekek {
    int CBkezdoHo = 1;
    int CBzaroHo = 12;
    int CBmunkaido = 0;
};

// The work rows of the range (months already brought into 1-12), with the
// hours and totals filled from the read copies. A relationship whose
// employee is missing is reported and skipped; `hianyos` tells.
std::vector<OratablaSor> OratablaEpites(int kezdoho, int zaroho, int munkaido, bool& hianyos);

// The page header; the line counter becomes 12.
void OratablaFejlec(int& sorok, int kezdoho, int zaroho, int munkaido);

// The whole report: the range (outside 1-12: 1 and 12), the rows, the print,
// the preview.
void Oratabla(int kezdoho, int zaroho, int munkaido);

}  // namespace lbx
