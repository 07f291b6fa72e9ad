#include "shell/registry/Fuggoben.h"

namespace lbx::fuggo {

std::function<bool(int, int, int)> KezeloJogEllenorzes;
std::function<int()> NyitottCegKod;
std::function<void(const std::string&)> HNiras;

void alaphelyzet() {
    KezeloJogEllenorzes = [](int, int, int) { return true; };
    NyitottCegKod = [] { return 0; };
    HNiras = [](const std::string&) {};
}

namespace {
const bool kezdet = (alaphelyzet(), true);
}

}  // namespace lbx::fuggo
