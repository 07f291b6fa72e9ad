/*
 * Hashes files with SHA-256, checks that a text has the form of such a hash, and verifies Ed25519
 * signatures, using OpenSSL's EVP functions. A small hex decoder serves both the form check and
 * the reading of the public key. Failures come back as an empty string or false without a reason,
 * so callers have to test the result.
 */
#include "platform/Alairas.h"

#include <openssl/evp.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <vector>

namespace lbx {
namespace {

int hexErtek(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make one byte: "2f" gives 2 * 16 + 15 = 47. On a bad digit ki keeps the bytes decoded
// so far, so it is usable only after true.
bool hexBajtok(const std::string& hex, std::vector<unsigned char>& ki) {
    if (hex.size() % 2 != 0) return false;
    ki.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int h = hexErtek(hex[i]), l = hexErtek(hex[i + 1]);
        if (h < 0 || l < 0) return false;
        ki.push_back(static_cast<unsigned char>(h * 16 + l));
    }
    return true;
}

}  // namespace

std::string Sha256Hex(const std::string& fajl) {
    std::ifstream be(fajl, std::ios::binary);
    if (!be) return {};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return {};
    std::vector<char> puffer(1 << 16);
    while (be) {
        be.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        // The last read usually stops short and sets the stream's fail state, yet its bytes still
        // belong to the hash; gcount tells how many there are.
        std::streamsize n = be.gcount();
        if (n > 0 && EVP_DigestUpdate(ctx.get(), puffer.data(), static_cast<size_t>(n)) != 1)
            return {};
    }
    // Tells a read error from the normal end of file, so a partly read file does not yield a hash.
    if (be.bad()) return {};
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int hossz = 0;
    if (EVP_DigestFinal_ex(ctx.get(), md, &hossz) != 1) return {};
    static const char* jegyek = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < hossz; ++i) {
        hex += jegyek[md[i] >> 4];
        hex += jegyek[md[i] & 15];
    }
    return hex;
}

bool Sha256HexRendben(const std::string& hex) {
    if (hex.size() != 64) return false;
    for (char c : hex)
        if (hexErtek(c) < 0) return false;
    return true;
}

bool Ed25519Ellenorzes(const std::string& kulcsHex, const std::string& adat,
                       const std::string& alairas) {
    std::vector<unsigned char> kulcs;
    // The key is 64 hex digits for 32 bytes, while the signature is expected as 64 raw bytes, not
    // as hex.
    if (!hexBajtok(kulcsHex, kulcs) || kulcs.size() != 32 || alairas.size() != 64) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, kulcs.data(), kulcs.size()),
        &EVP_PKEY_free);
    if (!pkey) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing; for the same reason the data is
    // verified in one call and not in pieces.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    // Only 1 means a valid signature. OpenSSL can also return negative error values, which would
    // turn into true without the comparison.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(alairas.data()),
                            alairas.size(), reinterpret_cast<const unsigned char*>(adat.data()),
                            adat.size()) == 1;
}

}  // namespace lbx
