// "Éves alap- és kiegészítő szabadságok": for every active relationship of
// the open year the stored base leave and child extra leave of the
// employee's (first) leave record beside the values recomputed by age and
// children, "*" where they differ; optionally written back into CSALSZAB.DTA
// of the data folder. Started by TSZABmodForm and by the year-opening
// takeover ("TNyomtatasok.SzabadsagAllitasLista").
#pragma once

namespace lbx {

// modositas: the recomputed base and child extra leave are written; alapra:
// the opening carry-over is cleared; egyebnullazas: the other extra leave is
// cleared in a record that is written (modositas or alapra).
//
// A writing run first makes a safety copy of CSALSZAB.DTA in AUTOMENT
// (without it: a message and nothing is written or printed), writes each
// employee's record once, in place under the file's lock, with the largest
// base of the employee's listed relationships, and leaves one usage-log line
// naming the options. The printed values are those stored before the run.
// Ends with the preview (RiportFutas); the bar is the Ui port's progress.
void SzabadsagAllitasLista(bool modositas, bool alapra, bool egyebnullazas);

// The text of the message when the safety copy fails.
inline constexpr const char* SZABADSAG_MENTES_HIBA =
    "A CSALSZAB.DTA biztonsági másolata nem készült el, ezért a szabadságok állítása nem "
    "indult el. Az adatok nem változtak.";

}  // namespace lbx
