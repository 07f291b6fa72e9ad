// Password hashing and day codes (OpenSSL).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lbx {

// "p1$<iterations>$<salt hex>$<hash hex>", PBKDF2-HMAC-SHA256.
std::string hashPassword(const std::string& password, int iterations = 100000, int saltBytes = 16,
                         int hashBytes = 32);
// Constant-time comparison against a stored hash; an empty stored value never matches.
bool verifyPassword(const std::string& password, const std::string& stored);
// How many key derivations (hash or check of a password) ran in this process:
// lets a caller show that two paths did the same work.
unsigned long long passwordDerivations();
// n random printable ASCII characters (no blank, no "=", no "#").
std::string randomPrintable(int n);
// n random bytes.
std::string randomBytes(std::size_t n);
// A whole number of `digits` digits derived from the date and a secret; purpose
// keeps codes of different gates apart.
int dayCode(const std::string& secret, const std::string& purpose, int year, int month, int day,
            int digits = 6);

// HKDF-SHA256 (RFC 5869, OpenSSL's): `n` bytes derived from `secret` with
// `salt` (empty: the hash length of zero bytes) and `info`, which keeps the
// keys of different uses apart.
void hkdfSha256(std::string_view secret, std::string_view salt, std::string_view info,
                unsigned char* out, std::size_t n);

// Authenticated encryption with AES-256-GCM. The key is derived from `secret`
// with HKDF-SHA256 (`purpose` as its info, `salt` as its salt); `purpose` is
// also the associated data. Every seal draws a fresh random nonce. The sealed
// form is the nonce, the cipher text (as long as the plain text) and the
// tag, in this order.
inline constexpr std::size_t GCM_NONCE_BYTES = 12;
inline constexpr std::size_t GCM_TAG_BYTES = 16;
std::string sealAesGcm(std::string_view secret, std::string_view purpose, std::string_view plain,
                       std::string_view salt = {});
// The plain text of a sealed form; nullopt when it does not authenticate
// (another key, purpose or salt, a changed byte, a form too short).
std::optional<std::string> openAesGcm(std::string_view secret, std::string_view purpose,
                                      std::string_view sealed, std::string_view salt = {});

}  // namespace lbx
