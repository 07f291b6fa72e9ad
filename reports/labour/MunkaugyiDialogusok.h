// What the four dialogs of the labour reports hold, and the values every
// activation starts from. The menu shows a dialog, and on OK the report reads
// the dialog's struct (kept by the dialog's opener):
//   THStatForm    -> HStatErtekek     the monthly labour statistics
//   THonapBeForm  -> HonapBeErtekek   the leave summary table
//   TEvesStatForm -> EvesStatErtekek  the headcount and earnings report
//   TFTform       -> FTertekek        the lost-time and employment tables
// Month fields are the item indexes of the month lists: 0 the prompt, 1-12
// January to December.
#pragma once

#include <string>

namespace lbx {

// "Munkaügyi statisztika".
struct HStatErtekek {
    int CBhonap = 1;           // "Időszak"
    std::string EMSZ;          // "Munkaszám szűrés", read by no report
    bool CBezerFt = false;     // "Listázás ezer Ft-ban"
    std::string EDatum;        // "Dátum", yyyy.mm.dd
    std::string EIRSZ;         // "Irányítószám"
    bool CBreszletes = false;  // "Részletes lista nyomtatása" (the menu enables it)
    bool CBkiesoTilt = false;  // ">30 napos kieső figyelés tiltása" (the menu enables it)
};

// "Időszak bekérés".
struct HonapBeErtekek {
    int CBhoKezd = 1;          // "Kezd"
    int CBhoVege = 1;          // "Vége"
    std::string EMHirsz;       // "Munkahely irányító szám", upper case
    bool CBkilepettis = true;  // "Kilépett dolgozókat is listázza"
    bool CBreszletes = false;  // "Részletes nyomtatás" (hidden by the leave summary's command)
};

// The 17 items of TEvesStatForm.CBidoszak: the year, the four quarters, the
// twelve months.
inline constexpr int EVES_STAT_IDOSZAKOK_SZAMA = 17;
inline constexpr const char* const EVES_STAT_IDOSZAKOK[EVES_STAT_IDOSZAKOK_SZAMA] = {
    "Éves",      "I. negyedév", "II. negyedév", "III. negyedév", "IV. negyedév", "Január",
    "Február",   "Március",     "Április",      "Május",         "Június",       "Július",
    "Augusztus", "Szeptember",  "Október",      "November",      "December"};

// "Létszám, kereset".
struct EvesStatErtekek {
    int CBidoszak = 0;         // 0 the year, 1-4 the quarters, 5-16 January to December
    std::string EMSZ;          // "A legyűjtendő munkaszám" (disabled), read by no report
    std::string EIrsz;         // "A legyűjtendő irányítószám", at most 4 characters
    bool CBezerFt = false;     // "Ezer forintra kérem"
    bool CBkiesoTilt = false;  // ">30 napos kieső figyelés tiltása" (kept between showings)
};

// "Foglalkoztató tábla": the month range and the filters of the lost-time and
// employment tables.
struct FTertekek {
    int CBhonaptol = 1;  // "Időszak kezdete"
    int CBhonapig = 1;   // "Időszak vége"
    int CBjelleg = 0;  // 0 "Mindenki", 1 "Csak nem egyéni vállalkozó", 2 "Csak egyéni vállalkozó"
    int CBfMod = 0;             // 0 "Mindenki", 1 "Csak fizikai", 2 "Csak szellemi"
    int CBbermod = 0;           // 0 "Mindenki", 1 "Óradíjas", 2 "Nem óradíjas"
    bool CBgongyolitve = true;  // "Ft összegek göngyölítve (összesített kiírás)", read by no report
    std::string EIRSZ;          // "Szűkítés irányítószámra"
};

// The month of a working date (characters 6-7, read as a number), 0 when it
// is no month of 1-12.
int munkanapHonapja(const std::string& maiDatum);

// The activation values for the working date `maiDatum`:
// - THStatForm: the month before the working date's (January stays
//   January), the working date in EDatum, nothing else ticked or typed;
//   CBreszletes and CBkiesoTilt are the menu's and come as `elozo` had them.
// - THonapBeForm: January to the working date's month, leavers listed.
// - TEvesStatForm: the year, no filters; CBkiesoTilt as `elozo` had it.
// - TFTform: January to the working date's month, every filter "Mindenki",
//   "göngyölítve" ticked.
HStatErtekek HStatAlapertekek(const std::string& maiDatum, const HStatErtekek& elozo = {});
HonapBeErtekek HonapBeAlapertekek(const std::string& maiDatum);
EvesStatErtekek EvesStatAlapertekek(const EvesStatErtekek& elozo = {});
FTertekek FTalapertekek(const std::string& maiDatum);

}  // namespace lbx
