/*
 * Keeps the settings as a key/value map beside the raw lines they were read from, so that a save
 * can put new values into the old text. load fills both, checks the values, then lets
 * ensureSecrets make what is missing; writeMadeSecrets stores that at once or when the caller
 * asks. set changes memory only, until save runs. reload refreshes a single key from disk.
 * installSettings gives out one shared object, which the registered reset empties.
 */
#include "platform/InstallSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/Secrets.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

namespace {

constexpr mode_t kSajatMod = 0600;  // the secrets are no other user's business
constexpr std::size_t kJelszoKulcsHossz = 49;
constexpr std::size_t kLevelTitokHossz = 49;

// The whole text must be a number: "12x", " 12", "+12" and the empty text fail, and so does a
// value beyond long long.
bool egeszSzam(const std::string& s, long long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The whole content of an open file; false with errno on a read error.
bool tartalom(int fd, std::string& out) {
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt the read before it delivers anything; that is a retry, not an
        // error.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

bool irasTeljesen(int fd, const std::string& s) {
    std::size_t kesz = 0;
    while (kesz < s.size()) {
        // write may take only part of the text, so the loop goes on from the first byte not yet
        // written.
        ssize_t n = ::write(fd, s.data() + kesz, s.size() - kesz);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        kesz += static_cast<std::size_t>(n);
    }
    return true;
}

// For "a/b" this is "a", for "/b" the root, and for a bare name the current directory.
std::string konyvtara(const std::string& fajl) {
    std::size_t p = fajl.find_last_of('/');
    return p == std::string::npos ? "." : p == 0 ? "/" : fajl.substr(0, p);
}

}  // namespace

InstallSettings& installSettings() {
    static InstallSettings s;
    return s;
}

void InstallSettings::reset() {
    values_.clear();
    made_.clear();
    unwritten_ = false;
    lines_.clear();
    file_.clear();
    error_.clear();
}

bool InstallSettings::load(const std::string& file, SecretsWrite when) {
    values_.clear();
    made_.clear();
    unwritten_ = false;
    lines_.clear();
    error_.clear();
    file_ = file;
    // A rejected file ends here: the map and the lines are emptied so that no half-read settings
    // stay usable, while file_ keeps the name.
    auto hiba = [&](const std::string& miert) {
        error_ = "A telepítési beállítások fájlja (" + file + ") " + miert +
                 " A program nem indul el; a fájlt nem módosítottam.";
        values_.clear();
        lines_.clear();
        return false;
    };

    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // A missing file is no error: load goes on with an empty map, and the secrets are then made
    // below.
    if (fd < 0 && errno != ENOENT)
        return hiba(std::string("nem olvasható: ") + std::strerror(errno) + ".");
    if (fd >= 0) {
        std::string szoveg;
        struct stat st {};
        bool olvasva = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode) && tartalom(fd, szoveg);
        // Taken before close, which may overwrite errno; a directory sets no errno by itself, so
        // it gets EISDIR.
        int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        if (!olvasva) return hiba(std::string("nem olvasható: ") + std::strerror(err) + ".");

        std::size_t kezd = 0;
        for (int sorszam = 1; kezd < szoveg.size(); ++sorszam) {
            std::size_t vege = szoveg.find('\n', kezd);
            if (vege == std::string::npos) vege = szoveg.size();
            std::string sor = szoveg.substr(kezd, vege - kezd);
            kezd = vege + 1;
            // The raw line keeps its "\r", so that save can write the same line ending back;
            // parsing goes on without it.
            lines_.push_back(sor);
            if (!sor.empty() && sor.back() == '\r') sor.pop_back();
            const std::string hol = std::to_string(sorszam) + ". sorában";
            // Left in place, the mark would become part of the key after it, and that setting
            // would count as missing.
            if (sor.rfind("\xEF\xBB\xBF", 0) == 0)
                return hiba(hol + " bájtsorrend-jel (BOM) áll; mentse el a fájlt nélküle.");
            if (sor.empty() || sor[0] == '#') continue;
            auto eq = sor.find('=');
            if (eq == std::string::npos) continue;
            std::string kulcs = sor.substr(0, eq);
            if (kulcs.empty() || kulcs.front() == ' ' || kulcs.front() == '\t' ||
                kulcs.back() == ' ' || kulcs.back() == '\t')
                return hiba(hol + " a kulcs (\"" + kulcs + "\") előtt vagy után szóköz áll.");
            // Only the first "=" divides, so a value may contain more of them; for a repeated key
            // the last line wins.
            values_[kulcs] = sor.substr(eq + 1);
        }

        auto it = values_.find(setting::UgyfelKod);
        long long kod = 0;
        if (it != values_.end() && !it->second.empty() &&
            (!egeszSzam(it->second, kod) || kod < 0 || kod > INT_MAX))
            return hiba("UgyfelKod értéke (\"" + it->second +
                        "\") nem 0 és 2147483647 közötti egész szám.");
        // An empty JelszoKulcs is refused here too, as its size is 0; only when the line is absent
        // does ensureSecrets make a new one.
        it = values_.find(setting::JelszoKulcs);
        if (it != values_.end() && it->second.size() != kJelszoKulcsHossz)
            return hiba("JelszoKulcs értéke nem 49 karakter hosszú (" +
                        std::to_string(it->second.size()) + " karakter).");
        it = values_.find(setting::KodTitok);
        if (it != values_.end() && it->second.empty()) return hiba("KodTitok értéke üres.");
        it = values_.find(setting::LevelTitok);
        if (it != values_.end() && it->second.empty()) return hiba("LevelTitok értéke üres.");
        // A file of an earlier version may still be open to everyone.
        if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid()) ::chmod(file.c_str(), kSajatMod);
    }
    unwritten_ = ensureSecrets();
    return when == SecretsWrite::later || writeMadeSecrets();
}

bool InstallSettings::writeMadeSecrets() {
    if (!unwritten_) return true;
    if (!save()) {
        error_ = "A telepítési beállítások fájlja (" + file_ +
                 ") nem írható: " + std::strerror(errno) + ". A program nem indul el.";
        // Secrets that were not stored must not be used: the next start would make different ones.
        values_.clear();
        made_.clear();
        unwritten_ = false;
        return false;
    }
    unwritten_ = false;
    return true;
}

bool InstallSettings::ensureSecrets() {
    bool added = false;
    if (get(setting::JelszoKulcs).empty()) {
        values_[setting::JelszoKulcs] = randomPrintable(static_cast<int>(kJelszoKulcsHossz));
        made_.insert(setting::JelszoKulcs);
        added = true;
    }
    if (get(setting::KodTitok).empty()) {
        values_[setting::KodTitok] = randomPrintable(32);
        made_.insert(setting::KodTitok);
        added = true;
    }
    if (get(setting::LevelTitok).empty()) {
        values_[setting::LevelTitok] = randomPrintable(static_cast<int>(kLevelTitokHossz));
        made_.insert(setting::LevelTitok);
        added = true;
    }
    return added;
}

bool InstallSettings::save() const {
    if (file_.empty()) return false;
    // In the same folder as the target, because rename replaces a file in one step only within one
    // file system.
    std::string side = file_ + ".XXXXXX";
    int fd = ::mkstemp(side.data());  // 0600 from its creation on
    if (fd < 0) return false;
    std::string szoveg;
    std::map<std::string, bool> irt;
    for (const std::string& sor : lines_) {
        const auto eq = sor.find('=');
        const std::string kulcs = eq == std::string::npos ? "" : sor.substr(0, eq);
        const auto it = values_.find(kulcs);
        if (sor.empty() || sor[0] == '#' || it == values_.end()) {
            szoveg += sor + '\n';
            continue;
        }
        szoveg += kulcs + '=' + it->second + (sor.back() == '\r' ? "\r\n" : "\n");
        irt[kulcs] = true;
    }
    for (const auto& [k, v] : values_)
        if (!irt.count(k)) szoveg += k + '=' + v + '\n';
    // fsync comes before the rename; otherwise a crash could leave the new name on a file whose
    // data never reached the disk.
    bool ok = ::fchmod(fd, kSajatMod) == 0 && irasTeljesen(fd, szoveg) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (!ok || ::rename(side.c_str(), file_.c_str()) != 0) {
        // With ok still true it was rename that failed. The error is kept because unlink may
        // change errno, which writeMadeSecrets reads for its message.
        if (ok) err = errno;
        ::unlink(side.c_str());
        errno = err;
        return false;
    }
    // Syncing the folder makes the rename itself durable; a failure here is ignored, since the new
    // file is already in place.
    int dir = ::open(konyvtara(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string InstallSettings::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

int InstallSettings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    long long v = 0;
    if (it == values_.end() || !egeszSzam(it->second, v) || v < INT_MIN || v > INT_MAX)
        return fallback;
    return static_cast<int>(v);
}

bool InstallSettings::reload(const std::string& key) {
    if (file_.empty()) return false;
    int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string szoveg;
    const bool olvasva = tartalom(fd, szoveg);
    ::close(fd);
    if (!olvasva) return false;
    std::string ertek;
    std::size_t kezd = 0;
    while (kezd < szoveg.size()) {
        std::size_t vege = szoveg.find('\n', kezd);
        if (vege == std::string::npos) vege = szoveg.size();
        std::string sor = szoveg.substr(kezd, vege - kezd);
        kezd = vege + 1;
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        // The key must be followed directly by "=", so asking for "LPT" does not match a line
        // "LPT1=..."; a later match replaces an earlier one, as in load.
        if (sor.size() > key.size() && sor.compare(0, key.size(), key) == 0 &&
            sor[key.size()] == '=')
            ertek = sor.substr(key.size() + 1);
    }
    // An absent key and an empty value both drop the entry, so get gives its fallback from then
    // on.
    if (ertek.empty())
        values_.erase(key);
    else
        values_[key] = ertek;
    return true;
}

void InstallSettings::set(const std::string& key, const std::string& value) {
    values_[key] = value;
}

namespace {
const AlaphelyzetResz installSettingsAlaphelyzet(Reteg::platform, "telepitesi beallitasok",
                                                 [] { installSettings().reset(); });
}  // namespace

}  // namespace lbx
