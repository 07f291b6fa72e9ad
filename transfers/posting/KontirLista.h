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
// Lines per page x pica size / elite size of the print settings, rounded.
int KontirLapKapacitas();

// The monthly list of the lines into the print file of the run under way.
void KontirHaviLista(const KontirParameterek& p, const std::vector<MUNKAtype>& sorok);

}  // namespace lbx
