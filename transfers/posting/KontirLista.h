// The lists of the posting: the monthly "Havi könyvelés feladás" and the
// parts it shares with the yearly list (margin, subtitle, page capacity).
#pragma once

#include <string>
#include <vector>

#include "reports/collect/JogcimGyujtes.h"

namespace lbx {

struct KontirParameterek;

// As many blanks as the left margin of the print settings.
std::string KontirMargo();
// "A kimutatás szűkítve "<irsz>" irányítószámra,  munkaszámra bontva" and
// its shorter forms; empty without a filter and a split.
std::string KontirAlcim(const std::string& irsz, bool mszBontva);
// The page header: the standard header, the bold title `cim` with the date
// and page, the subtitle, and the column header for a text column of
// `nevSzelesseg` with its rule; c is the line counter.
void KontirFejlecIras(const std::string& cim, const std::string& margo, const std::string& irsz,
                      bool mszBontva, int lap, int nevSzelesseg, int& c);
// Lines per page x pica size / elite size of the print settings, rounded.
int KontirLapKapacitas();

// The monthly list of the lines into the print file of the run under way.
void KontirHaviLista(const KontirParameterek& p, const std::vector<MUNKAtype>& sorok);

}  // namespace lbx
