// The legal-relationship list of an employee and the other-employer lists:
// the line layouts, a new relationship with its preset and first work data,
// the copy, the deletion with its logs, and the storing and deletion of other
// employers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/RekordSegito.h"

namespace lbx {

// The list line of JVrek, its record number in brackets.
std::string jvListaSor(const JVtype& r, std::int64_t rekordszam);
// The relationships of DRrek: line, record number and the record shown, in
// file order.
struct JVsor {
    std::string szoveg;
    std::int64_t rekordszam;
    bool aktiv;
    JVtype rekord;
};
std::vector<JVsor> jvListaBetoltes();
// Record `k` of JOGVISZ.DTA into JVrek; false when there is none.
bool jvBetoltes(std::int64_t k);
inline constexpr const char* JV_ELTUNT_MEGNYITAS =
    "A jogviszonyt időközben törölték, ezért nem nyitottam meg. Frissítse a listát!";
// The relationship of the list line `sor` into JVrek, to open its sheet or
// the lists below it: found again by its employee and relationship numbers
// (mutatottMegnyitasa), never by the line's record number, so a line a
// colleague's deletion left stale opens what it showed (as it stands now).
// Its record number now; -1 after JV_ELTUNT_MEGNYITAS when it is gone.
std::int64_t jvMegnyitas(const JVsor& sor);

// A new relationship of DRrek in JVrek: the reset record with the employee's
// number, the under-25 allowance preset when the 25th birthday is not before
// the year.
void JVujElokeszites();
// After the sheet stored a new relationship: its first work data in JVMrek.
// Kinds 47 and 48 have it appended at once (true), numbered as the work-data
// sheet numbers a new record (ujJVMssz); every other kind leaves it to the
// work-data sheet (false).
bool JVelsoMunkaadat();
// The relationship of the line `sor` (jvMegnyitas) as the template of a new
// relationship of DRrek (empty code); false when it is gone (said so).
bool JVmasolasElokeszites(const JVsor& sor);
// Deletion of the relationship of the list line `valasztott` after the
// question: found again by employee and relationship number under
// JOGVISZ.DTA's exclusive lock, never by the line's record number; one no
// longer there, or changed since the line was loaded (another entry date,
// ...), is refused with a message (eltunt). Refused too while a
// payroll result or working time of the relationship is stored in any month.
// Its work data follow under JOGVMUNK.DTA's lock.
TorlesEredmeny JVtorles(const JVsor& valasztott);

// Stored time data of JVrek: the month files of the year are created when
// missing and their read copies refreshed; then one line per run of equal day
// codes, marked for the non-working codes (3, 5, 7, 10 and above but 32).
void jvIdoadatElokeszites();
struct IdoadatSor {
    std::string szoveg;
    bool jelolt;
};
std::vector<IdoadatSor> jvIdoadatSorok();

// The other-employer list of (dolgozo, jogviszony): 0 / 0 the database.
std::string tfFajlNev(Integer dolgozo);
std::string tfListaSor(const TFtype& r, std::int64_t rekordszam);
std::vector<std::pair<std::string, std::int64_t>> tfListaBetoltes(Integer dolgozo,
                                                                  Integer jogviszony);
// Record k of the list's file into TFrek; false when there is none.
bool tfBetoltes(std::int64_t k, Integer dolgozo);
inline constexpr const char* TF_ELTUNT_MEGNYITAS =
    "A foglalkoztatót időközben törölték vagy módosították, ezért nem nyitottam meg. Frissítse "
    "a listát!";
inline constexpr const char* TF_ELTUNT_MENTES =
    "A foglalkoztatót időközben törölték vagy módosították, ezért nem mentettem. Frissítse a "
    "listát!";
// The other employer of the list line `sor` of (dolgozo, jogviszony) into
// TFrek, to open its sheet: found again by what the line showed
// (mutatottSorHelye), never by its record number alone. Its record number
// now; -1 after TF_ELTUNT_MEGNYITAS when it is gone or changed.
std::int64_t tfMegnyitas(const std::string& sor, Integer dolgozo, Integer jogviszony);
// Stores TFrek: new (pozicio -1) with the next serial, appended under the
// file's lock; otherwise over the record the sheet opened (`megnyitott`, as
// loaded from record pozicio), found again by its bytes under the file's
// exclusive lock (megnyitottFelulirasa). False (nothing written) after
// TF_ELTUNT_MENTES when another workstation deleted or changed it meanwhile.
bool TFrogzites(std::int64_t pozicio, TFtype megnyitott, Integer dolgozo, Integer jogviszony);
// Deletion of the other employer of the list line `sor` after the question,
// into its log: found again by what the line showed among the records of
// (dolgozo, jogviszony) under the list file's exclusive lock, never by the
// line's record number; one no longer there is refused with a message
// (eltunt).
TorlesEredmeny TFtorles(const std::string& sor, Integer dolgozo, Integer jogviszony);
// The database's lines for the copy into a relationship, and the copy of
// the employer a line `sor` showed into TFrek, found again by the line
// (false after TF_ELTUNT_MEGNYITAS when it is gone or changed).
std::vector<std::pair<std::string, std::int64_t>> tfAdatbazisSorok();
bool TFmasolasAdatbazisbol(const std::string& sor, Integer dolgozo, Integer jogviszony);

}  // namespace lbx
