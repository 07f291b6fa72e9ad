// The KIVA collection: from the stored monthly payrolls of the open year, per
// employee, legal relationship and work-data record, the monthly gross pay,
// cafeteria, amounts outside the base, the allowance and the KIVA base with
// the floor of full-time company members, into kivatabla.dta (KIVAtabla.h).
//
// KIVAfeltoltesUj reads every file once and collects in memory: the results
// of a month are matched to their rows, and the pay-item and working-time
// rows to their results, through indexes of the four keys. The rules of a
// result, a pay-item row, a month's end and the period's end are the
// routines below, which give each row the amounts a batch-by-batch
// collection gives it.
#pragma once

#include <array>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "reports/kiva/KIVAtabla.h"

namespace lbx {

struct CONFIGtype;

// The months a collection covers: the period of the dialog narrowed to the
// company's KIVA period. A KIVA start in the open year raises the first month
// to its month, an end in the open year lowers the last month to its month;
// a start or end in another year (or blank) leaves the period as it is.
// kezd > vege when nothing of the period is a KIVA month.
struct KIVAidoszak {
    int kezd = 0;
    int vege = 0;
};
KIVAidoszak KIVAidoszakSzukites(const CONFIGtype& config, int kezd, int vege);

// The settings the rules read: the apprentice switch (0 "KIVA alap") and
// the multiple-employment check box.
struct KIVAbeallitas {
    Integer tankiva = 0;
    bool kombi = false;
};

// Everything a collection reads, months 1-12 at [1]-[12].
struct KIVAforras {
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    std::array<std::vector<BJtype>, 13> berj;
    std::array<std::vector<JRtype>, 13> berd;
    std::array<std::vector<HMItype>, 13> hmid;
    KIVAbeallitas beallitas;
};

// First pass: one row per work-data record taking part in months kezd-vege
// (employees x relationships x work data, in file order; relationships of
// the kinds 47, 48, 50 and 51 left out), keys, texts and the monthly flags
// and texts filled, every amount 0.
std::vector<KIVAtype> KIVAsorok(const KIVAforras& f, int kezd, int vege);

// The rules of one payroll result of month m on a row with its keys: the
// result's own amounts, and whether its pay-item rows are applied.
void KIVAeredmeny(KIVAtype& r, int m, const BJtype& bj);
bool KIVAjogcimekreKell(const KIVAtype& r, int m);
// One pay-item row of the result (the rules in their order).
void KIVAjogcim(KIVAtype& r, int m, const BJtype& bj, const JRtype& jr, const KIVAbeallitas& b);
// The result's working-time record (company members, kind 1).
void KIVAmunkaido(KIVAtype& r, int m, const HMItype& h);
// After the results of month m: the 1254/1401 test.
void KIVAhonapVege(KIVAtype& r, int m);
// After every month: the member's floor, the allowance cut to the base, and
// element 13 over months kezd-vege.
void KIVAidoszakVege(KIVAtype& r, int kezd, int vege);

// The whole collection in memory for months kezd-vege (already narrowed).
std::vector<KIVAtype> KIVAgyujtes(const KIVAforras& f, int kezd, int vege);

// Every file a collection reads: missing month files made empty in the data
// folder, the read copies refreshed and read whole, the settings of CONFIGrek.
KIVAforras KIVAforrasBeolvasas();

// The read copies refreshed (missing month files made empty in the data
// folder), months kezd-vege of EvSzam inside the KIVA period collected and
// kivatabla.dta written once. The bar of the Ui port shows the progress.
void KIVAfeltoltesUj(int kezd, int vege);

}  // namespace lbx
