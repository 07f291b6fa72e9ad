// The pieces of the lost-time table that do not depend on how the files are
// read: one relationship's rows, the day counts of a working-time record,
// the page header, the relationship's lines and the totals block.
#pragma once

#include <string>

#include "reports/labour/MunkaidoTablaKozos.h"

namespace lbx {

// The day rows: working days, worked, unpaid absence, unpaid leave, accident
// sick pay, unexcused absence, sick pay, lost days.
inline constexpr int KIESO_NAPSOROK = 8;
inline constexpr int KIESO_LEDOLG = 1;

struct KiesoAllas {
    double nap[KIESO_NAPSOROK] = {};
    double ora[KIESO_NAPSOROK] = {};
    double ora1101 = 0;  // the "1101" quantities of an hourly-paid relationship
    Potlekok potlek = {};
};

// The record's working days, its stored counters and its day cells of codes
// 12 and 14 added to the rows.
void kiesoNapok(const HMItype& h, KiesoAllas& a);
void kiesoFejlec(int oldal, int honaptol, int honapig, const FTertekek& szuro);
// The hours of the rows by the work data, the relationship's line (and its
// supplement line), the rows added to `osszes`; returns the lines written.
int kiesoSorok(const JVtype& jv, const std::string& nev, const JVMtype& jvm, KiesoAllas& a,
               KiesoAllas& osszes);
// The totals block and the page break after relationship i of n when the
// page is full or the file at its end (see tablaLapVege).
void kiesoLapVege(std::size_t i, std::size_t n, int& sorok, int& oldal, const KiesoAllas& osszes);

}  // namespace lbx
