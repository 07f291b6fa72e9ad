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
    const KotetMappa S = kotetMappa(forrasMappa(forras));
    KotetKeszlet k;
    k.zip = S.van(zipKotetNev(fileNameOf(zipCsomagNev()), 0));
    k.csomag = k.zip ? zipCsomagNev() : szintUtvonal(Szint::C, "csomag.dcf");
    return k;
}

bool kotetekBeolvasasa(const std::string& forras, const KotetKeszlet& keszlet,
                       const std::string& cel, FlistaSorok& flista) {
    const KotetMappa S = kotetMappa(forrasMappa(forras));
    flista.push_back("--- Betöltés ---");
    std::string cegNev = toUtf8(csomagFajlOlvasas(S.fajl("ceg_neve.txt")).value_or(""));
    while (utf8Length(cegNev) < 36) cegNev = " " + cegNev + " ";
    flista.push_back("Cég neve: " + cegNev);

    auto kotetNev = [&](int n) {
        return keszlet.zip ? zipKotetNev(fileNameOf(keszlet.csomag), n) : dcfKotetNev(n);
    };
    // Every way the read ends without the package says why: in the list,
    // and in a message where the operator did not stop it.
    const auto megszakitva = [&](const std::string& miert) {
        flista.push_back("");
        flista.push_back(miert);
        flista.push_back("*** A művelet megszakítva! ***");
        flista.push_back("");
        return false;
    };
    const auto hibas = [&](const std::string& miert) {
        ui().message(miert);
        return megszakitva(miert);
    };
    if (S.felbeszakadt && !S.korabbiVan) return hibas(FELBESZAKADT_MENTES_NINCS);
    const std::int64_t elsoMeret = kotetMeret(S.fajl(kotetNev(0)));
    if (elsoMeret < 0) {
        betoltesMegszakitva(flista, forras);
        ui().message("Hiba a betöltéskor!\n" + forras + "\n" + kotetNev(0) + " hiányzik");
        return false;
    }
    std::int64_t teljes = 0;
    std::optional<std::string> hosszFajl = csomagFajlOlvasas(S.fajl("file_len.dta"));
    if (hosszFajl && hosszFajl->size() >= 4) {
        std::uint32_t h = 0;
        for (int i = 3; i >= 0; --i) h = (h << 8) | static_cast<unsigned char>((*hosszFajl)[i]);
        teljes = static_cast<std::int32_t>(h);
    } else {
        std::optional<std::int64_t> h = hosszBekeres(elsoMeret, !hosszFajl, flista);
        if (!h) return megszakitva("A fájl hosszát nem adta meg, a betöltés nem történt meg.");
        teljes = *h;
    }
    flista.push_back("Fájl hossza: " + std::to_string(teljes) + " byte");
    if (teljes <= 0)
        return hibas("A lemezen lévő mentés hossza " + std::to_string(teljes) +
                     " byte (file_len.dta): a mentés hibás, nem tölthető vissza.");

    std::string hiba;
    bool leallitva = false;
    {
        std::ofstream ki(cel, std::ios::binary | std::ios::trunc);
        if (!ki) throw IOError(IOEredmeny::Megtagadva, cel);
        std::vector<char> puffer(64000);
        std::int64_t olvasott = 0;
        for (int kotet = 0; hiba.empty() && !leallitva; ++kotet) {
            const std::string nev = kotetNev(kotet);
            const std::int64_t meret = kotetMeret(S.fajl(nev));
            std::ifstream be(S.fajl(nev), std::ios::binary);
            if (!be || meret <= 0) {
                hiba = "A(z) " + nev + (meret == 0 ? " kötet üres" : " kötet nem található") +
                       " a(z) " + forras +
                       " mappában: a mentés hiányos, nem tölthető vissza (a kötetekből " +
                       std::to_string(olvasott) + " byte van meg a " + std::to_string(teljes) +
                       " byte-ból).";
                break;
            }
            std::int64_t kotetben = 0;
            while (olvasott < teljes) {
                const std::int64_t kell = std::min<std::int64_t>(
                    static_cast<std::int64_t>(puffer.size()), teljes - olvasott);
                be.read(puffer.data(), static_cast<std::streamsize>(kell));
                const std::streamsize n = be.gcount();
                if (n <= 0) break;
                ki.write(puffer.data(), n);
                if (!ki) throw IOError(IOEredmeny::IrasiHiba, cel);
                olvasott += n;
                kotetben += n;
            }
            if (olvasott >= teljes) {
                // The volumes joined are the package: a last volume longer
                // than the rest of it belongs to another backup than the
                // length does.
                if (kotetben < meret)
                    hiba =
                        "A lemezen lévő kötetek és a mentés hossza nem ugyanahhoz a "
                        "mentéshez tartoznak: a(z) " +
                        nev + " hosszabb, mint amennyit a mentés hossza (file_len.dta: " +
                        std::to_string(teljes) +
                        " byte) enged. A mappába egy másik mentés is íródott (például egy "
                        "másik évé), vagy egy mentés megszakadt; ez a mentés nem tölthető "
                        "vissza.";
                break;
            }
            if (!ui().askYes("Kérem a következő lemezt")) leallitva = true;
        }
        ki.flush();
        if (!ki) throw IOError(IOEredmeny::IrasiHiba, cel);
    }
    const bool rendben = hiba.empty() && !leallitva;
    if (!hiba.empty()) hibas(hiba);
    if (leallitva) megszakitva("A betöltést leállította, a mentés nem töltődött vissza.");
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
