#include "shell/registry/Fuggoben.h"

#include "platform/Alaphelyzet.h"

namespace lbx::fuggo {

std::function<void(JRtype&)> JogcimRekKonvertalas;

void alaphelyzet() { JogcimRekKonvertalas = nullptr; }

namespace {
const AlaphelyzetResz resz(Reteg::shell, "fuggo lepesek", &alaphelyzet);
}  // namespace

}  // namespace lbx::fuggo
