// The registration sheet 25T1041 (registration and change notice of insured
// people) of the export form's checked lines, and what the registration
// sheets share: the line's relationship and employee, the citizenship and
// street-kind values, the given-name split, the weekly hours and the frame of
// the one-file sheets (MLISTA.TXT, nevlista.txt and EXPORT.TXT in the program
// folder, IMPORT.IMP in the export folder, the closing message).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/ImportFajl.h"

namespace lbx::abeve {

// The closing message of a sheet file placed in the export folder.
inline constexpr const char* BEJELENTO_SIKER =
    "Az exportálás sikeresen lezajlott.\nMiután betöltötte az ÁNYK-ba, beküldés előtt "
    "ellenőrizze az adatokat!";
// Shown instead of a file when more than one checked relationship is marked
// as multiple employment: the sheet holds one such block.
inline constexpr const char* TOBBES_TOBB =
    "Többes foglalkoztatás esetén dolgozónként külön 1041-et kell beadni!";

// --- Values (code page 1250 bytes) --------------------------------------------

// Bytes with the blanks at both ends removed.
std::string levagBajtok(std::string_view bajtok);
// A record text trimmed, as its stored bytes.
template <std::size_t N>
std::string levag(const Szoveg<N>& s) {
    return levagBajtok(s.raw());
}

// The tax number is given: not empty and not the empty mask "        - -  ".
bool vanAdoszam(const std::string& adoszam);
// The public-place kind at a stored index; empty for 0 ("Válasszon!") and for
// an index without an item.
std::string kozteruletJelleg(Integer index);
// The given name up to its first blank, and what follows the blank, trimmed
// (empty when there is no blank).
std::string elsoUtonev(const std::string& utonev);
std::string masodikUtonev(const std::string& utonev);
// The second given name line is written: something follows the first blank.
bool vanMasodikUtonev(const std::string& utonev);
// Weekly hours rounded half to even, at least two digits ("08", "40").
std::string hetiOraErtek(double ora);

// The citizenship fields of an employee: the code (two characters) and the
// country name of the citizenship list's item whose first two characters
// are the employee's code's; both empty for a blank code. False when the code
// is not blank and no item answers (the two fields are left out).
bool allampolgarsag(const DRtype& dr, std::string& kod, std::string& nev);
// "Nincs beállítva az állampolgárság! ..." for the employee.
void allampolgarsagUzenet(const DRtype& dr);

// --- The checked lines ----------------------------------------------------------

// The first employee record of the number; nullptr when there is none.
const DRtype* dolgozoKeres(const std::vector<DRtype>& dolgozok, Integer ssz);
// The Lista1 line of a checked line whose employee is missing (no page).
std::string kihagyottSor(const std::string& prefix, Integer ssz);

// --- The one-file frame -----------------------------------------------------------

// The header of a one-file sheet: "$ny_azon=" + azon, "$d_lapok_száma=1",
// "$d_lap1=" + lap + "," + lapok, "$info=" + azon + " bejelentőlap " + the
// chosen company's name.
ImportFejlec bejelentoFejlec(AnykNyomtatvany ny, const std::string& azon, const std::string& lap,
                             int lapok);
// MLISTA.TXT and nevlista.txt written, "Export fájl összeállítás", EXPORT.TXT
// (header and lines) copied to the export folder as IMPORT.IMP, and the
// closing message: BEJELENTO_SIKER, or the failure line naming IMPORT.IMP.
void bejelentoLezaras(ABEVeVezerlok& v, const ImportFejlec& fejlec, const MezoSorok& sorok,
                      const std::string& nevlista);

// --- 25T1041 ----------------------------------------------------------------------

// One 25T1041 file of every checked line: the employer block, one 13Pótlap
// page per line whose employee exists, the multiple-employment block and the
// other employers. Reads the list's JOGVISZM.DTA and DOLGADAT.DTA copies, the
// refreshed JOGVMUNK.DTA copy and TOBBESFOGL_DOLG.DTA of the year; uses
// v.JVlista, v.EKelt, v.Eutvonal and adds to v.Lista1.
void Lap25T1041(ABEVeVezerlok& v);

}  // namespace lbx::abeve
