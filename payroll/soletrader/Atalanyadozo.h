// The flat-rate sole trader's month: the income worked out from a revenue
// (the sums of TAEVjovSzamForm), the step the gross income calls for a
// checked "1202" row of a flat-rate taxed sole trader, and the reading of the
// month's tax base, allowances and contribution bases from the yearly table.
#pragma once

#include <string>

namespace lbx {

struct SzamfejtesAllapot;
struct JRtype;
struct BJtype;
struct JVtype;
struct AEVtype;
struct AEVevesTablaTipus;

// The edits of TAEVjovSzamForm for the revenue typed and the work data's
// income percentage.
struct AEVjovSzamErtekek {
    double bevetel = 0;          // the revenue read (SzamBeolvas; no number = 0)
    double jovedelem = 0;        // Kerekit(0, revenue x percentage / 100)
    double koltseg = 0;          // revenue - income
    double koltsegSzazalek = 0;  // 100 - percentage
};
AEVjovSzamErtekek AEVjovSzamolas(const std::string& bevetelSzoveg, double szazalek);

namespace atalany {

// The step: asks for the month's income (the revenue dialog when the work
// data has an income percentage, then the input box while the row's value
// is 0), values the row, fills the yearly table up to the month and takes
// the month's figures into a.BJ. Messages and questions go through lbx::ui(),
// the revenue dialog through a.dialogok.
void AtalanyadozoSzamitas(SzamfejtesAllapot& a, JRtype& jr, int honap);

// The figures of month `honap` from the filled table into `bj`: the
// allowance entitlements from the relationship's settings valid in the month
// of `evSzam`, the allowances and the tax base from the table, and the
// contribution bases by the month's place in its quarter (the opening month
// of `nyito` less the declared cumulative bases).
void AtalanyadozoTablabol(BJtype& bj, const JVtype& jv, const AEVevesTablaTipus& t,
                          const AEVtype& nyito, int honap, const std::string& evSzam);

}  // namespace atalany

// Installs the step into the gross income.
void atalanyadozoTelepites();

inline constexpr const char* ATALANY_BEKERES_CIM = "Bruttó alap bekérés";
inline constexpr const char* ATALANY_BEKERES_VEGE =
    " jogcím, átalányadózó jövedelem (NEM BEVÉTEL!)";

}  // namespace lbx
