/*
 * Turns paths given in Windows or Unix spelling into "/" paths and resolves them against the names
 * that exist on disk. Text-only helpers all end in the same normalising step, so splitting and
 * joining need to look for "/" alone. findPath asks the file system first for the exact spelling
 * and reads folders only for components that fail. FolderNameIndex does the same kind of matching
 * from one reading of a folder held in memory, so it sees later changes only through add. The one
 * piece of shared mutable state is the folderRead hook, called just before each folder is opened.
 */
#include "platform/Paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "platform/Alaphelyzet.h"

namespace lbx {

FolderReadHook folderRead = nullptr;

namespace {

// The callback puts the hook back to null, the state in which the folder readers below skip it.
const AlaphelyzetResz pathsAlaphelyzet(Reteg::platform, "utvonalak", [] { folderRead = nullptr; });

// Backslashes become slashes and a run of slashes one, in place.
void normalizeInPlace(std::string& s) {
    // w never passes r, so writing cannot overwrite a character still to be read. "a\\b//c" with
    // two backslashes ends as "a/b/c", and a leading "//" becomes "/".
    std::size_t w = 0;
    for (std::size_t r = 0; r < s.size(); ++r) {
        const char d = s[r] == '\\' ? '/' : s[r];
        if (d == '/' && w > 0 && s[w - 1] == '/') continue;
        s[w++] = d;
    }
    s.resize(w);
}

}  // namespace

std::string normalizePath(std::string_view p) {
    std::string out(p);
    normalizeInPlace(out);
    return out;
}

std::string pathJoin(std::initializer_list<std::string_view> parts) {
    std::size_t len = 0;
    for (std::string_view part : parts) len += part.size() + 1;
    std::string out;
    out.reserve(len);
    for (std::string_view part : parts) {
        if (part.empty()) continue;
        // A later part that starts with a separator does not restart the path: "a" and "/b" give
        // "a//b" here, which the final pass turns into "a/b".
        if (!out.empty() && out.back() != '/' && out.back() != '\\') out += '/';
        out += part;
    }
    normalizeInPlace(out);
    return out;
}

bool holdsNul(std::string_view p) { return p.find('\0') != std::string_view::npos; }

bool fileExists(std::string_view p) {
    // The view is copied to a string because stat needs a terminating NUL. stat follows symbolic
    // links, so a link to a regular file counts as a file.
    struct stat st {};
    return !holdsNul(p) && ::stat(std::string(p).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folderExists(std::string_view p) {
    struct stat st {};
    return !holdsNul(p) && ::stat(std::string(p).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

bool exists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
}

// The entry of folder dir whose name equals name without regard to case.
bool matchEntry(const std::string& dir, const std::string& name, std::string& found) {
    // Called before opendir, so an attempt on an unreadable folder is reported too, and the
    // current folder is reported as an empty name.
    if (folderRead) folderRead(dir);
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return false;
    bool ok = false;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(d);
    return ok;
}

}  // namespace

std::string caseFolded(std::string name) {
    // Bytes outside A-Z stay as they are, so accented letters in UTF-8 keep their case and still
    // differ.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> nevek;
    if (folderRead) folderRead(folder);
    if (DIR* d = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent* e = ::readdir(d)) nevek.emplace_back(e->d_name);
        ::closedir(d);
    }
    return nevek;
}

FolderNameIndex::FolderNameIndex(const std::string& folder) {
    for (const std::string& n : folderNames(folder)) add(n);
}

std::optional<std::string> FolderNameIndex::find(const std::string& name) const {
    // The exact spelling must win: with "Adat.txt" and "ADAT.TXT" added in that order, "ADAT.TXT"
    // returns itself while "adat.txt" returns "Adat.txt".
    if (holds(name)) return name;
    const auto it = folded_.find(caseFolded(name));
    if (it == folded_.end()) return std::nullopt;
    return it->second;
}

void FolderNameIndex::add(const std::string& name) {
    exact_.insert(name);
    // emplace leaves an existing key alone, which keeps the first spelling added.
    folded_.emplace(caseFolded(name), name);
}

std::string findPath(std::string_view p) {
    std::string path = normalizePath(p);
    if (path.empty() || exists(path)) return path;
    std::vector<std::string> parts;
    std::size_t start = 0;
    bool absolute = path[0] == '/';
    if (absolute) start = 1;
    // For "/Data/X" start goes 1, 6, 8 and yields "Data" and "X". A trailing slash gives an empty
    // piece, which is skipped, so a path rebuilt below loses it.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    // An empty cur stands for the current folder; matchEntry then reads ".".
    std::string cur = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string candidate = cur + (cur.empty() || cur.back() == '/' ? "" : "/") + parts[i];
        if (!exists(candidate)) {
            std::string found;
            if (matchEntry(cur, parts[i], found)) {
                candidate = cur + (cur.empty() || cur.back() == '/' ? "" : "/") + found;
            } else {
                // Nothing matches: keep the rest as given.
                for (std::size_t k = i + 1; k < parts.size(); ++k) candidate += "/" + parts[k];
                return candidate;
            }
        }
        // The spelling found on disk becomes the base for the next component, so each lookup runs
        // in a folder that exists.
        cur = candidate;
    }
    return cur;
}

std::string fileNameOf(std::string_view p) {
    std::string n = normalizePath(p);
    auto pos = n.rfind('/');
    // A path ending in a separator has an empty last component: "a/b/" gives "".
    return pos == std::string::npos ? n : n.substr(pos + 1);
}

std::string folderOf(std::string_view p) {
    std::string n = normalizePath(p);
    auto pos = n.rfind('/');
    // For a file directly under the root, such as "/x", the slash itself is kept, so the result is
    // "/" and not the empty string of a bare name.
    return pos == std::string::npos ? std::string() : n.substr(0, pos == 0 ? 1 : pos);
}

bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

std::string driveToHome(std::string_view p) {
    if (p.size() >= 2 && p[1] == ':' &&
        ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))) {
        const char* home = std::getenv("HOME");
        // The drive letter is dropped, so "C:\IMPORT" and "D:\IMPORT" lead to the same folder. An
        // unset or empty HOME falls back to the root.
        return pathJoin({home && *home ? home : "/", p.substr(2)});
    }
    return normalizePath(p);
}

}  // namespace lbx
