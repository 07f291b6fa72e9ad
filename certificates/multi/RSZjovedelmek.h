// The table of regular and non-regular gross incomes and cost refunds of the
// checked relationships ("Kimutatás a rendszeres és nem rendszeres bruttó
// jövedelmekről és költségtérítésekről"): two lines a relationship with the
// twelve months of the open year and the year's total, thirty relationships a
// page in the order of JOGVISZ.DTA, landscape. Nothing is written to the
// data files except the empty month files made for missing months.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "certificates/multi/TobbJV.h"
#include "core/records/Berrekordok.h"

namespace lbx {

inline constexpr int RSZ_OLDAL_TETELEK = 30;

// One relationship of the table.
struct RSZtetel {
    Integer ssz = 0;
    Integer jvssz = 0;
    std::string nev;  // cut or padded to 28; blank without employee record
    std::array<double, 12> rendszeres{};
    std::array<double, 12> nemRendszeres{};
};

// A pay-item row counts when it increases the gross and its code does not
// begin with "85"; it goes to the regular sum when jovtip is 0.
bool RSZszamit(const JRtype& r);
// Adds a counting row to the tetel's month (1-12).
void RSZhozzaad(RSZtetel& t, int honap, const JRtype& r);

// The read copies refreshed and every month's BERJ and BERD made sure of.
void RSZelokeszites();
// The checked relationships in the order of the read copy of JOGVISZ.DTA with
// their names, sums zero.
std::vector<RSZtetel> RSZtetelek(const TobbJVbeallitasok& b);
// The sums of every entry from the twelve read copies of BERD<mm>.DTA, each
// file read once.
void RSZgyujtes(std::vector<RSZtetel>& tetelek);
// One page of up to thirty entries, with its heading and footnote.
void RSZoldal(const RSZtetel* tetelek, std::size_t db, int oldal);

// RSZjovedelmek: the whole table as one landscape job and its preview.
void RSZjovedelmek(const TobbJVbeallitasok& b);

}  // namespace lbx
