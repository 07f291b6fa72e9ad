#include "platform/Secrets.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <array>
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

std::string randomBytes(std::size_t n) {
    std::string s(n, '\0');
    if (n > 0) randomBytes(reinterpret_cast<unsigned char*>(s.data()), static_cast<int>(n));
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

void hkdfSha256(std::string_view secret, std::string_view salt, std::string_view info,
                unsigned char* out, std::size_t n) {
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    EVP_KDF_CTX* ctx = kdf ? EVP_KDF_CTX_new(kdf) : nullptr;
    EVP_KDF_free(kdf);
    char digest[] = "SHA256";
    OSSL_PARAM p[5];
    int i = 0;
    p[i++] = OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0);
    p[i++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<char*>(secret.data()),
                                               secret.size());
    if (!salt.empty())
        p[i++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT,
                                                   const_cast<char*>(salt.data()), salt.size());
    p[i++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<char*>(info.data()),
                                               info.size());
    p[i] = OSSL_PARAM_construct_end();
    const bool ok = ctx && EVP_KDF_derive(ctx, out, n, p) == 1;
    EVP_KDF_CTX_free(ctx);
    if (!ok) throw std::runtime_error("HKDF-SHA256 failed");
}

namespace {

std::array<unsigned char, 32> hkdfKulcs(std::string_view secret, std::string_view info,
                                        std::string_view salt) {
    std::array<unsigned char, 32> kulcs{};
    hkdfSha256(secret, salt, info, kulcs.data(), kulcs.size());
    return kulcs;
}

struct GcmCtx {
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    ~GcmCtx() { EVP_CIPHER_CTX_free(c); }
};

}  // namespace

std::string sealAesGcm(std::string_view secret, std::string_view purpose, std::string_view plain,
                       std::string_view salt) {
    std::array<unsigned char, 32> kulcs = hkdfKulcs(secret, purpose, salt);
    std::string ki(GCM_NONCE_BYTES + plain.size() + GCM_TAG_BYTES, '\0');
    auto* p = reinterpret_cast<unsigned char*>(ki.data());
    randomBytes(p, static_cast<int>(GCM_NONCE_BYTES));
    GcmCtx g;
    int n = 0;
    bool ok =
        g.c && EVP_EncryptInit_ex(g.c, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(g.c, EVP_CTRL_GCM_SET_IVLEN, GCM_NONCE_BYTES, nullptr) == 1 &&
        EVP_EncryptInit_ex(g.c, nullptr, nullptr, kulcs.data(), p) == 1 &&
        EVP_EncryptUpdate(g.c, nullptr, &n, reinterpret_cast<const unsigned char*>(purpose.data()),
                          static_cast<int>(purpose.size())) == 1 &&
        EVP_EncryptUpdate(g.c, p + GCM_NONCE_BYTES, &n,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(g.c, p + GCM_NONCE_BYTES + n, &n) == 1 &&
        EVP_CIPHER_CTX_ctrl(g.c, EVP_CTRL_GCM_GET_TAG, GCM_TAG_BYTES,
                            p + GCM_NONCE_BYTES + plain.size()) == 1;
    OPENSSL_cleanse(kulcs.data(), kulcs.size());
    if (!ok) throw std::runtime_error("AES-256-GCM sealing failed");
    return ki;
}

std::optional<std::string> openAesGcm(std::string_view secret, std::string_view purpose,
                                      std::string_view sealed, std::string_view salt) {
    if (sealed.size() < GCM_NONCE_BYTES + GCM_TAG_BYTES) return std::nullopt;
    const std::size_t hossz = sealed.size() - GCM_NONCE_BYTES - GCM_TAG_BYTES;
    const auto* p = reinterpret_cast<const unsigned char*>(sealed.data());
    std::array<unsigned char, 32> kulcs = hkdfKulcs(secret, purpose, salt);
    std::array<unsigned char, GCM_TAG_BYTES> tag{};
    std::memcpy(tag.data(), p + GCM_NONCE_BYTES + hossz, tag.size());
    std::string ki(hossz, '\0');
    auto* q = reinterpret_cast<unsigned char*>(ki.data());
    GcmCtx g;
    int n = 0;
    bool ok =
        g.c && EVP_DecryptInit_ex(g.c, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(g.c, EVP_CTRL_GCM_SET_IVLEN, GCM_NONCE_BYTES, nullptr) == 1 &&
        EVP_DecryptInit_ex(g.c, nullptr, nullptr, kulcs.data(), p) == 1 &&
        EVP_DecryptUpdate(g.c, nullptr, &n, reinterpret_cast<const unsigned char*>(purpose.data()),
                          static_cast<int>(purpose.size())) == 1 &&
        EVP_DecryptUpdate(g.c, q, &n, p + GCM_NONCE_BYTES, static_cast<int>(hossz)) == 1 &&
        EVP_CIPHER_CTX_ctrl(g.c, EVP_CTRL_GCM_SET_TAG, GCM_TAG_BYTES, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(g.c, q + n, &n) == 1;
    OPENSSL_cleanse(kulcs.data(), kulcs.size());
    if (!ok) {
        OPENSSL_cleanse(ki.data(), ki.size());
        return std::nullopt;
    }
    return ki;
}

}  // namespace lbx
