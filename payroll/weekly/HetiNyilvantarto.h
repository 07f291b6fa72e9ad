// The register of the weekly payments of a period (ElszamoloTabla: landscape,
// in date order, with bank lines and running totals at each page foot), the
// period dialog's default dates, and the browse list of the whole weekly pay
// file with the employee of a line.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lbx::heti {

// EKezd and EVege of the period dialog: the working date's month.
std::pair<std::string, std::string> TolIgAlapDatumok();

// The register of the payments dated from `tol` to `ig` (texts compared),
// written into the print file and previewed.
void ElszamoloTabla(const std::string& tol, const std::string& ig);

// The register's page header; the line count becomes 14.
void HBElszamoloFejlec(int oldal, int& sorok, const std::string& tol, const std::string& ig);

// The browse form's lines: every record of the data file in file order.
inline constexpr const char* HBL_FEJLEC =
    "SSz. JV   Dátum    Elszámolt Levonás  Utalva Visszavont / dátum Megjegyzés";
std::vector<std::string> HBlListaSorok();
// The record `rekordszam` of the data file into HBrek, and the full name of
// its employee (empty when there is none).
std::string HBlDolgozoNev(int rekordszam);

}  // namespace lbx::heti
