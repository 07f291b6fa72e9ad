// What both 2558 sheet builders read and decide alike: the period of the
// relationship, the summed payroll result of a month, the work data and the
// family record that go with it, the 4404 pay items, the year's absence runs
// and the tests of the runs and the child-care work periods.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "returns/anyk/ImportFajl.h"

namespace lbx {

// The period of JVrek within kezd..vege (yyyymmdd): the entry date when it is
// later than kezd, the exit date (when recorded) when vege is later.
std::pair<std::string, std::string> jvIdoszak2558(std::string kezd, std::string vege);

// The payroll results of the relationship ssz/jvssz in the read copy of
// BERJ<mm>.DTA (which must exist) summed into `ossz`: the first taken whole,
// the others added with BJosszeadas. False (and `ossz` the reset record) when
// there is none.
bool haviEredmeny2558(int honap, Integer ssz, Integer jvssz, BJtype& ossz);

// The work data of a result, searched from the first record of JOGVMUNKfile.
std::optional<JVMtype> eredmenyMunkaadata2558(const BJtype& bj);

// The qualification mark of the work data ("N" 1, "I" 2); the messages of a
// choice not made and of missing work data; nullopt when no line is due.
std::optional<std::string> vegzettsegJel2558(const std::optional<JVMtype>& jvm);

// "I" when the employee's first record of CSALSZABfile claims the mothers of
// four allowance, else "N".
std::string anya4Jel2558(Integer ssz);

// Sums of sz_alap and sz_ert over the rows of the relationship whose code
// begins with "4404" in the pay-item file (created empty when missing).
std::pair<double, double> kod4404Osszeg2558(const std::string& utvonal, Integer ssz, Integer jvssz);

// The twelve working-time months of the data folder made where missing and
// refreshed into the read copies, then the runs of the relationship of the
// year gathered freshly into KIESOMUN.DTA and read back.
std::vector<KIESOtype> kiesoFutamok2558(Integer ssz, Integer jvssz);

// A run the return lists: from date within tol..ig, day kind 7 or above 10
// but not 32.
bool kiesoFutamJo2558(const KIESOtype& k, const std::string& tol, const std::string& ig);

// The three lines of absence row `sor` (1-14) of page `lap`.
void kiesoSor2558(MezoSorok& s, int sor, int lap, const KIESOtype& k);

// A child-care work period covering tol..ig whole (text comparison: an empty
// from date passes, an empty to date never does).
bool egeszIdoszak2558(const Datum& kezd, const Datum& vege, const std::string& tol,
                      const std::string& ig);

// The first and last day yyyy.mm.dd of month m of EvSzam.
std::string honapElso2558(int m);
std::string honapUtolso2558(int m);

// The fkod characters tol..tol+db-1 of JVrek.
std::string fkodResz2558(std::size_t tol, std::size_t db);

// MLISTA.TXT of the program folder rewritten with the lines.
void mlistaIras2558(const MezoSorok& s);

inline constexpr const char* NINCS_OSSZESITO_2558 = "Nem találok összesítő fájlt";
inline constexpr const char* TOBB_KIESO_2558 =
    "14-nél több kieső idő! Új dinamikus lapot kell nyitni!";

}  // namespace lbx
