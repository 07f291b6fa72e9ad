// What the tables share: one relationship (employee and relationship number)
// as one number for in-memory indexes, the prefix test of codes and postal
// codes, and the read copies of the year's relationships, work data and
// employees read once, with the employees indexed by number.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Mezok.h"
#include "core/records/Munkaadat.h"

namespace lbx {

inline std::uint64_t jogviszonyKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

inline bool kezdoResz(std::string_view s, std::string_view elotag) { return s.starts_with(elotag); }

struct TablaTorzs {
    std::vector<JVtype> jv;    // JOGVISZ.DTA in file order
    std::vector<JVMtype> jvm;  // JOGVMUNK.DTA
    std::vector<DRtype> dr;    // DOLGADAT.DTA
    // The first employee record with the number, or nullptr.
    const DRtype* dolgozo(Integer ssz) const;

    std::unordered_map<Integer, const DRtype*> dolgozok;
};

// The read copies of the open year (program folder), opened by the protocol.
TablaTorzs TablaTorzsOlvasas();

}  // namespace lbx
