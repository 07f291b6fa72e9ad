// The ZIP backup package: deflate entries under bare names, written with
// libzip; the archive appears only when it is complete.
#include "maintenance/backup/ZipCsomag.h"

#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/Globalis.h"
#include "platform/Paths.h"

namespace lbx {
namespace {

std::string zipKetJegy(int n) {
    char s[8];
    std::snprintf(s, sizeof s, "%02d", n);
    return s;
}

void zipHozzaad(std::vector<CsomagFajl>& v, const std::string& utvonal,
                const std::string& nev = {}) {
    const std::string p = findPath(utvonal);
    if (!fileExists(p)) return;
    v.push_back({p, nev.empty() ? std::filesystem::path(p).filename().string() : nev});
}

// Adds one file read whole; false when it cannot be read or added.
bool ZipbaTesz(zip_t* za, const CsomagFajl& f) {
    std::ifstream be(f.utvonal, std::ios::binary);
    if (!be) return false;
    std::vector<char> adat((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
    if (be.bad()) return false;
    void* buf = adat.empty() ? nullptr : std::malloc(adat.size());
    if (buf) std::memcpy(buf, adat.data(), adat.size());
    zip_source_t* src = zip_source_buffer(za, buf, adat.size(), 1);
    if (!src) {
        std::free(buf);
        return false;
    }
    const zip_int64_t i = zip_file_add(za, f.nev.c_str(), src, ZIP_FL_OVERWRITE);
    if (i < 0) {
        zip_source_free(src);
        return false;
    }
    return zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0) == 0;
}

}  // namespace

std::vector<CsomagFajl> zipCsomagFajlok() {
    std::vector<CsomagFajl> v;
    const std::string Y = szintKonyvtar(Szint::Y), C = szintKonyvtar(Szint::C),
                      D = szintKonyvtar(Szint::D), P = szintKonyvtar(Szint::P);
    const std::string ev = EvSzam;
    const std::string automent = pathJoin({Y, "AUTOMENT"});
    std::error_code hiba;
    if (!fileExists(findPath(automent))) std::filesystem::create_directories(automent, hiba);
    for (int mm = 1; mm <= 12; ++mm)
        for (int n = 1; n <= 998; ++n) {
            char s[8];
            std::snprintf(s, sizeof s, "%03d", n);
            const std::string p = findPath(pathJoin({automent, "BERD" + zipKetJegy(mm) + "." + s}));
            if (!fileExists(p)) break;
            zipHozzaad(v, p);
        }
    // The usage logs of the working date's year, under the installation's
    // customer code.
    const std::string hnEv = MaiDatum.substr(0, 4);
    const int hnHonap = MaiDatum.size() >= 7 ? std::atoi(MaiDatum.substr(5, 2).c_str()) : 0;
    for (int mm = 1; mm <= hnHonap; ++mm) {
        const std::string nev = "HN" + hnEv + zipKetJegy(mm) + ".dta";
        zipHozzaad(v, pathJoin({D, nev}), std::to_string(UgyfelKod) + "_" + nev);
    }
    const std::pair<char, const char*> sorok[] = {
        {'D', "CSSZ.DTA"},           {'Y', "CONFIG.DTA"},
        {'D', "JLST.DTA"},           {'K', "KMCFILE.DTA"},
        {'C', "NYCONF.DTA"},         {'Y', "JVJAV01.DTA"},
        {'Y', "ABEVCONF.DTA"},       {'Y', "SSZCONF.DTA"},
        {'Y', "AEVTOROLTNYITO.DTA"}, {'Y', "AEVNYITO.DTA"},
        {'Y', "DOLGADAT.DTA"},       {'Y', "dolgkonv1.dta"},
        {'Y', "HETIBER.DTA"},        {'Y', "TORLDOLG.DTA"},
        {'Y', "ADATLAP#.DTA"},       {'Y', "DOLGBANK.DTA"},
        {'Y', "CAFBANK.DTA"},        {'C', "TARTASIKOT.DTA"},
        {'C', "TARTKOTMOZG.DTA"},    {'C', "TOROLTTARTKOTBONTAS2.DTA"},
        {'C', "TARTKOTBONTAS2.DTA"}, {'C', "TOROLTTARTASIKOT.DTA"},
        {'C', "TKBA#.DTA"},          {'Y', "DOLGNYP.DTA"},
        {'Y', "DOLGEGP.DTA"},        {'Y', "JOGVISZ.DTA"},
        {'Y', "JVBK.DTA"},           {'Y', "TORLJOGV.DTA"},
        {'Y', "JOGVMUNK.DTA"},       {'Y', "JVMBK.DTA"},
        {'Y', "M29figyelm.dta"},     {'Y', "ekhofigyelm.dta"},
        {'Y', "TORLJOGVMUNK.DTA"},   {'Y', "JCIDEGEN.DTA"},
        {'Y', "CSALSZAB.DTA"},       {'Y', "BERTABLA.DTA"},
        {'Y', "BERTILTO.DTA"},       {'Y', "JOGC#.DTA"},
        {'Y', "KONT#.DTA"},          {'Y', "MSZAMOK.DTA"},
        {'Y', "TOBBESFOGL.DTA"},     {'Y', "TOBBESFOGLTORL.DTA"},
        {'C', "zaradek.txt"},        {'C', "csopmod#.txt"}};
    for (const auto& [szint, minta] : sorok) {
        std::string nev = minta;
        if (auto h = nev.find('#'); h != std::string::npos) nev.replace(h, 1, ev);
        const std::string hol = szint == 'Y'   ? Y
                                : szint == 'C' ? C
                                : szint == 'D' ? D
                                               : pathJoin({P, CegKonyvtar});
        zipHozzaad(v, pathJoin({hol, nev}));
    }
    for (int mm = 1; mm <= 12; ++mm)
        for (const char* t : {"HMID", "HMTR", "BERD", "TBRD", "BERJ", "TBRJ", "MSZH", "ALAPHM"})
            zipHozzaad(v, pathJoin({Y, t + zipKetJegy(mm) + ".DTA"}));
    zipHozzaad(v, pathJoin({C, "berlap_email.txt"}));
    zipHozzaad(v, pathJoin({C, "EMC2.DTA"}));
    return v;
}

bool BecsomagoljaZIP(const std::string& archiveName, std::vector<std::string>& flista) {
    flista.push_back("Csomagolás megkezdése...");
    flista.push_back("");
    bool ok1 = false;
    int hiba = 0;
    zip_t* za = zip_open(archiveName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hiba);
    if (za) {
        ok1 = true;
        for (const CsomagFajl& f : zipCsomagFajlok()) {
            flista.push_back(f.utvonal);
            if (!ZipbaTesz(za, f)) {
                ok1 = false;
                break;
            }
        }
        if (ok1) ok1 = zip_close(za) == 0;
        if (!ok1) zip_discard(za);
    }
    flista.push_back("");
    flista.push_back(ok1 ? "Csomagolás kész..." : "HIBA! NEM VOLT CSOMAGOLHATÓ!");
    return ok1;
}

}  // namespace lbx
