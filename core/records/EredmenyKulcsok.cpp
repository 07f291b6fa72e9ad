/*
 * Indexes the month's payroll results by their three-part key and filters item rows down to those
 * whose key is in the index.
 */
#include "core/records/EredmenyKulcsok.h"

#include <cstdint>

namespace lbx {

std::size_t EredmenyKulcsok::Hash::operator()(const Kulcs& k) const {
    std::uint64_t h = static_cast<std::uint32_t>(k.ssz);
    // Multiplication binds before the xor, so the earlier fields are scattered before the next one
    // is mixed in.
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.jvssz);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.hanyadik);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

void EredmenyKulcsok::felvesz(const BJtype& b, std::size_t hely) {
    // emplace leaves a key already present untouched, so the first position stays.
    k_.emplace(Kulcs{b.ssz, b.jvssz, b.hanyadik}, hely);
}

std::size_t EredmenyKulcsok::hely(const JRtype& sor) const {
    auto it = k_.find(Kulcs{sor.ssz, sor.jvssz, sor.hanyadik});
    return it == k_.end() ? NINCS : it->second;
}

std::vector<JRtype> eredmenyesSorok(std::vector<JRtype> sorok,
                                    const std::vector<BJtype>& eredmenyek) {
    const EredmenyKulcsok kulcsok(eredmenyek);
    std::erase_if(sorok, [&](const JRtype& r) { return !kulcsok.hordozza(r); });
    return sorok;
}

}  // namespace lbx
