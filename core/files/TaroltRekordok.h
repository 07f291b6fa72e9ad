// The stored files a computation reads by employee (the year's results,
// item rows, working-time records, family and obligation data), read whole
// once in a series of computations and indexed by employee.
//
// Each call hands out one employee's records in file order, read afresh at
// the positions the index holds, so a record rewritten in place meanwhile (a
// working-time record claimed by a storing, a family record edited on
// another workstation) is seen as it is now, and never half rewritten: the
// records are read under the shared lock of the file indexed (every write in
// place holds the exclusive lock). Before that the index follows its file:
// records appended since it was read are read in (under the file's shared
// lock, so a record being appended is never read half written), a file
// replaced meanwhile (a whole-file rewrite renames a new file over it) or
// shortened is read whole again, and a record found under another employee
// at its position makes it read the whole file again. The writers keep a
// record's employee when they write it in place; everything else that
// changes a file rewrites it whole. On a local file system the file is
// watched (core/files/Figyeles.h) and looked at only when a change was
// reported; a computation (a snapshot) takes the reports in at its start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "core/files/IOEredmeny.h"
#include "core/records/Berrekordok.h"
#include "core/records/Mezok.h"

namespace lbx {

namespace tarolt {
// The records (`meret` bytes each, the employee's number `sszHely` bytes in)
// of employee `ssz`, one after the other. A missing file is created empty
// the first time, opened by the open-or-create protocol (`eredmeny` as there).
std::vector<char> dolgozoRekordjaiNyers(const std::string& utvonal, std::size_t meret,
                                        std::size_t sszHely, Integer ssz, IOEredmeny& eredmeny);
}  // namespace tarolt

// The records of employee `ssz` in the file at `utvonal`, in file order.
template <class T>
std::vector<T> dolgozoRekordjai(const std::string& utvonal, Integer ssz, IOEredmeny& eredmeny) {
    static_assert(std::is_trivially_copyable_v<T>);
    const T minta{};
    const std::size_t hely = static_cast<std::size_t>(reinterpret_cast<const char*>(&minta.ssz) -
                                                      reinterpret_cast<const char*>(&minta));
    const std::vector<char> b =
        tarolt::dolgozoRekordjaiNyers(utvonal, sizeof(T), hely, ssz, eredmeny);
    std::vector<T> ki(b.size() / sizeof(T));
    if (!ki.empty()) std::memcpy(ki.data(), b.data(), ki.size() * sizeof(T));
    return ki;
}

// After `n` records were appended at record `elso` of the file at `utvonal`:
// an index that had read the file up to `elso` (and still follows the file
// under that name) takes them in without reading them back; any other is
// brought up to date at its next use as usual. `fajl`: the inode of the
// file appended to (RecordFile::inode()); 0: the one the name shows now.
void taroltHozzafuzve(const std::string& utvonal, std::size_t meret, std::int64_t elso,
                      const void* rekordok, std::size_t n, std::uint64_t fajl = 0);

// The file at `utvonal` is about to be written over in place (a copy made
// onto it): its records may then stand anywhere, so every index of it is let
// go and the file is read whole again at its next use.
void taroltFelulirasElott(const std::string& utvonal);

// Forgets every index (the files are read whole again at their next use).
void taroltRekordokElengedese();

}  // namespace lbx
