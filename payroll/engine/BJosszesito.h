// The totals of a computation as its form shows them, the period filled in
// for a result that has none, and the summary of every result field.
#pragma once

#include <string>
#include <vector>

#include "core/records/Berrekordok.h"

namespace lbx {

struct BJfoOsszegek {
    double brutto = 0;       // "Bruttó"
    double levonas = 0;      // "Levonás"
    double kifizetendo = 0;  // "Kifizetendő"
};
BJfoOsszegek BJosszegek(const BJtype& bj);

// BJrekKiiras: an empty period becomes the first and the last day of month
// `honap` of EvSzam; gives the three totals as the form shows them
// ("'" between groups, no decimals): brutto, levonas, kifizetendo.
std::vector<std::string> BJrekKiiras(BJtype& bj, int honap);

// One label of the summary form: its group heading, caption and text.
struct BJreszletSor {
    const char* csoport;
    const char* felirat;
    std::string szoveg;
};
// TBJreszlForm's labels, group by group, in the form's order.
std::vector<BJreszletSor> BJreszletek(const BJtype& bj);

}  // namespace lbx
