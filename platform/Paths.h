// Paths. Names written with Windows separators ("\") are accepted and turned
// into "/". Existing names are looked up without regard to letter case (data
// folders copied from Windows keep their own spelling); new files are created
// in the spelling given. The process's current folder is never changed.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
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
