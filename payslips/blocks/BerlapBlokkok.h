// The money blocks of the Hungarian payslip and the helpers they share: the
// gross income (or the simplified employment), the deductions with the net
// pay, transfers and signature lines, the employer charges, the monthly
// information, the flat-rate sole trader's table or notice, the closing text
// and the customer's notice of unjustified absences. Every block reads the
// rows of the open JRMUNKA.DTA itself and writes into NyomtatFile.
#pragma once

#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "payslips/frame/Berlap.h"

namespace lbx {

// The rows of the open pay-item work file, from its first row (JRrek holds
// the last one afterwards).
std::vector<JRtype> berlapSorok();

// The employee's bank accounts (DOLGBANK.DTA) and obligations
// (TARTASIKOT.DTA) in file order, read through the employee index of the
// stored files: a run of payslips reads neither file whole for each payslip,
// and a payslip on its own reads it once.
std::vector<DBtype> berlapBankszamlak(Integer ssz);
std::vector<TKtype> berlapKotelezettsegek(Integer ssz);

// Line pieces: 75 "-" after the margin; a bold caption line; a total line
// (bold caption of 60 characters ending in its sign, the amount and " Ft").
std::string berlapVonal(const BerlapAllapot& a);
void berlapCimSor(const BerlapAllapot& a, const std::string& cim);
void berlapOsszegSor(const BerlapAllapot& a, const std::string& felirat, double x);
// "12.34" right-aligned in 10, a point as the decimal mark, no grouping.
std::string berlapF102(double x);
// a / b, or 0 when b is 0.
double berlapHanyados(double a, double b);
// " (" szorzo "X" sz_alap " Ft)" when szorzo is above 1, else empty.
std::string berlapSzorzoMegjegyzes(const JRtype& r);

// Unjustified-absence days (kind 14) of the employee in the year's read copies
// of the twelve working-time files of the program folder.
int IgazolatlanNapokSzama(int ssz);

// The NFA support of one 3121 row of the month: rates, day counts and amounts
// of the two shares (second rate 0: one share only). False when the support
// start is empty or no date: no NFA line then.
struct NFAtamogatas {
    double A = 0, B = 0;
    std::string napA, napB;  // "(n nap)" or empty
    double osszegA = 0, osszegB = 0;
};
bool NFAszamitas(int honap, double szErt, NFAtamogatas& t);

// The customer's notice: the texts its settings give, or the default lines.
std::vector<std::string> IgazolatlanErtesitoSorok(int napok);

}  // namespace lbx
