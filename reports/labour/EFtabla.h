// The simplified-employment query of TEFtablaForm ("Egyszerűsített
// foglalkoztatás lekérdezés"): the work file egysztab.dta of the year's
// simplified-employment relationships (kinds 47 and 48) with a day grid of
// payments, exempt amounts and public burdens, and its two landscape tables,
// the monthly day grid ("Havi összesítő") and the yearly summary ("Éves
// összesítő").
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// One relationship of egysztab.dta (9016 bytes); cell (m, d) of a grid is
// [m - 1][d - 1].
struct EGYSZTABtype {
    Integer ssz;               // 0
    Szoveg<40> nev;            // 4 DolgozoNeve, cut to 40
    Szoveg<10> adoazon;        // 45
    Integer jvssz;             // 56
    Byte pad60[4];             // 60
    Double kifizetes[12][31];  // 64 daily payment
    Double mentes[12][31];     // 3040 daily exempt amount
    Double kozteher[12][31];   // 6016 daily public burden
    Integer napok;             // 8992 cells with a payment or a burden
    Byte pad8996[4];           // 8996
    Double kifizetesOssz;      // 9000
    Double kozteherOssz;       // 9008
};
static_assert(sizeof(EGYSZTABtype) == 9016);
static_assert(offsetof(EGYSZTABtype, nev) == 4 && offsetof(EGYSZTABtype, adoazon) == 45);
static_assert(offsetof(EGYSZTABtype, jvssz) == 56 && offsetof(EGYSZTABtype, kifizetes) == 64);
static_assert(offsetof(EGYSZTABtype, mentes) == 3040 && offsetof(EGYSZTABtype, kozteher) == 6016);
static_assert(offsetof(EGYSZTABtype, napok) == 8992 &&
              offsetof(EGYSZTABtype, kifizetesOssz) == 9000);
static_assert(offsetof(EGYSZTABtype, kozteherOssz) == 9008);

#pragma pack(pop)

namespace eftabla {

// "Kérem válasszon kimutatást".
inline constexpr int EF_VALASSZON = 0, EF_HAVI = 1, EF_EVES = 2;
// Lines of a page before it ends.
inline constexpr int EF_LAPSOR = 46;

// What the dialog hands the tables.
struct EFtablaErtekek {
    int CBmelyik = EF_VALASSZON;
    int CBHonap = -1;  // 1-12; 0 "Válasszon hónapot!", -1 no selection
    std::string ENyomtDatum;
    bool CBlapdobas = false;  // "Minden dolgozó külön lapon nyomtatva, összesítve"
};

// The activation values: no table chosen, the working date.
EFtablaErtekek EFtablaAlapertekek();
// A change of the table chosen: the month of the working date for the
// monthly grid (true: the month is asked), else no month; "külön lapon"
// unticked whenever the month is asked.
bool EFmelyikValtozas(EFtablaErtekek& e);

// egysztab.dta in the company folder under the program folder.
std::string egysztabUtvonal();

// The work file built from the read copies of months elso-utolso. A result
// with a day outside the month, or ending before it starts, is reported with
// "Súlyos hiba!" and left out; one without its relationship is reported.
// `csik` receives the bar (0-100).
void EFtablaFeltoltes(int elso, int utolso, const std::function<void(int)>& csik = {});

// The tables over the month or the year (the work file rebuilt first).
void EFhaviOssz(const EFtablaErtekek& e, const std::function<void(int)>& csik = {});
void EFevesOssz(const EFtablaErtekek& e, const std::function<void(int)>& csik = {});

// "Rendben": month 0 of the monthly grid refused with "Válasszon hónapot!";
// the read copies of DOLGADAT, JOGVISZ and the twelve BERJ files refreshed
// (missing month files created empty), then the table chosen.
void EFtablaFuttatas(const EFtablaErtekek& e, const std::function<void(int)>& csik = {});

}  // namespace eftabla
}  // namespace lbx
