// The headcount and earnings statistics ("Létszám, kereset és egyéb
// munkajövedelem") of a month, a quarter or the year (NegyedevesStat) and its
// annual variant (EvesStat), from the stored payroll results, their pay-item
// rows and the working-time records.
//
// Per month, pass 1 keeps the pay-item rows of the relationships taken (the
// 680-byte rows of munka.dta, kept in memory); pass 2 walks the
// relationships, adds each result's gross and the kept rows' adjustments to
// the category of the relationship's year-end work data, and counts the days
// in employment. The person-day sums are averaged over the period's calendar
// days (two decimals, half to even); thousands half to even, the total from
// its own unrounded sum. Each month file is read once and indexed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "reports/labour/Letszam.h"
#include "reports/labour/LetszamKulcs.h"
#include "reports/labour/MunkaugyiDialogusok.h"

namespace lbx {

class RiportFutas;

// The rows of the result: the seven categories (MunkaugyiKategoria), then these.
enum NegyedevesStatSor {
    NS_NOK_FIZIKAI = MUNKAUGYI_KATEGORIAK,  // women of the full-time manual
    NS_NOK_SZELLEMI,                        // women of the full-time intellectual
    NS_OSSZESEN,                            // the seven categories added
    NS_KULFOLDI,                            // foreigners
    NS_TECHNIKAI,                           // the eleven rows above added
    NS_SOROK
};

struct NegyedevesStatEredmeny {
    // Columns (a) average headcount, (b) earnings, (c) other labour income,
    // (d) bonus part of (b).
    std::array<std::array<double, 4>, NS_SOROK> tabla{};
    std::array<double, 4> orak{};  // full-time manual, intellectual, part-time, shorter
    double tulora = 0;
    int naptariNapok = 0;
};

// Where the collection finds the records. The year's part: the relationships
// in file order, the first employee of a number, a relationship's work data
// valid at the end of the year. The month's part, after honap(m): the pay-item
// rows in file order, the first relationship, work data and working time of a
// key, and a relationship's payroll results in file order.
class NegyedevesForras {
  public:
    virtual ~NegyedevesForras() = default;
    virtual const std::vector<JVtype>& jogviszonyok() = 0;
    virtual const DRtype* dolgozoja(Integer ssz) = 0;
    virtual JVMtype evVegiMunkaadat(const JVtype& jv) = 0;

    virtual void honap(int m) = 0;
    virtual std::int64_t tetelSzama() = 0;
    virtual const JRtype& tetel(std::int64_t i) = 0;
    virtual const JVtype* jogviszonya(Integer ssz, Integer jvssz) = 0;
    virtual const JVMtype* munkaadata(Integer ssz, Integer jvssz, Integer JVMssz) = 0;
    virtual const HMItype* munkaideje(const LetszamKulcs& k) = 0;
    virtual void eredmenyei(Integer ssz, Integer jvssz, std::vector<BJtype>& ki) = 0;
};

// The read copies: DOLGADAT, JOGVISZ and JOGVMUNK read once; each month's
// HMID, BERJ and BERD read once and indexed.
class NegyedevesAdatok : public NegyedevesForras {
  public:
    NegyedevesAdatok();
    const std::vector<JVtype>& jogviszonyok() override { return jogviszonyok_; }
    const DRtype* dolgozoja(Integer ssz) override;
    JVMtype evVegiMunkaadat(const JVtype& jv) override;

    void honap(int m) override;
    std::int64_t tetelSzama() override { return static_cast<std::int64_t>(tetelek_.size()); }
    const JRtype& tetel(std::int64_t i) override { return tetelek_[static_cast<std::size_t>(i)]; }
    const JVtype* jogviszonya(Integer ssz, Integer jvssz) override;
    const JVMtype* munkaadata(Integer ssz, Integer jvssz, Integer JVMssz) override;
    const HMItype* munkaideje(const LetszamKulcs& k) override;
    void eredmenyei(Integer ssz, Integer jvssz, std::vector<BJtype>& ki) override;

  protected:
    std::vector<JVtype> jogviszonyok_;
    std::vector<DRtype> dolgozok_;
    std::vector<JVMtype> munkaadatok_;
    std::vector<JRtype> tetelek_;
    std::vector<BJtype> eredmenyek_;
    std::vector<HMItype> munkaidok_;

  private:
    std::unordered_map<Integer, std::size_t> dolgozo_;
    std::unordered_map<Integer, std::vector<JVMtype>> dolgozoMunkaadatai_;
    std::unordered_map<LetszamKulcs, std::size_t, LetszamKulcsHash> jogviszony_, munkaadat_,
        munkaido_;
    std::unordered_map<LetszamKulcs, std::vector<std::size_t>, LetszamKulcsHash> eredmeny_;
};

// The months of a period (CBidoszak): 0 the year, 1-4 the quarters, 5-16 one
// month; false outside 0-16.
bool negyedevesHonapok(int idoszak, int& elso, int& utolso);
// The period label of CBidoszak ("egész év", "I. negyedév", "április" ...).
std::string negyedevesCimke(int idoszak);

// The read copies of month m refreshed (MSZH<mm>.DTA made in the data folder
// when missing).
void negyedevesHonapElokeszites(int m);

// The collection of months elso-utolso over a source, with the dialog's
// filters and boxes (e.EIrsz, e.CBkiesoTilt, e.CBezerFt).
NegyedevesStatEredmeny negyedevesStatGyujtes(int elso, int utolso, const EvesStatErtekek& e,
                                             NegyedevesForras& f, RiportFutas& futas);

// The page into the print file (already begun); `eves` the annual titles.
void NegyedevesStatNyomtatas(int idoszak, bool eves, const NegyedevesStatEredmeny& r);

// The whole report for the period `idoszak` (the menu's CBidoszak) with the
// rest of the dialog's values; a period outside 0-16 does nothing.
void NegyedevesStat(int idoszak, const EvesStatErtekek& e);
// The annual variant: months 1-12 under the annual titles.
void EvesStat(const EvesStatErtekek& e);

}  // namespace lbx
