// Opening a company's year: its folders, the year to open, every file
// variable of the data layer assigned to its file (missing files created),
// the company's pay-item list in line with the central one, the data-version
// stamp, the offer to take over the previous year and the checks of the year.
#pragma once

#include <string>

namespace lbx {

// The default payment date offered for new weekly-pay entries.
extern std::string HBalapDatum;

inline constexpr const char* EV_FAJL = "KMCfile25.dta";  // PC: the year last opened

// Folder of the company under the program folder (PC).
std::string ProgramCegKonyvtar();

// Makes the folder when it cannot be entered; a failure is an I/O error.
void KonyvtarBiztositas(const std::string& konyvtar);

// The data-version stamp of the open year (Y\DVER<yyyy>.DTA): true when the
// year's data are older than the program (with messages only when asked).
// A stamp file that exists but cannot be read is not rewritten.
bool AdatVerzioEllenorzes(bool uzenet);

// The stamp of data never refreshed; smaller than any real stamp.
inline constexpr const char* URES_VERZIO = "0.00.0000";
// The first line of a stamp file; a missing file is created holding
// URES_VERZIO first. False when the file exists but could not be read (the
// read is retried as an open is).
bool VerzioBelyegOlvasas(const std::string& fajl, std::string& belyeg);
// Writes the stamp as the file's one line, in one step.
void VerzioBelyegIras(const std::string& fajl, const std::string& belyeg);

// The company's pay-item list Y\JOGC<yyyy>.DTA against the central one
// D\JOGC<yyyy>.DTA (steps of the opening).
void CegesJogcimlistaIgazitas();
void KozpontiJogcimlistaElozoEvbol();  // developer environment only

// The history files JVBK.DTA / JVMBK.DTA, filled while they are empty.
void TortenetiMasolatok();
// Family-allowance periods that ended on the last day of the previous year
// run over the open year.
void CsaladiIdoszakokGorgetese();

// Reads the stored year into EvSzam and selects it in the year list.
void EvvalasztoBeallitas();
// Opens PC\KMCfile25.dta, creating it with "2025"; leaves it open.
void KMCfileKezeles();

void Megnyitas(bool& vegzett);

}  // namespace lbx
