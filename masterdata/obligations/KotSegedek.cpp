#include "masterdata/obligations/KotSegedek.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"

namespace lbx {

std::string altalanosSzam(double x) {
    if (x == 0) return "0";
    char b[64];
    std::snprintf(b, sizeof b, "%.15G", x);
    std::string s = b;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

double mezoSzam(std::string_view szoveg) {
    try {
        return SzamErtek(szoveg);
    } catch (const ConversionError&) {
        return 0;
    }
}

std::string vagTolt(std::string_view szoveg, int n) {
    return JobbraTolt(utf8Substr(szoveg, 0, n < 0 ? 0 : static_cast<std::size_t>(n)), n);
}

std::string cegFajl(const std::string& nev) { return szintUtvonal(Szint::C, nev); }

std::string cegMasolat(const std::string& nev) {
    return pathJoin({ProgramKonyvtar, CegKonyvtar, nev});
}

std::vector<char> masolatBajtok(const std::string& nev, std::size_t recordSize) {
    if (!fileExists(findPath(cegFajl(nev)))) return {};
    // The read copies' folders belong to the program: made without asking.
    std::error_code ec;
    std::filesystem::create_directories(folderOf(cegMasolat(nev)), ec);
    FileHelyire(cegFajl(nev), false);
    RecordFile f(recordSize);
    f.assign(cegMasolat(nev));
    nyitasProtokoll(f, IOHiba);
    std::vector<char> b = f.readAllBytes();
    f.close();
    return b;
}

bool naplozottTorlesBajtok(RecordFile& f, const std::vector<char>& mutatott,
                           const std::function<bool(const char*, const char*)>& azonos,
                           const std::string& naplo,
                           const std::function<std::string(const char*)>& naploSzoveg,
                           std::vector<char>& torolt) {
    const std::size_t meret = f.recordSize();
    if (mutatott.size() != meret) return false;
    RecordFile::Lock zar(f);  // found, logged and compacted under one lock
    std::vector<char> minden = f.readAllBytes();
    const std::size_t db = minden.size() / meret;
    std::size_t hely = db;
    for (std::size_t i = 0; i < db; ++i) {
        const char* r = minden.data() + i * meret;
        if (!azonos(r, mutatott.data())) continue;
        if (std::memcmp(r, mutatott.data(), meret) == 0) {
            hely = i;
            break;
        }
        if (hely == db) hely = i;
    }
    if (hely == db) return false;
    const std::size_t kezd = hely * meret;
    torolt.assign(minden.begin() + kezd, minden.begin() + kezd + meret);

    RecordFile log(meret);
    log.assign(naplo);
    nyitasProtokoll(log, IOHiba);
    log.append(torolt.data());
    log.close();
    HNiras(naploSzoveg(torolt.data()));

    minden.erase(minden.begin() + kezd, minden.begin() + kezd + meret);
    f.replaceAll(minden.data(), db - 1);
    return true;
}

}  // namespace lbx
