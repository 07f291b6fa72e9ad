#include "shell/registry/Fuggoben.h"

namespace lbx::fuggo {

std::function<void(JRtype&)> JogcimRekKonvertalas;

void alaphelyzet() {
    JogcimRekKonvertalas = nullptr;
}

namespace {
const bool kezdet = (alaphelyzet(), true);
}

}  // namespace lbx::fuggo
