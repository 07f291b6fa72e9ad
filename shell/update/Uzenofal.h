// The message wall, the update check of the start-up and of the menu, and
// the two one-time start-up notices.
#pragma once

namespace lbx {

// Working dates of the update check.
inline constexpr const char* KOV_FRISS_DATUM = "2025.05.19";      // an update is due from here
inline constexpr const char* AUTOMATA_VEGE_DATUM = "2026.06.30";  // intbeall.dta honoured before

// Message wall, then the update check.
void UzenoFal(bool& vegzett, bool& volt_letoltes);
void VanElerhetoFrissites(bool& vegzett, bool& volt_letoltes);
// The offer window and the system message, each under its own condition.
void IndulasiErtesitesek();
// The menu command "Program frissítés letöltése".
void Programfrisstsletltse1Click();

}  // namespace lbx
