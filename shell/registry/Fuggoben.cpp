#include "shell/registry/Fuggoben.h"

namespace lbx::fuggo {

std::function<bool(int, int, int)> KezeloJogEllenorzes;
std::function<int()> NyitottCegKod;
std::function<std::string()> NyitottCegNev;
std::function<int()> AktivKezelok;
std::function<std::string()> NyitottCegAdoszam;
std::function<void(const std::string&)> HNiras;
std::function<void()> JogcimRendezes;
std::function<void(JRtype&)> JogcimRekKonvertalas;
std::function<void(const std::string&)> FileHelyire;
std::function<void()> NyomtatasKezdes;
std::function<void()> NyomtatasVege;

void alaphelyzet() {
    KezeloJogEllenorzes = [](int, int, int) { return true; };
    NyitottCegKod = [] { return 0; };
    NyitottCegNev = [] { return std::string(); };
    AktivKezelok = [] { return 0; };
    NyitottCegAdoszam = [] { return std::string(); };
    HNiras = [](const std::string&) {};
    JogcimRendezes = [] {};
    JogcimRekKonvertalas = nullptr;
    FileHelyire = [](const std::string&) {};
    NyomtatasKezdes = [] {};
    NyomtatasVege = [] {};
}

namespace {
const bool kezdet = (alaphelyzet(), true);
}

}  // namespace lbx::fuggo
