// The volume sets of a folder as they are found: their files, the packages
// they hold, and the earlier set a save kept while it placed its own.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>

#include "maintenance/backup/FajlMuveletek.h"
#include "maintenance/backup/Kotetek.h"
#include "platform/Paths.h"
#include "platform/UpperCase.h"

namespace lbx {
namespace {

std::string nagybetus(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool harom(const std::string& s, std::size_t tol) {
    return s.size() == tol + 3 && std::all_of(s.begin() + static_cast<long>(tol), s.end(),
                                              [](char c) { return c >= '0' && c <= '9'; });
}

bool negyJegy(const std::string& s) {
    return s.size() == 4 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A volume of a ZIP set ("CSOMAG<yyyy>_<tax code>_DZP.<nnn>", upper case).
bool zipKotet(const std::string& n) {
    return n.size() > 20 && n.rfind("CSOMAG", 0) == 0 && negyJegy(n.substr(6, 4)) && n[10] == '_' &&
           n.compare(n.size() - 8, 5, "_DZP.") == 0 && harom(n, n.size() - 3);
}

bool dcfKotet(const std::string& n) { return n.rfind("CSOMAG.", 0) == 0 && harom(n, 7); }

bool keszletNev(const std::string& nev) {
    const std::string n = nagybetus(nev);
    return n == "PROGRAM.TXT" || n == "FILE_LEN.DTA" || n == "CEG_NEVE.TXT" || zipKotet(n) ||
           dcfKotet(n);
}

std::vector<std::string> sorok(const std::string& fajl) {
    std::vector<std::string> v;
    std::ifstream be(fajl, std::ios::binary);
    std::string s;
    while (std::getline(be, s)) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        if (!s.empty()) v.push_back(s);
    }
    return v;
}

// The year of a DCF pack's first volume: the year folder that an entry's
// stored path names (the folder of four digits above its file, or above its
// AUTOMENT folder).
std::string dcfEv(const std::string& kotet) {
    std::FILE* f = std::fopen(kotet.c_str(), "rb");
    if (!f) return {};
    std::string ev;
    for (int i = 0; i < 200 && ev.empty(); ++i) {
        const int n = std::fgetc(f);
        if (n == EOF) break;
        std::string nev(static_cast<std::size_t>(n), '\0');
        unsigned char fej[7];
        if ((n > 0 && std::fread(nev.data(), 1, nev.size(), f) != nev.size()) ||
            std::fread(fej, 1, 7, f) != 7)
            break;
        const long tom = fej[3] * 65536L + fej[4] * 256L + fej[5];
        std::vector<std::string> reszek;
        std::string r;
        for (char c : nev) {
            if (c == '\\' || c == '/') {
                reszek.push_back(r);
                r.clear();
            } else {
                r += c;
            }
        }
        for (std::size_t k = reszek.size(); k-- > 0;) {
            if (negyJegy(reszek[k])) {
                ev = reszek[k];
                break;
            }
            if (!equalIgnoringCase(reszek[k], "AUTOMENT")) break;
        }
        if (std::fseek(f, tom, SEEK_CUR) != 0) break;
    }
    std::fclose(f);
    return ev;
}

}  // namespace

std::string KotetMappa::fajl(const std::string& nev) const {
    if (felbeszakadt) {
        const std::string k = findPath(mappa + nev + KOTET_KORABBI_VEG);
        if (fileExists(k)) return k;
        const bool volt =
            std::any_of(korabbiNevek.begin(), korabbiNevek.end(),
                        [&](const std::string& n) { return equalIgnoringCase(n, nev); });
        if (!volt) return k;  // not the earlier set's: a name that holds no file
    }
    return findPath(mappa + nev);
}

bool KotetMappa::van(const std::string& nev) const { return fileExists(fajl(nev)); }

KotetMappa kotetMappa(const std::string& mappa) {
    KotetMappa k;
    k.mappa = normalizePath(mappa);
    if (k.mappa.empty() || k.mappa.back() != '/') k.mappa += '/';
    const std::string jel = findPath(k.mappa + KOTET_ELHELYEZES_JEL);
    k.felbeszakadt = fileExists(jel);
    if (k.felbeszakadt) k.korabbiNevek = sorok(jel);
    k.korabbiVan = !k.korabbiNevek.empty();
    return k;
}

std::vector<std::string> kotetKeszletFajlok(const std::string& mappa) {
    std::vector<std::string> v;
    for (const std::string& n : folderNames(findPath(mappa)))
        if (keszletNev(n) && fileExists(pathJoin({findPath(mappa), n}))) v.push_back(n);
    return v;
}

std::vector<std::string> kotetKorabbiFajlok(const std::string& mappa) {
    std::vector<std::string> v;
    const std::size_t veg = std::string(KOTET_KORABBI_VEG).size();
    for (const std::string& n : folderNames(findPath(mappa)))
        if (n.size() > veg && equalIgnoringCase(n.substr(n.size() - veg), KOTET_KORABBI_VEG) &&
            keszletNev(n.substr(0, n.size() - veg)))
            v.push_back(n);
    return v;
}

std::vector<std::string> kotetJelSorai(const std::string& jel) { return sorok(jel); }

std::vector<MentettCsomag> mentettCsomagok(const std::string& mappa) {
    const KotetMappa k = kotetMappa(mappa);
    std::set<std::string> nevek;
    if (k.felbeszakadt)
        nevek.insert(k.korabbiNevek.begin(), k.korabbiNevek.end());
    else
        for (const std::string& n : folderNames(findPath(k.mappa))) nevek.insert(n);
    std::vector<MentettCsomag> v;
    for (const std::string& n : nevek) {
        const std::string u = nagybetus(n);
        if (zipKotet(u) && u.compare(u.size() - 3, 3, "000") == 0) {
            MentettCsomag c;
            c.zip = true;
            c.ev = u.substr(6, 4);
            c.adoszam = n.substr(11, n.size() - 8 - 11);
            v.push_back(c);
        } else if (u == "CSOMAG.000") {
            v.push_back({false, dcfEv(k.fajl(n)), {}});
        }
    }
    return v;
}

}  // namespace lbx
