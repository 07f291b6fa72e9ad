#include "platform/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace lbx {
namespace {

std::string toHex(const unsigned char* p, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

bool fromHex(const std::string& s, std::vector<unsigned char>& out) {
    if (s.size() % 2) return false;
    out.clear();
    for (std::size_t i = 0; i < s.size(); i += 2) {
        unsigned v = 0;
        if (std::sscanf(s.c_str() + i, "%2x", &v) != 1) return false;
        out.push_back(static_cast<unsigned char>(v));
    }
    return true;
}

void randomBytes(unsigned char* p, int n) {
    if (RAND_bytes(p, n) != 1) throw std::runtime_error("no random bytes");
}

std::atomic<unsigned long long> derivations{0};

std::vector<unsigned char> derive(const std::string& pw, const std::vector<unsigned char>& salt,
                                  int iterations, int n) {
    ++derivations;
    std::vector<unsigned char> out(n);
    PKCS5_PBKDF2_HMAC(pw.data(), static_cast<int>(pw.size()), salt.data(),
                      static_cast<int>(salt.size()), iterations, EVP_sha256(), n, out.data());
    return out;
}

}  // namespace

unsigned long long passwordDerivations() { return derivations.load(); }

std::string hashPassword(const std::string& password, int iterations, int saltBytes,
                         int hashBytes) {
    std::vector<unsigned char> salt(saltBytes);
    randomBytes(salt.data(), saltBytes);
    auto h = derive(password, salt, iterations, hashBytes);
    return "p1$" + std::to_string(iterations) + "$" + toHex(salt.data(), salt.size()) + "$" +
           toHex(h.data(), h.size());
}

bool verifyPassword(const std::string& password, const std::string& stored) {
    if (stored.rfind("p1$", 0) != 0) return false;
    auto a = stored.find('$', 3);
    if (a == std::string::npos) return false;
    auto b = stored.find('$', a + 1);
    if (b == std::string::npos) return false;
    int iterations = std::atoi(stored.substr(3, a - 3).c_str());
    std::vector<unsigned char> salt, hash;
    if (iterations <= 0 || !fromHex(stored.substr(a + 1, b - a - 1), salt) ||
        !fromHex(stored.substr(b + 1), hash) || hash.empty())
        return false;
    auto h = derive(password, salt, iterations, static_cast<int>(hash.size()));
    return CRYPTO_memcmp(h.data(), hash.data(), hash.size()) == 0;
}

std::string randomPrintable(int n) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!%&()*+,-./:;<>?@[]^_{|}~";
    std::string s;
    while (static_cast<int>(s.size()) < n) {
        unsigned char b = 0;
        randomBytes(&b, 1);
        if (b < 256 - 256 % alphabet.size()) s += alphabet[b % alphabet.size()];
    }
    return s;
}

int dayCode(const std::string& secret, const std::string& purpose, int year, int month, int day,
            int digits) {
    char msg[64];
    std::snprintf(msg, sizeof msg, "%s|%04d.%02d.%02d", purpose.c_str(), year, month, day);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned len = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(msg), std::strlen(msg), mac, &len);
    unsigned long v =
        (static_cast<unsigned long>(mac[0] & 0x7F) << 24) | (mac[1] << 16) | (mac[2] << 8) | mac[3];
    unsigned long mod = 1;
    for (int i = 0; i < digits; ++i) mod *= 10;
    // Never below 10^(digits-1), so the code always has its full number of digits.
    return static_cast<int>(mod / 10 + v % (mod - mod / 10));
}

}  // namespace lbx
