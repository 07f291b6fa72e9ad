// The monthly closing (see HaviZaras.h).
#include "maintenance/closing/HaviZaras.h"

#include <string>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "core/records/Berrekordok.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "platform/Ui.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HibaEllForm.h"

namespace lbx::havizaras {

namespace {

// The month's computations rewritten in one step, each record as `modosit`
// leaves it, the progress bar following the records.
template <class Fn>
void zdatumIras(int honap, Fn&& modosit) {
    ui().progressStep(0);
    zaroltModositas<BJtype>(szintUtvonal(Szint::Y, javito::haviNev("BERJ", honap)),
                            [&](std::vector<BJtype>& recs) {
                                bool valtozott = false;
                                for (std::size_t i = 0; i < recs.size(); ++i) {
                                    javito::haladas(i + 1, recs.size());
                                    // The call to modosit stands left of the ||, so it runs for
                                    // every record. With the operands swapped, the first change
                                    // would short-circuit the rest and only that record would be
                                    // rewritten.
                                    valtozott = modosit(recs[i]) || valtozott;
                                }
                                // True as soon as one record changed; a month with nothing to
                                // change, or with no records, reports false to zaroltModositas.
                                return valtozott;
                            });
}

}  // namespace

void HaviZaras(int honap) {
    zdatumIras(honap, [](BJtype& bj) {
        // A computation closed earlier is left out, so a second closing of the same month stamps
        // only what is still open and keeps the first dates.
        if (BJlezart(bj)) return false;
        bj.zdatum.set(MaiDatum);
        return true;
    });
    ui().message("A zárás megtörtént.");
    ui().progressStep(0);
}

void HaviFeloldas(int honap) {
    zdatumIras(honap, [](BJtype& bj) {
        // An open computation has nothing to clear and does not count as a change.
        if (bj.zdatum.raw() == URES_DATUM) return false;
        bj.zdatum.set(URES_DATUM);
        return true;
    });
    ui().message("A feloldás megtörtént.");
    ui().progressStep(0);
}

bool EllenorzesGombClick(int honap) {
    const auto v = UrlapMegnyitas<szerzodes::HibaEllForm>({.CBhonap = honap});
    if (v.ki.ok) return true;
    ui().message("Hibát találtam. Így a művelet nem folytatható.");
    return false;
}

void ZarasGombClick(int honap) {
    if (!FejlesztoiKornyezet()) {
        if (ui().ask("Egészen biztosan zárhatom az adott hónapot?")) HaviZaras(honap);
        return;
    }
    // In the developer environment the reopening is offered only after the closing is declined;
    // two refusals leave the month as it was.
    if (ui().ask("Zárás indul?"))
        HaviZaras(honap);
    else if (ui().ask("Egészen biztosan feloldhatom az adott hónapot?"))
        HaviFeloldas(honap);
}

}  // namespace lbx::havizaras
