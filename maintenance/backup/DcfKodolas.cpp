// The run-length code of the DCF pack and the file twins of its coder.
#include <fstream>
#include <sstream>

#include "maintenance/backup/DcfCsomag.h"
#include "maintenance/backup/FajlMuveletek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"

namespace lbx {
namespace {

constexpr unsigned char DCF_JEL = 0xFB;

std::string dcfIker(const std::string& fajl, const char* vege) {
    return fajl.size() < 3 ? fajl : fajl.substr(0, fajl.size() - 3) + vege;
}

std::string dcfTeljesOlvasas(const std::string& fajl) {
    std::ifstream be(findPath(fajl), std::ios::binary);
    std::stringstream ss;
    ss << be.rdbuf();
    return ss.str();
}

}  // namespace

std::string dcfKodolas(std::string_view adat) {
    std::string ki;
    ki.reserve(adat.size() / 2 + 16);
    for (std::size_t blokk = 0; blokk < adat.size(); blokk += DCF_BLOKK) {
        const std::size_t vege = std::min(adat.size(), blokk + DCF_BLOKK);
        std::size_t i = blokk;
        while (i < vege) {
            const unsigned char c = static_cast<unsigned char>(adat[i]);
            std::size_t j = i + 1;
            while (j < vege && static_cast<unsigned char>(adat[j]) == c) ++j;
            const std::size_t n = j - i;
            if (n >= 5) {
                ki += static_cast<char>(DCF_JEL);
                ki += static_cast<char>(c);
                ki += static_cast<char>(n % 256);
                ki += static_cast<char>(n / 256);
            } else if (c == DCF_JEL) {
                ki += static_cast<char>(DCF_JEL);
                ki += static_cast<char>(DCF_JEL);
                ki += static_cast<char>(n);
                ki += '\0';
            } else {
                ki.append(n, static_cast<char>(c));
            }
            i = j;
        }
    }
    return ki;
}

bool dcfDekodolas(std::string_view tomoritett, std::string& ki, std::size_t legfeljebb) {
    ki.clear();
    for (std::size_t i = 0; i < tomoritett.size();) {
        const unsigned char b = static_cast<unsigned char>(tomoritett[i]);
        if (b != DCF_JEL) {
            if (ki.size() >= legfeljebb) return false;
            ki += static_cast<char>(b);
            ++i;
            continue;
        }
        if (i + 4 > tomoritett.size()) return false;
        const char c = tomoritett[i + 1];
        const std::size_t n = static_cast<unsigned char>(tomoritett[i + 2]) +
                              256u * static_cast<unsigned char>(tomoritett[i + 3]);
        if (n > legfeljebb - ki.size()) return false;
        ki.append(n, c);
        i += 4;
    }
    return true;
}

std::uint8_t dcfEllenorzoOsszeg(std::string_view adat) {
    std::uint8_t x = 0;
    for (char c : adat) x ^= static_cast<std::uint8_t>(c);
    return x;
}

std::string dcfBejegyzesNev(const std::string& utvonal) {
    std::string nev = fromUtf8(utvonal);
    for (char& c : nev)
        if (c == '/') c = '\\';
    nev = dcfIker(nev, "DCF");
    if (nev.size() > 255) nev = nev.substr(nev.size() - 255);
    return nev;
}

void Becsomagol(const std::string& file, bool& ok, std::uint8_t& checksum) {
    const std::string adat = dcfTeljesOlvasas(file);
    checksum = dcfEllenorzoOsszeg(adat);
    ok = csomagFajlIras(dcfIker(normalizePath(file), "DCF"), dcfKodolas(adat));
}

void Kicsomagol(const std::string& file, int, int, std::uint8_t& checksum2) {
    std::string ki;
    dcfDekodolas(dcfTeljesOlvasas(file), ki);
    checksum2 = dcfEllenorzoOsszeg(ki);
    csomagFajlIras(dcfIker(normalizePath(file), "DTA"), ki);
}

}  // namespace lbx
