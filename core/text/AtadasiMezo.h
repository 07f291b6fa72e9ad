// The fields of the files handed to another program: bank batches and their
// c/t markers, the bank feed, the tax authority's import files and the
// posting file. Whatever a stored text holds (a name imported or taken over
// raw, a record older than the sheets' checks), no byte below 0x20 goes into
// such a field, so a value can neither end a line, open a field of its own nor
// carry an end-of-file mark. Good text passes byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace lbx {

// The text (UTF-8 or single-byte) with every byte below 0x20 made a blank.
std::string atadasiMezo(std::string_view szoveg);

// The bytes of a GIRO record's field holding `szoveg` (UTF-8), one byte per
// character, in the bank's character set: the printable ASCII characters and,
// when `ekezetes` (names in code page 852), the code page 852 codes of the
// eighteen Hungarian letters. Without `ekezetes` those letters become their
// plain letters; every other letter becomes its plain letter too (Š S, ë e,
// Ł L, ŕ r), and any other character a blank: so no control byte, no end mark
// (0x1A), no DEL and never another letter.
std::string giroMezo(std::string_view szoveg, bool ekezetes);

}  // namespace lbx
