// The return export form without its window: the values of its controls (the
// ABEVeVezerlok the builders read), what is enabled, the captions, and its
// rules: the activation for the requested form, the period of the month
// choice, the export folder with ABEVUTV.TXT, and the options with their
// files ABEVEFOtiltCheck.dta (data folder, shared by every company) and
// cbnembizttiltas.dta (company folder under the program folder).
#pragma once

#include <string>

#include "core/lists/ListaKereses.h"
#include "returns/anyk/ABEVeVezerlok.h"

namespace lbx::abeve {

inline constexpr const char* ABEVUTV_NEV = "ABEVUTV.TXT";
inline constexpr const char* EFOTILT_NEV = "ABEVEFOtiltCheck.dta";
inline constexpr const char* NEMBIZTTILTAS_NEV = "cbnembizttiltas.dta";
inline constexpr const char* MLISTA_NEV = "MLISTA.TXT";
inline constexpr const char* EXPORT_MAPPA_NEV = "EXPORT";

// The items of CBhonap: 0 "Válassza ki a hónapot!", 1-12 the months, 13
// "Egész év", 14-17 the quarters.
extern const char* const HONAP_VALASZTAS[18];
inline constexpr int HONAP_EGESZ_EV = 13;
// The items of CBbevJelleg.
extern const char* const BEVALLAS_JELLEGEK[3];

struct ABEVeAllapot {
    ABEVeVezerlok v;
    std::string Caption;
    std::string ExportGombFelirat = "&Export";
    bool CBmasikGep = false;
    // Enabled states: Evege follows Ekezd; MindetGomb and SenkitGomb follow
    // JVlista; CBnemBiztTiltas follows CB0EKHO; the M30 options (CBegyszTilt,
    // CBegyszLevonassal, CBEFOhibaEllenorzes, Label2, CBjvOsszevon) follow M30.
    bool EkezdEnabled = false;
    bool JVlistaEnabled = true;
    bool CBhonapEnabled = true;
    bool CB0EKHOEnabled = false;
    bool M30Enabled = false;
    bool CBMlaponisHEnabled = false;
    bool EOlvUtvEnabled = false;
    int jvpozi = -1;           // remembered position in the list
    TipusKereses kereso;       // type-ahead text of the list
    bool atalanyosEV = false;  // a quarterly-taxed sole trader was found at activation
};

// Whether the form name holds / begins with a text.
inline bool nyTartalmaz(const std::string& ny, const std::string& s) {
    return ny.find(s) != std::string::npos;
}
inline bool nyKezdodik(const std::string& ny, const std::string& s) { return ny.rfind(s, 0) == 0; }
// yy: the third and fourth characters of EvSzam.
std::string evKod();
// Whether nyomtatvany begins with yy + kind ("08", "T1041" ...).
bool formaEvvel(const std::string& nyomtatvany, const std::string& fajta);

// --- Period ------------------------------------------------------------------

struct Idoszak {
    std::string kezd;
    std::string vege;
    bool ujraepites = false;  // the list is rebuilt
};
// The period of month choice i in the open year: 1-12 the month, 14-17 the
// quarter, i <= 0 while CBhonap is enabled the blank dates (no rebuild), any
// other 0000.00.00-9999.99.99.
Idoszak IdoszakSzabaly(int i, bool cbhonapEnabled);
// The quarter (14-17) the 58 of a quarterly-taxed sole trader opens at: the
// last quarter whose last month the working date's month has reached, in
// whatever year the working date lies (3-5 the first, 6-8 the second, 9-11
// the third, 12 the fourth); in January and February the fourth when the
// working date is after the open year, otherwise the first, as for a working
// date before the open year.
int NegyedevJavaslat(const std::string& maiDatum, const std::string& evSzam);
// CBhonapChange: the period of the choice, and the list rebuilt.
void CBhonapChange(ABEVeAllapot& a);
// EkezdExit / SzuresBe: the list rebuilt for T1041, T1042 and T1011.
void EkezdExit(ABEVeAllapot& a);

// --- Export folder -------------------------------------------------------------

// The export folder of a company without a stored one: its folder "EXPORT"
// under the program folder, ending in "/".
std::string AlapExportUtvonal();
// A folder text as the form keeps it: "\" written as "/", ending in "/".
std::string ExportMappa(const std::string& utvonal);
// AbevUtvonalBeolvasas: the first line of ABEVUTV.TXT under the program
// folder (taken over from the data folder when missing there; a Windows drive
// letter stands for the home folder), else AlapExportUtvonal().
std::string AbevUtvonalBeolvasas();
// EutvonalExit: stores a non-blank folder (ending in "/"), shows the stored
// one again and checks it with the offer to create it.
void EutvonalExit(ABEVeAllapot& a);
// ValasztgombClick: the folder chooser, then EutvonalExit.
void ValasztgombClick(ABEVeAllapot& a);
// CBmasikGep's click: EOlvUtv enabled while checked, else the folder itself.
void CBmasikGepClick(ABEVeAllapot& a);

// --- Options -------------------------------------------------------------------

void CBbevJellegChange(ABEVeAllapot& a);
// The four options from ABEVEFOtiltCheck.dta (created empty when missing).
void CheckBoxBetoltes(ABEVeAllapot& a);
// The four options into ABEVEFOtiltCheck.dta; when the file cannot be written
// after the bounded attempts, "Nem tudom menteni a beállításokat. Hibakód: "
// + the code. True when saved. The options stay as they are either way.
bool CheckBoxMentes(const ABEVeAllapot& a);
void CBnemBiztTiltasBetoltes(ABEVeAllapot& a);
void CBnemBiztTiltasClick(const ABEVeAllapot& a);
// The clicks, each with the box's new state.
void CBegyszTiltClick(ABEVeAllapot& a, bool uj);
void CBegyszLevonassalClick(ABEVeAllapot& a, bool uj);
void CBEFOhibaEllenorzesClick(ABEVeAllapot& a, bool uj);
void CBjvOsszevonClick(ABEVeAllapot& a, bool uj);

// --- Activation and the list ---------------------------------------------------

// FormActivate: every control set for a.v.nyomtatvany, the list built.
void FormActivate(ABEVeAllapot& a);
// JVlabel: "<position>/<count> tétel".
std::string JVlabelSzoveg(const ABEVeAllapot& a);
// The typed-ahead search of the list (JVlistaKeyPress): Esc, Enter or a
// character. Gives true when Esc closes the form.
bool JVlistaKeyPress(ABEVeAllapot& a, const std::string& billentyu);
inline constexpr const char* BILL_ESC = "\x1b";
inline constexpr const char* BILL_ENTER = "\r";
void MindetGombClick(ABEVeAllapot& a);
void SenkitGombClick(ABEVeAllapot& a);

}  // namespace lbx::abeve
