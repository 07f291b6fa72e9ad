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

#include "core/records/Config.h"
#include "core/records/Mezok.h"
#include "core/records/Munkaido.h"

namespace lbx {

// The month choosers' list: item 0 asks for a month, then January to December.
inline constexpr const char* const HONAP_VALASZTO[13] = {"Válasszon hónapot!",
                                                         "Január",
                                                         "Február",
                                                         "Március",
                                                         "Április",
                                                         "Május",
                                                         "Június",
                                                         "Július",
                                                         "Augusztus",
                                                         "Szeptember",
                                                         "Október",
                                                         "November",
                                                         "December"};

// --- Date texts -------------------------------------------------------------

// The years a date of this program may carry.
inline constexpr int DATUM_ELSO_EV = 1900;
inline constexpr int DATUM_UTOLSO_EV = 2099;
// True for a "yyyy.mm.dd" text naming a day of the calendar: a year of
// DATUM_ELSO_EV-DATUM_UTOLSO_EV, a month of 1-12 and a day within that
// month of that year (February 29 only in a leap year). The blank date is no day.
bool letezoDatum(std::string_view datum);
// True for the blank date and for an existing day (letezoDatum) of 2025.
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

// The default working-time month m of 2025 into a record: the record reset
// (HMInullazas, hours untouched), the working-day count, day k of the month in
// cell (weekday of the 1st + k - 1) of nap[] (cell 0 is the Monday of the
// week that holds the 1st), the weekends as rest days and the year's holidays,
// moved rest days and Saturday working days. Then, when the company year holds
// ALAPHM<mm>.DTA and it opens, its first record replaces the whole record; a
// file that does not open is ignored, one shorter than a record throws
// lbx::IOError. A month outside 1-12 leaves the reset record without days.
void HaviAlapNaptar(int honap, HMItype& rek);
void HaviAlapNaptar(int honap);  // into HMIrek
// HaviAlapNaptar into HMIrek when EvSzam is "2025"; otherwise nothing.
void HaviAlapNaptarBetoltes(int honap);

// Paid public holidays on weekdays in month m of 2025 (0 outside 1-12); 0 for
// every month when the base setting "Munkaidőkeretnél fizetett ünnep tiltása"
// (CONFIGrek.keretfizuntiltas = 1) is on.
int UnnepnapokSzama(int honap);
// The same under the given settings (a computation's own CONFIG record).
int UnnepnapokSzama(int honap, const CONFIGtype& config);
// The working-day count of HMIrek plus UnnepnapokSzama.
int MunkanapUnnepnapokkal(int honap);

// The cells (0-41) of month m whose stored kind the public-holiday inspectors
// look at: the public holidays of 2025 in its layout.
std::vector<int> UnnepCellak2025(int honap);
// Inspectors of a stored working-time month, over those cells:
// True when one is marked worked (kind 1); always False when the base setting
// "Ünnepnapon végzett munkáért járó bér kiírás tiltása" (CONFIGrek.unnepkiiras)
// is on.
bool UnnepnaponDolgozott(int honap, const HMItype& rek);
// The hours of the cells marked worked, a worked cell without hours counting
// the daily hours of JVMrek; and the number of such cells.
double UnnepnapiOrak(int honap, const HMItype& rek);
double UnnepnapiNapok(int honap, const HMItype& rek);

// --- Yearly constants -------------------------------------------------------

extern Double BetegszabSzazalek;   // sick-pay percentage
extern Double TappenzSzazalek;     // sickness-benefit percentage
extern Double EUSzolgJarulekNapi;  // daily health-service contribution

// Sets the yearly constants when EvSzam reads as 2025; otherwise leaves them.
void EvesAllandokBeallitasa();

}  // namespace lbx
