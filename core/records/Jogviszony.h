// The legal-relationship record (JVtype, JOGVISZ.DTA of the company year):
// one record per relationship of an employee, identified everywhere by the
// pair (ssz, jvssz). Also the table of the 64 relationship kinds with their
// insurance codes, and the storing of a record as the relationship sheet
// saves it (numbering, time stamp, the save journal JVBK.DTA).
#pragma once

#include <cstdint>
#include <string>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// Legal-relationship record, 616 bytes, aligned.
struct JVtype {
    Integer ssz;      // 0: employee number
    Integer jvssz;    // 4: 1, 2, ... within the employee; 0 until first saved
    Boolean aktiv;    // 8
    Szoveg<25> fkod;  // 9: employment code NN-TTT-yymmdd-SSS
    Byte pad35;
    Integer jelleg;  // 36: kind, 0-63
    Datum belep;     // 40
    Datum kilep;     // 51
    Datum JVkezd;    // 62
    Datum JVvege;    // 73
    Byte pad84[4];
    Double tavdij;      // 88: absence-fee percentage
    Szoveg<60> mszmod;  // 96: way of ending
    Byte pad157[3];
    Integer kulf_biz;  // 160
    Byte csalkedv;     // 164
    Byte pad165[3];
    Double EvesSzoc;   // 168: 0 automatic, -1 disabled, else the yearly maximum
    Boolean banktilt;  // 176
    Byte pad177[3];
    Integer RegiTanSzerzFajta;  // 180: carried unchanged
    Szoveg<20> JarFizASZ;       // 184
    Szoveg<80> JarFizNev;       // 205
    Byte tobbesJV;              // 286
    Byte COVIDkutasKedv;        // 287
    Byte NincsMinTBJalap;       // 288
    Byte pad289[3];
    Integer EKHOs;         // 292
    Byte EKHOnemSportolo;  // 296
    Byte pad297[3];
    Integer EKHOhatar;  // 300
    Byte Hivsportolo;   // 304
    Byte SZJA25kedv;    // 305
    Byte pad306[6];
    Double SZJA25osszeg;  // 312
    Datum SZJA25kezd;     // 320
    Datum SZJA25vege;     // 331
    Byte SZJA30kedv;      // 342
    Byte pad343;
    Double SZJA30osszeg;  // 344
    Datum SZJA30kezd;     // 352
    Datum SZJA30vege;     // 363
    Byte EHfajta;         // 374
    Byte pad375;
    Double EHosszeg;        // 376
    Szoveg<10> EHtarsazon;  // 384
    Datum EHkezd;           // 395
    Datum EHvege;           // 406
    Szoveg<50> EHtarsNev;   // 417
    Byte SzemKedvTip;       // 468
    Byte pad469[3];
    Double SzemKedvOssz;   // 472: carried unchanged
    Byte COVIDkedvKezd;    // 480
    Byte COVIDkedvVege;    // 481
    Boolean nemkedvnyugd;  // 482
    Byte pad483;
    Integer atalanyadozo;  // 484
    Integer JVtipus;       // 488
    Integer TVhataly;      // 492
    Integer ures4;         // 496
    Integer ures5;         // 500
    Integer ures6;         // 504
    Byte pad508[4];
    Double ures7;       // 512
    Double ures8;       // 520
    Double ures9;       // 528
    Double ures10;      // 536
    Szoveg<10> ures11;  // 544
    Szoveg<10> ures12;  // 555
    Szoveg<10> ures13;  // 566
    Szoveg<10> ures14;  // 577
    Szoveg<10> moddat;  // 588: date of the last save
    Szoveg<10> modido;  // 599: hhmm.yy.mm of the last save and program date
    Byte pad610[6];
};
static_assert(sizeof(JVtype) == 616);
static_assert(offsetof(JVtype, jvssz) == 4 && offsetof(JVtype, aktiv) == 8);
static_assert(offsetof(JVtype, fkod) == 9 && offsetof(JVtype, jelleg) == 36);
static_assert(offsetof(JVtype, belep) == 40 && offsetof(JVtype, kilep) == 51);
static_assert(offsetof(JVtype, JVkezd) == 62 && offsetof(JVtype, JVvege) == 73);
static_assert(offsetof(JVtype, tavdij) == 88 && offsetof(JVtype, mszmod) == 96);
static_assert(offsetof(JVtype, kulf_biz) == 160 && offsetof(JVtype, csalkedv) == 164);
static_assert(offsetof(JVtype, EvesSzoc) == 168 && offsetof(JVtype, banktilt) == 176);
static_assert(offsetof(JVtype, RegiTanSzerzFajta) == 180 && offsetof(JVtype, JarFizASZ) == 184);
static_assert(offsetof(JVtype, JarFizNev) == 205 && offsetof(JVtype, tobbesJV) == 286);
static_assert(offsetof(JVtype, COVIDkutasKedv) == 287 && offsetof(JVtype, NincsMinTBJalap) == 288);
static_assert(offsetof(JVtype, EKHOs) == 292 && offsetof(JVtype, EKHOnemSportolo) == 296);
static_assert(offsetof(JVtype, EKHOhatar) == 300 && offsetof(JVtype, Hivsportolo) == 304);
static_assert(offsetof(JVtype, SZJA25kedv) == 305 && offsetof(JVtype, SZJA25osszeg) == 312);
static_assert(offsetof(JVtype, SZJA25kezd) == 320 && offsetof(JVtype, SZJA25vege) == 331);
static_assert(offsetof(JVtype, SZJA30kedv) == 342 && offsetof(JVtype, SZJA30osszeg) == 344);
static_assert(offsetof(JVtype, SZJA30kezd) == 352 && offsetof(JVtype, SZJA30vege) == 363);
static_assert(offsetof(JVtype, EHfajta) == 374 && offsetof(JVtype, EHosszeg) == 376);
static_assert(offsetof(JVtype, EHtarsazon) == 384 && offsetof(JVtype, EHkezd) == 395);
static_assert(offsetof(JVtype, EHvege) == 406 && offsetof(JVtype, EHtarsNev) == 417);
static_assert(offsetof(JVtype, SzemKedvTip) == 468 && offsetof(JVtype, SzemKedvOssz) == 472);
static_assert(offsetof(JVtype, COVIDkedvKezd) == 480 && offsetof(JVtype, COVIDkedvVege) == 481);
static_assert(offsetof(JVtype, nemkedvnyugd) == 482 && offsetof(JVtype, atalanyadozo) == 484);
static_assert(offsetof(JVtype, JVtipus) == 488 && offsetof(JVtype, TVhataly) == 492);
static_assert(offsetof(JVtype, ures4) == 496 && offsetof(JVtype, ures5) == 500);
static_assert(offsetof(JVtype, ures6) == 504 && offsetof(JVtype, ures7) == 512);
static_assert(offsetof(JVtype, ures8) == 520 && offsetof(JVtype, ures9) == 528);
static_assert(offsetof(JVtype, ures10) == 536 && offsetof(JVtype, ures11) == 544);
static_assert(offsetof(JVtype, ures12) == 555 && offsetof(JVtype, ures13) == 566);
static_assert(offsetof(JVtype, ures14) == 577 && offsetof(JVtype, moddat) == 588);
static_assert(offsetof(JVtype, modido) == 599);

#pragma pack(pop)

extern JVtype JVrek;

void JVnullazas();

// The insurance code of the kind JVrek.jelleg, blank-padded to three
// characters ("20 ", "113"); three blanks for a kind outside 0-63.
void JogviszonyTipusKod(std::string& kod);
// The item text of the kind JVrek.jelleg in the kind list; empty outside 0-63.
std::string JogviszonyJellegNev();

inline constexpr int JOGVISZONY_JELLEG_DB = 64;

struct JogviszonyJelleg {
    const char* nev;  // item text of the kind list
    const char* kod;  // insurance code carried by the employment code and the returns
};
extern const JogviszonyJelleg JOGVISZONY_JELLEGEK[JOGVISZONY_JELLEG_DB];

// Item texts of the lists whose index the record stores (item 0 first), and
// the ways of ending offered for mszmod.
extern const char* const CSALKEDV_LISTA[3];
extern const char* const COVIDKUTASKEDV_LISTA[3];
extern const char* const NINCSMINTBJALAP_LISTA[4];
extern const char* const MEGSZUNES_MODOK[9];
// The lists of the relationship sheet: work contract kinds (JVtipus), legal
// framework (TVhataly), employment modes (EKHOs), EKHO turnover limits
// (EKHOhatar), the "NEM"/"IGEN" choice, first marriage (elsohazasfajta) and
// the personal allowance (szemKedvTip).
extern const char* const JVTIPUS_LISTA[3];
extern const char* const TVHATALY_LISTA[3];
extern const char* const EKHOS_LISTA[2];
extern const char* const EKHOHATAR_LISTA[4];
extern const char* const NEM_IGEN[2];
extern const char* const ELSOHAZAS_LISTA[3];
extern const char* const SZEMKEDV_LISTA[2];

// Stamps JVrek for a save: moddat the computer's date, modido the hours and
// minutes, ".", the two-digit year and ".", the month of the program date
// ("yyyy.mm.dd").
void jvBelyegzes(const std::string& programDatum);

enum class JVTarolas {
    Felveve,     // a new record appended
    Modositva,   // the record the sheet opened overwritten
    MarLetezik,  // new record refused: the employee has an active one with the same code
    Eltunt,      // not stored: the record the sheet opened was deleted or changed meanwhile
};

// Stores JVrek as the relationship sheet saves it. JOGVISZfile holds its
// name. The record is stamped (jvBelyegzes) and its padding written as 0.
// A new record (pozicio -1) takes DRrek.ssz and one more than the largest
// jvssz of that employee (1 for the first); it is refused when an active
// record of the employee has exactly the same fkod, unless the kind is 47,
// 48, 50 or 51. A changed record goes over the record the sheet opened
// (`megnyitott`, as loaded from record `pozicio`), found again by its bytes
// under JOGVISZ.DTA's exclusive lock (megnyitottFelulirasa), never at the
// number alone: one deleted or changed meanwhile is not stored (Eltunt).
// Every stored record is also appended to JVBK.DTA of the company year
// (created when missing) under the same lock.
JVTarolas jvTarolas(std::int64_t pozicio, JVtype megnyitott, const std::string& programDatum);

}  // namespace lbx
