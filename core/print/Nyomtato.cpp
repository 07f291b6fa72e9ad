/*
 * Keeps the printer chosen for the run and picks the one a printout starts on from the system's
 * list.
 */
#include "core/print/Nyomtato.h"

#include <algorithm>

#include "platform/Alaphelyzet.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

// A function-local static is made at its first use, so the reset and the setters do not depend on
// the order in which globals are set up.
std::string& kivalasztott() {
    static std::string nev;
    return nev;
}

const AlaphelyzetResz nyomtatoAlaphelyzet(Reteg::core, "program nyomtatoja",
                                          [] { kivalasztott().clear(); });

bool van(const std::vector<std::string>& nyomtatok, const std::string& nev) {
    return std::find(nyomtatok.begin(), nyomtatok.end(), nev) != nyomtatok.end();
}

}  // namespace

const std::string& programNyomtato() { return kivalasztott(); }
void setProgramNyomtato(std::string nev) { kivalasztott() = std::move(nev); }

std::string nyomtatoKivalasztas(const std::vector<std::string>& nyomtatok,
                                const std::string& alap) {
    if (nyomtatok.empty()) return {};
    if (!kivalasztott().empty() && van(nyomtatok, kivalasztott())) return kivalasztott();
    const std::string helyette = van(nyomtatok, alap) ? alap : nyomtatok.front();
    // With A chosen, B and C in the list and C the default, the message names A and C, and C is
    // stored, so later calls return it silently. With nothing chosen C is returned but not stored,
    // so a later change of the default is still followed.
    if (!kivalasztott().empty()) {
        ui().message("A beállított nyomtató nem érhető el: " + kivalasztott() +
                     ". Helyette a rendszer alapértelmezett nyomtatójára nyomtatok: " + helyette +
                     ".");
        kivalasztott() = helyette;
    }
    return helyette;
}

}  // namespace lbx
