// "Adóalap és járulékalapok, ill. adók és járulékok összesítője": per
// employee and legal relationship, twelve bases and amounts (income tax of
// the employer and of the payer, social contribution tax, KIVA base and
// allowance, the employee's pension and other contributions) summed over a
// range of months, with running totals at the foot of every page. Landscape,
// elite pitch, 26 lines a page with the default print settings.
//
// The run works in memory: the relationships sorted by number (the shared
// quicksort on ssz(5) + jvssz(3)), the month range's payroll results with a
// company member's KIVA base raised to the floor, and its pay-item rows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"

namespace lbx::aesj {

// What the dialog TAesJform holds: first and last month (1-12; 0 "Válasszon!").
struct AesJertekek {
    int CBkezd = 1;
    int CBvege = 12;
};

// The work data of a run.
struct AesJmunka {
    std::vector<JVtype> JVM;      // the relationships, sorted
    std::vector<BJtype> bjmunka;  // the results of the range, KIVA base floored
    std::vector<JRtype> jrmunka;  // the pay-item rows of the range
};

// The relationships sorted as the table lists them.
void JVMRendezes(std::vector<JVtype>& jvm);

// The work data of months kezd-vege (none when vege < kezd): missing month
// files made empty in the data folder, the read copies refreshed, a result
// without its relationship or work data reported ("Súlyos hiba! ...") and
// still taken. A member's (kind 1) KIVA base in a KIVA month is raised to
// KIVAminimumAlap of the month's working-time counters.
AesJmunka AesJepites(int kezd, int vege);

// The twelve sums of a relationship, in the column order of the table.
using AesJosszegek = std::array<double, 12>;
AesJosszegek AesJsor(const AesJmunka& munka, Integer ssz, Integer jvssz);

// The page head; the line counter becomes 15.
void AesJFejlec(int oldal, int& sorok, int kezd, int vege);

// Prints the table of the work data for months kezd-vege. A relationship
// whose employee is missing is reported and left out, and the table says it
// is incomplete; a relationship is hidden only when all twelve values are 0.
void Feldolgozas(const AesJmunka& munka, int kezd, int vege);

// OK of the dialog: month 0 refused, then the work data built and printed,
// ending with the preview.
void AdoalapTabla(const AesJertekek& p);

}  // namespace lbx::aesj
