// The bounds of an unpacking: the name the operator knows the package by,
// the entry names it may hold, and how many bytes it may unpack.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "maintenance/backup/CsomagLista.h"

namespace lbx {

// No package unpacks to more than this, whatever the free space.
inline constexpr std::uint64_t CSOMAG_MAX_KIBONTOTT = std::uint64_t{4} << 30;  // 4 GiB

struct KibontasKorlat {
    std::string nev;                                     // empty: the file unpacked
    std::function<bool(const std::string&)> nevRendben;  // empty: every bare name
    std::uint64_t plafon = CSOMAG_MAX_KIBONTOTT;
};

// The free bytes of the file system of the folder (0 when it cannot be told).
std::uint64_t szabadHely(const std::string& mappa);

// The bytes an unpacking into the folder `hova` may write: the ceiling or the
// free space there, the smaller.
std::uint64_t kibontasKeret(const std::string& hova, std::uint64_t plafon);

// The refusal lines of entry names the package may not hold (the first ones
// by name, then their number) and of a package larger than its bound.
void idegenNevekSorai(const std::string& csomag, const std::vector<std::string>& nevek,
                      FlistaSorok& flista);
void tulNagyCsomagSora(const std::string& csomag, std::uint64_t bajt, std::uint64_t keret,
                       FlistaSorok& flista);
void tulNagyBejegyzesSora(const std::string& csomag, const std::string& nev, FlistaSorok& flista);

}  // namespace lbx
