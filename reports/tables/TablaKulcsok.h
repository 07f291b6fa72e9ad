// What the tables share: the prefix test of codes and postal codes, and the
// read copies of the year's relationships, work data and
// employees read once, with the employees indexed by number.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Mezok.h"
#include "core/records/Munkaadat.h"
#include "reports/yearly/EvesMunka.h"  // jogviszonyKulcs

namespace lbx {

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
