// The program-wide state of the data layer: folders, year, working date,
// operator, and the I/O result of the last open.
#pragma once

#include <string>

#include "core/files/IOEredmeny.h"

namespace lbx {

extern std::string ProgramKonyvtar;  // P: the program folder
extern std::string MunkaKonyvtar;    // D: the data folder
extern std::string CegKonyvtar;      // the chosen company's folder name ("00000000" until chosen)
extern std::string EvSzam;           // the open year, four characters
extern std::string MaiDatum;         // the working date, "yyyy.mm.dd"
extern int KezeloKod;  // 0 none, 1-99 operators, 100 forgotten-password entry, 101 system
extern std::string KezeloNev;
extern int UgyfelKod;           // the installation's customer code
extern lbx::IOEredmeny IOHiba;  // I/O result of the last open attempt
// The last week start of the weekly simplified-employment certificate
// ("yyyy.mm.dd"); the payroll list sets it to its month's first day.
extern std::string EFOhetiKezdDatum;

enum class Szint { P, D, C, Y };  // folder levels of the data files

std::string szintKonyvtar(Szint s);  // the folder of a level
// Path of a file at a level (one join helper for all of them).
std::string szintUtvonal(Szint s, const std::string& fajlnev);

// Back to the state of a fresh start (tests begin here).
void globalisAlaphelyzet();

}  // namespace lbx
