// The return 2558 of individual entrepreneurs: its field ids (the fixed run
// of the taxpayer and the person, the monthly sheet, the three month columns
// of the quarterly sheet, the fourteen absence rows of the dynamic page), the
// seven header lines and the names of its import files.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/records/Beallitasrekordok.h"
#include "core/records/Dolgozo.h"
#include "returns/anyk/ImportFajl.h"

namespace lbx {

struct ABEVeVezerlok;

// --- The fixed run ----------------------------------------------------------------

// One field of the taxpayer and person run: its id and its value from the
// employee and the taxpayer settings. csakNegyedeves: the quarterly return only.
struct FixMezo2558 {
    int id;
    bool csakNegyedeves;
    std::string (*ertek)(const DRtype& dr, const ABEVCONFtype& a);
};
// In writing order, 23299 to 23311.
extern const std::array<FixMezo2558, 26> FIX_FUTAM_2558;

// The run of both sheets from the tax number to the declaration of insurance
// elsewhere: the fixed run, the foreign seat, contact, period, TAJ number and
// the kind lines ("14417=X", "23339=H" monthly; "26606=X", "23339=N"
// quarterly), then 23708/23711 with its message for a kind 24 relationship
// with the other enterprise's tax number. DRrek, JVrek and ABEVCONFrek.
void fejFutam2558(MezoSorok& s, const ABEVeVezerlok& v, bool negyedeves);

// --- The monthly sheet ------------------------------------------------------------

namespace havi2558 {
inline constexpr int KEZD = 26384;  // period of the relationship
inline constexpr int VEGE = 26385;
inline constexpr int FKOD_NY = 26383;  // fkod characters 1-2
inline constexpr int FKOD_K = 26378;   // 4-6
inline constexpr int FKOD_T = 26380;   // 16-17
inline constexpr int CSALKEDV = 26398;
inline constexpr int VEGZETTSEG = 26397;
inline constexpr int SZJA25 = 26471;
inline constexpr int SZJA25_JEL = 26473;
inline constexpr int SZJA30 = 27051;
inline constexpr int SZJA30_JEL = 27045;
inline constexpr int ANYA4 = 26399;
inline constexpr int SZOC_ALAP = 26401;
inline constexpr int SZOC_ADO = 26400;
inline constexpr int TB_ALAP = 26413;
inline constexpr int TB_JARULEK = 26414;
inline constexpr int K4404_ALAP = 26402;
inline constexpr int K4404_ERTEK = 26403;
inline constexpr int K4404_KEZD = 26405;
inline constexpr int K4404_VEGE = 26406;
inline constexpr int EH_KEDV = 26418;
inline constexpr int SZEM_KEDV = 26463;
inline constexpr int BRUTTO = 26411;
inline constexpr int CSALADI_KEDV = 26410;
inline constexpr int SZJA_KULONBSEG = 26419;
inline constexpr int CSALKEDV_JAR = 26415;
}  // namespace havi2558

// --- The dynamic page 2558-02 (both sheets) ----------------------------------------

namespace lap2558 {
inline constexpr int GYED_KEZD = 26308;
inline constexpr int GYED_VEGE = 26310;
inline constexpr int GYES_KEZD = 26309;
inline constexpr int GYES_VEGE = 26311;
inline constexpr int KEZD = 14395;
inline constexpr int VEGE = 14396;
inline constexpr int FKOD_NY = 26076;
inline constexpr int FKOD_K = 10115;
inline constexpr int FKOD_T = 14420;
}  // namespace lap2558

// The absence rows of a page: code, from and to of rows 1-14.
inline constexpr int KIESO_SOROK_2558_DB = 14;
inline constexpr std::array<std::array<int, 3>, KIESO_SOROK_2558_DB> KIESO_SOROK_2558 = {{
    {10050, 10051, 10052},
    {10054, 10055, 10056},
    {10058, 10059, 10060},
    {10062, 10063, 10064},
    {10066, 10067, 10068},
    {10070, 10071, 10072},
    {10074, 10075, 10076},
    {10078, 10079, 10080},
    {10082, 10083, 10084},
    {10086, 10087, 10088},
    {14405, 14406, 14407},
    {14408, 14409, 14410},
    {14397, 14398, 14399},
    {14400, 14401, 14402},
}};

// --- The quarterly sheet ----------------------------------------------------------

// Rows 1-27 of a month block, the ids of the quarter's months 1, 2 and 3.
inline constexpr int NEGYEDEVES_SOROK_DB = 27;
inline constexpr std::array<std::array<int, 3>, NEGYEDEVES_SOROK_DB> NEGYEDEVES_HONAP_MEZOK = {{
    {26611, 26659, 26707},  // 1 S
    {26612, 26660, 26708},  // 2 E
    {26610, 26658, 26706},  // 3 fkod 1-2
    {26749, 26653, 26701},  // 4 fkod 4-6
    {26751, 26655, 26703},  // 5 fkod 16-17
    {26625, 26673, 26721},  // 6 family allowance
    {26624, 26672, 26720},  // 7 qualification
    {26650, 26698, 26746},  // 8 under-25 allowance
    {26627, 26675, 26723},  // 9 its mark
    {27133, 27134, 27135},  // 10 under-30 allowance
    {27047, 27048, 27049},  // 11 its mark
    {26626, 26674, 26722},  // 12 mothers of four
    {26629, 26677, 26725},  // 13 social-contribution-tax base
    {26628, 26676, 26724},  // 14 social contribution tax
    {26640, 26688, 26736},  // 15 contribution base
    {26641, 26689, 26737},  // 16 contribution
    {26630, 26678, 26726},  // 17 4404 base
    {26631, 26679, 26727},  // 18 4404 value
    {26633, 26681, 26729},  // 19 S
    {26634, 26682, 26730},  // 20 E
    {26648, 26696, 26744},  // 21 personal allowance
    {26645, 26693, 26741},  // 22 first-marriage allowance
    {26638, 26686, 26734},  // 23 income
    {26649, 26697, 26745},  // 24 tax-exempt income
    {26637, 26685, 26733},  // 25 family allowance entered
    {26646, 26694, 26742},  // 26 income tax
    {26642, 26690, 26738},  // 27 contribution allowance applied
}};
// The id of row `sor` (1-27) of month k (1-3) of the quarter.
inline int negyedevesMezo(int sor, int k) {
    return NEGYEDEVES_HONAP_MEZOK[static_cast<std::size_t>(sor - 1)]
                                 [static_cast<std::size_t>(k - 1)];
}
inline constexpr int NEGYEDEV_JOVEDELEM = 26608;
inline constexpr int NEGYEDEV_ADOMENTES = 26607;

// --- Header and names -------------------------------------------------------------

// The seven header lines: "$ny_azon=2558", "$sorok_száma=" lines + 7,
// "$d_lapok_száma=3", "$d_lap1=2558-01-01,1", "$d_lap1=2558-01-02,1",
// "$d_lap2=2558-02," + the pages of the dynamic page written (at least 1),
// "$info=2558 " + nev + " " + info1. nev: code page 1250 bytes; info1 UTF-8.
ImportFejlec fejlec2558(const std::string& nev, const std::string& info1, int dlapok);

// The period word of the file name: the month's name without accents for
// 1-12, "I_név" ... "IV_név" for 14-17, empty otherwise.
std::string idoszakSzo2558(int honap);
// The trimmed full name as a file-name part: accents and blanks kept; "/",
// "\", ":", "*", "?", "<", ">", "|", a double quote and control characters
// become "_".
std::string szemelyResz2558(std::string_view nev);
// "IMP2558_" + period word + "_" + person part + ".IMP".
std::string nev2558(int honap, std::string_view nev);

}  // namespace lbx
