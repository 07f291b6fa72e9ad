/*
 * Downloads one address with libcurl into a side file and moves that into the target's place only
 * after both the transfer and the closing of the file have succeeded. While curl_easy_perform
 * runs, libcurl hands each block to irasFajlba, which shares a Cel with HttpLetoltes to count
 * bytes and report a passed limit. Failures after the side file is opened close and remove it
 * before returning. The call blocks until the transfer ends.
 */
#include "shell/net/Http.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>

#include "core/files/IOEredmeny.h"
#include "core/files/KimenoFajl.h"
#include "shell/net/Tanusitvany.h"

namespace lbx {
namespace {

// fajl is only borrowed; HttpLetoltes opens and closes it. tulNagy is needed because libcurl
// reports a stop at the limit as an ordinary write error.
struct Cel {
    std::FILE* fajl;
    long long maxBajt;
    long long irt = 0;
    bool tulNagy = false;
};

size_t irasFajlba(char* adat, size_t meret, size_t db, void* cel) {
    Cel& c = *static_cast<Cel*>(cel);
    const size_t n = meret * db;
    // With a limit of 1000 and 900 bytes written, a block of 100 still fits and one of 200 is
    // refused whole.
    if (c.maxBajt > 0 && c.irt + static_cast<long long>(n) > c.maxBajt) {
        c.tulNagy = true;
        return 0;  // ends the transfer
    }
    c.irt += static_cast<long long>(n);
    return std::fwrite(adat, 1, n, c.fajl);
}

// Global initialisation must come before the first handle and run once, even with several threads
// downloading.
void curlInditas() {
    static std::once_flag egyszer;
    std::call_once(egyszer, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool HttpLetoltes(const std::string& url, const std::string& celFajl, std::string& hiba,
                  const HttpBeallitas& b, HttpHiba* fajta) {
    hiba.clear();
    auto kudarc = [&](HttpHiba f, std::string miert) {
        hiba = std::move(miert);
        if (fajta) *fajta = f;
        return false;
    };
    if (fajta) *fajta = HttpHiba::Nincs;
    const bool titkositott = url.rfind("https://", 0) == 0;
    if (!titkositott && url.rfind("http://", 0) != 0)
        return kudarc(HttpHiba::Letoltes, "nem HTTP cím");
    curlInditas();
    // Written under this process's side name beside the file, placed whole.
    std::string resz = kimenoOldalfajl(celFajl);
    std::FILE* f = std::fopen(resz.c_str(), "wb");
    if (!f) return kudarc(HttpHiba::Iras, "nem írható: " + resz);
    CURL* c = curl_easy_init();
    if (!c) {
        std::fclose(f);
        std::remove(resz.c_str());
        return kudarc(HttpHiba::Letoltes, "curl");
    }
    Cel cel{f, b.maxBajt};
    char hibaPuffer[CURL_ERROR_SIZE] = {0};
    // Once a server is reached over https, nothing goes on in the clear.
    const char* protokollok = titkositott ? "https" : "http,https";
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protokollok);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protokollok);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    // Otherwise the body of an error page would be saved as the file.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, b.kapcsolodasMp);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, b.atvitelMp);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // This stops a file whose announced size is too large; irasFajlba catches the rest.
    if (b.maxBajt > 0)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(b.maxBajt));
    std::string caHiba;
    if (!TovabbiTanusitvanyok(c, b.caFajl, caHiba)) {
        curl_easy_cleanup(c);
        std::fclose(f);
        std::remove(resz.c_str());
        return kudarc(HttpHiba::Letoltes, caHiba);
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &irasFajlba);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &cel);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hibaPuffer);
    CURLcode r = curl_easy_perform(c);
    curl_easy_cleanup(c);
    // Closing flushes the last buffered bytes, so a full disk may show only here.
    bool zarva = std::fclose(f) == 0;
    if (r != CURLE_OK || !zarva) {
        std::remove(resz.c_str());
        if (cel.tulNagy || r == CURLE_FILESIZE_EXCEEDED)
            return kudarc(HttpHiba::TulNagy,
                          "nagyobb, mint " + std::to_string(b.maxBajt) + " bájt");
        return kudarc(
            r != CURLE_OK ? HttpHiba::Letoltes : HttpHiba::Iras,
            r != CURLE_OK ? (hibaPuffer[0] ? hibaPuffer : curl_easy_strerror(r)) : "írási hiba");
    }
    try {
        kimenoOldalfajlElhelyezes(resz, celFajl);
    } catch (const IOError&) {
        std::remove(resz.c_str());
        return kudarc(HttpHiba::Iras, "nem írható: " + celFajl);
    }
    return true;
}

}  // namespace lbx
