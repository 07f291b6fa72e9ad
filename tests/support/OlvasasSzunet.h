// The seam of the two-process tests of a read-change-write: the copy that
// sets it stops right after a whole read of a given file (olvasasUtan,
// see RecordFile.h), marks the moment in a file and goes on once the other
// copy has done its work, or after a bounded wait (a copy that holds the
// file's lock meanwhile keeps the other one waiting until then).
#pragma once

#include <string>

namespace lbx::test {

// Stops this process right after its `hanyadik`-th whole read (1: the first)
// of a record file whose path ends in `fajl`: writes the file `jel`, then
// waits until the file `tovabb` exists, at most `tartasMs`.
void olvasasUtanMegall(const std::string& fajl, const std::string& jel, const std::string& tovabb,
                       int tartasMs, int hanyadik = 1);
// Waits until the file exists, at most `ms`; true when it does.
bool fajlraVar(const std::string& utvonal, int ms);

}  // namespace lbx::test
