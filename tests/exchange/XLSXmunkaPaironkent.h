// The merge of the customer export's work file as it was first written, kept
// as the reference of the tests and the baseline of the benchmark: every
// record compared with every record taken in so far (quadratic), the first
// one of a key kept, the figures of the later ones added to it.
#pragma once

#include <vector>

#include "exchange/frame/XLSXmunka.h"

namespace lbx::test {

inline std::vector<XLSXMtype> XLSXmunkaPaironkentOsszevont(const std::vector<XLSXMtype>& rekordok) {
    auto egyenlo = [](const XLSXMtype& a, const XLSXMtype& b) {
        return a.ssz == b.ssz && a.jvssz == b.jvssz && a.hetiOra == b.hetiOra &&
               a.feor.raw() == b.feor.raw() && a.munkahely.raw() == b.munkahely.raw();
    };
    std::vector<XLSXMtype> ki;
    for (const XLSXMtype& a : rekordok) {
        bool talalt = false;
        for (XLSXMtype& b : ki) {
            if (!egyenlo(a, b)) continue;
            for (int e = 0; e < 13; ++e) {
                b.szabNap[e] += a.szabNap[e];
                b.betegNap[e] += a.betegNap[e];
                for (int j = 0; j < 8; ++j) b.penz[j][e] += a.penz[j][e];
            }
            talalt = true;
            break;
        }
        if (!talalt) ki.push_back(a);
    }
    return ki;
}

}  // namespace lbx::test
