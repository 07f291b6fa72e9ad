// Small system-call helpers of the record layer (not for other callers).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace lbx::io {

// pwrite until everything is written; false with errno set.
bool writeFully(int fd, const char* p, std::size_t len, off_t at);
// fsync of a folder, so that a rename or a new name in it is on disk.
void syncFolder(const std::string& folder);

// The kinds of file system the record layer tells apart, by statfs's type.
enum FsKind { FsNetwork = 0, FsLocal = 1, FsOther = 2 };
int fileSystemKind(unsigned long type);

}  // namespace lbx::io
