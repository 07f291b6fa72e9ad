// Paths. Names written with Windows separators ("\") are accepted and turned
// into "/". Existing names are looked up without regard to letter case (data
// folders copied from Windows keep their own spelling); new files are created
// in the spelling given. The process's current folder is never changed.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lbx {

// Joins path parts with "/", converting "\" to "/" and dropping doubled separators.
std::string pathJoin(std::initializer_list<std::string_view> parts);
// "\" -> "/".
std::string normalizePath(std::string_view p);
// The existing path whose components match p without regard to case; p itself
// (normalised) when the exact spelling exists or nothing matches. When only the
// last component is missing, the folder part is still resolved.
std::string findPath(std::string_view p);
// A name as findPath compares it: ASCII letters in lower case.
std::string caseFolded(std::string name);
// The names in a folder ("." and ".." among them), as read once; empty when it
// cannot be read.
std::vector<std::string> folderNames(const std::string& folder);
// A folder's names as read once (folderNames), so that a run placing file
// after file finds a name without regard to letter case as findPath does,
// without reading the folder again for each; the run adds the names it makes.
class FolderNameIndex {
  public:
    FolderNameIndex() = default;
    explicit FolderNameIndex(const std::string& folder);
    // The name in the spelling the folder holds it in: as given when it holds
    // that, else the first name read that differs only in letter case.
    std::optional<std::string> find(const std::string& name) const;
    // Held exactly as written.
    bool holds(const std::string& name) const { return exact_.count(name) > 0; }
    void add(const std::string& name);

  private:
    std::unordered_map<std::string, std::string> folded_;  // lower case -> first name
    std::unordered_set<std::string> exact_;
};
// Test seam: called each time a name lookup or folderNames reads a folder's
// names. None by default.
using FolderReadHook = void (*)(const std::string& folder);
extern FolderReadHook folderRead;
// False for a path holding a NUL byte, which names no file (the system would
// read the name only up to it).
bool fileExists(std::string_view p);
bool folderExists(std::string_view p);
// True when p holds a NUL byte: no file can be written under such a name.
bool holdsNul(std::string_view p);
// Last component / everything before it.
std::string fileNameOf(std::string_view p);
std::string folderOf(std::string_view p);
// A folder a setting names with a Windows drive letter ("C:\IMPORT\") lies
// under the home folder ($HOME/IMPORT/); any other path is only normalised.
std::string driveToHome(std::string_view p);
// A plain folder or file name: not empty, no separator, not "." or "..", no drive.
bool isPlainName(std::string_view name);

}  // namespace lbx
