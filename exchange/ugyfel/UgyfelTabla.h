// "Jövedelem és munkaidő adatok" of the customer workbooks: the whole open
// year gathered per employee, relationship and work data from the stored
// payroll results (base wage, other earnings, tax, contribution,
// garnishment, other deductions, net pay, actual social contribution tax),
// the working time (leave and sick-leave days) and the garnishments deducted;
// the groups of one relationship with equal weekly hours, FEOR code and
// workplace merged; written as one sheet per month "januar" ... "december"
// and the year's "Összesen", every group a row on every sheet, ordered by
// employee and relationship number.
//
// The work file xlsxmunka.dta (exchange/frame/XLSXmunka.h) is written once
// the year is gathered, merged and sorted there, and stays after the export.
// The month files are read once each from the program folder's read copies.
#pragma once

#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "exchange/frame/XLSXmunka.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

inline constexpr const char* UGYFEL_TABLA_FAJLNEV = "Jovedelem.xlsx";

// The rows of the eight money tables of XLSXMtype::penz.
enum UgyfelPenz : int {
    UP_ALAPBER,
    UP_EGYEB_JAR,
    UP_SZJA,
    UP_TB,
    UP_LETILTAS,
    UP_EGYEB_LEVONAS,
    UP_NETTO,
    UP_SZOCADO
};

// A pay-item code that counts as base wage (1101, 1201, 1202, 118...).
bool UgyfelAlapberKod(const std::string& kod);

// A new work record of the payroll result R holding its figures in element
// e (month - 1): `alapberSorok` the sum of its base-wage rows, taken only
// when it has any (`vanAlapber`); the days and garnishments are added after.
XLSXMtype UgyfelEredmeny(const BJtype& R, int e, bool vanAlapber, double alapberSorok);
// Adds the days of a working-time record of the result to element e.
void UgyfelNapok(XLSXMtype& r, int e, const HMItype& h);
// Moves a garnishment deducted in the result's month from the other
// deductions to the garnishments.
void UgyfelLetiltas(XLSXMtype& r, int e, Double osszeg);
// Adds element e of every day and money table of `uj` to `r`.
void UgyfelHozzaadas(XLSXMtype& r, int e, const XLSXMtype& uj);
// Element 12 of every table: the sum of the months.
void UgyfelEvesOsszeg(XLSXMtype& r);
// The descriptive fields from the employee, relationship and work data.
void UgyfelLeiras(XLSXMtype& r, const DRtype& dr, const JVtype& jv, const JVMtype& jvm);

// The deduction movements of the obligations (the company folder's read copy).
std::vector<TKMtype> UgyfelMozgasok();
// The new work records of month m, one per payroll result in file order,
// with the days and the garnishments of the open year's `mozgasok`.
std::vector<XLSXMtype> UgyfelHaviRekordok(int m, const std::vector<TKMtype>& mozgasok);
// The descriptive fields of every record whose employee, relationship and
// work data are all found (the first of each in file order).
void UgyfelLeirasok(std::vector<XLSXMtype>& munka);

// The year gathered: a record per employee, relationship and work data in
// the order of their first payroll result, year totals and descriptive
// fields filled (before the merge and the sort).
std::vector<XLSXMtype> UgyfelTablaGyujtes();

// The 13 sheets of the work records in their order.
void UgyfelTablaLapok(Workbook& wb, const std::vector<XLSXMtype>& rekordok);
// The export of the form's entry 16. True when the workbook was saved.
bool UgyfelTablaXLSX(const XLSexportErtekek& p);

}  // namespace lbx
