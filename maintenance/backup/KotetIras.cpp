// Writing a package onto the target as a volume set.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/RecordFile.h"
#include "core/gates/Kapuk.h"
#include "core/text/Szovegek.h"
#include "maintenance/backup/FajlMuveletek.h"
#include "maintenance/backup/Kotetek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"
#include "shell/startup/Programadatok.h"

namespace lbx {
namespace {

class LemezFajl final : public KotetFajl {
  public:
    explicit LemezFajl(int fd) : fd_(fd) {}
    ~LemezFajl() override {
        if (fd_ >= 0) ::close(fd_);
    }
    long ir(const char* adat, std::size_t n) override {
        std::size_t kesz = 0;
        while (kesz < n) {
            const ssize_t w = ::write(fd_, adat + kesz, n - kesz);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0 && errno == ENOSPC) break;
            if (w < 0) return kesz > 0 ? static_cast<long>(kesz) : -1;
            if (w == 0) break;
            kesz += static_cast<std::size_t>(w);
        }
        return static_cast<long>(kesz);
    }
    bool zar() override {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

class LemezMedium final : public KotetMedium {
  public:
    std::unique_ptr<KotetFajl> letrehoz(const std::string& utvonal, bool, int& hiba) override {
        const int fd =
            ::open(findPath(utvonal).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) {
            hiba = errno;
            return nullptr;
        }
        hiba = 0;
        return std::make_unique<LemezFajl>(fd);
    }
};

LemezMedium lemezMedium;
KotetMedium* aktivMedium = nullptr;

const AlaphelyzetResz kotetIrasAlaphelyzet(Reteg::maintenance, "kotet medium",
                                           [] { aktivMedium = nullptr; });

std::string celMappa(const std::string& cel) {
    std::string t = normalizePath(Levag(cel));
    if (t.empty() || t.back() != '/') t += '/';
    return t;
}

// Writes a whole side file; 0 or the errno value.
int oldalFajl(const std::string& utvonal, const std::string& adat) {
    int hiba = 0;
    std::unique_ptr<KotetFajl> f = kotetMedium().letrehoz(utvonal, false, hiba);
    if (!f) return hiba;
    const long w = f->ir(adat.data(), adat.size());
    const bool zart = f->zar();
    if (w < 0 || static_cast<std::size_t>(w) < adat.size() || !zart) return EIO;
    return 0;
}

bool kotetekIrasa(const std::string& cel, const std::string& csomag, bool dcf,
                  FlistaSorok& flista) {
    const std::string T = celMappa(cel);
    if (!KonyvtarEllenorzes(T + "program.txt", true)) return false;

    if (fileExists(findPath(T + "ceg_neve.txt"))) {
        const std::string korabbi = toUtf8(csomagFajlOlvasas(T + "ceg_neve.txt").value_or(""));
        if (!ui().ask("Van korábbi mentés a lemezen. A cég: \n" + korabbi + "\n" + "Felülírhatom?"))
            return false;
    }

    const std::string program =
        fromUtf8(VerzioSzoveg() + " mentés\r\n" + "A mentés készült: " + MaiDatum + " " +
                 IdoSzoveg() + " Készítette: " + KezeloNev + "\r\n");
    if (const int e = oldalFajl(T + "program.txt", program); e != 0) {
        const int kod = lemezHibaKod(e);
        ui().message(kod == LEMEZ_IRASVEDETT ? "A lemez írásvédett"
                     : kod == ISMERETLEN_MEGHAJTO
                         ? "Ismeretlen meghajtó"
                         : "Nem tudom írni a program azonosítót! Hibakód: " + std::to_string(kod));
        return false;
    }
    for (;;) {
        const int e = oldalFajl(T + "file_len.dta", "");
        if (e == 0) break;
        const int kod = lemezHibaKod(e);
        const std::string szoveg = kod == LEMEZ_IRASVEDETT      ? "A lemez írásvédett"
                                   : kod == ISMERETLEN_MEGHAJTO ? "Ismeretlen meghajtó"
                                                                : "Tegyen be egy lemezt";
        if (!ui().askYes(szoveg + "\nÚjra próbáljam?")) return false;
    }

    std::ifstream be(findPath(csomag), std::ios::binary);
    if (!be) {
        ui().message("Nem tudom megnyitni a forrás adatokat!");
        return false;
    }
    be.seekg(0, std::ios::end);
    const std::int64_t teljes = be.tellg();
    be.seekg(0);

    flista.push_back("--- Mentés ---");
    flista.push_back("Cég neve: " + ZorqYrek.nev.get());
    flista.push_back("Mentett év: " + EvSzam);

    const std::string csomagNev = fileNameOf(csomag);
    auto kotetNev = [&](int n) { return dcf ? dcfKotetNev(n) : zipKotetNev(csomagNev, n); };
    if (const int e = oldalFajl(T + kotetNev(0), ""); e != 0) {
        ui().message(dcf ? std::string("Hiba történt")
                         : "Hiba történt (" + std::to_string(lemezHibaKod(e)) + ")\n" +
                               kotetNev(0) + "\n" + " írásakor");
        return false;
    }
    std::int32_t hossz = static_cast<std::int32_t>(teljes);
    std::string hosszBajt(4, '\0');
    for (int i = 0; i < 4; ++i)
        hosszBajt[i] = static_cast<char>((static_cast<std::uint32_t>(hossz) >> (8 * i)) & 0xFF);
    if (oldalFajl(T + "file_len.dta", hosszBajt) != 0)
        throw IOError(IOEredmeny::IrasiHiba, T + "file_len.dta");
    flista.push_back("Fájl hossza: " + std::to_string(teljes) + " byte");
    if (oldalFajl(T + "ceg_neve.txt", ZorqYrek.nev.raw()) != 0) {
        ui().message("Nem tudom írni a cégazonosítót.");
        return false;
    }

    std::vector<char> puffer(64000);
    std::int64_t irt = 0, pozicio = 0;
    for (int kotet = 0;; ++kotet) {
        const std::string nev = kotetNev(kotet);
        int hiba = 0;
        std::unique_ptr<KotetFajl> ki = kotetMedium().letrehoz(T + nev, true, hiba);
        if (!ki) throw IOError(ioResultFromErrno(hiba), T + nev);
        std::int64_t darab = 0;
        be.clear();
        be.seekg(irt);
        while (irt < teljes) {
            be.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
            const std::streamsize olvasott = be.gcount();
            if (olvasott <= 0) throw IOError(IOEredmeny::OlvasasiHiba, csomag);
            const long w = ki->ir(puffer.data(), static_cast<std::size_t>(olvasott));
            if (w > 0) {
                irt += w;
                darab += w;
            }
            if (w < olvasott) break;
        }
        ki->zar();
        flista.push_back((dcf ? T + nev : nev) + " kiírva: " + std::to_string(darab) + " byte (" +
                         std::to_string(pozicio) + " pozíciótól)");
        pozicio += darab;
        if (irt >= teljes) return true;
        if (!ui().askYes("Kérem a következő lemezt! Folytathatom a kiírást?")) return false;
    }
}

}  // namespace

int lemezHibaKod(int err) {
    if (err == EROFS) return LEMEZ_IRASVEDETT;
    if (err == ENXIO || err == ENODEV) return ISMERETLEN_MEGHAJTO;
    return ioKod(ioResultFromErrno(err));
}

KotetMedium& kotetMedium() { return aktivMedium ? *aktivMedium : lemezMedium; }
void setKotetMedium(KotetMedium* medium) { aktivMedium = medium; }

std::string zipKotetNev(const std::string& csomagNev, int n) {
    char s[16];
    std::snprintf(s, sizeof s, "%03d", n);
    return csomagNev.substr(0, csomagNev.size() >= 4 ? csomagNev.size() - 4 : 0) + "_DZP." + s;
}

std::string dcfKotetNev(int n) {
    char s[16];
    std::snprintf(s, sizeof s, "%03d", n);
    return std::string("csomag.") + s;
}

bool FloppyraMasol(const std::string& cel, const std::string& forrasutv,
                   const std::string& forrasnev, FlistaSorok& flista) {
    return kotetekIrasa(cel, pathJoin({forrasutv, forrasnev}), false, flista);
}

bool FloppyraMasolDCF(const std::string& cel, const std::string& sn, FlistaSorok& flista) {
    return kotetekIrasa(cel, sn, true, flista);
}

}  // namespace lbx
