#include "shell/net/Http.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>

namespace lbx {
namespace {

size_t irasFajlba(char* adat, size_t meret, size_t db, void* fajl) {
    return std::fwrite(adat, meret, db, static_cast<std::FILE*>(fajl)) * meret;
}

void curlInditas() {
    static std::once_flag egyszer;
    std::call_once(egyszer, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool HttpLetoltes(const std::string& url, const std::string& celFajl, std::string& hiba,
                  const HttpBeallitas& b) {
    hiba.clear();
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        hiba = "nem HTTP cím";
        return false;
    }
    curlInditas();
    std::string resz = celFajl + ".part";
    std::FILE* f = std::fopen(resz.c_str(), "wb");
    if (!f) {
        hiba = "nem írható: " + resz;
        return false;
    }
    CURL* c = curl_easy_init();
    if (!c) {
        std::fclose(f);
        std::remove(resz.c_str());
        hiba = "curl";
        return false;
    }
    char hibaPuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, b.kapcsolodasMp);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, b.atvitelMp);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &irasFajlba);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, f);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hibaPuffer);
    CURLcode r = curl_easy_perform(c);
    curl_easy_cleanup(c);
    bool zarva = std::fclose(f) == 0;
    if (r != CURLE_OK || !zarva) {
        std::remove(resz.c_str());
        hiba = r != CURLE_OK ? (hibaPuffer[0] ? hibaPuffer : curl_easy_strerror(r)) : "írási hiba";
        return false;
    }
    if (std::rename(resz.c_str(), celFajl.c_str()) != 0) {
        std::remove(resz.c_str());
        hiba = "nem írható: " + celFajl;
        return false;
    }
    return true;
}

}  // namespace lbx
