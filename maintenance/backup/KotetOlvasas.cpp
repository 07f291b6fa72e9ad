// Reading a volume set back into one package file.
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/KimenoFajl.h"
#include "core/files/RecordFile.h"
#include "core/text/Szovegek.h"
#include "maintenance/backup/FajlMuveletek.h"
#include "maintenance/backup/Kotetek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

std::string forrasMappa(const std::string& forras) {
    std::string s = normalizePath(Levag(forras));
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

void betoltesMegszakitva(FlistaSorok& flista, const std::string& forras) {
    flista.push_back("");
    flista.push_back("Hiba a betöltéskor!");
    flista.push_back(forras);
    flista.push_back("CSOMAG.000 hiányzik");
    flista.push_back("*** A művelet megszakítva! ***");
    flista.push_back("");
}

std::int64_t kotetMeret(const std::string& utvonal) {
    std::error_code e;
    const auto n = std::filesystem::file_size(findPath(utvonal), e);
    return e ? -1 : static_cast<std::int64_t>(n);
}

// The length typed by the operator; nullopt when cancelled or not a number.
std::optional<std::int64_t> hosszBekeres(std::int64_t alap, bool sorokkal, FlistaSorok& flista) {
    std::optional<std::string> v =
        ui().input("Beolvasás lemezről", "Kérem a file hosszát:", std::to_string(alap));
    const std::string szoveg = v.value_or(std::to_string(alap));
    if (sorokkal) {
        flista.push_back("Beolvasott hossz: " + szoveg);
        flista.push_back("");
    }
    if (!v) return std::nullopt;
    const std::string t = Levag(*v);
    std::size_t hol = 0;
    long long n = -1;
    try {
        n = std::stoll(t, &hol);
    } catch (const std::exception&) {
        hol = 0;
    }
    if (t.empty() || hol != t.size() || n < 0) {
        ui().message("Hibás fájlhossz: " + *v);
        return std::nullopt;
    }
    return n;
}

}  // namespace

KotetKeszlet kotetKeszletFajta(const std::string& forras) {
    const std::string S = forrasMappa(forras);
    KotetKeszlet k;
    k.zip = fileExists(findPath(S + zipKotetNev(fileNameOf(zipCsomagNev()), 0)));
    k.csomag = k.zip ? zipCsomagNev() : szintUtvonal(Szint::C, "csomag.dcf");
    return k;
}

bool kotetekBeolvasasa(const std::string& forras, const KotetKeszlet& keszlet,
                       const std::string& cel, FlistaSorok& flista) {
    const std::string S = forrasMappa(forras);
    flista.push_back("--- Betöltés ---");
    std::string cegNev = toUtf8(csomagFajlOlvasas(S + "ceg_neve.txt").value_or(""));
    while (utf8Length(cegNev) < 36) cegNev = " " + cegNev + " ";
    flista.push_back("Cég neve: " + cegNev);

    auto kotetNev = [&](int n) {
        return keszlet.zip ? zipKotetNev(fileNameOf(keszlet.csomag), n) : dcfKotetNev(n);
    };
    const std::int64_t elsoMeret = kotetMeret(S + kotetNev(0));
    if (elsoMeret < 0) {
        betoltesMegszakitva(flista, forras);
        return false;
    }
    std::int64_t teljes = 0;
    std::optional<std::string> hosszFajl = csomagFajlOlvasas(S + "file_len.dta");
    if (hosszFajl && hosszFajl->size() >= 4) {
        std::uint32_t h = 0;
        for (int i = 3; i >= 0; --i) h = (h << 8) | static_cast<unsigned char>((*hosszFajl)[i]);
        teljes = static_cast<std::int32_t>(h);
    } else {
        std::optional<std::int64_t> h = hosszBekeres(elsoMeret, !hosszFajl, flista);
        if (!h) return false;
        teljes = *h;
    }
    flista.push_back("Fájl hossza: " + std::to_string(teljes) + " byte");

    bool rendben = true;
    {
        std::ofstream ki(cel, std::ios::binary | std::ios::trunc);
        if (!ki) throw IOError(IOEredmeny::Megtagadva, cel);
        std::vector<char> puffer(64000);
        std::int64_t olvasott = 0;
        for (int kotet = 0; rendben; ++kotet) {
            std::ifstream be(findPath(S + kotetNev(kotet)), std::ios::binary);
            if (!be || kotetMeret(S + kotetNev(kotet)) <= 0) {
                rendben = false;
                break;
            }
            while (olvasott < teljes) {
                const std::int64_t kell = std::min<std::int64_t>(
                    static_cast<std::int64_t>(puffer.size()), teljes - olvasott);
                be.read(puffer.data(), static_cast<std::streamsize>(kell));
                const std::streamsize n = be.gcount();
                if (n <= 0) break;
                ki.write(puffer.data(), n);
                if (!ki) throw IOError(IOEredmeny::IrasiHiba, cel);
                olvasott += n;
            }
            if (olvasott >= teljes) break;
            if (!ui().askYes("Kérem a következő lemezt")) rendben = false;
        }
        ki.flush();
        if (!ki) throw IOError(IOEredmeny::IrasiHiba, cel);
    }
    if (!rendben) {
        std::error_code e;
        std::filesystem::remove(cel, e);
        return false;
    }
    flista.push_back("A lemezről betöltöttem az adatokat.");
    return true;
}

bool FloppyrolMasol(const std::string& forras, std::string& filenev, FlistaSorok& flista) {
    const KotetKeszlet k = kotetKeszletFajta(forras);
    filenev = k.csomag;
    const std::string cel = findPath(k.csomag);
    const std::string oldal = kimenoOldalfajl(cel);
    if (!kotetekBeolvasasa(forras, k, oldal, flista)) return false;
    kimenoOldalfajlElhelyezes(oldal, cel);
    return true;
}

}  // namespace lbx
