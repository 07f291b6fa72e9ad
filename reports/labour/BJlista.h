// The stored payroll results browser's list: the results of one month or of
// the whole open year, of the month files (BERJ<mm>.DTA) or of the archive of
// deleted results (TBRJ<mm>.DTA), filtered by the kind of payroll and by
// employee and relationship number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"

namespace lbx {

// The list heading.
inline constexpr const char* BJLISTA_FEJLEC =
    "SSz. JV JVM Hó Dolgozó neve                   HH    Bruttó [Ft]  Ledolgoz.[Ft]      SZJA "
    "[Ft] Rögz.dátum Rögz Prog.verz.";

// The month item that lists the whole year.
inline constexpr int BJLISTA_EGESZ_EV = 13;

// The kind filter of the radio buttons.
enum class BJfajta { Mind, Normal, Egyszerusitett };

struct BJlistaSzurok {
    BJfajta fajta = BJfajta::Mind;
    std::string ESSZ;  // "Dolgozó": empty = every employee
    std::string EJV;   // "Jogviszony": empty = every relationship
};

// The line of a result named `nev`, record `rekord` of its file (the normal
// and the simplified-employment layout).
std::string BJlistaSor(const BJtype& b, const std::string& nev, std::int64_t rekord);

struct BJlistaEredmeny {
    std::vector<std::string> sorok;
    std::string fajl;  // the listed file, that the record numbers point into
};

// The list of month `honap` (1-12, BJLISTA_EGESZ_EV the year; 0 nothing).
// A result whose employee is missing is left out with a message. The whole
// year is written to BERJ13.DTA (BERJ13TOR.DTA for the archive) of the
// program folder's company year, each record's period start set to its month.
BJlistaEredmeny BJlistaBetoltes(bool toroltlista, int honap, const BJlistaSzurok& szurok);

// Record `rekord` of the listed file into BJrek (what the double click shows);
// false when the file has no such record.
bool BJlistaRekord(const std::string& fajl, std::int64_t rekord);

// The position label: selected index + 1 "/" lines.
std::string BJtetelSzoveg(int kijelolt, int darab);

}  // namespace lbx
