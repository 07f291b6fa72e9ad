// The monthly settlement of the weekly payments ("Bérösszesítő elszámolás"):
// the work record HTtype of htfile.dta in the program folder (one month
// record per relationship of the month, one weekly record per payment), its
// build from the month's payroll results and the weekly payments
// (ElszFeltolt), its sort (HtfileRendezes) and the printout (ElszNyomt).
//
// Settled thus where the design leaves it open:
// - a month record's netto is summed over the month's results like its other
//   amounts (tavoldij is the last result's);
// - an advance carries its deduction, transfer and cash into its weekly
//   record as a full computation does, so the mid-month totals hold them;
// - the summary's month-end cash is the sum of the blocks' month-end cash.
#pragma once

#include <string>

#include "core/files/RecordFile.h"
#include "core/records/Jogviszony.h"
#include "core/records/Mezok.h"

namespace lbx::heti {

#pragma pack(push, 1)
struct HTtype {
    Integer ssz;         // 0
    Integer jvssz;       // 4
    Szoveg<40> nev;      // 8 full name, cut and padded to 40
    Szoveg<4> irsz;      // 49 workplace postal code (month record)
    Szoveg<10> adoazon;  // 54 tax number (month record)
    Boolean havi;        // 65 1 month record, 0 weekly record
    Datum datum;         // 66 the month's first day / the payment's date
    Byte pad77[3];
    Double napiora;        // 80
    Integer naptari;       // 88
    Integer ledolgnap;     // 92 days of kind 1
    Integer szabnap;       // 96 kind 2
    Integer unnepnap;      // 100 kind 8
    Integer betegszabnap;  // 104 kind 6
    Integer tappenznap;    // 108 kind 7
    Integer pihenonap;     // 112 kind 9
    Integer fiztavnap;     // 116 kind 4
    Integer fntavnap;      // 120 kind 5
    Byte pad124[4];
    Double ledolgora;     // 128
    Double szabora;       // 136
    Double unnepora;      // 144
    Double betegszabora;  // 152
    Double tappenzora;    // 160
    Double tavoldij;      // 168
    Double brutto;        // 176 gross pay / the payment's settled amount
    Double nettohoz;      // 184
    Double ledolgjov;     // 192
    Double unnepjov;      // 200
    Double szabjov;       // 208
    Double betegszabjov;  // 216
    Double tappenz;       // 224
    Double jarossz;       // 232
    Double szja;          // 240
    Double egbpenz;       // 248
    Double egbterm;       // 256
    Double mepj;          // 264
    Double nyugdij;       // 272
    Double rendszjov;     // 280 never filled
    Double hetiossz;      // 288
    Double egyeblev;      // 296
    Double netto;         // 304 net pay / the payment's transfer
    Double kifizetve;     // 312 the payment's cash
    Double gyed;          // 320
};
#pragma pack(pop)
static_assert(sizeof(HTtype) == 328);
static_assert(offsetof(HTtype, nev) == 8 && offsetof(HTtype, irsz) == 49);
static_assert(offsetof(HTtype, adoazon) == 54 && offsetof(HTtype, havi) == 65);
static_assert(offsetof(HTtype, datum) == 66 && offsetof(HTtype, napiora) == 80);
static_assert(offsetof(HTtype, naptari) == 88 && offsetof(HTtype, fntavnap) == 120);
static_assert(offsetof(HTtype, ledolgora) == 128 && offsetof(HTtype, tavoldij) == 168);
static_assert(offsetof(HTtype, brutto) == 176 && offsetof(HTtype, tappenz) == 224);
static_assert(offsetof(HTtype, jarossz) == 232 && offsetof(HTtype, rendszjov) == 280);
static_assert(offsetof(HTtype, hetiossz) == 288 && offsetof(HTtype, gyed) == 320);

// The shared work-record buffer and the file variable of htfile.dta.
extern HTtype HTrek;
extern RecordFile HTfile;
void HTnullazas(HTtype& r);
void HTnyitas();  // HTfile at htfile.dta of the program folder, open-or-create

// The month the form offers first: the one before the working date's month,
// January in January.
int HetiElszAlapHonap();

// Active in the month (1-12): aktiv set, entered by the month's last day and
// not left before its first (dates compared as text).
bool JogviszonyHonapban(const JVtype& jv, int honap);

// Builds htfile.dta for the month and sorts it (the postal code is used by
// the printout only).
void ElszFeltolt(int honap, const std::string& irsz);
// Sorts htfile.dta: employee, relationship, the month record first, then the
// weekly records by date.
void HtfileRendezes();
// Prints htfile.dta into the print file and shows the preview; with a postal
// code only the relationships whose workplace postal code begins with it.
void ElszNyomt(int honap, const std::string& irsz);

// The page header and the page break of the printout.
void HetiElszFejlec(int oldal, int& sorok, const std::string& irsz, int honap);
void HetiElszLapdobas(int& oldal, int& sorok);

}  // namespace lbx::heti
