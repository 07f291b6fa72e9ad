// Walks of the stored monthly files of a company year for one employee: the
// net earnings of a month, the absence periods (runs of equal day kinds)
// written into the work file KIESOMUN.DTA, the hours lost in a month, and the
// day counters of a working-time month. Nothing here shows a message.
//
// Error policy: a month file that must exist and does not open raises
// lbx::IOError naming it (IOHiba holds the result).
#pragma once

#include <vector>

#include "core/records/Mezok.h"
#include "core/records/Munkaido.h"

namespace lbx {

// Net earnings of the relationship in JVrek in the month, in whole forints
// (Kerekit), from the program-folder copies of the year's BERJ, BERD and HMID
// files (all three must exist). Only normal runs (modszer 0) count unless
// `egyedi` is set; `egyebLevonas` subtracts the other deductions, `hozza9299`
// adds the 9299 items. For the current year BJrek is left holding the last
// result of the month file.
Double KeresetGyujtes(int ev, int honap, bool egyedi, bool egyebLevonas, bool hozza9299);

// Absence periods into KIESOMUNfile (which names the work file):
// - KiesoIdoGyujtes: the program-folder copies of the year EvSzam; jvssz 0
//   takes every relationship; emptied first when `friss`, else appended to.
// - KiesoIdoGyujtesEgybe: the data folder's previous year (a missing month is
//   skipped); jvssz 0 takes the relationships listed in the program folder's
//   egybeJV.dta; always emptied first.
// - KiesoIdoGyujtesEgybeHozzafuz: the program-folder copies of EvSzam with the
//   relationship filter of KiesoIdoGyujtesEgybe; emptied when `friss`.
// Only working-time records of the employee with a non-zero serial count.
// A run of code 0 (days without a code, the gap between two records) is
// written too, its end being the last coded day before it.
void KiesoIdoGyujtes(Integer ssz, Integer jvssz, bool friss);
void KiesoIdoGyujtesEgybe(Integer ssz, Integer jvssz);
void KiesoIdoGyujtesEgybeHozzafuz(Integer ssz, Integer jvssz, bool friss);
// The runs KiesoIdoGyujtes(ssz, jvssz, true) would write, in the same order,
// handed back without touching the work file (for a run over many employees
// whose periods nobody reads from the file afterwards).
std::vector<KIESOtype> KiesoIdoszakok(Integer ssz, Integer jvssz);

// Hours lost in the month of HMIrek: the daily hours of JVMrek for every cell
// that is a working day by the default month (code 1, and code 8 as well when
// `fizetettUnneppel`) and holds code 5, 7 or 10 and above. HMIrek is restored.
// 0 for a year without a built-in default month.
Double KiesoMunkaorak(int honap, bool fizetettUnneppel);

// Recounts the day counters of HMIrek from its cells (hmiSzamlalo).
void HMInapokSzamlalasa();
void HMInapokSzamlalasa(HMItype& rek);

}  // namespace lbx
