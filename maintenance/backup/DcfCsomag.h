// The program's own multi-file pack (CSOMAG.DCF): a run-length code with
// 0xFB as escape in 64000-byte blocks, one entry per file with its name,
// full length, packed length and an exclusive-or checksum.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "maintenance/backup/CsomagLista.h"
#include "maintenance/backup/Kibontas.h"

namespace lbx {

inline constexpr std::size_t DCF_BLOKK = 64000;
inline constexpr std::size_t DCF_MAX_HOSSZ = 1u << 24;  // lengths must stay below this

// The code of the bytes (runs never cross a 64000-byte block border).
std::string dcfKodolas(std::string_view adat);
// Decodes packed bytes; false when the last token is cut short or the
// bytes would come to more than `legfeljebb`.
bool dcfDekodolas(std::string_view tomoritett, std::string& ki,
                  std::size_t legfeljebb = static_cast<std::size_t>(-1));
std::uint8_t dcfEllenorzoOsszeg(std::string_view adat);
// The entry name of a source path: "\" as separator, code page 1250, the last
// three characters replaced by "DCF", its last 255 characters.
std::string dcfBejegyzesNev(const std::string& utvonal);

// Codes `file` into its twin with the last three characters replaced by "DCF".
void Becsomagol(const std::string& file, bool& ok, std::uint8_t& checksum);
// Decodes the ".DCF" file into its twin ending in "DTA".
void Kicsomagol(const std::string& file, int teljeshossz, int tomhossz, std::uint8_t& checksum2);

// Appends one entry for file mit to the pack mibe (created when missing).
// ok is False when mit or its folder does not exist (nothing appended) and
// when mit cannot be read or does not fit the entry header (a line says so).
void OsszePakol(const std::string& mibe, const std::string& mit, bool& ok, FlistaSorok& flista);

// Appends the package list to C\CSOMAG.DCF. False when a listed file could not
// be packed (it is named in the list).
bool BecsomagoljaDCF(FlistaSorok& flista);

// Unpacks every entry of the pack mibol into the folder hova. Entries come
// back under their bare names ending in "DTA" (the text files of the company
// folder as ".txt"); the year's safety copies of AUTOMENT are not restored.
// The pack is read entry by entry, never whole. Every entry is checked first
// (name, lengths, checksum, the names and the bytes the bound takes, and
// where the bound checks names, no name twice): a pack with an error writes
// nothing, and the lines name the
// package (korlat.nev) and the entries refused. keszvan is set when the
// routine ends. True when every entry was written.
bool SzetPakolDCF(const std::string& mibol, const std::string& hova, bool& keszvan,
                  FlistaSorok& flista, const KibontasKorlat& korlat = {});

}  // namespace lbx
