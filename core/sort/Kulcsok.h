// The sort keys of the data files: texts built from one record, numbers
// written in decimal and padded on the left with "0" to a fixed width (a
// longer number is written in full, so its key no longer sorts numerically:
// 100000 comes before 20000).
#pragma once

#include <string>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx {

// ssz (5) + jvssz (5)
std::string JOGVISZkulcs(const JVtype& r);
// ssz (5) + jvssz (5) + JVMssz (5)
std::string JOGVMUNKkulcs(const JVMtype& r);
// ssz (5) + jvssz (2) + JVMssz (2) + hanyadik (2)
std::string BERDkulcs(const JRtype& r);
std::string BERJkulcs(const BJtype& r);
std::string HMIDkulcs(const HMItype& r);
// ssz (5)
std::string DOLGADATsorszamKulcs(const DRtype& r);
// Title trimmed, surname and given name without accents and trimmed, joined by
// blanks, the whole trimmed and in upper case (the title keeps its accents).
std::string DOLGADATnevKulcs(const DRtype& r);
// The employee's full name (title, surname, given name as stored) without
// leading blanks, cut and padded to 30, then jvssz (2) + JVMssz (2) +
// hanyadik (2). An empty name for a result without employee: 30 blanks.
std::string BERJnevKulcs(const BJtype& r, const std::string& dolgozoNeve);
// The pay-item code as stored.
std::string JogcimKulcs(const JRtype& r);

}  // namespace lbx
