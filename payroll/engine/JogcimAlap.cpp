// The base of a pay item by its calculation mode.
#include "payroll/engine/JogcimAlap.h"

#include <algorithm>

#include "payroll/engine/Szamfejtes.h"

namespace lbx {

double JogcimAlapSzamitas(SzamfejtesAllapot&, JRtype&, int) { return 0; }

BetegszabBontas EmeltBetegszabBontas(const CONFIGtype& config, int felhasznalt, int napok) {
    const int korlat = std::max(0, config.bszemeltnap - felhasznalt);
    BetegszabBontas b;
    b.emelt = napok <= korlat ? napok : korlat;
    b.normal = napok - b.emelt;
    return b;
}

double MaradekNetto(const BJtype& bj) {
    return bj.brutto -
           (bj.TBjarUj + bj.nyugdd + bj.egbiztd - bj.csalkedvjar_t + bj.MNYP + bj.szjam + bj.szjak -
            bj.szjakem - bj.szjakek + bj.MEPJD + bj.egyeble) +
           bj.nettohoz;
}

}  // namespace lbx
