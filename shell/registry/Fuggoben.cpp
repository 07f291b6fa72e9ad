#include "shell/registry/Fuggoben.h"

namespace lbx::fuggo {

std::function<void()> JogcimRendezes;
std::function<void(JRtype&)> JogcimRekKonvertalas;
std::function<void(const std::string&)> FileHelyire;

void alaphelyzet() {
    JogcimRendezes = [] {};
    JogcimRekKonvertalas = nullptr;
    FileHelyire = [](const std::string&) {};
}

namespace {
const bool kezdet = (alaphelyzet(), true);
}

}  // namespace lbx::fuggo
