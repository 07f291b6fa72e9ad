// The key of a month's records in the labour reports' indexes: employee,
// relationship, work data and payroll serial.
#pragma once

#include <cstdint>
#include <cstddef>

#include "core/records/Mezok.h"

namespace lbx {

struct LetszamKulcs {
    Integer ssz = 0, jvssz = 0, JVMssz = 0, hanyadik = 0;
    bool operator==(const LetszamKulcs&) const = default;
};

struct LetszamKulcsHash {
    std::size_t operator()(const LetszamKulcs& k) const noexcept {
        std::uint64_t h = static_cast<std::uint32_t>(k.ssz);
        for (Integer x : {k.jvssz, k.JVMssz, k.hanyadik})
            h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(x);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// The key of a record with the four numbers.
template <class T>
LetszamKulcs letszamKulcs(const T& r) {
    return {r.ssz, r.jvssz, r.JVMssz, r.hanyadik};
}

}  // namespace lbx
