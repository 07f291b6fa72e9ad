#include "tests/app/ui/UrlapEv.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtFejlec.h"
#include "platform/Paths.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {

void urlapEvAdatokkal() {
    RiportEv ev = RiportEv::minta();
    for (Integer ssz : {1, 2, 3, 5}) {
        ev.eredmeny(3, ssz, 400000);
        ev.sor(3, ssz, "1101", 400000);
    }
    ev.mindenHonap();
    ev.iras();
    makeFolders(masolatEvKonyvtar(EvSzam));
    makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
    ev.masolatIras();
    szabvanyosFajlnevek();
    setFejlecCegForras(riportCeg);
}

}  // namespace lbx::test
