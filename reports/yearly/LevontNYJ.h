// "Éves nyugdíjjárulék tábla (alap, járulék és kedvezmény)": for every legal
// relationship of the open year, month by month, the pension contribution
// base, the contribution deducted and the family allowance enforced against
// it, landscape at elite pitch; every page ends with the running totals and
// the contribution actually payable. A report of the host.
#pragma once

#include <vector>

#include "reports/yearly/EvesMunka.h"

namespace lbx {

// The arrays of a row.
enum NYJtomb { NYJ_ALAP, NYJ_JARULEK, NYJ_KEDV };

// The rows (refreshing the read copies first): every relationship of
// JOGVISZ.DTA with its year's amounts. False after the message of a
// relationship without employee.
bool LevontNYJGyujtes(std::vector<NYJMUNKAtype>& sorok);

// The print of the rows and the preview.
void LevontNYJNyomtatas(const std::vector<NYJMUNKAtype>& sorok);

// The page head; the line counter is then 15.
void LevontNYJFejlec(int& oldal, int& sorok);

// The report: nothing printed and no preview after the missing-employee
// message.
void LevontNYJtable();

}  // namespace lbx
