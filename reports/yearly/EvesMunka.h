// The in-memory rows of the two yearly month-by-month tables (the social
// contribution tax table and the deducted pension contribution table): one
// row per legal relationship in the order of JOGVISZ.DTA, with N arrays of
// the twelve months and the year. The rows keep the 472- and 368-byte layout
// of the tables' munka.dta records; the file itself is not written (nobody
// reads it, and MUNKA.DTA of the pay-item collection is the same name).
// Shared here: the first pass over the relationships, the month pass over
// the twelve BERJ<mm>.DTA read copies (each read once, the rows found through
// an index) and the amount columns of a printed line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)
template <int N>
struct EvesMunka {
    Integer ssz;          // 0
    Integer jvssz;        // 4
    Integer jelleg;       // 8
    Szoveg<40> nev;       // 12: the name, leading blanks off, cut and padded to 20
    Byte ures53[3];       // 53
    Double ertek[N][13];  // 56: arrays of months 1-12 (index 0-11) and the year (12)
};
#pragma pack(pop)

using SZOCHOMUNKAtype = EvesMunka<4>;  // base, tax, fuel-station allowance, other allowances
using NYJMUNKAtype = EvesMunka<3>;     // pension contribution base, deducted, allowance
static_assert(sizeof(SZOCHOMUNKAtype) == 472 && sizeof(NYJMUNKAtype) == 368);
static_assert(offsetof(SZOCHOMUNKAtype, jelleg) == 8 && offsetof(SZOCHOMUNKAtype, nev) == 12);
static_assert(offsetof(SZOCHOMUNKAtype, ertek) == 56 && offsetof(NYJMUNKAtype, ertek) == 56);

// The key of a relationship in the in-memory indexes.
inline std::uint64_t jogviszonyKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

// The message of a relationship without its employee record (no closing
// parenthesis).
std::string HianyzoDolgozoUzenet(Integer ssz, Integer jvssz);

// The read copies (program folder) of the company year's files named, and of
// the month files of the stems given for months 1-12, refreshed (a month
// file missing in the data folder silently).
void evesMasolatok(const std::vector<std::string>& fajlok, const std::vector<std::string>& tovek);

// The first pass: for every relationship in file order that `kell` takes
// (all when empty), a row with the keys, the kind and the employee's name,
// amounts 0. A relationship whose employee is missing shows the message and
// ends the pass: false (the rows so far are kept).
template <int N>
bool evesJogviszonySorok(const std::vector<JVtype>& jvk, const std::vector<DRtype>& drk,
                         const std::function<bool(const JVtype&)>& kell,
                         std::vector<EvesMunka<N>>& sorok);

// The month pass: every result of BERJ<mm>.DTA (read copies, created empty
// when missing) goes to the first row of its ssz / jvssz that `vesz` takes
// (all when empty): hozzaad(row, month index 0-11, result). Then every array's
// year cell is the sum of its months.
template <int N>
void evesHonapok(std::vector<EvesMunka<N>>& sorok,
                 const std::function<bool(const EvesMunka<N>&)>& vesz,
                 const std::function<void(EvesMunka<N>&, int, const BJtype&)>& hozzaad);

// Twelve months as OsszegFormaz(8, 0) and the year as OsszegFormaz(10, 0),
// each followed by a blank.
std::string evesOszlopok(const Double (&v)[13]);

// The rule of the yearly tables: 147 horizontal-line characters.
std::string evesVonal();
// Their column header.
inline constexpr const char* EVES_OSZLOPFEJ =
    "SSz. JV Dolgozó neve           Január  Február  Március  Április    Május   Június   "
    "Július Auguszt.   Szept.  Október November December   Összesen";

// The sum of the twelve months.
Double honapokOsszege(const Double (&v)[13]);
// The head of a relationship's first line: number (4), relationship (2),
// the stored name, each followed by a blank.
std::string evesSorFej(Integer ssz, Integer jvssz, const std::string& nev);
// One line of amounts after `fej`, added into the running totals `osszeg`;
// the line counter goes up by 1.
void evesSor(const std::string& fej, const Double (&v)[13], Double (&osszeg)[13], int& sorok);

}  // namespace lbx
