// The ZIP backup package: deflate entries under bare names, written with
// libzip beside the old package; extraction refuses names that leave the
// target folder.
#include "maintenance/backup/ZipCsomag.h"

#include <zip.h>

#include <cstddef>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "core/files/KimenoFajl.h"
#include "core/records/Beallitasrekordok.h"
#include "maintenance/backup/FajlMuveletek.h"
#include "platform/Paths.h"
#include "platform/UpperCase.h"
#include "shell/kezelo/Kezelok.h"

namespace lbx {
namespace {

// A buffer source of libzip holding a copy of `adat` (freed by libzip).
zip_source_t* pufferForras(zip_t* za, const std::string& adat) {
    void* buf = nullptr;
    if (!adat.empty()) {
        buf = std::malloc(adat.size());
        if (!buf) return nullptr;
        std::memcpy(buf, adat.data(), adat.size());
    }
    zip_source_t* src = zip_source_buffer(za, buf, adat.size(), 1);
    if (!src) std::free(buf);
    return src;
}

// Adds an entry with the bytes, deflated; false when it cannot be added.
bool bejegyzesHozzaadas(zip_t* za, const std::string& nev, const std::string& adat) {
    zip_source_t* src = pufferForras(za, adat);
    if (!src) return false;
    const zip_int64_t i = zip_file_add(za, nev.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (i < 0) {
        zip_source_free(src);
        return false;
    }
    return zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0) == 0;
}

// Adds one file, read whole now (libzip reads its sources only when the
// archive is closed); false when it cannot be read or added.
bool ZipbaTesz(zip_t* za, const CsomagFajl& f) {
    std::optional<std::string> adat = csomagFajlOlvasas(f.utvonal);
    return adat && bejegyzesHozzaadas(za, f.nev, *adat);
}

// The field at `hol`, `hossz` bytes, of every whole record of `meret` bytes
// set to zero (an empty text, whatever it held in whatever form).
void mezoUrites(std::string& adat, std::size_t meret, std::size_t hol, std::size_t hossz) {
    for (std::size_t r = 0; r + meret <= adat.size(); r += meret)
        std::memset(&adat[r + hol], 0, hossz);
}

// The secrets of an entry blanked: the mail password of the mail settings,
// the password hashes of the operators. False for an entry without them.
bool titkokUritese(const std::string& nev, std::string& adat) {
    const std::string n = upperCase(nev);
    if (n == "EMC2.DTA") {
        mezoUrites(adat, sizeof(SMTPtype), offsetof(SMTPtype, SMTPpwd), sizeof(SMTPtype::SMTPpwd));
        return true;
    }
    if (n == "ULST.DTA") {
        mezoUrites(adat, sizeof(ULSTtype), offsetof(ULSTtype, jelszo), sizeof(ULSTtype::jelszo));
        return true;
    }
    return false;
}

// Entry i read to its end and checked against its stored size; `jo` is
// cleared when it cannot be read whole.
std::string bejegyzesOlvasas(zip_t* za, zip_uint64_t i, bool& jo) {
    std::string adat;
    zip_stat_t st;
    zip_file_t* zf = nullptr;
    if (zip_stat_index(za, i, 0, &st) != 0 || !(zf = zip_fopen_index(za, i, 0))) {
        jo = false;
        return adat;
    }
    char puffer[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(zf, puffer, sizeof puffer);
        if (n < 0) jo = false;
        if (n <= 0) break;
        adat.append(puffer, static_cast<std::size_t>(n));
    }
    zip_fclose(zf);
    if ((st.valid & ZIP_STAT_SIZE) && adat.size() != st.size) jo = false;
    return adat;
}

// The package written into its side file `oldal` (kimenoOldalfajl): closed
// and placed under `cel`, synced, when `jo`; discarded otherwise. True when
// it is in place.
bool helyereZaras(zip_t* za, bool jo, const std::string& oldal, const std::string& cel) {
    if (jo) jo = zip_close(za) == 0;
    if (!jo) zip_discard(za);
    if (jo) {
        try {
            kimenoOldalfajlElhelyezes(oldal, cel);
        } catch (const IOError&) {
            jo = false;
        }
    }
    if (!jo) ::unlink(oldal.c_str());
    return jo;
}

}  // namespace

bool BecsomagoljaZIP(const std::string& archiveName, FlistaSorok& flista) {
    flista.push_back("Csomagolás megkezdése...");
    flista.push_back("");
    const std::string cel = findPath(archiveName);
    const std::string oldal = kimenoOldalfajl(cel);
    bool ok1 = false;
    int hiba = 0;
    zip_t* za = zip_open(oldal.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hiba);
    if (za) {
        ok1 = true;
        for (const CsomagFajl& f : csomagFajlLista(false)) {
            if (f.sor >= 4 && !ok1) break;
            flista.push_back(f.utvonal);
            const bool sikerult = ZipbaTesz(za, f);
            if (f.sor >= 3) ok1 = sikerult;
        }
        ok1 = helyereZaras(za, ok1, oldal, cel);
    }
    flista.push_back("");
    flista.push_back(ok1 ? "Csomagolás kész..." : "HIBA! NEM VOLT CSOMAGOLHATÓ!");
    return ok1;
}

bool TitkokNelkuliMasolat(const std::string& csomag, const std::string& cel) {
    int hiba = 0;
    zip_t* be = zip_open(findPath(csomag).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &hiba);
    if (!be) return false;
    const std::string celUt = findPath(cel), oldal = kimenoOldalfajl(celUt);
    zip_t* ki = zip_open(oldal.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hiba);
    if (!ki) {
        zip_close(be);
        return false;
    }
    const zip_int64_t db = zip_get_num_entries(be, 0);
    bool jo = db >= 0;
    for (zip_int64_t i = 0; jo && i < db; ++i) {
        const zip_uint64_t k = static_cast<zip_uint64_t>(i);
        const char* n = zip_get_name(be, k, ZIP_FL_ENC_GUESS);
        if (!n) {
            jo = false;
            break;
        }
        // Every entry is read whole and checked; the secrets are blanked.
        std::string adat = bejegyzesOlvasas(be, k, jo);
        titkokUritese(n, adat);
        jo = jo && bejegyzesHozzaadas(ki, n, adat);
    }
    jo = helyereZaras(ki, jo, oldal, celUt);
    zip_close(be);
    return jo;
}

bool csomagBejegyzesNevRendben(const std::string& nev) {
    return !nev.empty() && nev != "." && nev != ".." &&
           nev.find_first_of("/\\:") == std::string::npos;
}

namespace {

// Streams entry i into `cel`, at most `meret` bytes: false when it cannot be
// read to its end or holds more than it states (a line says so).
bool bejegyzesKibontas(zip_t* za, zip_uint64_t i, std::uint64_t meret, const std::string& cel,
                       const std::string& csomagNev, const std::string& nev, FlistaSorok& flista) {
    zip_file_t* zf = zip_fopen_index(za, i, 0);
    if (!zf) return false;
    const int fd = ::open(cel.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        zip_fclose(zf);
        return false;
    }
    std::vector<char> puffer(1 << 16);
    std::uint64_t kesz = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(zf, puffer.data(), puffer.size());
        if (n < 0) ok = false;
        if (n <= 0) break;
        kesz += static_cast<std::uint64_t>(n);
        if (kesz > meret) {
            tulNagyBejegyzesSora(csomagNev, nev, flista);
            ok = false;
            break;
        }
        std::size_t irt = 0;
        while (ok && irt < static_cast<std::size_t>(n)) {
            const ssize_t w = ::write(fd, puffer.data() + irt, static_cast<std::size_t>(n) - irt);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0)
                ok = false;
            else
                irt += static_cast<std::size_t>(w);
        }
        if (!ok) break;
    }
    zip_fclose(zf);
    if (::close(fd) != 0) ok = false;
    return ok && kesz == meret;
}

}  // namespace

bool SzetPakolZIP(const std::string& mibol, const std::string& hova, bool& keszvan,
                  FlistaSorok& flista, const KibontasKorlat& korlat) {
    flista.push_back("Kibontás megkezdése");
    const std::string csomagNev = korlat.nev.empty() ? mibol : korlat.nev;
    bool sikeres = false;
    int hiba = 0;
    zip_t* za = zip_open(findPath(mibol).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &hiba);
    if (za) {
        const zip_int64_t db = zip_get_num_entries(za, 0);
        std::vector<std::string> nevek;
        std::vector<std::uint64_t> meretek;
        std::vector<std::string> idegen;
        std::set<std::string> lattak;
        std::uint64_t osszes = 0;
        bool rendben = db >= 0;
        for (zip_int64_t i = 0; i < db; ++i) {
            const char* n = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
            const std::string nev = n ? n : "";
            flista.push_back(pathJoin({hova, nev}));
            zip_stat_t st;
            if (!n || zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
                !(st.valid & ZIP_STAT_SIZE)) {
                rendben = false;
                break;
            }
            if (!csomagBejegyzesNevRendben(nev) || (korlat.nevRendben && !korlat.nevRendben(nev)) ||
                !lattak.insert(upperCase(nev)).second)
                idegen.push_back(nev);
            nevek.push_back(nev);
            meretek.push_back(st.size);
            osszes += st.size;
        }
        if (rendben && !idegen.empty()) {
            idegenNevekSorai(csomagNev, idegen, flista);
            rendben = false;
        }
        if (rendben) {
            const std::uint64_t keret = kibontasKeret(hova, korlat.plafon);
            if (osszes > keret) {
                tulNagyCsomagSora(csomagNev, osszes, keret, flista);
                rendben = false;
            }
        }
        sikeres = rendben;
        for (std::size_t i = 0; sikeres && i < nevek.size(); ++i)
            sikeres = bejegyzesKibontas(za, i, meretek[i], pathJoin({hova, nevek[i]}), csomagNev,
                                        nevek[i], flista);
        zip_close(za);
    }
    flista.push_back(sikeres ? "A kibontás megtörtént."
                             : "Hiba \"" + csomagNev + "\" kibontásakor!");
    keszvan = true;
    return sikeres;
}

}  // namespace lbx
