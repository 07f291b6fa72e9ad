/*
 * Holds the shared opening record and resets it for a new entry.
 */
#include "core/records/Aev.h"

#include "core/records/Nullazas.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

AEVtype AEVrek{};

void AEVnullazas(AEVtype& r) {
    lbx::nullak(r.ssz, r.jvssz, r.ures1, r.ures2);
    for (auto& oszlop : r.tabla) lbx::nullaSzam(oszlop);
    lbx::uresSzoveg(r.rogzido);
}

void AEVnullazas() { AEVnullazas(AEVrek); }

namespace {
// Unlike AEVnullazas, this resets the month fields too.
const AlaphelyzetResz aevAlaphelyzet(Reteg::core, "rekordpufferek", [] { AEVrek = {}; });
}  // namespace

}  // namespace lbx
