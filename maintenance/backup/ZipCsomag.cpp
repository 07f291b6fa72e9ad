// The ZIP backup package: deflate entries under bare names, written with
// libzip beside the old package; extraction refuses names that leave the
// target folder.
#include "maintenance/backup/ZipCsomag.h"

#include <zip.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "maintenance/backup/FajlMuveletek.h"
#include "platform/Paths.h"
#include "platform/UpperCase.h"

namespace lbx {
namespace {

// Adds one file, read whole now (libzip reads its sources only when the
// archive is closed); false when it cannot be read or added.
bool ZipbaTesz(zip_t* za, const CsomagFajl& f) {
    std::optional<std::string> adat = csomagFajlOlvasas(f.utvonal);
    if (!adat) return false;
    void* buf = nullptr;
    if (!adat->empty()) {
        buf = std::malloc(adat->size());
        if (!buf) return false;
        std::memcpy(buf, adat->data(), adat->size());
    }
    zip_source_t* src = zip_source_buffer(za, buf, adat->size(), 1);
    if (!src) {
        std::free(buf);
        return false;
    }
    const zip_int64_t i = zip_file_add(za, f.nev.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (i < 0) {
        zip_source_free(src);
        return false;
    }
    return zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0) == 0;
}

}  // namespace

bool BecsomagoljaZIP(const std::string& archiveName, FlistaSorok& flista) {
    flista.push_back("Csomagolás megkezdése...");
    flista.push_back("");
    const std::string cel = findPath(archiveName);
    const std::string oldal = cel + ".uj";
    std::remove(oldal.c_str());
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
        if (ok1) {
            ok1 = zip_close(za) == 0;
            if (!ok1) zip_discard(za);
        } else {
            zip_discard(za);
        }
        std::error_code e;
        if (ok1) {
            std::filesystem::rename(oldal, cel, e);
            ok1 = !e;
        }
        if (!ok1) std::filesystem::remove(oldal, e);
    }
    flista.push_back("");
    flista.push_back(ok1 ? "Csomagolás kész..." : "HIBA! NEM VOLT CSOMAGOLHATÓ!");
    return ok1;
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
