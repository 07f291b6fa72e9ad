// Pieces the work-data routines share: the key text of the usage log and
// the place of a record in the file as it stands now.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/Munkaadat.h"

namespace lbx {

// "(ssz/jvssz/JVMssz) ".
inline std::string jvmKulcsSzoveg(const JVMtype& r) {
    return "(" + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + "/" +
           std::to_string(r.JVMssz) + ") ";
}

// Record k when it still is the record `r` (keys and file serial), else where
// that record stands now; -1 when another workstation removed it.
inline std::int64_t jvmSajatHely(const std::vector<JVMtype>& mind, std::int64_t k,
                                 const JVMtype& r) {
    auto azonos = [&](const JVMtype& m) {
        return m.ssz == r.ssz && m.jvssz == r.jvssz && m.JVMssz == r.JVMssz && m.azon == r.azon;
    };
    if (k >= 0 && k < static_cast<std::int64_t>(mind.size()) && azonos(mind[k])) return k;
    auto it = std::find_if(mind.begin(), mind.end(), azonos);
    return it == mind.end() ? -1 : it - mind.begin();
}

}  // namespace lbx
