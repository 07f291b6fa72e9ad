// Maintenance obligations and garnishments deducted from the net pay of a
// computation: the deductible net, the protected limit, the proposal and
// confirmation of each obligation's deduction, its split among the
// beneficiaries, and the work files TKMID.DTA / TKBONTMUN.DTA that the
// payslip and the storing read.
#pragma once

#include <functional>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Kotelezettseg.h"

namespace lbx {

struct SzamfejtesAllapot;

// The obligations of one employee (TARTASIKOT.DTA, file order = priority of
// the deductions) and the beneficiary splits of his obligations
// (TARTKOTBONTAS2.DTA, file order).
struct TartasiAdatok {
    std::vector<TKtype> kotelezettsegek;
    std::vector<TKBtype> bontasok;
};
// Where the step finds an employee's obligations. The default reads the
// company's two files whole; a caller computing many relationships in a row
// installs an index of its own (an empty function restores the default).
using TartasiAdatForras = std::function<TartasiAdatok(Integer ssz)>;
void tartasiAdatForrasBeallitas(TartasiAdatForras forras);
TartasiAdatok tartasiAdatok(Integer ssz);

// The net pay garnishments are measured against; `sum214` is the value of
// the 214 rows of the work list.
double TartasiNetto(const BJtype& bj, double sum214);
// Half of the net pay rounded to whole forints, but not more than the net
// less the protected limit (negative when the net is below the limit).
double LevonhatoMaximum(double netto, double hatar);
// Whether an obligation has anything left to deduct.
bool TartasiLevonando(const TKtype& tk);

// The deduction `d` of obligation `tk` split among its beneficiary parts in
// `bontasok` (file order; only the parts of the same employee and decision
// number count): the split records with their computed value (`levont`),
// in order. Paid-off parts take nothing; fixed parts are met first in file
// order, percentage parts share what the fixed parts met so far left.
std::vector<TKBtype> TartasiBontas(const TKtype& tk, double d,
                                   const std::vector<TKBtype>& bontasok);

// The step of the run: deducts the employee's obligations from the net pay
// (BJ.egyeble grows by each deduction), fills `tartasiMozgasok` and
// `tartasiBontasok` and rewrites the two work files of the program folder.
void TartasiKotelezettseg(SzamfejtesAllapot& a);

// Rewrites TKMID.DTA and TKBONTMUN.DTA of the program folder with the
// state's movements and splits.
void tartasiMunkafajlokKiirasa(const SzamfejtesAllapot& a);

// Message texts.
inline constexpr const char* TARTASI_HATAR_KERDES_ELEJE = "A nettó jövedelem alacsonyabb, mint ";
inline constexpr const char* TARTASI_HATAR_KERDES_VEGE =
    " Ft. Szeretné a letiltást kézzel megadva rögzíteni?";
inline constexpr const char* TARTASI_JOVAHAGYAS = "Letiltás jóváhagyása";

}  // namespace lbx
