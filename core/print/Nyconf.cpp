/*
 * Holds the print settings record in the global NYCONFrek and supplies its defaults.
 * NYCONFnullazas serves as the reset handed to the opener and as the registered start-state
 * routine; its values must agree with the initializer of NYCONFrek.
 */
#include "core/print/Nyconf.h"

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

// Holds the defaults until the first report reads the file.
NYCONFtype NYCONFrek{0, 0, 130, 11, 9, 7, 22, 0, 56, 0, {0, 0, 0}};

void NYCONFnullazas() {
    // Also clears pad25, which no assignment below touches.
    std::memset(&NYCONFrek, 0, sizeof NYCONFrek);
    NYCONFrek.balmargo = 0;
    NYCONFrek.fentmargo = 0;
    NYCONFrek.tartalek8 = 130;
    NYCONFrek.pica = 11;
    NYCONFrek.elite = 9;
    NYCONFrek.surit = 7;
    NYCONFrek.szeles = 22;
    NYCONFrek.tartalek16 = 0;
    NYCONFrek.maxsor = 56;
    NYCONFrek.tartalek24 = 0;
}

void NYCONFnyitas() { lbx::nyitasAlapRekorddal(NYCONFfile, IOHiba, NYCONFnullazas, &NYCONFrek); }

namespace {
const AlaphelyzetResz nyconfAlaphelyzet(Reteg::core, "nyomtatasi beallitas",
                                        [] { NYCONFnullazas(); });
}  // namespace

}  // namespace lbx
