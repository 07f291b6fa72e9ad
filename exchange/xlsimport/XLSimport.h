// Employees read from the first sheet of a workbook: the sheet goes through
// the work file munka.txt of the program folder (core/excel/Excel.h), each
// of its lines becomes one employee record of the open year, by the column
// table below. Only the employee record is made.
//
// New employees are numbered as the employee sheet numbers them
// (masterdata/employees/DolgozoSorszam.h), one after the other: from one
// more than the highest number of the previous and the open year and of the
// obligations, or from the counter of SSZCONF.DTA when that is higher. The
// candidate is sought once a run and the counter stepped past the last
// number in one step.
//
// A row without a tax id is dropped unnoticed. A row is refused (nothing
// stored, the closing message names the row, the column and the character
// or the number) when a column the import reads holds a control character
// or a character code page 1250 lacks, or when its tax id or its TAJ number
// fails the employee sheet's check of length and check digit (an empty TAJ
// passes).
//
// The stored tax ids are read and the new employees appended under one lock
// of DOLGADAT.DTA, so each tax id is stored once also when two workstations
// import one sheet at once: the second finds the first one's employees and
// names each row it skipped, as for any tax id stored already.
#pragma once

#include <string>
#include <vector>

#include "core/excel/Excel.h"

namespace lbx::xlsimport {

inline constexpr const char* NINCS_FORRASFAJL = "Nem találom a forrásfájlt!";
inline constexpr const char* ALAP_FAJLNEV = "dolgozok.xlsx";
// The columns the work file carries (A to AA).
inline constexpr int XLS_OSZLOPOK = 27;

// The workbook proposed: the company folder's dolgozok.xlsx.
std::string alapForras();
// The open dialog in the company folder; the chosen file, else `eforras`.
std::string forrasTallozas(const std::string& eforras);

// The work file munka.txt of the program folder.
std::string munkaFajl();

// "Importálás": the workbook must exist; its sheet into munka.txt, that file
// opened with the bounded attempts of the open-or-create protocol (then the
// I/O error), then Konvert. The number of employees added, -1 when the
// workbook is missing.
int ImportFuttatas(const std::string& eforras);

// One line of the work file (UTF-8) into DRrek: DRnullazas's defaults, the
// columns, "HU", the three addresses equal (the number is not set).
void sorRekordba(const std::string& sor);

// Converts the lines of munka.txt into employees and shows the closing
// message; the number of employees added. `hibasCellak` are the sheet
// reader's findings for the cells of munka.txt.
int Konvert(const std::vector<HibasCella>& hibasCellak = {});

}  // namespace lbx::xlsimport
