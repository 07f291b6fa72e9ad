// The ZIP backup package: deflate entries under bare names, written with
// libzip beside the old package; extraction refuses names that leave the
// target folder.
#include "maintenance/backup/ZipCsomag.h"

#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "maintenance/backup/FajlMuveletek.h"
#include "platform/Paths.h"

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

bool SzetPakolZIP(const std::string& mibol, const std::string& hova, bool& keszvan,
                  FlistaSorok& flista) {
    flista.push_back("Kibontás megkezdése");
    bool sikeres = false;
    int hiba = 0;
    zip_t* za = zip_open(findPath(mibol).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &hiba);
    if (za) {
        const zip_int64_t db = zip_get_num_entries(za, 0);
        std::vector<std::string> nevek;
        bool nevekRendben = db >= 0;
        for (zip_int64_t i = 0; i < db; ++i) {
            const char* n = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
            const std::string nev = n ? n : "";
            flista.push_back(pathJoin({hova, nev}));
            if (!n || !csomagBejegyzesNevRendben(nev)) nevekRendben = false;
            nevek.push_back(nev);
        }
        sikeres = nevekRendben;
        for (zip_int64_t i = 0; sikeres && i < db; ++i) {
            zip_stat_t st;
            zip_file_t* zf = nullptr;
            if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
                !(zf = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0))) {
                sikeres = false;
                break;
            }
            std::string adat;
            char puffer[65536];
            for (;;) {
                const zip_int64_t n = zip_fread(zf, puffer, sizeof puffer);
                if (n < 0) {
                    sikeres = false;
                    break;
                }
                if (n == 0) break;
                adat.append(puffer, static_cast<std::size_t>(n));
            }
            zip_fclose(zf);
            if ((st.valid & ZIP_STAT_SIZE) && adat.size() != st.size) sikeres = false;
            if (sikeres)
                sikeres =
                    csomagFajlIras(pathJoin({hova, nevek[static_cast<std::size_t>(i)]}), adat);
        }
        zip_close(za);
    }
    flista.push_back(sikeres ? "A kibontás megtörtént." : "Hiba \"" + mibol + "\" kibontásakor!");
    keszvan = true;
    return sikeres;
}

}  // namespace lbx
