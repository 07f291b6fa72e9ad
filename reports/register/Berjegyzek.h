// The payroll register of a month ("Bérjegyzék"): one line per stored
// computation (two with the employer charges in detail), running totals at
// the foot of every page, landscape.
#pragma once

#include "shell/registry/szerzodes/BJform.h"

namespace lbx {

// The month's payroll results (BERJ<mm>.DTA of the data folder, in the order
// the order dialog left them) filtered by the dialog's values, with the read
// copies of the pay-item rows, relationships, employees, work data and
// deduction movements, the bank accounts and the working-time records of the
// month, each file read once. A result whose relationship or employee is
// missing is reported and ends the register after the totals, with the note
// of an incomplete list. Month 0 is refused. Ends with the preview.
void Berjegyzek2025(const szerzodes::BJertekek& p);

}  // namespace lbx
