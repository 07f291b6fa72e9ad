// Shared pieces of the check, repair and restore routines (see JavitoSegedek.h).
#include "maintenance/repair/JavitoSegedek.h"

#include <cmath>
#include <cstdio>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::javito {

std::string evFajl(const std::string& nev) { return szintUtvonal(Szint::Y, nev); }

std::string cegFajl(const std::string& nev) { return szintUtvonal(Szint::C, nev); }

void csere(const std::string& utvonal, const void* recs, std::size_t n, std::size_t meret) {
    RecordFile f(meret);
    f.assign(utvonal);
    IOEredmeny r{};
    nyitasProtokoll(f, r);
    ZarasVegen zaras(f);
    f.replaceAll(recs, n);
}

bool biztonsagiMasolatok(const std::vector<std::string>& fajlok) {
    for (const std::string& fajl : fajlok) {
        if (!fileExists(findPath(evFajl(fajl)))) continue;
        const std::size_t pont = fajl.rfind('.');
        if (!AutomentMasolat(fajl.substr(0, pont), fajl.substr(pont + 1))) {
            ui().message("Nem sikerült biztonsági másolatot készíteni a(z) " + fajl +
                         " fájlról, ezért nem változtattam semmit.");
            return false;
        }
    }
    return true;
}

std::string haviNev(const char* tove, int m) { return tove + ketJegy(m) + ".DTA"; }

bool melleMasolat(const std::string& utvonal, const std::string& vegzodes) {
    letrehozHaNincs(utvonal);
    const std::string forras = findPath(utvonal);
    std::string nev = fileNameOf(forras);
    const std::size_t pont = nev.rfind('.');
    const std::string cel = pathJoin({folderOf(forras), nev.substr(0, pont) + vegzodes + ".DTA"});
    if (FileMasolas(forras, false, cel)) return true;
    ui().message("Nem sikerült biztonsági másolatot készíteni a(z) " + nev +
                 " fájlról, ezért nem változtattam semmit.");
    return false;
}

std::string datumIdoBelyeg() {
    const DateTime t = now();
    char ido[16];
    std::snprintf(ido, sizeof ido, "%02d%02d%02d", t.hour, t.minute, t.second);
    const std::string d = MaiDatum;
    return "_" + resz(d, 0, 4) + resz(d, 5, 2) + resz(d, 8, 2) + "_" + ido;
}

void haladas(std::size_t i, std::size_t n, int eltolas) {
    const int szazalek = n == 0 ? 0 : static_cast<int>(std::lround(100.0 * i / n));
    ui().progressStep(eltolas + szazalek);
}

}  // namespace lbx::javito
