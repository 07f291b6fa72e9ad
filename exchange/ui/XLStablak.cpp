#include "exchange/ui/XLStablak.h"

#include <utility>

#include "exchange/XLSexportErtekek.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

XLSexportErtekek xlsErtekek(const UrlapKeres& k) {
    XLSexportErtekek p;
    p.EUtvonal = keresMezo(k, "EUtvonal");
    p.Efilenev = keresMezo(k, "Efilenev");
    p.CBexcelLatszik = keresMezo(k, "CBexcelLatszik") == "1";
    p.CBidoszak = keresEgesz(k, "CBidoszak", p.CBidoszak);
    return p;
}

void xlsTablakRegisztralasa(QWidget*) {}

}  // namespace lbx
