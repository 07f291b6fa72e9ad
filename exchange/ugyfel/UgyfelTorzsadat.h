// "Törzsadatok exportja" of the customer workbooks: one row per employee and
// legal relationship of the open year (relationships ended before the year
// left out), with the identity data, entry and exit, the last work data of the
// relationship (workplace, cost centre, job, weekly hours, pay mode), the base
// wage of its wage table and the year's leave entitlement, prorated to the
// part of the year the relationship covers. Relationships of the kinds 47 and
// 48 show "EFO" in place of the hours and no wage, pay mode or leave.
#pragma once

#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

inline constexpr const char* UGYFEL_TORZSADAT_FAJLNEV = "Torzsadatok.xlsx";

// The files the sheet is made of, each in file order.
struct UgyfelTorzsadatForras {
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    std::vector<SZABtype> szabadsagok;
    std::vector<JRtype> bertabla;
};

// The pay-mode text of column M ("" outside the list).
std::string UgyfelBermod(Integer bermod);
// The leave entitlement of column N for the relationship in the open year.
int UgyfelSzabadsag(const SZABtype& sz, const JVtype& jv);

void UgyfelTorzsadatLap(Workbook& wb, const UgyfelTorzsadatForras& f);
// The export of the form's entry 15. True when the workbook was saved.
bool UgyfelTorzsadatXLSX(const XLSexportErtekek& p);

}  // namespace lbx
