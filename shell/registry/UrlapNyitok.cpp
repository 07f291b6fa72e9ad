#include "shell/registry/UrlapNyitok.h"

#include "platform/Ui.h"
#include "platform/Alaphelyzet.h"

namespace lbx {
namespace {

std::map<std::string, UrlapNyito>& nyitok() {
    static std::map<std::string, UrlapNyito> m;
    return m;
}

UrlapNyito& pot() {
    static UrlapNyito p;
    return p;
}

}  // namespace

void urlapNyitoRegisztralas(const std::string& urlap, UrlapNyito nyito) {
    nyitok()[urlap] = std::move(nyito);
}

bool vanUrlapNyito(const std::string& urlap) { return nyitok().count(urlap) != 0; }

void urlapNyitokTorlese() {
    nyitok().clear();
    pot() = {};
}

void urlapPotNyito(UrlapNyito nyito) { pot() = std::move(nyito); }

UrlapValasz UrlapMegnyitas(const UrlapKeres& keres) {
    if (!keres.mutat) {
        UrlapBeallitas(keres.urlap, keres.mezok);
        return {};
    }
    auto it = nyitok().find(keres.urlap);
    if (it != nyitok().end()) {
        UrlapValasz v = it->second(keres);
        v.megnyilt = true;
        return v;
    }
    if (pot()) return pot()(keres);
    ui().message(NEM_ELERHETO);
    return {};
}

void UrlapBeallitas(const std::string& urlap, std::map<std::string, std::string> mezok) {
    UrlapKeres k{urlap, std::move(mezok), false};
    auto it = nyitok().find(urlap);
    if (it != nyitok().end())
        it->second(k);
    else if (pot())
        pot()(k);
}

bool RutinFuttatas(const std::string& nev, std::map<std::string, std::string> mezok) {
    UrlapKeres k{nev, std::move(mezok), true};
    auto it = nyitok().find(nev);
    if (it != nyitok().end()) {
        it->second(k);
        return true;
    }
    if (pot()) return pot()(k).megnyilt;
    return false;
}

namespace {
const AlaphelyzetResz urlapNyitokAlaphelyzet(Reteg::shell, "urlapnyitok", [] {
    urlapNyitokTorlese();
});
}  // namespace

}  // namespace lbx
