#include "core/files/Oldalfajlok.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "core/files/IOEredmeny.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"

namespace lbx {

OldalfajlAtnezesHorog oldalfajlAtnezes = nullptr;

namespace {

// What each folder looked like when this process last swept it.
std::map<std::string, std::pair<long long, long long>> atnezettMappak;
const AlaphelyzetResz oldalfajlAlaphelyzet(Reteg::core, "oldalfajlok", [] {
    atnezettMappak.clear();
    oldalfajlAtnezes = nullptr;
});

thread_local OldalfajlFutas* aktualisOldalfajlFutas = nullptr;

// A folder as a run keys it: "." for none, without a closing slash.
std::string futasKulcs(const std::string& mappa) {
    std::string k = normalizePath(mappa);
    while (k.size() > 1 && k.back() == '/') k.pop_back();
    return k.empty() ? "." : k;
}

bool kisbetusEgyezik(const std::string& a, std::size_t tol, const std::string& b) {
    if (a.size() < tol + b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[tol + i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool csakSzamjegy(const std::string& s) {
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

bool gepNevKarakter(char c) {
    return std::islower(static_cast<unsigned char>(c)) ||
           std::isdigit(static_cast<unsigned char>(c)) || c == '-';
}

// The temporary file a library makes beside a side file it writes into
// (the ZIP library's "<side file>.XXXXXX"): the length of its suffix of
// letters and digits after the side file's name, 0 when `nev` has none.
std::size_t konyvtarIdeiglenesVege(const std::string& nev) {
    const std::size_t p = nev.rfind('.');
    if (p == std::string::npos || p < 3) return 0;
    const std::size_t n = nev.size() - p - 1;
    if (n < 6 || n > 12 || !kisbetusEgyezik(nev, p - 3, ".uj")) return 0;
    for (std::size_t i = p + 1; i < nev.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(nev[i]))) return 0;
    return n + 1;
}

// The side file's parts when `nev` is one: "<alap>.<pid>@<machine>.uj" or
// the older "<alap>.<pid>.uj" (no machine part), or a library's temporary
// file beside one.
struct Reszek {
    std::string alap, gep;
    long pid = 0;
};
std::optional<Reszek> szetszed(std::string nev) {
    if (const std::size_t v = konyvtarIdeiglenesVege(nev)) nev.resize(nev.size() - v);
    if (nev.size() < 4 || !kisbetusEgyezik(nev, nev.size() - 3, ".uj")) return std::nullopt;
    const std::string torzs = nev.substr(0, nev.size() - 3);
    const std::size_t p = torzs.rfind('.');
    if (p == std::string::npos || p == 0) return std::nullopt;
    std::string azon = torzs.substr(p + 1);
    Reszek r;
    if (const std::size_t k = azon.find('@'); k != std::string::npos) {
        // a folder of another letter case may show the name in capitals
        for (char c : azon.substr(k + 1))
            r.gep += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        azon.resize(k);
        if (r.gep.empty() || !std::all_of(r.gep.begin(), r.gep.end(), gepNevKarakter))
            return std::nullopt;
    }
    if (!csakSzamjegy(azon) || azon[0] == '0') return std::nullopt;  // a pid, never "007"
    r.pid = std::stol(azon);
    r.alap = torzs.substr(0, p);
    return r;
}

bool folyamatEl(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

std::vector<std::string> mappaNevei(const std::string& mappa) {
    std::vector<std::string> nevek;
    DIR* d = ::opendir(mappa.empty() ? "." : mappa.c_str());
    if (!d) return nevek;
    while (dirent* e = ::readdir(d)) nevek.emplace_back(e->d_name);
    ::closedir(d);
    std::sort(nevek.begin(), nevek.end());
    return nevek;
}

// Removes what an ended process of this machine left (a side folder with
// what it holds); true when `nev` is a side file that stays.
bool takaritas(const std::string& mappa, const std::string& nev, const Reszek& r) {
    if (r.gep == gepNevResz() && !folyamatEl(r.pid)) {
        const std::string ut = pathJoin({mappa, nev});
        if (::unlink(ut.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) {
            std::error_code hiba;
            std::filesystem::remove_all(ut, hiba);
        }
        return false;
    }
    return true;
}

}  // namespace

std::string gepNevResz() {
    char buf[256] = {};
    std::string g;
    if (::gethostname(buf, sizeof buf - 1) == 0)
        for (const char* c = buf; *c; ++c) {
            const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
            g += gepNevKarakter(k) ? k : '-';
        }
    if (g.empty()) g = "gep";
    return g;
}

std::string letrehozasOldalfajl(const std::string& fajl) {
    return fajl + "." + std::to_string(::getpid()) + "@" + gepNevResz() + ".uj";
}

int oldalfajlNyitas(const std::string& oldal, const std::string& nev) {
    ::unlink(oldal.c_str());
    const int fd = ::open(oldal.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        throw IOError(err == ENOENT ? IOEredmeny::NincsUtvonal : ioResultFromErrno(err), nev);
    }
    return fd;
}

void elhagyottOldalfajlokMappaban(const std::string& mappa) {
    struct stat st {};
    if (::stat(mappa.empty() ? "." : mappa.c_str(), &st) != 0) return;
    const std::pair<long long, long long> most{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    auto it = atnezettMappak.find(mappa);
    if (it != atnezettMappak.end() && it->second == most) return;
    if (oldalfajlAtnezes) oldalfajlAtnezes(mappa);
    for (const std::string& n : mappaNevei(mappa))
        if (std::optional<Reszek> r = szetszed(n)) takaritas(mappa, n, *r);
    // What the sweep itself removed changed the folder once more.
    if (::stat(mappa.empty() ? "." : mappa.c_str(), &st) != 0) return;
    atnezettMappak[mappa] = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

OldalfajlFutas::OldalfajlFutas() : elozo_(aktualisOldalfajlFutas) { aktualisOldalfajlFutas = this; }

// Taken out of the thread's runs wherever it stands among them (a run may
// end before one begun after it).
OldalfajlFutas::~OldalfajlFutas() {
    for (OldalfajlFutas** p = &aktualisOldalfajlFutas; *p; p = &(*p)->elozo_)
        if (*p == this) {
            *p = elozo_;
            break;
        }
}

void elhagyottOldalfajlokFutasban(const std::string& mappa) {
    OldalfajlFutas* futas = aktualisOldalfajlFutas;
    if (futas && !futas->mappak_.insert(futasKulcs(mappa)).second) return;
    elhagyottOldalfajlokMappaban(mappa);
}

std::string futasbanTalaltUtvonal(const std::string& utvonal) {
    const std::string p = normalizePath(utvonal);
    OldalfajlFutas* futas = aktualisOldalfajlFutas;
    if (p.empty() || fileExists(p)) return p;
    const std::string nev = fileNameOf(p);
    if (!futas || folderOf(p).empty() || !isPlainName(nev)) return findPath(p);
    const std::string mappa = findPath(folderOf(p));
    if (!folderExists(mappa)) return findPath(p);
    const std::string kulcs = futasKulcs(mappa);
    auto it = futas->nevek_.find(kulcs);
    bool friss = it == futas->nevek_.end();
    if (friss) it = futas->nevek_.emplace(kulcs, FolderNameIndex(mappa)).first;
    for (;;) {
        const std::optional<std::string> n = it->second.find(nev);
        if (!n) return pathJoin({mappa, nev});
        const std::string talalt = pathJoin({mappa, *n});
        if (fileExists(talalt)) return talalt;
        if (friss) return pathJoin({mappa, nev});
        // Gone since the list was read: read it again.
        it->second = FolderNameIndex(mappa);
        friss = true;
    }
}

void futasbanElhelyezve(const std::string& cel) {
    OldalfajlFutas* futas = aktualisOldalfajlFutas;
    if (!futas) return;
    const std::string p = normalizePath(cel);
    const auto it = futas->nevek_.find(futasKulcs(folderOf(p)));
    if (it == futas->nevek_.end()) return;
    it->second.add(fileNameOf(p));
}

std::vector<MaradtOldalfajl> maradtOldalfajlok(const std::string& mappa) {
    std::vector<MaradtOldalfajl> v;
    for (const std::string& n : mappaNevei(mappa)) {
        std::optional<Reszek> r = szetszed(n);
        if (!r || !takaritas(mappa, n, *r)) continue;
        v.push_back(
            {pathJoin({mappa, n}), r->gep, r->pid, r->gep == gepNevResz() && folyamatEl(r->pid)});
    }
    return v;
}

}  // namespace lbx
