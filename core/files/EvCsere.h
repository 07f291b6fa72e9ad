// Replacing a company year's folder whole (a restore): the new year is built
// in a folder beside it, C\<yyyy>.UJ, with a journal naming what is left to
// do once it stands in place, and swapped with the year folder in one step
// (a rename that exchanges the two). Killed at any point, the year folder is
// the old year or the new one, never a mix: before the swap the journal lies
// in the staging folder, after it in the year folder. What follows the swap
// (the company-level copies, the mail settings' conversion, removing the old
// year) is done again from the journal by the next opening of the year,
// which also removes a staging folder a killed run left (the year stays as
// it was). All of it runs under the year lock held exclusive
// (core/files/EvZar.h).
//
// Where the file system cannot exchange two names, the old year is renamed
// aside (C\<yyyy>.REGI) and the new one into its place: killed between the
// two, the year folder is missing until the next opening puts the new one in.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lbx {

inline constexpr const char* EV_CSERE_NAPLO = "EVCSERE.NAPLO";

std::string evCsereMappa();      // C\<yyyy>.UJ
std::string evCsereRegiMappa();  // C\<yyyy>.REGI

// What is left to do once the new year stands in place.
struct EvCsereTerv {
    // Files of the new year folder copied to the company folder, by name.
    std::vector<std::string> cegSzintu;
    // The new year's mail settings (EMC2.DTA) go over to this program's form.
    bool smtp = false;
};

// Test seam: called at each step of a replacement with its name
// ("megkezdve", "elokeszitve", "felrerakva" in a swap of two renames,
// "kicserelve", "cegszint", "regi torolve", "kesz"). None by default; the
// reset puts none back.
using EvCsereHorog = void (*)(const char* lepes);
extern EvCsereHorog evCsereLepes;
// Test seam: swap as where the file system cannot exchange two names (the
// old year aside, step "felrerakva", then the new one in). Off by default.
extern bool evCsereKetLepesben;

// Under the year lock held exclusive: the staging folder gets the files
// `uj` (full paths, moved in under their bare names; `nev` gives the name a
// file takes, the spelling of the year's own file where it has one), then
// every entry of the year folder that `marad(name)` keeps and the new files
// do not name (linked, copied where links are refused, folders whole), then
// the journal; then swaps it
// with the year folder and finishes. Throws lbx::IOError; before the swap
// the year is as it was.
void evCsere(const std::vector<std::string>& uj,
             const std::function<std::string(const std::string&)>& nev,
             const std::function<bool(const std::string&)>& marad, const EvCsereTerv& terv);

// What the opening found of an interrupted replacement.
enum class EvCsereAllapot {
    Nincs,        // nothing interrupted
    Befejezve,    // the new year stood in place: the rest is done now
    Visszavonva,  // killed before the swap: the year is as it was
    Foglalt,      // another copy holds the year (a restore runs there)
};
struct EvCsereRendezes {
    EvCsereAllapot allapot = EvCsereAllapot::Nincs;
    std::string leiras;  // what the interrupted run was doing (the year lock's text)
};
// Looks for what a killed replacement left and finishes it or puts the year
// back, under the year lock (taken here; nested when held). Cheap when
// nothing was left. Throws lbx::IOError.
EvCsereRendezes evCsereRendezese();
// What the operator is told of it (empty for Nincs).
std::string evCsereUzenet(const EvCsereRendezes& r);

}  // namespace lbx
