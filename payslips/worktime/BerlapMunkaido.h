// The page head and the working-time part of the Hungarian payslip: the
// month scan with the frame-period sums and the leave figures, the day and
// hour layouts, the day-code calendar, the insured-days and period lines and
// the working-time frame line. Every line goes to NyomtatFile.
#pragma once

#include <string>

#include "payslips/frame/Berlap.h"

namespace lbx {

// The company's default calendar of the month (HMIrek is left as it was).
HMItype BerlapAlapNaptar(int honap);
// The month scan, the frame-period sums (earlier months from the read copies
// of their working-time files) and the leave figures, into the state.
void BerlapHonapVizsgalat(BerlapAllapot& a);
// The daily absence fee texts; false when a custom computation has no
// working days or worked days (the block is then left out).
bool BerlapTavdijSzoveg(BerlapAllapot& a);
// Everything between the page head and the gross income.
void BerlapMunkaidoResz(BerlapAllapot& a);
// The layouts 0-2 of the days and hours (other values: the base-wage line only).
void MunkaidoBlokk(BerlapAllapot& a);
// The base-wage line (when the base settings ask for it).
void BerlapAlapberSor(const BerlapAllapot& a);
// The framed day-code calendar with the summary rows beside it.
void NapkodosMunkaidoBlokk(BerlapAllapot& a);
// The working-time frame line (pay mode 3), with the developer message.
void MunkaidoKeretSor(BerlapAllapot& a);

// The two letters of a day kind in the calendar.
std::string napKodBetuk(int kod);
// Number texts of the lines: n:w, x:w:p ("," as the decimal mark).
std::string egeszSzam(long long n, int w);
std::string tizedesSzam(double x, int w, int p);

// The blocks of the parts still to come (empty until then).
void BerlapEgyszerusitett(BerlapAllapot& a);
void BerlapBrutto(BerlapAllapot& a);
void BerlapLevonasok(BerlapAllapot& a);
void BerlapMunkaltatoi(BerlapAllapot& a);
void BerszamfejtoLapNemet(int honap);
void BerszamfejtoLapAngol(int honap);

}  // namespace lbx
