// The pay-item work list of a computation: building it from the employee's
// wage table, the template wage table of the kind, the central and company
// pay-item lists, the fund memberships and the weekly advances
// (JRfileNevBeall, JRmunkaFeltolt); its lines and check marks
// (JRMlistaBetoltes); and the operator's override of the computed personal
// income tax (JRMlistaDblClick, TJRMform's "Rögzítés").
//
// The rows are the state's `sorok`; JRmunkaFeltolt also writes them into
// the work file JRMUNKA.DTA. Messages go through the Ui port.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "payroll/engine/Szamfejtes.h"

namespace lbx {

// The template wage table of the state's kind (combo index, relationship
// kind, EKHO): BT<nn><EvSzam>.DTA in the data folder. A relationship kind
// without a wage table is reported and gets BT00.
std::string JRfileNevBeall(const SzamfejtesAllapot& a);

// Rebuilds the rows of the chosen kind from their sources, shows them
// (JRMlistaBetoltes with every line checked) and writes the work file.
void JRmunkaFeltolt(SzamfejtesAllapot& a);

bool Jogcim12103(std::string_view kod);

// Whether a row or a membership from `kezd` to `vege` is valid in year-month
// `ym` ("2025.03"): the year-month texts of filled dates compared as text.
bool honapbanErvenyes(std::string_view kezd, std::string_view vege, const std::string& ym);

// What a line's text depends on beside its row.
struct MunkalistaJelzok {
    Integer jelleg = 0;     // relationship kind
    bool anya4 = false;     // mothers' exemption in the month (four, or three)
    bool szja25 = false;    // under-25 allowance active in the month
    bool szja30 = false;    // under-30 allowance active in the month
    double minimalber = 0;  // the month's minimum wage
    bool anya3 = false;     // the exemption is the mothers-of-three one
};

struct MunkalistaSor {
    std::string szoveg;
    bool jelolt = true;
};

// The line of a row and its check mark: `ujra` checks it (start of a
// computation); otherwise a row counts when it has a value or is a 4301 /
// 4302 item. Rows of codes 2011... are never checked.
MunkalistaSor JRMlistaSor(const JRtype& jr, const MunkalistaJelzok& j, bool ujra);

// The flags of the state for month `honap`; `anya4` from the employee's
// leave and family record.
MunkalistaJelzok munkalistaJelzok(const SzamfejtesAllapot& a, bool anya4);

// Shows the rows: reads the mothers' exemption of the month, reports an EKHO income of
// a relationship without EKHO and the student-contract settings of 1182
// rows (clearing a wrong TB base), then sets the lines (`listaSorok`) and
// the check marks of `sorok`.
void JRMlistaBetoltes(SzamfejtesAllapot& a, bool ujra);

// What a double-click on line `sor` opens.
enum class JRMdupla {
    semmi,      // no line, or a row other than the income tax
    jogcimLap,  // developer environment: the pay-item sheet of JRrek
    szjaModositas,
};
// Puts the row into JRrek and says what to open.
JRMdupla JRMlistaDblClick(const SzamfejtesAllapot& a, int sor);

// The amount TJRMform offers: the row's computed value in whole forints.
std::string JRMertekSzoveg(const JRtype& jr);
// TJRMform's "Rögzítés": the income tax row `sor` gets the typed amount in
// whole forints (text that is no number counts as 0), `szjam` moves by the
// difference, the work file is written and the list shown again.
void JRMszjaRogzites(SzamfejtesAllapot& a, int sor, const std::string& szoveg);

// Installs JRmunkaFeltolt and JRMlistaBetoltes as the computation form's
// work-list builder and loader.
void munkalistaTelepites();

inline constexpr const char* JR1259_UZENET =
    "A tételes költség elszámolása miatt 100%-ra állítottam a 90%-os adóalapokat. Majd "
    "ellenőrizze az alapok helyességét számfejtés után.";
inline constexpr const char* NEMKEDVNYUGD_UZENET =
    "A dolgozó nyugdíjas státuszú, de a jogviszony lapon azt jelölte, hogy kell utána "
    "járulékokat is fizetni, ezért beemelem azokat a jogcímeket is a bértáblába.";
inline constexpr const char* EKHO_UZENET =
    "Súlyos hiba! EKHO-s jövedelem van a bértáblában, de a jogviszony lapon nincs beállítva az "
    "EKHO! Állítsa be!";
inline constexpr const char* HALLGATO_TB_UZENET =
    "Hibás a bértábla beállítása - TB alap van beállítva. Most törlöm a TB alapot, de kérem, "
    "javítsa a bértáblában.";
inline constexpr const char* HALLGATO_SZJA_UZENET =
    "A hallgatói munkaszerződésben, bár magasabb a jövedelem a minimálbérnél, tiltott az SZJA "
    "számítás a bértábla beállításai szerint. Ezért azt nem fogom vonni.";
inline constexpr const char* HETIBER_VISSZAVONAS = "Heti bérelőleg visszavonás";
inline constexpr const char* FELSZOLGALASI_NEV =
    "Felszolgálási díj után fizetendő társ.bizt. járulék";

}  // namespace lbx
