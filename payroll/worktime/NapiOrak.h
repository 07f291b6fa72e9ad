// The daily hours of the month being edited in the monthly working time: the
// grid of the days with their codes, hours and performance, the totals of
// worked and paid-leave hours, the average performance, the write-back into
// HMIrek (in memory) and the clearing of every hour. Reads HMIrek and JVMrek.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace lbx {

inline constexpr const char* NAPI_ORA_FELIRAT = "Napi óraszámok megadása";
inline constexpr const char* NAPI_ORA_TORLES_KERDES =
    "Egészen biztosan töröljem a ledolgozott órákat?";
inline constexpr const char* NAPI_ORA_LEDOLGOZOTT = "Ledolgozott:";
inline constexpr const char* NAPI_ORA_FIZSZAB = "Fiz.szab.:";

// The grid: row 0 the header, one row per day, then "Ledolgozott:" and
// "Fiz.szab.:"; three columns (day, hours, performance).
struct NapiOraRacs {
    bool teljesitmeny = false;  // pay mode 2 or 4: the "Telj%" column is shown
    std::vector<std::array<std::string, 3>> sorok;
};

// Pay mode 2 ("Telj. bér") or 4 ("Óra+telj.%").
bool TeljesitmenyBermod(int bermod);
// ListaBetoltes: the grid of month `honap` from HMIrek.
NapiOraRacs NapiOraListaBetoltes(int honap);
// ListaSetEditText: both totals again from the day rows (the average
// performance stays).
void NapiOraOsszesites(NapiOraRacs& r);
// "&Rendben": the hours of the day rows into the cells from day 1 on.
void NapiOraVisszairas(const NapiOraRacs& r);
// "Órák törlése": asks; on Yes every hour of HMIrek is 0. True when cleared.
bool NapiOraTorles();

}  // namespace lbx
