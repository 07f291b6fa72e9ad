// The applied splits of the open year (TKBA<year>.DTA): the filter by year
// and month, the list lines, the position label and the read-only sheet's
// texts. Nothing here writes.
#pragma once

#include <string>
#include <vector>

#include "core/records/Kotelezettseg.h"

namespace lbx {

inline constexpr const char* TKBA_FEJSOR =
    "DSsz JV.  Év  Hó HH. Határozat száma      Azon Megnevezés                Kedvezményezett    "
    "        Szám. értéke CSK.";
inline constexpr const char* TKBA_CAPTION = "Tartási kötelezettség bontások listázása";

// The filter test of the record in `r`: a year typed must be its year, a
// month typed its month; an empty field lets every record through. A field
// that is no whole number lets nothing through.
bool Megfelelo(const std::string& ev, const std::string& honap, const TKBtype& r);

std::string TKBAlistaSor(const TKBtype& r, int rekordszam);
// The lines of the records that pass the filter, in file order (TKBAfile).
std::vector<std::string> TKBAlistaBetoltes(const std::string& ev, const std::string& honap);
// "<count> tétel" with no line selected, else "<line>/<count> tétel".
std::string TKBAcimke(int kijelolt, int darab);

// Reads record `rekordszam` of TKBAfile into TKBrek; false when it is gone.
bool TKBArekordOlvasas(int rekordszam);

// The read-only sheet's texts, in the order of its fields.
struct TKBontLapMezok {
    std::string EDssz, EAzon, EJVssz, EHBssz, EHatsz, EEv, EHonap, ENemcs, EMegj, ESzaz, ESzert,
        EFixFt, EKedvn, EKirsz, EKcim, EBanksz, EIBAN;
};
TKBontLapMezok TKBontLapBetoltes(const TKBtype& r);

}  // namespace lbx
