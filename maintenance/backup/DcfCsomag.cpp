// Packing into and unpacking from the DCF pack.
#include "maintenance/backup/DcfCsomag.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "maintenance/backup/FajlMuveletek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"

namespace lbx {
namespace {

enum class DcfEredmeny { Kesz, Nincs, Hiba };

void dcfHarom(std::string& ki, std::size_t n) {
    ki += static_cast<char>(n / 65536);
    ki += static_cast<char>((n % 65536) / 256);
    ki += static_cast<char>(n % 256);
}

std::size_t dcfHaromOlvas(const std::string& be, std::size_t i) {
    auto b = [&](std::size_t k) {
        return static_cast<std::size_t>(static_cast<unsigned char>(be[k]));
    };
    return b(i) * 65536 + b(i + 1) * 256 + b(i + 2);
}

DcfEredmeny dcfHozzafuzes(const std::string& mibe, const std::string& mit, FlistaSorok& flista) {
    IOEredmeny hiba = IOEredmeny::Rendben;
    std::optional<std::string> adat;
    for (int kiserlet = 1; kiserlet <= NYITAS_KISERLETEK; ++kiserlet) {
        adat = csomagFajlOlvasas(mit, &hiba);
        if (adat || hiba == IOEredmeny::NincsFajl || hiba == IOEredmeny::NincsUtvonal) break;
        if (nyitasSzunetMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
    }
    if (!adat) {
        if (hiba == IOEredmeny::NincsFajl || hiba == IOEredmeny::NincsUtvonal)
            return DcfEredmeny::Nincs;
        flista.push_back(mit + " nem olvasható, nem került a csomagba!");
        return DcfEredmeny::Hiba;
    }
    flista.push_back(mit);
    const std::string kod = dcfKodolas(*adat);
    if (adat->size() >= DCF_MAX_HOSSZ || kod.size() >= DCF_MAX_HOSSZ) {
        flista.push_back(mit + " túl nagy, nem került a csomagba!");
        return DcfEredmeny::Hiba;
    }
    const std::string nev = dcfBejegyzesNev(mit);
    std::string bejegyzes;
    bejegyzes += static_cast<char>(nev.size());
    bejegyzes += nev;
    dcfHarom(bejegyzes, adat->size());
    dcfHarom(bejegyzes, kod.size());
    bejegyzes += static_cast<char>(dcfEllenorzoOsszeg(*adat));
    bejegyzes += kod;

    const std::string p = findPath(mibe);
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) throw IOError(ioResultFromErrno(errno), p);
    lockWhole(fd, LockKind::Exclusive, true);
    std::size_t kesz = 0;
    while (kesz < bejegyzes.size()) {
        const ssize_t n = ::write(fd, bejegyzes.data() + kesz, bejegyzes.size() - kesz);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = n == 0 ? ENOSPC : errno;
            ::close(fd);
            throw IOError(ioResultFromErrno(e), p);
        }
        kesz += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return DcfEredmeny::Kesz;
}

struct DcfBejegyzes {
    std::string nev;   // as stored (code page 1250)
    std::string fajl;  // the file it comes back as (empty: not restored)
    std::size_t teljes = 0;
    std::string adat;  // decoded
    bool rendben = true;
};

bool dcfSzamjegyek(std::string_view s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return !s.empty();
}

// The name an entry comes back under; empty for an AUTOMENT safety copy.
// False when the name would leave the target folder.
bool dcfVisszaNev(const std::string& tarolt, std::string& fajl) {
    const std::size_t per = tarolt.find_last_of("\\/");
    const std::string csupasz = per == std::string::npos ? tarolt : tarolt.substr(per + 1);
    if (csupasz.size() < 3 || csupasz == "." || csupasz == ".." ||
        csupasz.find(':') != std::string::npos)
        return false;
    std::string mappa = per == std::string::npos ? "" : tarolt.substr(0, per);
    const std::size_t per2 = mappa.find_last_of("\\/");
    if (per2 != std::string::npos) mappa = mappa.substr(per2 + 1);
    if (equalIgnoringCase(mappa, "AUTOMENT")) {
        fajl.clear();
        return true;
    }
    const std::string tozs = csupasz.substr(0, csupasz.size() - 3);
    const bool szoveg = equalIgnoringCase(tozs, "zaradek.") ||
                        (tozs.size() == 12 && equalIgnoringCase(tozs.substr(0, 7), "csopmod") &&
                         dcfSzamjegyek(tozs.substr(7, 4)) && tozs[11] == '.');
    fajl = toUtf8(tozs + (szoveg ? "txt" : "DTA"));
    return true;
}

void dcfMegszakitva(FlistaSorok& flista, const char* ok) {
    flista.push_back("");
    flista.push_back(ok);
    flista.push_back("*** A művelet megszakítva! ***");
    flista.push_back("");
}

}  // namespace

void OsszePakol(const std::string& mibe, const std::string& mit, bool& ok, FlistaSorok& flista) {
    ok = dcfHozzafuzes(mibe, mit, flista) == DcfEredmeny::Kesz;
}

bool BecsomagoljaDCF(FlistaSorok& flista) {
    flista.push_back("Csomagolás megkezdése...");
    flista.push_back("");
    const std::string csomag = dcfCsomagNev();
    bool mind = true;
    for (const CsomagFajl& f : csomagFajlLista(true))
        if (dcfHozzafuzes(csomag, f.utvonal, flista) == DcfEredmeny::Hiba) mind = false;
    flista.push_back("");
    flista.push_back("Csomagolás vége...");
    return mind;
}

bool SzetPakolDCF(const std::string& mibol, const std::string& hova, bool& keszvan,
                  FlistaSorok& flista) {
    flista.push_back("");
    flista.push_back("Megkezdem a kicsomagolást...");
    flista.push_back("");
    keszvan = false;
    std::optional<std::string> csomag = csomagFajlOlvasas(mibol);
    if (!csomag) {
        dcfMegszakitva(flista, "Nincs lemez azonosító!");
        keszvan = true;
        return false;
    }
    const std::string& be = *csomag;
    bool hiba = false;
    std::vector<DcfBejegyzes> bejegyzesek;
    for (std::size_t i = 0; i < be.size() && !hiba;) {
        DcfBejegyzes b;
        const std::size_t n = static_cast<unsigned char>(be[i]);
        if (i + 1 + n + 7 > be.size()) {
            hiba = true;
            break;
        }
        b.nev = be.substr(i + 1, n);
        b.teljes = dcfHaromOlvas(be, i + 1 + n);
        const std::size_t tom = dcfHaromOlvas(be, i + 4 + n);
        const std::uint8_t osszeg = static_cast<std::uint8_t>(be[i + 7 + n]);
        const std::size_t adatKezdet = i + 8 + n;
        if (!dcfVisszaNev(b.nev, b.fajl)) {
            flista.push_back("Nem megengedett név a csomagban: " + toUtf8(b.nev));
            hiba = true;
            break;
        }
        flista.push_back(pathJoin({hova, b.fajl.empty() ? toUtf8(b.nev) : b.fajl}) + " " +
                         std::to_string(b.teljes) + " byte");
        if (adatKezdet + tom > be.size() ||
            !dcfDekodolas(std::string_view(be).substr(adatKezdet, tom), b.adat) ||
            b.adat.size() != b.teljes) {
            flista.push_back("Hiányos csomag: " + toUtf8(b.nev));
            hiba = true;
            break;
        }
        if (dcfEllenorzoOsszeg(b.adat) != osszeg) {
            ui().message("Ellenőrző összeg hiba");
            hiba = true;
            break;
        }
        i = adatKezdet + tom;
        if (!b.fajl.empty()) bejegyzesek.push_back(std::move(b));
    }
    for (std::size_t k = 0; !hiba && k < bejegyzesek.size(); ++k) {
        const std::string cel = pathJoin({hova, bejegyzesek[k].fajl});
        if (!csomagFajlIras(cel, bejegyzesek[k].adat)) {
            ui().message(cel + " nem bontható ki.");
            hiba = true;
        }
    }
    flista.push_back("");
    flista.push_back("Befejeztem a kicsomagolást.");
    if (hiba) flista.push_back("*** A visszatöltés közben hiba történt. ***");
    flista.push_back("");
    keszvan = true;
    return !hiba;
}

}  // namespace lbx
