// Fetching a file over HTTP(S) with libcurl: bounded connect and transfer
// times, HTTP errors (404 and the like) count as failures, only http and
// https (also on redirects). The target is replaced only by a complete
// download.
#pragma once

#include <string>

namespace lbx {

struct HttpBeallitas {
    long kapcsolodasMp = 10;  // connect timeout, seconds
    long atvitelMp = 60;      // whole transfer, seconds
};

// true when `url` was fetched completely into `celFajl`; otherwise `hiba`
// says why and the target is left as it was.
bool HttpLetoltes(const std::string& url, const std::string& celFajl, std::string& hiba,
                  const HttpBeallitas& b = {});

}  // namespace lbx
