/*
 * Passes KezeloKod and the open company's code to the installed check at each call, so neither is
 * remembered here.
 */
#include "shell/rights/JogHorog.h"

#include "core/files/Globalis.h"
#include "core/log/HasznalatiNaplo.h"

namespace lbx {

namespace {
JogEllenorzo aktualis = nullptr;
}

void setJogEllenorzo(JogEllenorzo ellenorzo) { aktualis = ellenorzo; }

bool KezeloJoga(int jog) {
    return aktualis ? aktualis(KezeloKod, openCompany().cegkod, jog) : true;
}

}  // namespace lbx
