// What the information windows show and keep: the help text of a program
// folder file (or the fallback text), the system message of this version and
// its "do not show again" marker, the version text of the program
// information window, and the stored colour scheme (szinsema.dta).
#pragma once

#include <string>
#include <vector>

namespace lbx {

// Help text window: the lines of helpfilenev (relative to the program folder),
// or the fallback text when the name is empty or no such file is there.
std::vector<std::string> HelpSzovegSorai(const std::string& helpfilenev);
// Whether helpfilenev is there to be shown (not the fallback text).
bool HelpSzovegVan(const std::string& helpfilenev);

// System message of this program version.
inline constexpr int RendszerUzenetSzam = 2501;
std::string RendszerUzenetFajl(int szam);                // P\uzenet<nnnn>.dta, the text
std::string RendszerUzenetJelzo(int szam);               // P\uzi<nnnn>.dta, "do not show again"
std::vector<std::string> RendszerUzenetSorai(int szam);  // empty when the text is missing
void RendszerUzenetElrejtes(int szam);                   // writes the marker
// Opens the distributor's online help page unless szam is 1; false when
// there is no usable address or the browser could not be started.
bool OnlineSegitsegMegnyitas(int szam);

// Program information window: "25.04." + month and day of the program date.
std::string ProgramVerzioSzoveg(const std::string& programDatum);
// The program date: the modification date of the running program file as
// "yyyy.mm.dd", or "0000.00.00" when it cannot be read.
std::string ProgramFajlDatuma();
// The distributor's contact block (one text per line).
std::vector<std::string> ForgalmazoElerhetosegek();

// Colour scheme: 0 the system look, 1 "Carbon" (dark), 2 "Sapphire Kamri".
int SzinSemaOlvasas();  // 0 when szinsema.dta is missing or empty
void SzinSemaMentes(int valasztas);
// The style name of a choice ("Windows", "Carbon", "Sapphire Kamri"); empty
// for any other value.
std::string SzinSemaStilusNev(int valasztas);

}  // namespace lbx
