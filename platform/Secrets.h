// Password hashing and day codes (OpenSSL).
#pragma once

#include <string>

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
// A whole number of `digits` digits derived from the date and a secret; purpose
// keeps codes of different gates apart.
int dayCode(const std::string& secret, const std::string& purpose, int year, int month, int day,
            int digits = 6);

}  // namespace lbx
