// "Jogviszonyok és jogviszony kiegészítő adatok": every legal relationship of
// an existing employee on the sheet "Jogviszony" (employee-file order, within
// an employee relationship-file order), and every work data of such a
// relationship on "Jogviszony_kiegeszito" (work-data file order), with the
// base wage set in the wage table. The coded fields are the texts of the
// relationship and work-data sheets' lists.
#pragma once

#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

inline constexpr const char* JOGVISZONYOK_FAJLNEV = "Jogviszonyok_es_kiegeszitok.xlsx";

// The files the workbook is made of, each read once.
struct JogviszonyokAdatok {
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    std::vector<JRtype> bertabla;  // the read copy of BERTABLA.DTA
};

// The company year's files (the wage table's read copy refreshed first).
JogviszonyokAdatok JogviszonyokBeolvasas();
// The two sheets of the workbook.
void JogviszonyokLapok(Workbook& wb, const JogviszonyokAdatok& a);
// Its steps: the two sheets named, each with its bold header; their
// finishing once the last rows (utolso1 on the first sheet, utolso2 on the
// second) are written, the first sheet active.
void JogviszonyokFejlecek(Workbook& wb);
void JogviszonyokZaras(Workbook& wb, int utolso1, int utolso2);
bool JogviszonyokXLSX(const XLSexportErtekek& p);

// The relationship-kind text up to its first ")".
std::string JogviszonyJellegSzoveg(Integer jelleg);
// One row of each sheet.
void JogviszonySor(Workbook& wb, int sor, const DRtype& dr, const JVtype& jv);
void JogviszonyKiegSor(Workbook& wb, int sor, const DRtype& dr, const JVtype& jv,
                       const JVMtype& jvm, const double* alapber);

}  // namespace lbx
