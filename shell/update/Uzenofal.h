// The message wall, the update check of the start-up and of the menu, and
// the two one-time start-up notices.
#pragma once

#include <string>

namespace lbx {

// Working dates of the update check.
inline constexpr const char* KOV_FRISS_DATUM = "2025.05.19";  // the developer's reminder from here
inline constexpr const char* AUTOMATA_VEGE_DATUM = "2026.06.30";  // intbeall.dta honoured before

// Message wall, then the update check.
void UzenoFal(bool& vegzett, bool& volt_letoltes);
// An update is announced only when the version list read now offers a
// newer version than this program's: with the lists fetched now, the update
// form; otherwise the notice "Frissítés érhető el!" with FRISSITES_HELP, or,
// when that text is not there, a message naming the version.
void VanElerhetoFrissites(bool& vegzett, bool& volt_letoltes);
inline constexpr const char* FRISSITES_HELP = "frishelp.txt";
std::string FrissitesElerhetoSzoveg(const std::string& verzio);
// The offer window and the system message, each under its own condition.
void IndulasiErtesitesek();
// The menu command "Program frissítés letöltése".
void Programfrisstsletltse1Click();

}  // namespace lbx
