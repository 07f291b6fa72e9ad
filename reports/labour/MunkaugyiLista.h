// The detailed labour list of TMunkaugyiForm ("Részletes munkaügyi lista"):
// every relationship of the open year in seven employment categories (by its
// work data at the closing month's 31st), with its earnings, other income,
// bonuses, hours worked, overtime, citizenship and entry over a run of
// months, category subtotals and a grand total, in landscape.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx::munkaugyi {

inline constexpr int MU_KATEGORIAK = 7;

// What the dialog hands the list.
struct MunkaugyiErtekek {
    int CBkezdHo = 1;       // "Időszak kezdete", 1-12 (0 "Válasszon hónapot!")
    int CBvegeHo = 1;       // "Időszak vége"
    std::string EDatum;     // "Dátum" of the header
    std::string EIRSZ;      // "Irányítószám": workplace postal codes beginning so
    std::string EKtsgHely;  // "Költséghely": cost centres beginning so
};

// The activation values: the month before the working date's (January stays
// January) as both ends, no filter, the working date.
MunkaugyiErtekek MunkaugyiAlapertekek();

// The figures of one relationship over the run: earnings, other income,
// bonus, hours, overtime.
struct ReszletezoOsszegek {
    double E = 0, O = 0, B = 0, H = 0, T = 0;
};

// The category (1-7) rule c met by a relationship of kind `jelleg` with the
// work data `jvm`; kinds 16 and 19 meet none. Kinds 28, 47 and 48 of few
// hours stand under category 6 only.
bool KategoriaSzabaly(int c, Integer jelleg, const JVMtype& jvm);

// The steps of one working-time record h and one payroll result b of it
// with the same serial: the result's pay, each pay-item row of the record's
// keys and serial, then the record's hours (days with a day number and a
// kind below 10). Every walk over the month files adds them in this order.
void reszletezoEredmeny(ReszletezoOsszegek& o, const BJtype& b);
void reszletezoTetel(ReszletezoOsszegek& o, const BJtype& b, const JRtype& jr);
void reszletezoOrak(ReszletezoOsszegek& o, const HMItype& h);

// The read copies of the masters and of the run's month files refreshed
// (missing month files created empty in the data folder).
void reszletezoMasolatok(const MunkaugyiErtekek& e);

// The figures of every relationship of the run, each month file read once.
using ReszletezoForras = std::function<ReszletezoOsszegek(const JVtype&)>;
ReszletezoForras reszletezoOsszegek(const MunkaugyiErtekek& e);

// The page header (when the line counter is 0, 6 lines) and the category
// title (4 lines).
void MunkaugyiFejlec(const MunkaugyiErtekek& e, int oldal, int& sorok, int kategoria);

// The read copies of JOGVISZ, DOLGADAT and JOGVMUNK, with the first employee
// record of each number and the work data of each employee.
struct MunkaugyiTorzs {
    std::vector<JVtype> jogviszonyok;
    std::vector<DRtype> dolgozok;
    std::unordered_map<Integer, const DRtype*> dolgozo;
    std::unordered_map<Integer, std::vector<JVMtype>> munkaadatok;
};
MunkaugyiTorzs munkaugyiTorzs();

// One category; the grand totals (E, O, B, H, T) grow by its totals.
void Lista(const MunkaugyiErtekek& e, int& oldal, int& sorok, ReszletezoOsszegek& osszes,
           int utolso, int kategoria, const MunkaugyiTorzs& t, const ReszletezoForras& forras);

// The seven categories from the read copies, with the figures of `forras`,
// then the preview.
void reszletezoNyomtatas(const MunkaugyiErtekek& e, const ReszletezoForras& forras,
                         const std::function<void(int)>& csik = {});

// "Rendben": month 0 refused with "Válasszon hónapot!"; the copies refreshed,
// the figures gathered and the list printed.
void ReszletezoNyomt(const MunkaugyiErtekek& e, const std::function<void(int)>& csik = {});

}  // namespace lbx::munkaugyi
