// The KIVA work file kivatabla.dta of the program folder's company year: one
// 1760-byte KIVAtype record per employee, legal relationship and work-data
// record, without header. Arrays of 13 hold months 1-12 in elements [0]-[11]
// and the value over the collected period in [12]. The KIVA collection
// (KIVAfeltoltesUj) writes it whole; the KIVA list, the contribution and tax
// table and the spreadsheet exports read it.
#pragma once

#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

struct KIVAtype {
    Integer ssz;              // 0 employee number
    Integer jvssz;            // 4 legal relationship number
    Integer JVMssz;           // 8 work-data number
    Szoveg<50> nev;           // 12 employee's full name
    Szoveg<10> adoazon;       // 63 tax id
    Byte pad74[2];            // 74
    Integer jelleg;           // 76 relationship kind
    Boolean nyugdijas;        // 80 own-right pensioner
    Byte pad81[3];            // 81
    Integer vegzIgeny;        // 84 qualification requirement (1 = none needed)
    Datum ErvKezd;            // 88 work data valid from
    Datum ErvVege;            // 99 work data valid to (blank date when open)
    Szoveg<20> statusz[13];   // 110 status text
    Szoveg<20> munkaido[13];  // 383 working-time text
    Integer napok[13];        // 656 days of the month (working-time record)
    Integer kieso[13];        // 708 lost days
    Double hora[13];          // 760 weekly hours
    Boolean covid[13];        // 864 COVID allowance flag
    Boolean kivaJelzo[13];    // 877 KIVA table flag
    Byte pad890[6];           // 890
    Double brutto[13];        // 896 gross
    Double cafeteria[13];     // 1000
    Double nemalap[13];       // 1104 not part of the base
    Double tetel[13];         // 1208 pay items 1254 and 1401
    Double tetelKtsg[13];     // 1312 cost deducted from those items
    Double tetelNap[13];      // 1416 days covered by those items ([12] stays 0)
    Boolean egeszHo[13];      // 1520 whole-month flag of those items
    Byte pad1533[3];          // 1533
    Double KIVAalap[13];      // 1536 KIVA base
    Byte kedvFajta[13];       // 1640 allowance kind (KIVAkk)
    Byte pad1653[3];          // 1653
    Double kedvOsszeg[13];    // 1656 allowance amount
};

#pragma pack(pop)

static_assert(sizeof(KIVAtype) == 1760);
static_assert(offsetof(KIVAtype, nev) == 12 && offsetof(KIVAtype, adoazon) == 63);
static_assert(offsetof(KIVAtype, jelleg) == 76 && offsetof(KIVAtype, nyugdijas) == 80);
static_assert(offsetof(KIVAtype, vegzIgeny) == 84 && offsetof(KIVAtype, ErvKezd) == 88);
static_assert(offsetof(KIVAtype, ErvVege) == 99 && offsetof(KIVAtype, statusz) == 110);
static_assert(offsetof(KIVAtype, munkaido) == 383 && offsetof(KIVAtype, napok) == 656);
static_assert(offsetof(KIVAtype, kieso) == 708 && offsetof(KIVAtype, hora) == 760);
static_assert(offsetof(KIVAtype, covid) == 864 && offsetof(KIVAtype, kivaJelzo) == 877);
static_assert(offsetof(KIVAtype, brutto) == 896 && offsetof(KIVAtype, cafeteria) == 1000);
static_assert(offsetof(KIVAtype, nemalap) == 1104 && offsetof(KIVAtype, tetel) == 1208);
static_assert(offsetof(KIVAtype, tetelKtsg) == 1312 && offsetof(KIVAtype, tetelNap) == 1416);
static_assert(offsetof(KIVAtype, egeszHo) == 1520 && offsetof(KIVAtype, KIVAalap) == 1536);
static_assert(offsetof(KIVAtype, kedvFajta) == 1640 && offsetof(KIVAtype, kedvOsszeg) == 1656);

// The element of a month (1-12) or of the period (13).
inline constexpr int kivaElem(int honap) { return honap - 1; }
inline constexpr int KIVA_IDOSZAK = 12;

// Every byte 0: numbers, flags and texts of months 1 to 13 cleared.
void KIVAnullazas(KIVAtype& r);

// The file variable (1760-byte records) and the record buffer.
extern RecordFile KIVATABLAfile;
extern KIVAtype KIVArek;

// ProgramKonyvtar \ CegKonyvtar \ EvSzam \ kivatabla.dta.
std::string KIVATABLAutvonal();
// The whole file replaced by the rows, in one step.
void KIVAtablaIras(const std::vector<KIVAtype>& sorok);
// Every row in file order (a missing file is created empty).
std::vector<KIVAtype> KIVAtablaOlvasas();

}  // namespace lbx
