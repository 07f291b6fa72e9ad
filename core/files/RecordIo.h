// Small system-call helpers of the record layer (not for other callers).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "core/files/IOEredmeny.h"

namespace lbx::io {

// pwrite until everything is written; false with errno set.
bool writeFully(int fd, const char* p, std::size_t len, off_t at);
// fsync of a folder, so that a rename or a new name in it is on disk:
// Rendben also where the file system does not sync folders (EINVAL) or the
// folder cannot be opened; any other failure of the sync (EIO) is its result.
[[nodiscard]] IOEredmeny syncFolder(const std::string& folder);

// The one placement of a file written beside its name: the side file `oldal`
// (its bytes written; `fd` open on it, or -1) is synced when `syncFile`, then
// gets the name `cel` - with `replace` by a rename over the file the name
// holds; otherwise by link(), or, where the file system refuses hard links,
// by a rename that replaces no name - and the folder is synced when
// `syncFolder`. 0 when placed; otherwise the errno (a folder sync that
// fails answers its errno with the file under its name). EEXIST: a new name
// exists already, and the side file is left as it was (the caller decides);
// on any other answer the side file's own name is gone.
int placeSideFile(int fd, const std::string& oldal, const std::string& cel, bool replace,
                  bool syncFile, bool syncFolder);

// The kinds of file system the record layer tells apart, by statfs's type.
enum FsKind { FsNetwork = 0, FsLocal = 1, FsOther = 2 };
int fileSystemKind(unsigned long type);

}  // namespace lbx::io
