// The legal amounts of the year (minimum wage, guaranteed wage minimum, their
// hourly forms, the personal allowance, the garnishment threshold, the daily
// public burden of simplified employment), the KIVA test of a month and the
// switches that are off in this edition. Amounts are forints; months 1-12.
#pragma once

#include "core/records/Mezok.h"

namespace lbx {

struct CONFIGtype;
struct SZABtype;

Double Minimalber(int honap);           // the same for every month, also outside 1-12
Double AktualisMinimalber();            // Minimalber(0)
Double MinimalOraber(int honap);        // 0 outside 1-12
Double GarantaltBerminimum(int honap);  // the same for every month
Double GarantaltOraber(int honap);      // 0 outside 1-12
Double SzemelyiKedvezmeny();            // monthly personal tax allowance

// Family allowance: the monthly tax-base allowance per beneficiary dependant
// for a family of `eltartottak` dependants that count (1, 2, 3 or more; 0
// for none) in month `honap` of year `ev`, and the addition for a dependant
// of kind 4. The amounts change by a table of dates in force.
Double CsaladiKedvezmenyAlap(int ev, int honap, int eltartottak);
Double CsaladiKedvezmenyTobblet(int ev, int honap);

// Mothers' exemption from the personal income tax, declared on the employee's
// leave and family record: the declaration of r (4 for a mother of four or
// more children, anya4kedv 1; 3 for a mother of three, anya3kedv 1; else 0),
// whether a declaration of that kind exempts month `honap` of year `ev` (four:
// every month; three: from October 2025), and both together: the kind that
// applies in the month, or 0. It goes before every other allowance and covers
// the same incomes in both cases.
int AnyakNyilatkozata(const SZABtype& r);
bool AnyakKedvezmenyHonapban(int nyilatkozat, int ev, int honap);
int AnyakKedvezmenye(const SZABtype& r, int ev, int honap);
// What BJtype.SZJAKtA4A records for it: 1 for a mother of four (as ever), 3
// for a mother of three, 0 for none.
Byte AnyakKedvezmenyJelzo(int anyakKedvezmenye);

// Net pay a garnishment is measured against: raised from July 2025.
Double LetiltasiHatar(int ev, int honap);

// Daily public burden of simplified employment of kind 1-4 (BJtype.efjell) in
// a month: the lower rates of January, and of a February whose employment in
// BJrek starts on day "01" (EvSzam 2025), else the current rates; 0 for a
// kind or month out of range.
Double EFOnapiKozteher(int jelleg, int honap);

// True when month m of EvSzam counts as a KIVA month by the base settings
// (CONFIGrek: adomod, kivakezd, kivavege). When the KIVA status begins after
// the first or ends before the last day of the month, the operator is asked.
bool KIVAhonap(int honap);
// The same by the given base settings.
bool KIVAhonap(const CONFIGtype& config, int honap);

// Switches that are off in this edition: always false.
bool ABEV25017Jeloles();
bool COVIDkedvezmenyJar(Byte kedvVege, Byte kedvKezd);
bool CafeteriaSzochoMentes();
bool KIVAtablaJelzo();

}  // namespace lbx
