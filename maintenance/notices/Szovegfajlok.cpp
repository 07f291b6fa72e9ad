// The small text files of the maintenance forms (see Szovegfajlok.h).
#include "maintenance/notices/Szovegfajlok.h"

#include "core/files/IOEredmeny.h"
#include "maintenance/backup/FajlMuveletek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"

namespace lbx {

// Callers can tell a missing or unreadable file (nullopt) from an empty one (a list without
// lines).
std::optional<std::vector<std::string>> szovegSorok(const std::string& utvonal) {
    const std::string p = findPath(utvonal);
    if (!fileExists(p)) return std::nullopt;
    std::optional<std::string> adat = csomagFajlOlvasas(p);
    if (!adat) return std::nullopt;
    std::vector<std::string> sorok;
    std::size_t kezd = 0;
    // The strict comparison keeps the closing line end from adding an empty line: "a\r\nb\r\n" and
    // "a\r\nb" both give two lines.
    while (kezd < adat->size()) {
        std::size_t veg = adat->find('\n', kezd);
        if (veg == std::string::npos) veg = adat->size();
        std::string sor = adat->substr(kezd, veg - kezd);
        // The search is for LF alone, so the CR of a CR LF pair is still at the end of the line.
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        sorok.push_back(toUtf8(sor));
        kezd = veg + 1;
    }
    return sorok;
}

std::optional<std::string> szovegElsoSor(const std::string& utvonal) {
    std::optional<std::vector<std::string>> sorok = szovegSorok(utvonal);
    if (!sorok) return std::nullopt;
    return sorok->empty() ? std::string() : sorok->front();
}

// The whole content is put together in memory and handed over in one call. No lines give an empty
// file; exceptions other than IOError pass through.
bool szovegIras(const std::string& utvonal, const std::vector<std::string>& sorok) {
    std::string adat;
    for (const std::string& s : sorok) adat += fromUtf8(s) + "\r\n";
    try {
        adatFajlCsere(utvonal, adat);
    } catch (const IOError&) {
        return false;
    }
    return true;
}

}  // namespace lbx
