// Fetching a file over HTTP(S) with libcurl: bounded connect and transfer
// times, HTTP errors (404 and the like) count as failures, only http and
// https; an https address is followed only to https addresses (no step down
// to plain http on a redirect). A size limit ends a longer download. The
// target is replaced only by a complete download.
#pragma once

#include <string>

namespace lbx {

struct HttpBeallitas {
    long kapcsolodasMp = 10;  // connect timeout, seconds
    long atvitelMp = 60;      // whole transfer, seconds
    long long maxBajt = 0;    // longest accepted file; 0 = no limit
    std::string caFajl;       // certificates trusted besides the system's; empty = none
};

enum class HttpHiba { Nincs, Letoltes, TulNagy, Iras };

// true when `url` was fetched completely into `celFajl`; otherwise `hiba`
// says why (and `fajta`, when given, which kind of failure) and the target is
// left as it was.
bool HttpLetoltes(const std::string& url, const std::string& celFajl, std::string& hiba,
                  const HttpBeallitas& b = {}, HttpHiba* fajta = nullptr);

}  // namespace lbx
