#include "shell/net/Tanusitvany.h"

#include <curl/curl.h>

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

}  // namespace

bool TovabbiTanusitvanyok(void* curl, const std::string& caFajl, std::string& hiba) {
    if (caFajl.empty()) return true;
    std::string tovabbi;
    if (!fajlTartalom(caFajl, tovabbi)) {
        hiba = "A tanúsítványfájl nem olvasható: " + caFajl;
        return false;
    }
    std::string osszes;
    char* rendszer = nullptr;
    if (curl_easy_getinfo(static_cast<CURL*>(curl), CURLINFO_CAINFO, &rendszer) == CURLE_OK &&
        rendszer)
        fajlTartalom(rendszer, osszes);
    osszes += "\n" + tovabbi;
    curl_blob blob{osszes.data(), osszes.size(), CURL_BLOB_COPY};
    curl_easy_setopt(static_cast<CURL*>(curl), CURLOPT_CAINFO_BLOB, &blob);
    return true;
}

std::string TovabbiCAfajl() { return installSettings().get(setting::TovabbiCAfajl); }

}  // namespace lbx
