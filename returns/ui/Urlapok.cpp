// One call per family of return forms.
#include "returns/ui/Urlapok.h"

#include "returns/ui/abeve/ABEVeUrlapok.h"
#include "returns/ui/bejelentes/BejelentesUrlapok.h"
#include "returns/ui/taxpayer/ABEVtUrlapok.h"

namespace lbx {

void returnsUrlapokRegisztralasa(QWidget* szulo) {
    abevtUrlapokRegisztralasa(szulo);
    bejelentesUrlapokRegisztralasa(szulo);
    abeveUrlapokRegisztralasa(szulo);
}

}  // namespace lbx
