// Small keys the tables share: one relationship (employee and relationship
// number) as one number for in-memory indexes, and the prefix test of codes
// and postal codes.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/records/Mezok.h"

namespace lbx {

inline std::uint64_t jogviszonyKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

inline bool kezdoResz(std::string_view s, std::string_view elotag) { return s.starts_with(elotag); }

}  // namespace lbx
