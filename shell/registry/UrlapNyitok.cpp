/*
 * Keeps one opener per name plus one fallback, and sends a request to the named opener first, to
 * the fallback when there is none. Both live in function-local statics, so they exist by the time
 * another source file's initialiser registers. An opener registered again under a name replaces
 * the earlier one.
 */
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
    // The fallback goes too, or it would still answer for the forgotten names.
    pot() = {};
}

void urlapPotNyito(UrlapNyito nyito) { pot() = std::move(nyito); }

std::vector<std::string> urlapNyitoNevek() {
    std::vector<std::string> v;
    for (const auto& [nev, _] : nyitok()) v.push_back(nev);
    return v;
}

UrlapValasz UrlapMegnyitas(const UrlapKeres& keres) {
    auto it = nyitok().find(keres.urlap);
    if (!keres.mutat) {
        if (it != nyitok().end())
            it->second(keres);
        else if (pot())
            pot()(keres);
        return {};
    }
    if (it != nyitok().end()) {
        UrlapValasz v = it->second(keres);
        // A registered opener need not set megnyilt itself; the fallback's answer below goes back
        // as it is, so the fallback decides its own.
        v.megnyilt = true;
        return v;
    }
    if (pot()) return pot()(keres);
    ui().message(NEM_ELERHETO);
    return {};
}

void UrlapBeallitas(const std::string& urlap, std::map<std::string, std::string> mezok) {
    UrlapMegnyitas(UrlapKeres{urlap, std::move(mezok), false});
}

bool RutinFuttatas(const UrlapKeres& k) {
    auto it = nyitok().find(k.urlap);
    if (it != nyitok().end()) {
        // The answer is dropped: true says the step ran, not that it ended with OK.
        it->second(k);
        return true;
    }
    if (pot()) return pot()(k).megnyilt;
    return false;
}

bool RutinFuttatas(const std::string& nev, std::map<std::string, std::string> mezok) {
    return RutinFuttatas(UrlapKeres{nev, std::move(mezok), true});
}

namespace {
const AlaphelyzetResz urlapNyitokAlaphelyzet(Reteg::shell, "urlapnyitok",
                                             [] { urlapNyitokTorlese(); });
}  // namespace

}  // namespace lbx
