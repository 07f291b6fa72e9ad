// The income certificate for health-insurance benefits ("Jövedelemigazolás
// egészségbiztosítási ellátás megállapításához") of the relationship
// selection in JVrek (one relationship, or with jvssz 0 every relationship of
// egybeJV.dta) and its employee in DRrek: the regular contribution bases of
// the open and the previous year by month, the periods without income, the
// non-regular incomes one by one and the contractual base pay.
//
// The caller has refreshed this year's read copies and begun the print job;
// no data file of the company is changed, the work file KIESOMUN.DTA is
// rewritten.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "certificates/common/IgazolasKeret.h"

namespace lbx {

// The absence periods the table can show.
inline constexpr std::size_t EGBIZT_KIESO_MAX = 36;

// A non-regular income as listed under the table.
struct EgbiztNemRendszeres {
    std::string kifizetes;  // payment date of the month's result
    std::string kezdete;    // period the item belongs to
    std::string vege;
    std::string nev;  // pay-item name
    double osszeg = 0;
};

// The figures of one certificate.
struct EgbiztAdatok {
    // Regular contribution bases by month (January first): each part rounded
    // to whole forints, less the rounded non-regular items.
    std::array<double, 12> tavalyi{};
    std::array<double, 12> idei{};
    // The same unrounded (less the rounded non-regular items).
    double tavalyiOsszesen = 0;
    double ideiOsszesen = 0;
    // "from-to name" of the absence periods, at most EGBIZT_KIESO_MAX.
    std::vector<std::string> kiesoSorok;
    std::vector<EgbiztNemRendszeres> nemRendszeres;  // previous year first
    double nemRendszeresOsszesen = 0;
    double alapber = 0;  // contractual monthly pay
};

// Whether the relationship in JVrek existed in the previous year.
bool EgbiztTavalyiJogviszony();

// Gathers the figures: makes sure the previous year's folders exist (asking),
// reads the previous year's month files of the data folder and this year's,
// rewrites KIESOMUN.DTA with the absence runs (telling once when there are
// more than the table shows) and takes the base pay from the job-seeker
// dialog's fields, looked up again when they hold none.
EgbiztAdatok EgbiztGyujtes();

// `peldany` copies of the certificate from the gathered figures.
void EgbiztNyomtatas(int peldany, const Kiallitas& k, const EgbiztAdatok& a);

// The whole document: gathers once, then prints `peldany` copies (none below 1).
void UjEgbiztIgazolas(int peldany, const Kiallitas& k);

}  // namespace lbx
