// "Egyes meghatározott és béren kívüli juttatások egyeztető táblája": per
// legal relationship and for a period of the open year, the certain
// specified benefits, the fringe benefits and the cafeteria elements with
// the income tax and social contribution tax computed on them, next to the
// benefits taxed as wages; optionally each relationship's benefit pay items
// under its line. Printed upright at elite pitch through the report run.
#pragma once

#include <string>

namespace lbx {

// The items of the period list: 0 the prompt, 1-12 the months, 13-16 the
// quarters, 17 the whole year.
inline constexpr int CAF_IDOSZAK_DB = 18;
const char* CafIdoszakNev(int tetel);

// What TCafAdoForm holds.
struct CafAdoErtekek {
    int CBhonap = 1;           // item of the period list (CafIdoszakNev)
    std::string EIRSZ;         // workplace postal-code filter (empty: none)
    bool CBreszletes = false;  // the benefit pay items under each line
    std::string EDatum;        // print date, printed as typed
};

// The dialog's values on every showing: the month before the working date's
// (January stays January), no filter, not detailed, the working date.
CafAdoErtekek CafAdoAlapertekek();

// Months f..t of a period item (0 gives 0..0).
void CafIdoszak(int tetel, int& f, int& t);

// The table. The period item 0 is refused ("Válasszon hónapot!"). A
// relationship whose employee record is missing ends the list with the
// totals so far and the note that the list is incomplete.
void CafAdotablaUj(const CafAdoErtekek& p);

}  // namespace lbx
