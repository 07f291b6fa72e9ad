// The restore of deleted employees (TDolgVisszaForm) and deleted legal
// relationships (TJogvVisszaForm) from the year's deleted-records files.
// A record comes back only when its key is free in the main file (also of
// the records brought back in the same run); otherwise it stays in the
// deleted-records file and the operator is told. The record chosen is found
// afresh by its identity and checked and appended under the main file's
// lock (maintenance/repair/Visszahozas.h). Before a file changes its
// numbered safety copy is taken; a failed copy changes nothing.
#pragma once

#include <string>
#include <vector>

#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"

namespace lbx {

namespace dolgvissza {

// Gives every employee number of the year's stored payroll (results and
// pay-item rows) that neither DOLGADAT.DTA nor TORLDOLG.DTA holds a stub in
// TORLDOLG.DTA named "Hiányzó (sérült) adat!". Month files are created empty
// where missing. `csik` gets the progress of the months.
void HianyzokEllenorzese();
// One line of the list and the deleted record it shows.
struct TorlottDolgozo {
    std::string sor;
    DRtype rekord;
};
// The list lines, one per record of TORLDOLG.DTA (the index is the record).
std::vector<TorlottDolgozo> ListaBetoltes();
// The record of the chosen line (nullptr: none chosen) back into
// DOLGADAT.DTA, after the question. The record is found afresh in
// TORLDOLG.DTA by its number and tax id; one that is gone meanwhile, or
// whose number is in use, is refused with a message. False when nothing
// changed.
bool VisszaGombClick(const TorlottDolgozo* valasztott);
// Every deleted employee, record by record as the single restore: one whose
// number is in use stays deleted. True when any came back.
bool OsszesVisszaGombClick();
// The relationships / work data the stored payroll refers to are rebuilt:
// every deleted record whose key is free comes back, then a stub for each
// key the payroll names that is still missing.
void JVhelyreGombClick();
void JVMhelyreGombClick();

}  // namespace dolgvissza

namespace jogvvissza {

// One line of the list and the deleted relationship it shows.
struct TorlottJogviszony {
    std::string sor;
    JVtype rekord;
};
// One line per record of TORLJOGV.DTA.
std::vector<TorlottJogviszony> JVlistaBetoltes();
// `valasztott` the chosen line, nullptr when none is.
void HelyreGombClick(const TorlottJogviszony* valasztott);
// Brings the chosen relationship back into JOGVISZ.DTA: found afresh in
// TORLJOGV.DTA by its employee and relationship number, refused with a
// message when it is gone meanwhile or the employee has a relationship of
// that number already. Its deleted work data (TORLJOGVMUNK.DTA) whose key
// is free in JOGVMUNK.DTA come back with it the same way; the others stay
// deleted and the message says how many. False when nothing changed.
bool HelyreAllitas(const TorlottJogviszony& valasztott);

}  // namespace jogvvissza

}  // namespace lbx
