// Records read whole, looked up by employee number instead of walking the
// whole file for every relationship: one pass builds the index, and each
// look-up keeps the file order of the records it finds (the first record of
// an employee stays the first, as a walk from the file's start finds it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

// The records of each employee (the field `ssz`), in file order, one after
// the other (so a routine over a record array, such as JVMdatumra, takes
// them as they are).
template <class T>
class Dolgozonkent {
  public:
    Dolgozonkent() = default;
    explicit Dolgozonkent(const std::vector<T>& rekordok) {
        for (const T& r : rekordok) tar_[r.ssz].push_back(r);
    }
    // The employee's records; empty when he has none.
    const std::vector<T>& operator[](Integer ssz) const {
        const auto it = tar_.find(ssz);
        return it == tar_.end() ? nincs_ : it->second;
    }
    // The employee's first record in file order, or nullptr.
    const T* elso(Integer ssz) const {
        const std::vector<T>& r = (*this)[ssz];
        return r.empty() ? nullptr : &r.front();
    }

  private:
    std::unordered_map<Integer, std::vector<T>> tar_;
    std::vector<T> nincs_;
};

// The key of an employee's relationship (`ssz`, `jvssz`) in one number.
inline std::int64_t jogviszonyKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::int64_t>(ssz) << 32) |
           static_cast<std::int64_t>(static_cast<std::uint32_t>(jvssz));
}

// The positions of the records of each relationship (the fields `ssz` and
// `jvssz`) in file order.
template <class T>
class Jogviszonyonkent {
  public:
    Jogviszonyonkent() = default;
    explicit Jogviszonyonkent(const std::vector<T>& rekordok) {
        for (std::size_t i = 0; i < rekordok.size(); ++i)
            helyek_[jogviszonyKulcs(rekordok[i].ssz, rekordok[i].jvssz)].push_back(i);
    }
    // The positions of the relationship's records; empty when it has none.
    const std::vector<std::size_t>& operator()(Integer ssz, Integer jvssz) const {
        const auto it = helyek_.find(jogviszonyKulcs(ssz, jvssz));
        return it == helyek_.end() ? nincs_ : it->second;
    }

  private:
    std::unordered_map<std::int64_t, std::vector<std::size_t>> helyek_;
    std::vector<std::size_t> nincs_;
};

}  // namespace lbx
