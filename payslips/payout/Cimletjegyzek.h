// The denomination lists: for everyone paid in cash the amount rounded to 5
// forints and the notes and coins that make it up, with running totals; of
// the month's payroll results, or of the weekly payments of one date. Each
// asks the largest denomination, writes the print file and shows the preview.
#pragma once

#include <string>

#include "payslips/payout/Kifizetes.h"

namespace lbx {

void Cimletjegyzek(const kifizetes::BJertekek& p);
void HetiCimletjegyzek(const kifizetes::HetiKifizetesNap& p);

// The page header; `sorok` becomes 6 (a second title is not counted).
void CimletFejlec(int& sorok, const std::string& cim, const std::string& datum,
                  const std::string& masodikCim);

}  // namespace lbx
