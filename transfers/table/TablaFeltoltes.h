// The builder of one month of the transfer table (UTAL<yyyy>.DTA, the file
// UTALfile names): the month's obligations from the stored payroll results
// and pay-item rows, and the derived slots of every month.
//
// Every source is read once (the payroll results of the data folder, the
// read copies of the pay-item rows, relationships, work data and work-number
// shares); the relationship, work data and share of a record are the first
// ones in file order with its keys. The table is rewritten in one locked
// step: a source record without its relationship stops the build with the
// message "Súlyos hiba! ..." and the table as it was.
#pragma once

#include <string>

namespace lbx {

struct TablaFeltoltesErtekek {
    int honap = 0;             // 1-12
    bool alapra = false;       // the default identity of the nineteen lines again
    std::string munkaszam;     // only this work number's share (empty: all)
    std::string iranyitoszam;  // only workplaces whose postal code begins so
};

// Builds month `honap`; false when the build stopped on a missing
// relationship (the table untouched).
bool TablaFeltoltes(const TablaFeltoltesErtekek& p);

}  // namespace lbx
