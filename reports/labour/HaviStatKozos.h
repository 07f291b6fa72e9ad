// What the two monthly labour reports share: the month's files read once and
// indexed, the averaging of the day counts, the totals and thousands, and the
// printer of the two framed tables.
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
#include "reports/labour/HaviStat.h"

namespace lbx {

class RiportFutas;

// A key of three numbers (employee, relationship, work data or serial).
struct HSkulcs {
    Integer a, b, c;
    bool operator==(const HSkulcs&) const = default;
};
struct HSkulcsHash {
    std::size_t operator()(const HSkulcs& k) const noexcept {
        std::uint64_t h = static_cast<std::uint32_t>(k.a);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(k.b);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(k.c);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// Where a collection finds the month's records: the working-time records
// in file order, the first employee, relationship and work data of a key,
// and the payroll results and pay items of (ssz, jvssz, hanyadik) in file
// order. A pointer is valid until the next call of the same kind.
class HaviStatForras {
  public:
    virtual ~HaviStatForras() = default;
    virtual std::int64_t munkaidoSzama() = 0;
    virtual const HMItype& munkaido(std::int64_t i) = 0;
    virtual const DRtype* dolgozoja(Integer ssz) = 0;
    virtual const JVtype* jogviszonya(Integer ssz, Integer jvssz) = 0;
    virtual const JVMtype* munkaadata(Integer ssz, Integer jvssz, Integer JVMssz) = 0;
    virtual void eredmenyei(const HMItype& h, std::vector<BJtype>& ki) = 0;
    virtual void tetelei(const BJtype& b, std::vector<JRtype>& ki) = 0;
};

// The month's files: HMID and BERJ of the data folder (created empty when
// missing), BERD, DOLGADAT, JOGVISZ and JOGVMUNK of the refreshed read copies
// (a missing copy is the I/O error), each read once and indexed.
struct HaviStatAdatok : HaviStatForras {
    std::vector<HMItype> munkaidok;
    std::vector<BJtype> eredmenyek;
    std::vector<JRtype> tetelek;
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    std::unordered_map<Integer, std::size_t> dolgozo;
    std::unordered_map<HSkulcs, std::size_t, HSkulcsHash> jogviszony;  // (ssz, jvssz, 0)
    std::unordered_map<HSkulcs, std::size_t, HSkulcsHash> munkaadat;   // (ssz, jvssz, JVMssz)
    std::unordered_map<HSkulcs, std::vector<std::size_t>, HSkulcsHash> eredmeny, tetel;

    std::int64_t munkaidoSzama() override;
    const HMItype& munkaido(std::int64_t i) override;
    const DRtype* dolgozoja(Integer ssz) override;
    const JVtype* jogviszonya(Integer ssz, Integer jvssz) override;
    const JVMtype* munkaadata(Integer ssz, Integer jvssz, Integer JVMssz) override;
    void eredmenyei(const HMItype& h, std::vector<BJtype>& ki) override;
    void tetelei(const BJtype& b, std::vector<JRtype>& ki) override;
};

// The read copies refreshed (`msz`: MSZH<mm>.DTA made in the data folder and
// its copy refreshed, BERJ's copy too) and JOGVMUNKfile on its copy until the
// run ends.
void haviStatElokeszites(RiportFutas& futas, int m, bool msz);

// The collection passes over a source, without the work file.
HaviStatEredmeny haviStatGyujtes(const HStatErtekek& p, HaviStatForras& f, RiportFutas& futas);
HaviStatTabla ujHaviStatGyujtes(const HStatErtekek& p, HaviStatForras& f, RiportFutas& futas);
// tfmunka.txt rewritten with the lines.
void tfmunkaIras(const std::vector<std::string>& sorok);

// haviStatElokeszites, then the files read.
HaviStatAdatok haviStatBeolvasas(RiportFutas& futas, int m, bool msz);

// The message of a working-time record without a stored payroll.
void haviStatSzamfejtesNelkul(Integer ssz, const char* ok);

// A pay-item code beginning with the prefix.
bool kodKezdet(const std::string& kod, const char* elotag);

// The citizenship begins with "HU" (upper-cased first, or as stored).
bool magyarAllampolgar(const DRtype& dr, bool nagybetus);

// Birth year as a number, -1 when its four characters are no number.
int hsSzuletesiEv(const DRtype& dr);
// In the under-25/over-55 row of year `ev`: born in ev - 25 or later, or in
// ev - 55 or earlier; never without a readable birth year.
bool hsKorcsoport(const DRtype& dr, int ev);

// Day sums (index 1-31) of the seven categories, the foreigners and the age row.
struct HaviStatNapok {
    std::array<std::array<double, MUNKAUGYI_KATEGORIAK>, 32> kategoria{};
    std::array<double, 32> kulfoldi{};
    std::array<double, 32> kor{};
};

// Column (a) of the categories, the foreigners (and with `kor` the age row)
// from the day sums, divided by the days of month m and rounded by
// `kerekites` (two decimals); then the totals, the technical total and, with
// ezerFt, the thousands.
void haviStatZaras(HaviStatTabla& t, const HaviStatNapok& napok, int m, bool kor,
                   double (*kerekites)(double), bool ezerFt);

// The period line's dates: year.mm.01 and year.mm.last.
std::string haviStatKezdet(int m);
std::string haviStatVeg(int m);
// "      Időszak: ... Dátum: " + the typed date.
std::string haviStatIdoszakSor(int m, const std::string& datum);

// The headcount and money table; `aFejek` the four heading cells of column (a).
void haviStatLetszamTabla(const HaviStatTabla& t, const std::array<const char*, 4>& aFejek);
// The hours-worked table.
void haviStatOraTabla(const HaviStatTabla& t);
// A section title at pica after six elite blanks, then a line of NyElite.
void haviStatSzakaszCim(const std::string& cim);

}  // namespace lbx
