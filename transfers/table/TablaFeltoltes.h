// The builder of one month of the transfer table (UTAL<yyyy>.DTA, the file
// UTALfile names): the month's obligations from the stored payroll results
// and pay-item rows, and the derived slots of every month.
//
// Every source is read once (the payroll results, pay-item rows,
// relationships and work data of the data folder, mapped; the read copy of
// the work-number shares); the relationship, work data and share of a record
// are the first ones in file order with its keys. The table is rewritten in one locked
// step: a source record without its relationship stops the build with the
// message "Súlyos hiba! ..." and the table as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"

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
// The same build on the lines `t` in memory, the file untouched: `t` ends as
// the table TablaFeltoltes would leave in a file that held `t`; false (t
// unchanged) when the build stopped.
bool TablaFeltoltesSorokba(const TablaFeltoltesErtekek& p, std::vector<HTUtype>& t);

// The rules of the build, one record at a time.
// The amount a payroll result gives line n (ev: a sole trader's
// relationship); false when the line takes nothing from it.
bool UtalasEredmenyOsszeg(int n, const BJtype& b, bool ev, double& osszeg);
// The sign (+1 or -1) with which a pay item of code `kod` (code page 1250)
// goes to line n; 0 when it does not. q: the employment-quality number.
int UtalasTetelElojel(int n, std::string_view kod, bool ev, int q);
// The employment-quality number of a relationship: the first two characters
// of its employment code, non-digits as blanks, as a whole number.
int UtalasMinosegSzam(const JVtype& jv);
// Line r takes `havi` as the amount of month `honap`, then the cumulative,
// rounded and ratio slots of every month and the transferred amount of the
// month (due + revision).
void UtalasSorSzamitas(HTUtype& r, int honap, double havi);

}  // namespace lbx
