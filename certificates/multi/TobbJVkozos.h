// What the list and the drivers of the multi-relationship printing share:
// the read copies of the year, the first employee record of each number, and
// the walk over the checked lines.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "certificates/multi/TobbJV.h"
#include "core/records/Dolgozo.h"

namespace lbx {

inline constexpr const char* TOBBJV_NINCS_DOLGOZO =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

// The read copy of a file of the open year under the program folder.
std::string tobbJVmasolat(const char* fajl);
// FileHelyire of the year's data files.
void tobbJVfrissites(std::initializer_list<const char*> fajlok);
// Every month 01-12 of the stems opened and closed in the data folder (a
// missing one created empty), then its read copy refreshed; `letrehozas`
// false only refreshes the copies.
void tobbJVhaviFajlok(std::initializer_list<const char*> tovek, bool letrehozas = true);
// The record number of the first employee record of each employee number.
std::map<Integer, std::size_t> elsoDolgozok(const std::vector<DRtype>& dolgozok);

// How a driver finds the relationship of a line.
enum class JVkereses { Rekordszam, Azonositok };
// For every checked line in list order: the relationship into JVrek and its
// employee (first record of the number) into DRrek, then `nyomtat`; a line
// whose relationship or employee is missing is passed over silently. The
// read copies of JOGVISZ.DTA and DOLGADAT.DTA are read once.
void tobbJVbejaras(const TobbJVbeallitasok& b, JVkereses kereses,
                   const std::function<void()>& nyomtat);
// The work data valid at `datum` from the read copy of JOGVMUNK.DTA, which
// JOGVMUNKfile names while a driver runs.
void tobbJVmunkaadat(const std::string& datum);

}  // namespace lbx
