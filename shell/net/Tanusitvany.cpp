#include "shell/net/Tanusitvany.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <fstream>
#include <sstream>

#include "platform/InstallSettings.h"

namespace lbx {
namespace {

bool fajlTartalom(const std::string& fajl, std::string& ki) {
    std::ifstream be(fajl, std::ios::binary);
    if (!be) return false;
    std::ostringstream s;
    s << be.rdbuf();
    ki = s.str();
    return true;
}

std::string curlSzoveg(void* curl, CURLINFO mit) {
    char* s = nullptr;
    if (curl_easy_getinfo(static_cast<CURL*>(curl), mit, &s) == CURLE_OK && s) return s;
    return {};
}

// What the handle is given: the system's bundle, a line end, the extra file.
bool osszesTanusitvany(void* curl, const std::string& caFajl, std::string& osszes,
                       std::string& hiba) {
    std::string tovabbi;
    if (!fajlTartalom(caFajl, tovabbi)) {
        hiba = "A tanúsítványfájl nem olvasható: " + caFajl;
        return false;
    }
    osszes.clear();
    const std::string rendszer = curlSzoveg(curl, CURLINFO_CAINFO);
    if (!rendszer.empty()) fajlTartalom(rendszer, osszes);
    osszes += "\n" + tovabbi;
    return true;
}

// The store the library builds of certificates handed over in memory: every
// certificate and revocation list of the PEM text (a text it cannot read, or
// one without any, gives none), the system's folder of certificates beside
// them, and the flags it puts on the store of a connection that verifies its
// peer.
X509_STORE* tarEpites(const std::string& osszes, const std::string& mappa) {
    BIO* bio = BIO_new_mem_buf(osszes.data(), static_cast<int>(osszes.size()));
    if (!bio) return nullptr;
    STACK_OF(X509_INFO)* elemek = PEM_X509_INFO_read_bio(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!elemek) {
        ERR_clear_error();
        return nullptr;
    }
    X509_STORE* tar = X509_STORE_new();
    int db = 0;
    for (int i = 0; tar && i < sk_X509_INFO_num(elemek); ++i) {
        const X509_INFO* e = sk_X509_INFO_value(elemek, i);
        if (e->x509) {
            if (!X509_STORE_add_cert(tar, e->x509)) {
                db = 0;
                break;
            }
            ++db;
        }
        if (e->crl) {
            if (!X509_STORE_add_crl(tar, e->crl)) {
                db = 0;
                break;
            }
            ++db;
        }
    }
    sk_X509_INFO_pop_free(elemek, X509_INFO_free);
    const bool jo =
        tar && db > 0 && (mappa.empty() || X509_STORE_load_path(tar, mappa.c_str()) == 1) &&
        X509_STORE_set_flags(tar, X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN) == 1;
    // The reader's complaints (the text's end) must not pass for a later
    // connection's failure.
    ERR_clear_error();
    if (jo) return tar;
    X509_STORE_free(tar);
    return nullptr;
}

// The library's last step in setting up a connection's TLS: the parsed set
// takes the place of the (empty) store the library made.
CURLcode tarBeallitas(CURL*, void* sslCtx, void* tar) {
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslCtx), static_cast<X509_STORE*>(tar));
    return CURLE_OK;
}

}  // namespace

bool TovabbiTanusitvanyok(void* curl, const std::string& caFajl, std::string& hiba) {
    if (caFajl.empty()) return true;
    std::string osszes;
    if (!osszesTanusitvany(curl, caFajl, osszes, hiba)) return false;
    curl_blob blob{osszes.data(), osszes.size(), CURL_BLOB_COPY};
    curl_easy_setopt(static_cast<CURL*>(curl), CURLOPT_CAINFO_BLOB, &blob);
    return true;
}

std::shared_ptr<const TanusitvanyTar> TanusitvanyTar::Betoltes(void* curl,
                                                               const std::string& caFajl,
                                                               std::string& hiba) {
    std::shared_ptr<TanusitvanyTar> t(new TanusitvanyTar);
    t->caFajl_ = caFajl;
    if (caFajl.empty()) return t;
    if (!osszesTanusitvany(curl, caFajl, t->osszes_, hiba)) return nullptr;
    t->tar_ = tarEpites(t->osszes_, curlSzoveg(curl, CURLINFO_CAPATH));
    if (t->tar_) t->osszes_.clear();
    return t;
}

TanusitvanyTar::~TanusitvanyTar() { X509_STORE_free(tar_); }

void TanusitvanyTar::Beallitas(void* curl) const {
    CURL* c = static_cast<CURL*>(curl);
    if (tar_) {
        // No file or folder of the library's own: the parsed set holds them.
        curl_easy_setopt(c, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &tarBeallitas);
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, tar_);
    } else if (!osszes_.empty()) {
        // Bytes that do not parse go over as they are: the connection fails
        // with the library's own words, as it always has.
        curl_blob blob{const_cast<char*>(osszes_.data()), osszes_.size(), CURL_BLOB_COPY};
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    }
}

std::string TovabbiCAfajl() { return installSettings().get(setting::TovabbiCAfajl); }

}  // namespace lbx
