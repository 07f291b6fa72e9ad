// What the lost-time and employment tables share: the read copies and the
// files they read, the filters, the pay-mode text, the page header and the
// fixed-width groups of a line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/MunkaugyiDialogusok.h"

namespace lbx {

// The key of a relationship (employee number, relationship number).
inline std::uint64_t tablaKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

// The year's files of the two tables, read from the refreshed read copies.
struct MunkaidoTorzs {
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    // The employee records, the first one of each number.
    std::vector<DRtype> dolgozok;
    std::unordered_map<Integer, std::size_t> dolgozo;
    // The work-data records of each employee, in file order.
    std::unordered_map<Integer, std::vector<JVMtype>> dolgozoMunkaadatai;

    // The name of the employee of the number, empty without a record (DRrek
    // holds the record, reset when there is none).
    std::string nev(Integer ssz) const;
};

// Preparation of both tables: the read copies of DOLGADAT, JOGVISZ, CSALSZAB
// and JOGVMUNK refreshed, JOGVMUNKfile on its copy (put back at the run's
// end), the month files BERD, BERJ and HMID of the range created in the data
// folder when missing and their copies refreshed; then the files read.
MunkaidoTorzs tablaElokeszites(RiportFutas& futas, int honaptol, int honapig);

// A month's read copy STEM<mm>.DTA, whole.
template <class T>
std::vector<T> haviMasolat(const char* tove, int honap) {
    return protokollRekordok<T>(haviFajl(masolatEvKonyvtar(EvSzam), tove, honap), IOHiba);
}

// The records of one month's read copy, indexed by relationship (file
// order kept within a relationship).
template <class T>
struct HaviRekordok {
    std::vector<T> rekordok;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> jogviszony;
};
template <class T>
HaviRekordok<T> haviRekordok(std::vector<T> rekordok) {
    HaviRekordok<T> h;
    h.rekordok = std::move(rekordok);
    for (std::size_t i = 0; i < h.rekordok.size(); ++i)
        h.jogviszony[tablaKulcs(h.rekordok[i].ssz, h.rekordok[i].jvssz)].push_back(i);
    return h;
}
template <class T>
HaviRekordok<T> haviRekordok(const char* tove, int honap) {
    return haviRekordok(haviMasolat<T>(tove, honap));
}
using HaviMunkaido = HaviRekordok<HMItype>;
using HaviTetelek = HaviRekordok<JRtype>;
// The item rows of the month's read copy that one of `eredmenyek` (the
// month's results) carries, by relationship: the rows of a storing that did
// not finish are left out.
HaviTetelek haviTetelek(int honap, const std::vector<BJtype>& eredmenyek);

// The four filters of the dialog on one work data (and the relationship's
// kind); EIRSZ is compared whole after trimming.
bool tablaSzures(const JVMtype& jvm, Integer jelleg, const FTertekek& szuro);

// The pay mode as 10 characters ("havidíjas " ...), 10 blanks for others.
std::string bermodSzoveg(Integer bermod);

// The page header: NyomtFejlec, the title line, the filter and the period
// lines (elite pitch from here) and the column header lines.
void tablaFejlec(const std::string& cim, int oldal, int honaptol, int honapig,
                 const FTertekek& szuro, const std::vector<std::string>& oszlopfej);

// Days in 3, a blank, hours in 4, a blank; " ???? " for the hours when they
// exceed days x 24.
std::string napOraCsoport(double napok, double orak);

// The supplement rows: afternoon, night, overtime, normal, weekend, public
// holiday, other.
inline constexpr int POTLEK_SOROK = 7;
using Potlekok = std::array<double, POTLEK_SOROK>;
// The supplement row of a pay-item code, or -1; "1101" is none of them.
int potlekSorszam(const std::string& kod);
// The hours of the seven supplement rows after a 26-character title.
std::string potlekSor(const std::string& cim, const Potlekok& orak);
// Adds the rounded quantities of the relationship's supplement items to
// `potlek`, and those of its "1101" items to `ledolgozott` when given.
void tetelekHozzaadasa(const HaviTetelek& t, std::uint64_t kulcs, Potlekok& potlek,
                       double* ledolgozott);

// The relationship's line: numbers, name, pay-mode text, the seven day
// groups of nap / ora and the lost days (nap[7]); then the supplement line
// when the supplement hours do not sum to 0. Returns the lines written.
int tablaSorok(const JVtype& jv, const std::string& nev, const std::string& bermod,
               const double* nap, const double* ora, const Potlekok& potlek);
// The start of a totals block: the rule, the hour totals of the seven day
// rows and of the lost days (ora[7]), the supplement totals.
void tablaOsszesites(const double* ora, const Potlekok& potlek);

// After relationship i of n: at the end, or when the page is full (elite
// pitch), the totals block `osszesites` and the page break; a new page
// starts at line 0.
template <class F>
void tablaLapVege(std::size_t i, std::size_t n, int& sorok, int& oldal, F&& osszesites) {
    const bool utolso = i + 1 == n;
    if (!utolso && !RiportFutas::lapVege(sorok, Betumeret::Elite)) return;
    osszesites();
    NyomtatFile.write(NyLapdobas);
    if (utolso) return;
    ++oldal;
    sorok = 0;
}

}  // namespace lbx
