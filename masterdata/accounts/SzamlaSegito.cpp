#include "masterdata/accounts/SzamlaSegito.h"

#include <charconv>
#include <filesystem>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"

namespace lbx {

std::string evFajl(const std::string& nev) { return szintUtvonal(Szint::Y, nev); }

std::string munkaFajl(const std::string& nev) {
    std::string mappa = pathJoin({ProgramKonyvtar, CegKonyvtar});
    if (!folderExists(findPath(mappa))) std::filesystem::create_directories(mappa);
    return pathJoin({findPath(mappa), nev});
}

void szamlaNyitas(RecordFile& f) { nyitasProtokoll(f, IOHiba); }

bool rekordKivetel(RecordFile& f, std::int64_t n) {
    szamlaNyitas(f);
    std::vector<char> b = f.readAllBytes();
    const std::size_t meret = f.recordSize();
    const std::int64_t darab = static_cast<std::int64_t>(b.size() / meret);
    if (n < 0 || n >= darab) {
        f.close();
        return false;
    }
    b.erase(b.begin() + n * meret, b.begin() + (n + 1) * meret);
    f.replaceAll(b.data(), static_cast<std::size_t>(darab - 1));
    f.close();
    return true;
}

void naploba(const std::string& utvonal, const void* rekord, std::size_t meret) {
    RecordFile naplo(meret);
    naplo.assign(utvonal);
    szamlaNyitas(naplo);
    naplo.append(rekord);
    naplo.close();
}

bool uresMaszk(std::string_view szoveg) {
    for (char c : szoveg)
        if (c != ' ' && c != '-' && c != '.') return false;
    return true;
}

double szamMezo(std::string_view szoveg) {
    try {
        return SzamErtek(szoveg);
    } catch (const ConversionError&) {
        return 0;
    }
}

std::string szamSzoveg(double x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    std::string s(buf, r.ptr);
    if (s == "-0") s = "0";
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace lbx
