// Checks of downloaded files: the SHA-256 of a file and an Ed25519 signature
// over a text, checked with the maker's public key (OpenSSL).
#pragma once

#include <string>

namespace lbx {

// The file's SHA-256 as 64 lower-case hex digits; empty when it cannot be read.
std::string Sha256Hex(const std::string& fajl);

// True when `hex` is exactly 64 hex digits (either case).
bool Sha256HexRendben(const std::string& hex);

// True when `alairas` (64 raw bytes) is a valid Ed25519 signature of `adat`
// under the public key `kulcsHex` (the 32-byte raw key as 64 hex digits).
// A malformed key or signature is no valid signature.
bool Ed25519Ellenorzes(const std::string& kulcsHex, const std::string& adat,
                       const std::string& alairas);

}  // namespace lbx
