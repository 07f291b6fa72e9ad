// The program's own identity: version number, source version, the program
// date (the file date of the program file) and the texts built from them;
// the installation folder the program belongs in.
#pragma once

#include <optional>
#include <string>

namespace lbx {

// Date of the program file, "yyyy.mm.dd", or "0000.00.00" when unknown.
inline constexpr const char* PROGRAM_DATUM_ALAP = "0000.00.00";
extern std::string ProgramDatum;

// Made by the build from the project's version.
extern const char* const VERZIOSZAM;        // version number, two decimals: "25.04"
extern const char* const FORRASKOD_VERZIO;  // year and release number: "2025.4"
extern const double VERZIO_ERTEK;           // 25.04
inline constexpr const char* TERMEKNEV = "Lonbrix";

// "25.04.mmdd" from ProgramDatum (the local version of the update check and
// the program's data-version stamp).
std::string HelyiVerzio();
// The same for a given program date.
std::string HelyiVerzio(std::string programDatum);
// "Lonbrix 25.04.mmdd verzió": the caption of the main window.
std::string VerzioSzoveg();

// The folder the program is installed in: LONBRIX_HOME, or ~/Lonbrix. A
// relative LONBRIX_HOME is taken from the folder the program was started in
// (the start-up asks once, before it makes any file).
std::string TelepitesiKonyvtar(const std::string& indulasiKonyvtar);
// The running program file.
std::string ProgramFajl();
// Tests name another file as the running program's; the reset puts back the
// running one.
void ProgramFajlBeallitas(const std::string& fajl);

// The update's installer puts a new program file in the place of this one
// only when the user may write the file and its folder. An installation the
// system's package manager keeps (the program in a system folder) is updated
// by the package manager alone: the program downloads nothing for it.
bool ProgramFajlCserelheto(const std::string& programFajl = ProgramFajl());
inline constexpr const char* CSOMAGKEZELO_FRISSIT_UZENET =
    "Ezt a telepítést a rendszer csomagkezelője frissíti, a program nem tölt le frissítést.";

// The folder of the program's helpers (the update's installer EXEnevez)
// relative to the program file's folder, as the installation lays them out
// (../libexec/lonbrix); made by the build.
extern const char* const SEGEDPROGRAM_MAPPA;

// The program file's date as "yyyy.mm.dd"; nullopt when the file is missing.
std::optional<std::string> FajlDatum(const std::string& fajl);

// Sets ProgramDatum from the program file's date and shows the version text
// on the main window; warns when the date does not have the program's form.
void RendszerdatumBeolvasas(const std::string& programFajl = ProgramFajl());

// The program-date check of the start-up: digits in 1-4, 6-7, 9-10, points at
// 5 and 8, ten characters.
bool ProgramDatumRendben(const std::string& datum);

}  // namespace lbx
