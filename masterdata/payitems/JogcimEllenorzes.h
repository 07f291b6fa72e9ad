// The checks a pay-item row must pass before the pay-item sheet stores it,
// as one routine without side effects: the sheet runs it at storing, and any
// other writer of pay-item rows (shipped lists and tables) can run it over
// every row it writes.
#pragma once

#include <string>
#include <vector>

#include "core/records/Berrekordok.h"

namespace lbx {

enum class JogcimEllenorzesFajta {
    Rendben,  // the row may be stored
    Hiba,     // refused; the sheet stays open with the focus on `mezo`
    Kerdes,   // a Yes/No question: Yes lets the row be stored
    Letezik,  // the same code is already in the list for the same numbers
};

// The control a refused check points at.
enum class JogcimMezo { Nincs, Ekod, CBktsgtip, CBszamol };

struct JogcimEllenorzesEredmeny {
    JogcimEllenorzesFajta fajta = JogcimEllenorzesFajta::Rendben;
    std::string uzenet;  // the message or question, empty when Rendben
    JogcimMezo mezo = JogcimMezo::Nincs;
    bool rendben() const { return fajta == JogcimEllenorzesFajta::Rendben; }
};

inline constexpr const char* JOGCIM_LETEZIK = "Már létezik ez a jogcímkód a listában!";

// The storing checks of `sor`, in their order, the first that fails answered:
//  1. cost type 4 only on codes beginning "1257";
//  2. computation "Jogcím" (3) without a base code: a question (skipped when
//     `alapKerdesIgen`, the operator having answered it Yes);
//  3. a code beginning "125" with cost type 3 and a cost percentage;
//  4. when `uj` (a new row): `lista` (the rows already in the file the row goes
//     to) holds no row with the same eight-character code and the same ssz,
//     jvssz and JVMssz. For a code beginning "1" (wages, whose validity periods
//     follow one another) such a row does not block when its end date is
//     filled in and falls before the new row's start date; every such row is
//     looked at, so a new period never overlaps any earlier one.
JogcimEllenorzesEredmeny JogcimTarolasEllenorzes(const JRtype& sor,
                                                 const std::vector<JRtype>& lista, bool uj = true,
                                                 bool alapKerdesIgen = false);

// True when `meglevo` keeps `uj` from being stored (rule 4 above, one row).
bool JogcimUtkozik(const JRtype& uj, const JRtype& meglevo);

// The correction made at storing after the checks: codes beginning "1156" or
// "190" have an employee health-insurance base share of 100 %. True (and the
// share set) when it was something else.
bool JogcimEGBalapKorrekcio(JRtype& sor);
inline constexpr const char* JOGCIM_EGBALAP_UZENET =
    "Ennél a jogcímnél a dolgozói egbizt alap 100%! Módosítottam.";

}  // namespace lbx
