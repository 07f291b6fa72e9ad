// Dates, month lengths and names, and the built-in calendar of 2025.
//
// A date is the ten-character text "yyyy.mm.dd" (every field zero-padded);
// the blank date "    .  .  " means no date. Date texts compare in time order
// as plain texts. This edition works in the year 2025: the date check accepts
// only that year, and the calendar and the yearly constants exist for it alone.
// Nothing here shows a message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Mezok.h"

// --- Date texts -------------------------------------------------------------

// True for the blank date and for "2025.mm.dd" with digits in place, a month
// below 14 and a day below 32 (months 00 and 13 and day 00 pass).
bool DatumEllenorzes(std::string_view datum);
// The date n days later / earlier. A malformed date, or one with a month of
// 14 or more, a day of 32 or more, or a year outside 1900-2050, is taken as
// "1980.01.01" first. Stepping forward, February follows the date's own year;
// stepping back, it follows EvSzam (as HonapNapjai does).
std::string DatumNoveles(std::string_view datum, int n);
std::string DatumCsokkentes(std::string_view datum, int n);
// The previous calendar day, the year written as a plain number. Throws
// lbx::ConversionError when a field is not a number (the blank date too).
std::string ElozoNap(std::string_view datum);
// Days of month 1-12; February has 29 days when EvSzam divides by 4, whatever
// the year argument. HonapNapjai gives 31 and HonapHossza 0 outside 1-12.
int HonapNapjai(int ev, int honap);
int HonapHossza(int honap);
// Calendar days from the first date to the last, both counted: 1 for equal
// dates and for a first date later than the last, never above 1000, and 0 when
// either date fails DatumEllenorzes or is blank.
int NapokSzama(std::string_view elso, std::string_view utolso);
// The first day of the same quarter one year earlier (2025.05.10 gives
// 2024.04.01); empty for a date outside the year EvSzam.
std::string ReferenciaIdoszakKezdete(std::string_view datum);
// The same day and month 25 (30) years later; blanks in the year read as 0.
std::string DatumPlusz25Ev(std::string_view datum);
std::string DatumPlusz30Ev(std::string_view datum);
// The month's name in lower case ("január" ... "december"); empty outside 1-12.
std::string HonapNev(int honap);

// --- The 2025 calendar ------------------------------------------------------

// Day kinds of the calendar cells.
inline constexpr Integer NAP_LEDOLGOZOTT = 1;     // working day
inline constexpr Integer NAP_FIZETETT_UNNEP = 8;  // paid public holiday
inline constexpr Integer NAP_MUNKASZUNETI = 9;    // rest day

// One cell of the six-week month grid: the day of month (0 outside the
// month) and its day kind.
struct NaptarCella {
    Integer nap = 0;
    Integer fajta = 0;
};

// The default working-time month: the working-day count and 42 cells, seven
// per week, cell 0 being the Monday of the week that holds the 1st.
struct AlapHonap {
    Integer munkanap = 0;
    NaptarCella cellak[42];
};

// The built-in default month m of 2025; no day cells outside 1-12.
AlapHonap AlapNaptar2025(int honap);
// Paid public holidays on weekdays in month m (0 outside 1-12), before the
// base setting that switches them off.
int UnnepnapokSzama2025(int honap);
// The cells (0-41) of month m whose stored kind the public-holiday
// inspectors look at: the public holidays of 2025 in its layout.
std::vector<int> UnnepCellak2025(int honap);

// --- Yearly constants -------------------------------------------------------

extern Double BetegszabSzazalek;   // sick-pay percentage
extern Double TappenzSzazalek;     // sickness-benefit percentage
extern Double EUSzolgJarulekNapi;  // daily health-service contribution

// Sets the yearly constants when EvSzam reads as 2025; otherwise leaves them.
void EvesAllandokBeallitasa();
