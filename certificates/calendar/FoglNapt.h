// The employment calendar ("Foglalkoztatási naptár"): the list of the year's
// relationships (simplified employment left out) and, for each chosen one, a
// landscape page drawn on the printer: the employee's working-time card with
// twelve month boxes of day codes, the yearly totals in days and hours, and
// the relationship's work data. The page is a grid of 285 x 200 units.
#pragma once

#include <string>
#include <vector>

#include "platform/PrinterCanvas.h"

namespace lbx::foglnapt {

inline constexpr const char* NYOMTATAS_CIM = "Lonbrix - nyomtatási eredmény";
inline constexpr const char* BETUTIPUS = "Sans Serif";

// The list lines in the order of JOGVISZ.DTA; employee number in columns 1-4,
// relationship number in columns 6-7, " [" + record number + "]" at the end.
// A relationship without employee is reported and listed with empty fields.
std::vector<std::string> JVlistaBetoltes();

// The two-character label of a day code ("--" for 10, blanks for 99 and for
// the codes without a label).
std::string NapKodJel(int kod);

// "Nyomtatás": the month files made where missing and their read copies
// refreshed; with nothing checked the current line (`aktualis`, -1 none) gets
// checked; then the printer set-up dialog, and only when it is confirmed the
// pages are drawn on the canvas `gyar` makes of the chosen printer.
void NyomtatGombClick(const std::vector<std::string>& sorok, std::vector<bool>& jelolt,
                      int aktualis, const PrinterCanvasFactory& gyar);

// The print job over the checked lines: one page per relationship record of
// each line's employee and relationship number.
void Rajzol(PrinterCanvas& v, const std::vector<std::string>& jeloltSorok);
// One page for the relationship in JVrek and the employee in DRrek.
void EgyNapt(PrinterCanvas& v);
// One month box of the month in HMIrek, in pixels.
void EgyHonap(PrinterCanvas& v, int honap, int x, int y, int w, int h);

}  // namespace lbx::foglnapt
