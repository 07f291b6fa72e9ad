// The sheet builders of the return 2558 of one individual entrepreneur's
// relationship: the monthly one (Egy2558) and the quarterly one of a
// flat-rate taxpayer (EgyNev2558). On entry DRrek holds the employee, JVrek
// the relationship and ABEVCONFrek the taxpayer settings. Each writes its
// field lines into MLISTA.TXT of the program folder and gives them back; the
// drivers put the header in front and place the file.
#pragma once

#include <functional>
#include <string>

#include "core/records/Mezok.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/ImportFajl.h"

namespace lbx {

// What a builder gives back.
struct Lapok2558 {
    MezoSorok sorok;    // the field lines (sor: sorok.darab())
    std::string info1;  // the period text ("3. hónap", "II. név.")
    int dlapok = 0;     // pages of the dynamic page 2558-02 that got lines
    bool kesz = false;  // a sheet was built
};

// The month `honap` (1-12) of the relationship; dlap is the index of the
// first dynamic page. BJrek is left holding the month's summed result.
void Egy2558(ABEVeVezerlok& v, int honap, int dlap, Lapok2558& e);

// Fills AEVevesTabla for the relationship ssz/jvssz (JVrek, DRrek); kesz
// reports that it was filled.
using AEVtablaTolto = std::function<void(Integer ssz, Integer jvssz, bool& kesz)>;
// The whole year with no month being computed.
void AEVtablaEvre(Integer ssz, Integer jvssz, bool& kesz);

// The quarter `honap` (14-17 the quarters I-IV). Any other item writes no
// sheet (kesz stays false); so does a table that was not filled.
void EgyNev2558(ABEVeVezerlok& v, int honap, int dlap, Lapok2558& e,
                const AEVtablaTolto& tolto = AEVtablaEvre);

}  // namespace lbx
