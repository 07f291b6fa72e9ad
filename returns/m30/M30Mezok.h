// The field lines of one employee's annual income certificate M30 for the
// import file: the certificate itself (employer, employee, every filled
// amount of the collected year) and the additional sheet of an employee
// with a relationship under the simplified public contribution tax (EKHO).
//
// Both writers append to the employee's field lines (several certificates
// of one employee go into one file, so a field id may repeat) and add one to
// the caller's line counter per line.
#pragma once

#include <array>
#include <string>

#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/m30/M30Gyujtes.h"

namespace lbx {

struct ABEVeVezerlok;

// The field ids of the months of section IV: columns a, b, c, d of month m
// (1-12) at index m - 1.
extern const std::array<std::array<int, 4>, 12> M30HonapMezok;

// The lines of the EKHO sheet for an employment kind (characters 4-6 of the
// relationship's code): the base and the sum of category 1, then of
// category 3.
struct M30EKHOsor {
    std::array<int, 7> fajtak;  // the kinds of the row; unused places 0
    int alap1, osszeg1, alap3, osszeg3;
};
extern const std::array<M30EKHOsor, 3> M30EKHOFajtak;

// The form id: characters 3-4 of EvSzam and "M30".
std::string M30Azonosito();

// In every text of the tables every "'" and then every blank deleted.
void M30SzovegTisztitas(M30Tablak& t);

// The certificate's lines of the collected (and cleaned) tables for the
// employee dr; EKelt is the date of issue of the export form.
void M30Sorok(const M30Tablak& t, const DRtype& dr, const std::string& EKelt, MezoSorok& ki,
              int& sor);

// Collects the year (Uzenhet unless CBEFOhibaEllenorzes is checked), cleans
// the texts and writes the certificate's lines; info1 receives the form id.
void EgyM30(const ABEVeVezerlok& v, const JVtype& jv, const DRtype& dr, const M30Forras& forras,
            MezoSorok& ki, int& sor, std::string& info1);

// The EKHO sheet of the relationship jv (the employee's EKHO relationship)
// with its work data jvm valid on December 31 of the year; the pay-item
// rows of every relationship of the employee over the twelve months count.
void EgyM30EKHO(const ABEVeVezerlok& v, const JVtype& jv, const JVMtype& jvm, const DRtype& dr,
                const M30Forras& forras, MezoSorok& ki, int& sor);

}  // namespace lbx
