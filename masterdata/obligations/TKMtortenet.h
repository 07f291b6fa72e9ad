// Deduction history of one obligation: the movements of the history files of
// 2011-2013 and of TARTKOTMOZG.DTA year by year, their sum, whether the stored
// outstanding amount may be corrected, and the correction itself.
//
// Every part is limited by a lower date (yyyy.mm.dd): the earliest entry date
// of the employee's legal relationships. A movement is shown when the date's
// "yyyy.mm" is not later than its year and month; a blank date lets
// everything through.
#pragma once

#include <string>
#include <vector>

#include "core/records/Kotelezettseg.h"
#include "masterdata/obligations/TKlista.h"

namespace lbx {

inline constexpr const char* TKM_FEJSOR = "Dátum        Érték [Ft] JV. H.";
inline constexpr const char* TKM_JAVITAS_KERDES = "Egészen biztosan javíthatom az értéket?";

// One movement of the obligation as the history reads it. `regi`: from the
// 2011 file (48-byte records, no relationship and serial).
struct TKMmozgas {
    TKMtype r;
    bool regi = false;
};

// The movements of each part that pass the lower date, in file order.
struct TKMreszek {
    std::vector<TKMmozgas> ev2011, ev2012, ev2013;
    std::vector<std::pair<int, std::vector<TKMtype>>> aktualis;  // from 2014 to the open year
    int legnagyobbEv = 1900;  // the highest year of any movement read from TARTKOTMOZG.DTA
    bool van2011 = false, van2012 = false, van2013 = false;
};
TKMreszek TKMreszekBeolvasas(const TKtype& tk, const std::string& alsoDatum);

// The earliest entry date of the employee's relationships in JOGVISZ.DTA
// (blank when the employee has none).
std::string TKMalsoDatum(Integer ssz);

// The month of a 2011 movement as listed: reduced by 100 while above 100.
int TKMregiHonap(int honap);

struct TKMlista {
    std::vector<ListaElem> sorok;  // marked (red): a negative movement
    double osszeg = 0;             // every listed amount
    bool javithato = false;        // the correction button is shown
};
TKMlista TKMlistaBetoltes(const TKtype& tk, const std::string& alsoDatum);

// The correction: asks first; on Yes the outstanding amount of TKrek becomes
// its full amount less `osszeg` and TKrek is written over the first record of
// the obligation in TARTASIKOT.DTA. False when not asked for or not found.
bool TKMjavitas(double osszeg);

}  // namespace lbx
