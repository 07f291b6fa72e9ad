// "Egy jogcím dolgozókra": one pay item (every code beginning with the
// entered code) for every relationship of the year, one row per relationship
// with the twelve months and the total, landscape, in blocks of 50 rows with
// running column totals. The month files are read once for the whole run.
//
// The pieces below JogcimDolgozokra are shared with the benchmark that
// gathers the same rows the record-at-a-time way.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

struct JVtype;
struct JVMtype;

// Runs the whole report: read copies refreshed, the print job, the preview.
void JogcimDolgozokra(const std::string& jogcim, const std::string& irszam);

inline constexpr int JD_BLOKK_SOROK = 50;
inline constexpr const char* JD_HIANYZO_DOLGOZO =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

// The pay item of the title: the entered code trimmed (the prefix rows are
// matched by) and its name from the company's list JOGC<year>.DTA, or the
// fixed names of the family allowance items.
struct JDjogcim {
    std::string kod;
    std::string nev;
};
JDjogcim JDjogcimKeres(const std::string& jogcim);

// One row of a block: twelve months and the total.
struct JDsor {
    Integer ssz = 0;
    Integer jvssz = 0;
    std::string nev;
    std::array<double, 13> ertek{};
    void hozzaad(int honap, double x) {
        ertek[honap - 1] += x;
        ertek[12] += x;
    }
};

// Whether the relationship is listed: kinds 47 and 48 never, and with a
// postal code only a workplace (the work data valid on December 31) whose
// code begins with it.
bool JDlistazando(const JVtype& jv, const JVMtype& jvm, const std::string& irszam);

// Prints one block (page) and adds its rows to the running totals.
void JDblokkNyomtatas(const JDjogcim& jc, const std::string& irszam,
                      const std::vector<JDsor>& sorok, std::array<double, 13>& osszesen);

}  // namespace lbx
