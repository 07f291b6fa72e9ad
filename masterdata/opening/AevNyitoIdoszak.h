// The period of a sole trader's opening figures as the supplementary sheet
// shows it: the texts of the quarter and of the three month columns and
// which columns take figures, from the period months of a record.
#pragma once

#include <string>

#include "core/records/Aev.h"

namespace lbx {

inline constexpr const char* AEV_NEM_ERTELMEZETT = "Nem értelmezett";
inline constexpr const char* AEV_KILEPES_KERDES = "Biztosan kilépünk rögzítés nélkül?";

struct AEVidoszak {
    std::string negyedev, honap1, honap2, honap3;
    bool negyedevOszlop = false, honap1Oszlop = false, honap2Oszlop = false;
};
// The columns follow the months of `szamitott` (the entry date's), the texts
// the months of `mutatott` (the stored record's, when there is one).
AEVidoszak AEVidoszakLeiras(const AEVtype& szamitott, const AEVtype& mutatott);

}  // namespace lbx
