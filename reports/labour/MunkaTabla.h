// The labour table of TMunkaTablaForm ("Munkaügyi tábla"): for every key
// (employee, relationship, work data) with a payroll result in the open year,
// twelve months of paid amounts and of working-time days and hours with a
// total column. TablaGyujtes builds the work files rjvtmunka.dta and
// jvtmunka.dta in the program folder's copy of the company year; NormalFekvo
// prints jvtmunka.dta as a landscape list.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx {

#pragma pack(push, 1)

// A key of rjvtmunka.dta (12 bytes).
struct RJVTMUNKAtype {
    Integer ssz;
    Integer jvssz;
    Integer JVMssz;
};
static_assert(sizeof(RJVTMUNKAtype) == 12);

// Amount rows, day rows and columns of the tables of a jvtmunka.dta record.
inline constexpr int MT_SOROK = 10;
inline constexpr int MT_OSZLOPOK = 13;  // 1-12 the months, 13 the total

// One record of jvtmunka.dta (3456 bytes).
struct JVTMUNKAtype {
    Integer ssz;                           // 0
    Integer jvssz;                         // 4
    Integer JVMssz;                        // 8
    Szoveg<50> nev;                        // 12 DolgozoNeve
    Szoveg<3> allamp;                      // 63
    Byte kulfoldi;                         // 67
    Szoveg<3> kulf_all;                    // 68
    Szoveg<8> FEOR;                        // 72
    Szoveg<10> belep;                      // 81
    Szoveg<10> kilep;                      // 92
    Szoveg<10> JVkezd;                     // 103
    Szoveg<10> JVvege;                     // 114
    Byte pad125[3];                        // 125
    Integer jelleg;                        // 128 JOGVISZONY_JELLEGEK
    Integer EKHOs;                         // 132 EKHOS_LISTA
    Szoveg<10> ErvKezd;                    // 136 work data valid from
    Szoveg<10> ErvVege;                    // 147 work data valid to
    Szoveg<30> MKor;                       // 158 job title, trimmed, cut to 30
    Byte pad189[3];                        // 189
    Integer vegzIgeny;                     // 192 vegzIgenyLista
    Integer fmod;                          // 196 fmodLista
    Integer mido;                          // 200 midoLista
    Byte pad204[4];                        // 204
    Double NapiOra;                        // 208
    Double Hora;                           // 216
    Integer bermod;                        // 224 bermodLista, 0 monthly salary
    Byte pad228[4];                        // 228
    Double osszeg[MT_SOROK][MT_OSZLOPOK];  // 232 amount rows
    Double nap[MT_SOROK][MT_OSZLOPOK][2];  // 1272 day rows: days, hours
    Double tulora[MT_OSZLOPOK];            // 3352 overtime hours
};
static_assert(sizeof(JVTMUNKAtype) == 3456);
static_assert(offsetof(JVTMUNKAtype, nev) == 12 && offsetof(JVTMUNKAtype, allamp) == 63);
static_assert(offsetof(JVTMUNKAtype, kulfoldi) == 67 && offsetof(JVTMUNKAtype, kulf_all) == 68);
static_assert(offsetof(JVTMUNKAtype, FEOR) == 72 && offsetof(JVTMUNKAtype, belep) == 81);
static_assert(offsetof(JVTMUNKAtype, kilep) == 92 && offsetof(JVTMUNKAtype, JVkezd) == 103);
static_assert(offsetof(JVTMUNKAtype, JVvege) == 114 && offsetof(JVTMUNKAtype, jelleg) == 128);
static_assert(offsetof(JVTMUNKAtype, EKHOs) == 132 && offsetof(JVTMUNKAtype, ErvKezd) == 136);
static_assert(offsetof(JVTMUNKAtype, ErvVege) == 147 && offsetof(JVTMUNKAtype, MKor) == 158);
static_assert(offsetof(JVTMUNKAtype, vegzIgeny) == 192 && offsetof(JVTMUNKAtype, fmod) == 196);
static_assert(offsetof(JVTMUNKAtype, mido) == 200 && offsetof(JVTMUNKAtype, NapiOra) == 208);
static_assert(offsetof(JVTMUNKAtype, Hora) == 216 && offsetof(JVTMUNKAtype, bermod) == 224);
static_assert(offsetof(JVTMUNKAtype, osszeg) == 232 && offsetof(JVTMUNKAtype, nap) == 1272);
static_assert(offsetof(JVTMUNKAtype, tulora) == 3352);

#pragma pack(pop)

namespace munkatabla {

// Amount rows.
inline constexpr int MT_BRUTTO = 0, MT_TAVOLDIJ = 1, MT_FIZSZAB = 2, MT_BETEGSZ = 3, MT_TAPPENZ = 4,
                     MT_NYUGDALAP = 5, MT_JUTALOM = 7, MT_SZOCKTSG = 8;
// Day rows.
inline constexpr int MT_LEDOLGOZOTT = 0, MT_FIZSZABADSAG = 1, MT_BETEGSZABADSAG = 2,
                     MT_BIZTOSITAS = 3, MT_FIZTAVOLLET = 4, MT_FIZNELKULI = 5, MT_FNTAVOLLET = 6,
                     MT_TAPPENZNAP = 7, MT_FIZUNNEP = 8, MT_KIESO = 9;

// Simplified employment, whose worked days come from its payroll results.
inline constexpr Integer MT_EFO_JELLEG = 48;
// Lines of a page before it ends.
inline constexpr int MT_LAPSOR = 50;

// What the dialog hands over: "Lista", item 0 "Normál fekvő lista".
struct MunkaTablaErtekek {
    int CBlistafajta = 0;
};

// The work files, in the program folder's copy of the company year.
std::string rjvtmunkaUtvonal();
std::string jvtmunkaUtvonal();

// The text key of the sort: each number zero-padded to 5 (longer ones
// whole), the three joined.
std::string MunkaTablaKulcs(const RJVTMUNKAtype& k);
// The keys put into the order of the sort of rjvtmunka.dta.
void MunkaTablaRendezes(std::vector<RJVTMUNKAtype>& kulcsok);

// The pieces of one record, shared by every walk over the files: a record
// with the key and zero tables; the descriptive fields of an employee, a
// relationship and a work data (each where given); one payroll result, one
// working-time record (the month's amount row 1 as collected so far) and one
// pay-item row of month `honap` added; the total column.
JVTMUNKAtype munkaTablaRekord(const RJVTMUNKAtype& k);
void munkaTablaDolgozo(JVTMUNKAtype& r, const DRtype& dr);
void munkaTablaJogviszony(JVTMUNKAtype& r, const JVtype& jv);
void munkaTablaMunkaadat(JVTMUNKAtype& r, const JVMtype& jvm);
void munkaTablaEredmeny(JVTMUNKAtype& r, const BJtype& bj, int honap);
void munkaTablaMunkaido(JVTMUNKAtype& r, const HMItype& h, int honap);
void munkaTablaTetel(JVTMUNKAtype& r, const JRtype& jr, int honap);
void munkaTablaOsszesen(JVTMUNKAtype& r);

// The read copies of DOLGADAT, JOGVISZ and JOGVMUNK refreshed, the month files
// BERJ, BERD and HMID of every month created empty in the data folder when
// missing and their copies refreshed.
void munkaTablaMasolatok();

// Builds both work files from the year's read copies (refreshed first); each
// month file is read once. `csik` receives the bar (0-100) as the run goes.
void TablaGyujtes(const std::function<void(int)>& csik = {});

// The page header (the line counter grows by 7) and the page end (the next
// page's header when `tovabb`).
void MunkaTablaFejlec(int& oldal, int& sorok, const std::string& margo);
void MunkaTablaLapdobas(int& oldal, int& sorok, const std::string& margo, bool tovabb);

// jvtmunka.dta printed in landscape, then the preview; a year without
// results gives an empty preview.
void NormalFekvo();

// "Rendben": the collection, then the list chosen.
void MunkaTablaFuttatas(const MunkaTablaErtekek& e, const std::function<void(int)>& csik = {});

}  // namespace munkatabla
}  // namespace lbx
