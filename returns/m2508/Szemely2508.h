// One person's month on the 2508 M sheets: the person's M04 and M07 tables,
// the units of employment (one legal relationship with one work-data record
// and one allowance code) with their value tables, the collection of the
// month's payroll records into them, and the sheet builders that write the
// field lines from them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/m2508/Egy2508M.h"

namespace lbx {

// A table of Doubles whose cells are named by row and column from 1.
template <int R, int C>
class Tabla2508 {
  public:
    double& operator()(int r, int c) { return t_[static_cast<std::size_t>((r - 1) * C + c - 1)]; }
    double operator()(int r, int c) const {
        return t_[static_cast<std::size_t>((r - 1) * C + c - 1)];
    }
    void torles() { t_.fill(0); }

  private:
    std::array<double, static_cast<std::size_t>(R* C)> t_{};
};

using M04Tabla = Tabla2508<30, 7>;
using M07Tabla = Tabla2508<27, 5>;
using EgysegSorok = Tabla2508<77, 5>;

// The unit of employment. Texts are the stored (code page 1250) bytes of the
// records; the empty date is "    .  .  ". The default is MlapMunkaTorles's.
struct M0811type {
    std::string JarFizASZ, JarFizNev;
    Integer jelleg = 0;
    Integer EKHOs = 0;
    Integer jvssz = 0;
    Integer JVMssz = 0;
    std::string fkod;
    Byte csalkedv = 2;
    std::string EHtarsazon, EHtarsNev;
    std::string belep = URES_DATUM, kilep = URES_DATUM;
    Byte Hivsportolo = 0, EKHOnemSportolo = 0;
    Integer EKHOhatar = 0;
    Byte nemkedvnyugd = 0;
    Byte M08tiltas = 0, NincsMido08 = 0, NemBiztJelzes = 0, NincsMinTBJalap = 0;
    std::string ervkezd = URES_DATUM, ervvege = URES_DATUM;
    std::string idkezd = URES_DATUM, idvege = URES_DATUM;
    std::string FEOR;
    Integer mido = 0;
    double hetiora = 0, napiora = 0;
    std::string GYEDkezd = URES_DATUM, GYEDvege = URES_DATUM;
    std::string GYESkezd = URES_DATUM, GYESvege = URES_DATUM;
    std::string kedvkod;  // two characters, empty for none
    EgysegSorok sorok;
    Byte M11van = 0;
};

// The person of a 2508 run and what the collection and the builders share.
struct Szemely2508 {
    Szemely2508(ABEVeVezerlok& v_, int honap_, const DRtype& dr_, const SZABtype& szab_,
                MezoSorok& sorok_)
        : v(v_),
          honap(honap_),
          dr(dr_),
          szab(szab_),
          sorok(sorok_),
          info1(std::to_string(honap_) + ". hónap") {}

    ABEVeVezerlok& v;
    int honap;  // 1-12
    const DRtype& dr;
    const SZABtype& szab;
    MezoSorok& sorok;  // the person's field lines
    std::string info1;

    bool csaladVan = true;  // the person has a family record (szab is the person's)
    bool AllampolgJelezve = false;
    double M04van = 0;
    M04Tabla M04tabla;
    M07Tabla M07tabla;
    std::vector<M0811type> egysegek;  // the units in the order they were met
    M0811type M0811rek;               // the unit being built or written
    bool efoVolt = false;             // a simplified-employment record was met
    // The check sums of the M04 cross-check.
    double adoalap = 0, csalkedv = 0, EHkedv = 0, szemkedva = 0, anya4a = 0, SZJA25 = 0;

    // yyyy.mm of the month.
    std::string honapKulcs() const;
};

// --- Collection ------------------------------------------------------------

// The person's family allowance of the month from the family record, the
// figure the computation takes (CsaladiKedvezmenyHonapban), into
// M04tabla[22,1].
void csaladiKedvezmenyek(Szemely2508& s);
// The person rules of a payroll record that is not simplified employment.
void szemelyiSzabalyok(Szemely2508& s, const BJtype& bj);
// The relationship rules into M04tabla, M07tabla and s.M0811rek.sorok.
void jogviszonySzabalyok(Szemely2508& s, const BJtype& bj, const JVtype& jv);
// The unit rule: the contribution base of the social cooperative member with
// its NFA-supported part. jvm: the unit's work data.
void egysegSzabaly(Szemely2508& s, const BJtype& bj, const JVMtype& jvm);
// The allowance part x of the NFA split of amount `osszeg` for support start
// s, entry and leaving dates, month m.
double NFAkedvezmenyResz(double osszeg, const std::string& kezdet, const std::string& belep,
                         const std::string& kilep, int m);
// One pay-item row through every pay-item rule (the row's cost may change
// in memory).
void jogcimSzabalyok(Szemely2508& s, const BJtype& bj, JRtype& jr);
// The end-of-record rules after the pay items.
void rekordVegiSzabalyok(Szemely2508& s, const BJtype& bj);

// True for the allowance codes of the social contribution tax: 4401 and
// 4404-4422.
bool SzochoKedvezmenyKod(Integer kod);
// The record's allowance into s.M0811rek (kedvkod, rows 62-75, M11van).
// sajatSorok: the payroll record's own pay-item rows (the third kind's cap).
void SzochoKedvezmenyAtadas(Szemely2508& s, const BJtype& bj,
                            const std::vector<JRtype>& sajatSorok);

// Merges s.M0811rek into the person's units.
void egysegOsszevonas(Szemely2508& s);

// The person's builder over the person's payroll records of the month and
// their pay-item rows (in the order of the sorted copy); UjEgy2508M reads
// them from the month's read copies.
void Egy2508Mrekordokbol(ABEVeVezerlok& v, const Export2508Honap& honap, const DRtype& dr,
                         const SZABtype& szab, const std::vector<BJtype>& berj,
                         const std::vector<JRtype>& berd, Egy2508MEredmeny& e,
                         bool& CegbenCsakEFOvolt);

// --- Sheet builders -----------------------------------------------------------

// The main sheet.
void UjMelolap(Szemely2508& s);
// The M04 sheet.
void UjM04(Szemely2508& s);
// The M04 cross-check of the person's tax bases against the payroll records.
void M04ellenorzes(const Szemely2508& s);

// The builders of the sheets M06-M12. Each writes its field lines into
// s.sorok and raises the page count it is handed by the pages it wrote (M06
// and M12 start it at 0; M08 is handed the index of its first page and
// leaves the index of its last one; M09 and M11 write on the page they are
// handed; M10 starts after the count). The M08 and M09 builders set their
// flag when they wrote their sheet. The unit builders write s.M0811rek.
// M12: the person's payroll records of the month `berj` in file order and
// the month's relationships and work data of `h`.
void M12februar(Szemely2508& s, const Export2508Honap& h, const std::vector<BJtype>& berj,
                int& dlap12);
void UjM06(Szemely2508& s, int& dlap06);
void UjM07(Szemely2508& s);
// M08 gathers the unit's absence periods (KiesoIdoszakok, the work file
// KIESOMUN.DTA untouched) and writes the sheet from them.
void UjM08(Szemely2508& s, int& dlap08, bool& voltm08lap);
void UjM08kiesokbol(Szemely2508& s, const std::vector<KIESOtype>& kiesok, int& dlap08,
                    bool& voltm08lap);
void UjM09(Szemely2508& s, int& dlap0911, bool& voltm09lap);
void UjM09_2(Szemely2508& s, int& dlap0911, bool& voltm09lap);
void UresM09_2(Szemely2508& s, int& dlap0911, bool& voltm09lap);
void UjM11(Szemely2508& s, int& dlap0911);
// M10: one page of the month (UjM10) or one page per calendar month of the
// unit's payroll period (UjM10TobbHavi). A period of more than 24 months
// gives a message, no page, and the employee's line in s.v.Lista1.
void UjM10(Szemely2508& s, int& dlap10);
void UjM10TobbHavi(Szemely2508& s, int& dlap10);

// "a" to "d" for 1 to 4, otherwise empty.
std::string MegosztasBetu(int n);

}  // namespace lbx
