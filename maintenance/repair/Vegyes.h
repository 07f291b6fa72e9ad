// The check and repair routines of the check form TVegyesForm: the form's
// public `mit` chooses the routine, "&Indítás" asks "Biztosan indíthatom?"
// first and then runs it. Every routine works on whole files: it reads what it
// needs, takes the safety copies of the files it will change (a failed copy
// stops it with nothing changed), appends the records that leave a file to
// their archive or deleted-records file, and then replaces each changed file
// in one step. A closed computation (zdatum set) is never changed or moved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaido.h"

namespace lbx::vegyes {

// What the form does once the routine has run.
enum class Utana { Marad, Bezar };

// The caption FormActivate sets for `mit` (1 to 4 only).
std::optional<std::string> FormActivateFelirat(int mit);
// The "&Indítás" button: the questions, the routine, and what follows.
Utana RendbenGombClick(int mit);

// mit 1, 4, 10, 12: single fields and the leave-and-family file.
void TavolletiAlapra();
void SZABalapra();
void SZABujraToltes2017rol();
void CsalSzabFileTisztitas();
// mit 5 and 7: stored payroll totals.
void CsalTamEll();
void ErdekkepviseletJavitas();

// mit 2: records whose owner is gone go to the archive files. The members
// build the new content of their files into the plan (the monthly members
// look owners up in the relationships JVfileTisztitas kept); the routine then
// takes the safety copies, appends to the archives and replaces the files.
struct ArchivTerv {
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok, toroltJogviszonyok;
    struct Honap {
        std::vector<BJtype> berj, tberj;
        std::vector<JRtype> berd, tberd;
        std::vector<HMItype> hmid, thmi;
    };
    Honap honapok[12];
};
void JVfileTisztitas(ArchivTerv& terv, int csikpoz);
void BJfileTisztitas(ArchivTerv& terv, int csikpoz);
void JRfileTisztitas(ArchivTerv& terv, int csikpoz);
void HMIfileTisztitas(ArchivTerv& terv, int csikpoz);
void HatteradatokTorlese();
// mit 11 and 6: damaged relationships and work data; missing work data.
void FeleslegesJVesJVMtorles();
void ToroltJVMrekHelyreall();
// mit 3: the maintenance-obligation movements, with the printed list.
void TartKotEll();

}  // namespace lbx::vegyes
