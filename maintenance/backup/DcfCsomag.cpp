// Packing into and unpacking from the DCF pack.
#include "maintenance/backup/DcfCsomag.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <set>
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

// Nincs means the source does not exist, which packing the whole list tolerates; Hiba means it
// exists but could not be packed, and a line has been added to the list.
enum class DcfEredmeny { Kesz, Nincs, Hiba };

// Writes n as three bytes, highest first: 70000 becomes 1, 17, 112. The caller must keep n below
// 16777216, since a fourth byte would have no place.
void dcfHarom(std::string& ki, std::size_t n) {
    ki += static_cast<char>(n / 65536);
    ki += static_cast<char>((n % 65536) / 256);
    ki += static_cast<char>(n % 256);
}

// Reverses dcfHarom. The cast to unsigned char is needed because a byte above 127 could otherwise
// come out negative. Nothing checks the range here, so the caller must supply three bytes from i
// on.
std::size_t dcfHaromOlvas(const std::string& be, std::size_t i) {
    auto b = [&](std::size_t k) {
        return static_cast<std::size_t>(static_cast<unsigned char>(be[k]));
    };
    return b(i) * 65536 + b(i + 1) * 256 + b(i + 2);
}

// `nevUtvonal`: the path the entry is named after (the file's own unless
// given: a usage log is stored under its customer-coded copy's name).
DcfEredmeny dcfHozzafuzes(const std::string& mibe, const std::string& mit, FlistaSorok& flista,
                          const std::string& nevUtvonal = {}) {
    const std::string& cimke = nevUtvonal.empty() ? mit : nevUtvonal;
    IOEredmeny hiba = IOEredmeny::Rendben;
    std::optional<std::string> adat;
    // Only a file that exists but cannot be read is tried again, for instance while another
    // workstation holds it. A missing file or folder ends the loop at once, as waiting would not
    // help.
    for (int kiserlet = 1; kiserlet <= NYITAS_KISERLETEK; ++kiserlet) {
        adat = csomagFajlOlvasas(mit, &hiba);
        if (adat || hiba == IOEredmeny::NincsFajl || hiba == IOEredmeny::NincsUtvonal) break;
        if (nyitasSzunetMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
    }
    if (!adat) {
        if (hiba == IOEredmeny::NincsFajl || hiba == IOEredmeny::NincsUtvonal)
            return DcfEredmeny::Nincs;
        flista.push_back(cimke + " nem olvasható, nem került a csomagba!");
        return DcfEredmeny::Hiba;
    }
    flista.push_back(cimke);
    const std::string kod = dcfKodolas(*adat);
    // Both lengths must fit the three-byte fields, so 16777215 is the largest possible. The coded
    // form is checked as well because it can be longer than the data. The file's name is already
    // in the list by now, so this refusal adds a second line.
    if (adat->size() >= DCF_MAX_HOSSZ || kod.size() >= DCF_MAX_HOSSZ) {
        flista.push_back(cimke + " túl nagy, nem került a csomagba!");
        return DcfEredmeny::Hiba;
    }
    const std::string nev = dcfBejegyzesNev(cimke);
    // The whole entry is built in memory before the pack is opened, so no source or coding problem
    // can touch the pack. The layout is one byte of name length, the name, full length, packed
    // length, checksum and packed bytes; dcfFejOlvasas reads the same order, so the two must
    // change together.
    std::string bejegyzes;
    bejegyzes += static_cast<char>(nev.size());
    bejegyzes += nev;
    dcfHarom(bejegyzes, adat->size());
    dcfHarom(bejegyzes, kod.size());
    bejegyzes += static_cast<char>(dcfEllenorzoOsszeg(*adat));
    bejegyzes += kod;

    const std::string p = findPath(mibe);
    // An existing pack is extended, not replaced, so packing again into the same file puts a
    // second set of entries behind the first.
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) throw IOError(ioResultFromErrno(errno), p);
    lockWhole(fd, LockKind::Exclusive, true);
    std::size_t kesz = 0;
    // A single write may take only part of the entry, so the loop goes on from where it stopped. A
    // signal only repeats the call, and a write of zero bytes counts as a full disk so that the
    // loop cannot run forever.
    while (kesz < bejegyzes.size()) {
        const ssize_t n = ::write(fd, bejegyzes.data() + kesz, bejegyzes.size() - kesz);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The error code is saved first because close may overwrite errno.
            const int e = n == 0 ? ENOSPC : errno;
            ::close(fd);
            throw IOError(ioResultFromErrno(e), p);
        }
        kesz += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return DcfEredmeny::Kesz;
}

// An empty string gives false.
bool dcfSzamjegyek(std::string_view s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return !s.empty();
}

// The name an entry comes back under; empty for an AUTOMENT safety copy.
// False when the name would leave the target folder.
bool dcfVisszaNev(const std::string& tarolt, std::string& fajl) {
    // Both separators are accepted, and only the part after the last one is used, so a stored path
    // cannot choose the folder. At least three characters are required because the last three are
    // cut off below.
    const std::size_t per = tarolt.find_last_of("\\/");
    const std::string csupasz = per == std::string::npos ? tarolt : tarolt.substr(per + 1);
    if (csupasz.size() < 3 || csupasz == "." || csupasz == ".." ||
        csupasz.find(':') != std::string::npos)
        return false;
    std::string mappa = per == std::string::npos ? "" : tarolt.substr(0, per);
    const std::size_t per2 = mappa.find_last_of("\\/");
    if (per2 != std::string::npos) mappa = mappa.substr(per2 + 1);
    // Only the innermost folder counts. The empty name tells SzetPakolDCF to check the entry but
    // not write it; the copy's number could not be rebuilt anyway, since packing replaced the last
    // three characters.
    if (equalIgnoringCase(mappa, "AUTOMENT")) {
        fajl.clear();
        return true;
    }
    // Packing turned every extension into DCF, so the right one is chosen by name: csopmod2024.DCF
    // leaves "csopmod2024.", 12 characters with four digits, and comes back as csopmod2024.txt.
    // JOGVISZ.DCF fits neither text file and becomes JOGVISZ.DTA.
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
    // A file that vanished after the list was made gives Nincs and does not spoil the result. An
    // unreadable or oversized one makes the result false, yet the rest are still packed. An
    // IOError from writing the pack is not caught here and ends the run.
    for (const CsomagFajl& f : csomagFajlLista(true)) {
        // A usage log goes in under the name of its customer-coded copy in
        // the data folder, as the ZIP package names it (no copy is left).
        const std::string nev = f.sor == 2 ? pathJoin({folderOf(f.utvonal), f.nev}) : std::string();
        if (dcfHozzafuzes(csomag, f.utvonal, flista, nev) == DcfEredmeny::Hiba) mind = false;
    }
    flista.push_back("");
    flista.push_back("Csomagolás vége...");
    return mind;
}

namespace {

// The pack read entry by entry: a header, then the packed bytes of the entry
// (below 16 MiB), decoded up to the stated length.
class DcfOlvaso {
  public:
    explicit DcfOlvaso(const std::string& p) : f_(std::fopen(findPath(p).c_str(), "rb")) {}
    ~DcfOlvaso() {
        if (f_) std::fclose(f_);
    }
    // The destructor closes the file, so a copy would close it twice.
    DcfOlvaso(const DcfOlvaso&) = delete;
    DcfOlvaso& operator=(const DcfOlvaso&) = delete;
    bool nyitva() const { return f_ != nullptr; }
    // Reads one byte ahead and puts it back, because end of file only shows once a read has
    // failed.
    bool vege() {
        const int c = std::fgetc(f_);
        if (c == EOF) return true;
        std::ungetc(c, f_);
        return false;
    }
    // An entry of an empty file has no packed bytes, so zero length counts as success without a
    // read. After false, ki is already resized and its content must not be used.
    bool olvas(std::string& ki, std::size_t n) {
        ki.resize(n);
        return n == 0 || std::fread(ki.data(), 1, n, f_) == n;
    }
    bool ugras(long hova) { return std::fseek(f_, hova, SEEK_SET) == 0; }
    long hol() { return std::ftell(f_); }

  private:
    std::FILE* f_;
};

// The stored name stays in code page 1250 here. Keeping the offset of the packed bytes lets the
// second pass return to an entry without reading its header again.
struct DcfFej {
    std::string nev;
    std::size_t teljes = 0, tom = 0;
    std::uint8_t osszeg = 0;
    long adat = 0;  // where the packed bytes start
};

enum class FejEredmeny { Rendben, Vege, Hianyos };

// Vege is returned only at an entry border; running out within the header gives Hianyos. The seven
// bytes are two three-byte lengths and the checksum. On success the file stands at the packed
// bytes, where dcfAdatOlvasas must start.
FejEredmeny dcfFejOlvasas(DcfOlvaso& be, DcfFej& f) {
    if (be.vege()) return FejEredmeny::Vege;
    std::string b;
    if (!be.olvas(b, 1)) return FejEredmeny::Hianyos;
    const std::size_t n = static_cast<unsigned char>(b[0]);
    if (!be.olvas(f.nev, n) || !be.olvas(b, 7)) return FejEredmeny::Hianyos;
    f.teljes = dcfHaromOlvas(b, 0);
    f.tom = dcfHaromOlvas(b, 3);
    f.osszeg = static_cast<std::uint8_t>(b[6]);
    f.adat = be.hol();
    return f.adat < 0 ? FejEredmeny::Hianyos : FejEredmeny::Rendben;
}

// The decoded bytes of the entry whose header was read last; false when they
// are cut short or differ from the stated length.
bool dcfAdatOlvasas(DcfOlvaso& be, const DcfFej& f, std::string& ki) {
    std::string tom;
    // The stated length caps the decoding, so packed bytes cannot swell beyond it, and the last
    // comparison catches data that ends too early.
    return be.olvas(tom, f.tom) && dcfDekodolas(tom, ki, f.teljes) && ki.size() == f.teljes;
}

}  // namespace

bool SzetPakolDCF(const std::string& mibol, const std::string& hova, bool& keszvan,
                  FlistaSorok& flista, const KibontasKorlat& korlat) {
    flista.push_back("");
    flista.push_back("Megkezdem a kicsomagolást...");
    flista.push_back("");
    keszvan = false;
    const std::string csomagNev = korlat.nev.empty() ? mibol : korlat.nev;
    DcfOlvaso be(mibol);
    if (!be.nyitva()) {
        dcfMegszakitva(flista, "Nincs lemez azonosító!");
        // keszvan only says that the routine has ended, on failure too; success is in the return
        // value.
        keszvan = true;
        return false;
    }
    // First every entry is checked (name, lengths, checksum, the bound), then
    // the checked ones are decoded again and written.
    bool hiba = false;
    // irando and fajlok grow together, so index k means the same entry in both.
    std::vector<DcfFej> irando;
    std::vector<std::string> fajlok, idegen;
    std::set<std::string> lattak;
    std::uint64_t osszes = 0;
    const std::uint64_t keret = kibontasKeret(hova, korlat.plafon);
    std::string adat;
    for (;;) {
        DcfFej f;
        const FejEredmeny fe = dcfFejOlvasas(be, f);
        if (fe == FejEredmeny::Vege) break;
        if (fe == FejEredmeny::Hianyos) {
            flista.push_back("Hiányos csomag: " + csomagNev);
            hiba = true;
            break;
        }
        std::string fajl;
        if (!dcfVisszaNev(f.nev, fajl)) {
            flista.push_back("Nem megengedett név a csomagban: " + toUtf8(f.nev));
            hiba = true;
            break;
        }
        flista.push_back(pathJoin({hova, fajl.empty() ? toUtf8(f.nev) : fajl}) + " " +
                         std::to_string(f.teljes) + " byte");
        if (!dcfAdatOlvasas(be, f, adat)) {
            flista.push_back("Hiányos csomag: " + toUtf8(f.nev));
            hiba = true;
            break;
        }
        if (dcfEllenorzoOsszeg(adat) != f.osszeg) {
            ui().message("Ellenőrző összeg hiba");
            hiba = true;
            break;
        }
        // A safety copy has passed the checksum like any entry, but it is neither written nor
        // counted in the total.
        if (fajl.empty()) continue;
        // A pack whose names are bounded holds each once; elsewhere the
        // later entry of a name wins.
        if (korlat.nevRendben &&
            (!korlat.nevRendben(fajl) || !lattak.insert(upperCase(fajl)).second)) {
            idegen.push_back(fajl);
            continue;
        }
        // Sums the decoded lengths, which are what the target folder must hold, in 64 bits because
        // many entries of nearly 16 MiB can add up.
        osszes += f.teljes;
        irando.push_back(f);
        fajlok.push_back(fajl);
    }
    if (!hiba && !idegen.empty()) {
        idegenNevekSorai(csomagNev, idegen, flista);
        hiba = true;
    }
    if (!hiba && osszes > keret) {
        tulNagyCsomagSora(csomagNev, osszes, keret, flista);
        hiba = true;
    }
    // Decoding again keeps just one entry's data in memory instead of the whole pack. The loop is
    // skipped if any check failed. A failure here stops it, and files written before that stay in
    // hova.
    for (std::size_t k = 0; !hiba && k < irando.size(); ++k) {
        const std::string cel = pathJoin({hova, fajlok[k]});
        if (!be.ugras(irando[k].adat) || !dcfAdatOlvasas(be, irando[k], adat)) {
            flista.push_back("Hiányos csomag: " + csomagNev);
            hiba = true;
        } else if (!csomagFajlIras(cel, adat)) {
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
