/*
 * Each AlaphelyzetResz constructor files its callback in one shared list sorted by layer, and
 * mindenAlaphelyzet walks that list from front to back.
 */
#include "platform/Alaphelyzet.h"

#include <algorithm>

namespace lbx {
namespace {

struct Bejegyzes {
    Reteg reteg;
    const char* csalad;
    void (*visszaallitas)();
};

// Built on first use: the parts register during static initialisation.
std::vector<Bejegyzes>& bejegyzesek() {
    static std::vector<Bejegyzes> v;
    return v;
}

}  // namespace

AlaphelyzetResz::AlaphelyzetResz(Reteg reteg, const char* csalad, void (*visszaallitas)()) {
    auto& v = bejegyzesek();
    // upper_bound lands behind the parts of the same layer, so registration order survives within
    // it; lower_bound would reverse it.
    auto hely = std::upper_bound(v.begin(), v.end(), reteg,
                                 [](Reteg r, const Bejegyzes& b) { return r < b.reteg; });
    v.insert(hely, {reteg, csalad, visszaallitas});
}

void mindenAlaphelyzet() {
    for (const Bejegyzes& b : bejegyzesek()) b.visszaallitas();
}

std::vector<std::string> alaphelyzetCsaladok() {
    std::vector<std::string> out;
    for (const Bejegyzes& b : bejegyzesek()) out.emplace_back(b.csalad);
    return out;
}

}  // namespace lbx
