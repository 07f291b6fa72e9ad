// Code pages: the program is UTF-8 inside; records and the print file are
// Windows-1250, character printers and banks use 852 or 437. Conversions are
// table-driven single-byte mappings; a character the target page lacks
// becomes '?'. Malformed UTF-8 bytes are taken as Latin-1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lbx {

enum class Codepage { Cp1250, Cp852, Cp437 };

std::string fromUtf8(std::string_view utf8, Codepage cp = Codepage::Cp1250);
std::string toUtf8(std::string_view bytes, Codepage cp = Codepage::Cp1250);

// UTF-8 helpers counting characters (code points), not bytes.
std::size_t utf8Length(std::string_view s);
// The characters [first, first+count) of s (count npos = to the end).
std::string utf8Substr(std::string_view s, std::size_t first,
                       std::size_t count = std::string_view::npos);
// Decodes s into code points / encodes one code point.
std::u32string utf8Decode(std::string_view s);
std::string utf8Encode(std::u32string_view s);
void utf8Append(std::string& out, char32_t cp);

}  // namespace lbx
