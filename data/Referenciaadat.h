// The reference data shipped with the program, read from its readable source
// (data/<year>/ of the repository) and written as the central files the
// program folder holds: the central pay-item list JOGC<year>.DTA, the default
// tables BT01<year>.DTA to BT44<year>.DTA, the central posting settings
// KONT<year>.DTA, and the tables the user supplies (FEORTABL.DTA, irszam.dta,
// ADATLAP<year>.DEF), shipped empty.
//
// Source files (UTF-8; "#" begins a comment line; blank lines are skipped):
// - jogcimek.csv: one pay item per line, fields separated by ";", the first
//   line naming the columns (JRtype field names; "hatas" is "+" increases /
//   "-" decreases, "kit" is "M" employer / "D" employee, "egyseg" is "Ft" or
//   "%"). A line whose name begins with "\" is a heading line and needs only
//   its code and name. Fields not given keep the defaults below.
// - alaptablak.txt: one section "[nn] title" per default table 01 to 44, each
//   followed by its rows: a code of the central list, optionally followed by
//   field=value pairs that differ from the central item.
// - kontir.csv: posting settings, columns Jogcim;Nev;tar;Kov;FigyMSZ;tovabb;
//   an empty name takes the central pay item's name.
//
// Every record starts from the reset record with, in addition, szorzo 1 and
// the validity of the whole year. Any fault in the source is an exception
// (ReferenciaHiba) naming the file and line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/Katalogus.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"

namespace lbx {

struct ReferenciaHiba : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Alaptabla {
    int nn = 0;
    std::vector<JRtype> sorok;
};

// The pay item of the source's defaults: reset record, szorzo 1, validity
// <ev>.01.01 - <ev>.12.31, every text field as the pay-item sheet stores it
// (code and base code blank-padded to 8, name to 50).
JRtype referenciaAlapRekord(const std::string& ev);

// Sets one field of a pay item from its source text; false for an unknown
// field name, ReferenciaHiba for a value the field cannot take.
bool referenciaMezoBeallitas(JRtype& r, const std::string& mezo, const std::string& ertek);

std::vector<JRtype> jogcimForrasOlvasas(const std::string& fajl, const std::string& ev);
// Tables 1 to 44 in order; rows taken from the central list `kozponti`.
std::vector<Alaptabla> alaptablaForrasOlvasas(const std::string& fajl,
                                              const std::vector<JRtype>& kozponti);
std::vector<KONTtype> kontirForrasOlvasas(const std::string& fajl,
                                          const std::vector<JRtype>& kozponti);

// Reads the source folder of the year and writes every shipped file into
// celKonyvtar (created when missing) through the record layer; the central
// list is then put into code order by JogcimRendezes. Same source, same bytes.
void referenciaFajlokIrasa(const std::string& forrasKonyvtar, const std::string& celKonyvtar,
                           const std::string& ev);

}  // namespace lbx
