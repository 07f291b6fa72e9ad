// Shared pieces of the steps from the tax base to the net pay: code tests,
// the multiplier of a row, the month's stored computations and item rows,
// the employee's family record and the texts of amounts in questions.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/legal/Jogcimek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"

namespace lbx {

struct SzamfejtesAllapot;

namespace netto {

// The code's digits read as a number (31111 is a number of its own); -1 when
// the code is no whole number.
long long kodSzam(const JRtype& jr);

// The multiplier of a row: 1, or the answer of the multiplier dialog (the
// code and the name shown, 1 offered) when the row asks for one.
double tetelSzorzo(SzamfejtesAllapot& a, const JRtype& jr);

// A typed amount: SzamBeolvas and the conversion; no number gives 0.
double valaszErtek(const std::string& szoveg);
// An amount in a question: whole forints, "'" between groups.
std::string ftSzoveg(double x);

// The month key of the open year: "2025.07".
std::string honapKulcs(int honap);

// The employee's result records / item rows of month `honap`, in file
// order: of the data folder (`masolat` false) or of the program folder's
// read copy.
std::vector<BJtype> haviEredmenyek(int honap, bool masolat, Integer ssz);
std::vector<JRtype> haviTetelek(int honap, bool masolat, Integer ssz);

// The employee's first record of CSALSZAB.DTA in the data folder.
std::optional<SZABtype> csaladRekord(int ssz);

// A new row of the computation (JRujSorBeallitas): reset, the keys of the
// result, a standard employee item of fixed value with multiplier 1.
JRtype JRujSorBeallitas(const BJtype& bj);
// A new row at the end of the work list.
void sorHozzafuzes(SzamfejtesAllapot& a, const JRtype& jr, bool jelolt);

}  // namespace netto
}  // namespace lbx
