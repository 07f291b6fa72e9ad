// Reading numbers typed by the operator or read from files.
#pragma once

#include <string>
#include <string_view>

// The normalised number text: "," as the decimal mark, never empty
// (an unreadable text gives "0").
std::string SzamBeolvas(std::string_view szoveg);
// A whole number from SzamBeolvas's result; false when it is no whole number
// (for example "2,5" or "1-2").
bool EgeszSzam(std::string_view normalizalt, long long& ertek);
