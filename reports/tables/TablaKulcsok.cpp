/*
 * Reads the open year's relationship, work and employee records into one TablaTorzs and finds an
 * employee by number through its map.
 */
#include "reports/tables/TablaKulcsok.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "platform/Paths.h"

namespace lbx {

const DRtype* TablaTorzs::dolgozo(Integer ssz) const {
    auto it = dolgozok.find(ssz);
    return it == dolgozok.end() ? nullptr : it->second;
}

TablaTorzs TablaTorzsOlvasas() {
    const std::string m = masolatEvKonyvtar(EvSzam);
    TablaTorzs t;
    t.jv = protokollRekordok<JVtype>(pathJoin({m, "JOGVISZ.DTA"}), IOHiba);
    t.jvm = protokollRekordok<JVMtype>(pathJoin({m, "JOGVMUNK.DTA"}), IOHiba);
    t.dr = protokollRekordok<DRtype>(pathJoin({m, "DOLGADAT.DTA"}), IOHiba);
    // The map points into t.dr, so dr must not grow and the struct must not be copied afterwards.
    for (const DRtype& d : t.dr) t.dolgozok.try_emplace(d.ssz, &d);
    return t;
}

}  // namespace lbx
