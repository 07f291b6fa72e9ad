// The posting settings (KONTtype rows of KONT<year>.DTA): the list of the
// settings form and its operations on whichever list KONTfile is bound to
// (the company year's or the central one of the data folder), and the sheet
// of one setting. Every whole-file change is one locked rewrite; single
// records are written in place. No change writes a usage-log entry.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/records/Beallitasrekordok.h"

namespace lbx {

// D\KONT<year>.DTA, Y\KONT<year>.DTA and C\<year-1>\KONT<year-1>.DTA.
std::string KONTkozpontiUtvonal();
std::string KONTcegUtvonal();
std::string KONTelozoEvUtvonal();
// True while KONTfile names the central list.
bool KONTkozpontiKotve();

// The list line of record n: code (8), text (42), debit, credit and filter
// (8 each), four blanks and "[n]".
std::string KontListaSor(const KONTtype& r, int n);

// The lines of the bound list in file order. A code not exactly 8 long is
// padded to 8 and written back (one rewrite for all of them).
std::vector<std::string> ListaBeolvasas();

// Removes the row of the list line `sor` from the bound list: found again by
// what the line showed under the list's exclusive lock, never by the line's
// record number; a row deleted or changed meanwhile is refused with a
// message. True when removed.
bool KontTorles(const std::string& sor);

// Adds every code of the central list missing from the bound one (its first
// central row), then orders the list by code padded to 7 + filter.
void KontRendezes();

// The load of "Betöltés" after its questions: with `torles` the bound list
// is emptied first (and refilled from the central one by KONTnyitas); then
// every pay item of the company's JOGC<year>.DTA that is no heading and
// whose code has no row is added; then KontRendezes.
void KontBetoltes(bool torles);

// "Másolás előző évről": the bound list replaced by the company's list of
// the previous year.
void ElozoEvMasolas();

// Which of "Betöltés" and "Másolás előző évről" are enabled.
struct KontGombok {
    bool betoltes = false;
    bool elozoEv = false;
};
KontGombok KontGombAllapot();

// The six edits of the sheet.
struct KontRekErtekek {
    std::string EJogcim, ENev, Etar, EKov, EFigyMSZ, Etovabb;
};
// The edits from a record, blanks trimmed.
KontRekErtekek KontRekMezok(const KONTtype& r);
// The record the sheet saves.
KONTtype KontRekRekord(const KontRekErtekek& e);

inline constexpr const char* KONT_ELTUNT_MEGNYITAS =
    "A tételt időközben törölték vagy módosították, ezért nem nyitottam meg. Frissítse a listát!";
inline constexpr const char* KONT_ELTUNT_MENTES =
    "A tételt időközben törölték vagy módosították, ezért nem mentettem. Frissítse a listát!";
// The row of the list line `sor` into KONTrek, to open its sheet: found
// again by what the line showed (mutatottSorHelye) in the bound list, never
// by its record number alone. Its record number now; -1 after
// KONT_ELTUNT_MEGNYITAS when it is gone or changed.
int KontMegnyitas(const std::string& sor);
// The sheet's save: `pozicio` < 0 appends; otherwise the row the sheet
// opened (`megnyitott`, as loaded from record `pozicio`) is found again by
// its bytes under the list's exclusive lock (megnyitottHelye) and written
// there, unless another row has the same code and filter, when "Már van
// ilyen beállítás, ezért nem rögzíthető!" is shown and false is returned
// with nothing written. A row another workstation deleted or changed
// meanwhile is refused with KONT_ELTUNT_MENTES (false, KONTrek as before).
bool KontRekRogzites(int pozicio, KONTtype megnyitott, const KontRekErtekek& e);

// Code and name (trimmed) of the company's pay item whose code is the text
// padded to 8; none when the text is empty or no pay item has it.
std::optional<std::pair<std::string, std::string>> JogcimKereses(const std::string& kod);

// The lines of the pay-item chooser: an empty company list is filled from
// the central JOGC<year>.DTA first. A heading is marked.
struct ValasztoSor {
    std::string sor;
    bool jelolt = false;
};
std::vector<ValasztoSor> JogcimValasztoSorok();

}  // namespace lbx
