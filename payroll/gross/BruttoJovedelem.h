// Gross income: the first step of a computation. One walk over the work
// rows values every checked row that adds to gross pay (by calculation mode,
// the day-proportional base pay by pay mode), finishes each valued row
// (caps, minimum wage, benefit rounding, costs, tax base and contribution
// bases), then sets the minimum contribution bases and makes the closing
// checks. Questions and messages go through lbx::ui() and a.dialogok, the
// absence fee through a.tavolleti; "Mégse" or No keeps the value computed
// so far and the run goes on.
//
// Changes that last for the run in memory only: the performance
// percentages and a workday count of 1 set by the performance pay modes, the
// holidays cleared by the frame setting (a.HMI); the frame's settlement
// mode set to 1 and a daily-hours default of 8 (a.JVM). Only the hourly pay
// with performance percentage writes the working-time record to its file.
#pragma once

namespace lbx {

struct SzamfejtesAllapot;
struct JRtype;

void BruttoJovedelemSzamitas(SzamfejtesAllapot& a, bool sender);

// The flat-rate sole trader's month, called for a checked "1202" row of a
// flat-rate sole trader. It does nothing until that computation is built:
// installing one replaces it; nullptr puts the empty one back.
using AtalanyadozoSzamitasFn = void (*)(SzamfejtesAllapot& a, JRtype& jr, int honap);
void AtalanyadozoSzamitas(SzamfejtesAllapot& a, JRtype& jr, int honap);
void atalanyadozoSzamitasBeallitas(AtalanyadozoSzamitasFn fn);

}  // namespace lbx
