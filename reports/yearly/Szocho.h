// "Éves szociális hozzájárulás tábla (alap, adó és kedvezmény)": for every
// legal relationship of the open year (not kinds 6 and 52), month by month,
// the social contribution tax base, the tax, the fuel-station allowance and
// the other allowances, landscape at elite pitch; every page ends with the
// running totals of the company and the tax actually payable. Run from
// TSzochoForm, without the report host.
#pragma once

#include <string>
#include <vector>

#include "reports/yearly/EvesMunka.h"

namespace lbx {

// The arrays of a row.
enum SzochoTomb { SZOCHO_ALAP, SZOCHO_ADO, SZOCHO_KUTAS, SZOCHO_EGYEB };

// The rows of the table (refreshing the read copies first): the relationships
// of JOGVISZ.DTA whose workplace postal code on December 31 begins with `irsz`
// (trimmed; every one when empty), with their year's amounts. Sole-trader
// kinds get a row without amounts. False after the message of a relationship
// without employee.
bool SzochoGyujtes(const std::string& irsz, std::vector<SZOCHOMUNKAtype>& sorok);
// Its two steps: the rows without amounts (the read copies refreshed), and
// what one result of month index m (0-11) adds to its row.
bool SzochoJogviszonyok(const std::string& irsz, std::vector<SZOCHOMUNKAtype>& sorok);
void SzochoHozzaad(SZOCHOMUNKAtype& r, int m, const BJtype& bj);
// The row a result goes to: the first of its ssz / jvssz of a kind that is
// not a sole trader's.
bool SzochoSorVesz(const SZOCHOMUNKAtype& r);

// The print of the rows and the preview.
void SzochoNyomtatas(const std::vector<SZOCHOMUNKAtype>& sorok);

// The page head; the line counter is then 15.
void SzochoFejlec(int& oldal, int& sorok);

// The report: true when it was printed (the dialog then closes), false after
// the missing-employee message (nothing printed, no preview).
bool SzochoTabla(const std::string& irsz);

}  // namespace lbx
