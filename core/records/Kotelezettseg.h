// Records hanging on an employee besides the personal and relationship data:
// maintenance obligations and garnishments (TKtype), their monthly deductions
// (TKMtype) and splits among beneficiaries (TKBtype), bank accounts (DBtype),
// cafeteria accounts (CAFBtype), pension and health fund memberships
// (NYPtype, EGPtype) and the lines of the monthly transfer table (HTUtype).
// Aligned layouts: fill bytes are members named pad<offset>, reserved fields
// tartalek<offset>; both are written as left over in the buffer.
#pragma once

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// Maintenance obligation or garnishment, TARTASIKOT.DTA of the company folder, 472 bytes.
struct TKtype {
    Integer ssz;       // 0
    Szoveg<20> hatsz;  // 4: decision number
    Szoveg<10> kelte;  // 25
    Byte pad36[4];
    Double ossz;    // 40
    Double hmin;    // 48
    Double hszaz;   // 56
    Integer fajta;  // 64
    Byte pad68[4];
    Double hatra;            // 72
    Szoveg<40> kedvn;        // 80
    Szoveg<4> kirsz;         // 121
    Szoveg<40> kcim;         // 126
    Szoveg<26> banksz;       // 167
    Szoveg<34> iban;         // 194
    Szoveg<40> bankn;        // 229
    Szoveg<4> birsz;         // 270
    Szoveg<40> bcim;         // 275
    Szoveg<50> megj;         // 316
    Boolean aktiv;           // 367, default 1
    Double tartalek368[4];   // 368
    Integer vht63;           // 400
    Integer elrend;          // 404
    Integer tartalek408[2];  // 408
    Byte tartalek416;        // 416
    Byte pad417[3];
    Integer tartalek420;  // 420
    Szoveg<40> vhugysz;   // 424
    Byte pad465[7];
};
static_assert(sizeof(TKtype) == 472);
static_assert(offsetof(TKtype, hatsz) == 4 && offsetof(TKtype, kelte) == 25);
static_assert(offsetof(TKtype, ossz) == 40 && offsetof(TKtype, hmin) == 48);
static_assert(offsetof(TKtype, hszaz) == 56 && offsetof(TKtype, fajta) == 64);
static_assert(offsetof(TKtype, hatra) == 72 && offsetof(TKtype, kedvn) == 80);
static_assert(offsetof(TKtype, kirsz) == 121 && offsetof(TKtype, kcim) == 126);
static_assert(offsetof(TKtype, banksz) == 167 && offsetof(TKtype, iban) == 194);
static_assert(offsetof(TKtype, bankn) == 229 && offsetof(TKtype, birsz) == 270);
static_assert(offsetof(TKtype, bcim) == 275 && offsetof(TKtype, megj) == 316);
static_assert(offsetof(TKtype, aktiv) == 367 && offsetof(TKtype, tartalek368) == 368);
static_assert(offsetof(TKtype, vht63) == 400 && offsetof(TKtype, elrend) == 404);
static_assert(offsetof(TKtype, tartalek408) == 408 && offsetof(TKtype, tartalek416) == 416);
static_assert(offsetof(TKtype, tartalek420) == 420 && offsetof(TKtype, vhugysz) == 424);

// One deduction for an obligation in one payroll, TARTKOTMOZG.DTA, 56 bytes.
// The 2011 history file holds only the first TKM_2011_MERET bytes.
struct TKMtype {
    Integer ssz;       // 0
    Integer ev;        // 4
    Integer honap;     // 8
    Szoveg<20> hatsz;  // 12
    Byte pad33[7];
    Double osszeg;     // 40
    Integer jvssz;     // 48
    Integer hanyadik;  // 52
};
static_assert(sizeof(TKMtype) == 56);
static_assert(offsetof(TKMtype, ev) == 4 && offsetof(TKMtype, honap) == 8);
static_assert(offsetof(TKMtype, hatsz) == 12 && offsetof(TKMtype, osszeg) == 40);
static_assert(offsetof(TKMtype, jvssz) == 48 && offsetof(TKMtype, hanyadik) == 52);
inline constexpr std::size_t TKM_2011_MERET = 48;

// Split of an obligation among beneficiaries, TARTKOTBONTAS2.DTA and TKBA<yyyy>.DTA, 416 bytes.
struct TKBtype {
    Integer ssz;        // 0
    Integer sorsz;      // 4
    Integer jvssz;      // 8
    Integer hanyadik;   // 12
    Szoveg<20> hatsz;   // 16
    Boolean nemcs;      // 37
    Szoveg<50> megnev;  // 38
    Byte tartalek89;    // 89
    Szoveg<40> kedvn;   // 90
    Szoveg<4> kirsz;    // 131
    Szoveg<40> kcim;    // 136
    Szoveg<26> banksz;  // 177
    Szoveg<34> iban;    // 204
    Szoveg<40> bankn;   // 239
    Szoveg<4> birsz;    // 280
    Szoveg<40> bcim;    // 285
    Byte pad326[2];
    Integer ev;              // 328
    Integer honap;           // 332
    Double szaz;             // 336
    Double fixft;            // 344
    Double levont;           // 352
    Double teljes_osszeg;    // 360
    Double hatra_van;        // 368
    Double tartalek376[2];   // 376
    Integer tartalek392[4];  // 392
    Byte tartalek408;        // 408
    Byte pad409[7];
};
static_assert(sizeof(TKBtype) == 416);
static_assert(offsetof(TKBtype, sorsz) == 4 && offsetof(TKBtype, jvssz) == 8);
static_assert(offsetof(TKBtype, hanyadik) == 12 && offsetof(TKBtype, hatsz) == 16);
static_assert(offsetof(TKBtype, nemcs) == 37 && offsetof(TKBtype, megnev) == 38);
static_assert(offsetof(TKBtype, tartalek89) == 89 && offsetof(TKBtype, kedvn) == 90);
static_assert(offsetof(TKBtype, kirsz) == 131 && offsetof(TKBtype, kcim) == 136);
static_assert(offsetof(TKBtype, banksz) == 177 && offsetof(TKBtype, iban) == 204);
static_assert(offsetof(TKBtype, bankn) == 239 && offsetof(TKBtype, birsz) == 280);
static_assert(offsetof(TKBtype, bcim) == 285 && offsetof(TKBtype, ev) == 328);
static_assert(offsetof(TKBtype, honap) == 332 && offsetof(TKBtype, szaz) == 336);
static_assert(offsetof(TKBtype, fixft) == 344 && offsetof(TKBtype, levont) == 352);
static_assert(offsetof(TKBtype, teljes_osszeg) == 360 && offsetof(TKBtype, hatra_van) == 368);
static_assert(offsetof(TKBtype, tartalek376) == 376 && offsetof(TKBtype, tartalek392) == 392);
static_assert(offsetof(TKBtype, tartalek408) == 408);

// Bank account of an employee, DOLGBANK.DTA, 248 bytes.
struct DBtype {
    Integer ssz;      // 0
    Szamlaszam szla;  // 4
    Szoveg<36> bnev;  // 31
    Szoveg<36> bcim;  // 68
    Szoveg<34> iban;  // 105
    Szoveg<3> dev;    // 140
    Datum kezd;       // 144
    Datum vege;       // 155
    Byte pad166[2];
    Single fixft;            // 168
    Single szaz;             // 172
    Integer tartalek176;     // 176, default 1
    Szoveg<64> tartalek180;  // 180, content zeroed by the reset
    Byte pad245[3];
};
static_assert(sizeof(DBtype) == 248);
static_assert(sizeof(Single) == 4);
static_assert(offsetof(DBtype, szla) == 4 && offsetof(DBtype, bnev) == 31);
static_assert(offsetof(DBtype, bcim) == 68 && offsetof(DBtype, iban) == 105);
static_assert(offsetof(DBtype, dev) == 140 && offsetof(DBtype, kezd) == 144);
static_assert(offsetof(DBtype, vege) == 155 && offsetof(DBtype, fixft) == 168);
static_assert(offsetof(DBtype, szaz) == 172 && offsetof(DBtype, tartalek176) == 176);
static_assert(offsetof(DBtype, tartalek180) == 180);

// Cafeteria bank account of an employee, CAFBANK.DTA, 304 bytes.
struct CAFBtype {
    Integer ssz;            // 0
    Szoveg<8> kod;          // 4
    Szamlaszam szla;        // 13
    Szoveg<50> bnev;        // 40
    Szoveg<50> tartalek91;  // 91
    Szoveg<34> iban;        // 142
    Byte pad177[3];
    Integer tipus;  // 180
    Datum kezd;     // 184
    Datum vege;     // 195
    Byte pad206[2];
    Integer tartalek208[3];  // 208
    Byte pad220[4];
    Double tartalek224[3];   // 224
    Byte tartalek248[2];     // 248
    Szoveg<50> tartalek250;  // 250, content zeroed by the reset
    Byte pad301[3];
};
static_assert(sizeof(CAFBtype) == 304);
static_assert(offsetof(CAFBtype, kod) == 4 && offsetof(CAFBtype, szla) == 13);
static_assert(offsetof(CAFBtype, bnev) == 40 && offsetof(CAFBtype, tartalek91) == 91);
static_assert(offsetof(CAFBtype, iban) == 142 && offsetof(CAFBtype, tipus) == 180);
static_assert(offsetof(CAFBtype, kezd) == 184 && offsetof(CAFBtype, vege) == 195);
static_assert(offsetof(CAFBtype, tartalek208) == 208 && offsetof(CAFBtype, tartalek224) == 224);
static_assert(offsetof(CAFBtype, tartalek248) == 248 && offsetof(CAFBtype, tartalek250) == 250);

// Pension-fund (DOLGNYP.DTA) or health-fund (DOLGEGP.DTA) membership, 184 bytes.
struct NYPtype {
    Integer ssz;      // 0
    Integer jelleg;   // 4: pension fund only, 0 mandatory, 1 voluntary
    Szoveg<4> kod;    // 8
    Szoveg<60> nev;   // 13
    Szoveg<30> nysz;  // 74
    Datum kezd;       // 105
    Datum vege;       // 116
    Byte pad127;
    Double jarsz;            // 128: pension fund only
    Double djarsz;           // 136
    Double djarft;           // 144
    Double mjarsz;           // 152
    Double mjarft;           // 160
    Integer tartalek168[4];  // 168
};
static_assert(sizeof(NYPtype) == 184);
static_assert(offsetof(NYPtype, jelleg) == 4 && offsetof(NYPtype, kod) == 8);
static_assert(offsetof(NYPtype, nev) == 13 && offsetof(NYPtype, nysz) == 74);
static_assert(offsetof(NYPtype, kezd) == 105 && offsetof(NYPtype, vege) == 116);
static_assert(offsetof(NYPtype, jarsz) == 128 && offsetof(NYPtype, djarsz) == 136);
static_assert(offsetof(NYPtype, djarft) == 144 && offsetof(NYPtype, mjarsz) == 152);
static_assert(offsetof(NYPtype, mjarft) == 160 && offsetof(NYPtype, tartalek168) == 168);
using EGPtype = NYPtype;

// Values per month of a transfer-table line, and the month count.
inline constexpr int HTU_ERTEKEK = 20;
inline constexpr int HTU_HONAPOK = 12;

// One line of the monthly table of actual transfers, UTAL<yyyy>.DTA, 2232 bytes.
struct HTUtype {
    Szoveg<8> kod;        // 0
    Szoveg<60> nev;       // 9
    Szamlaszam bankszla;  // 70
    Byte pad97[7];
    Double ertek[HTU_HONAPOK][HTU_ERTEKEK];  // 104: month m (1-12) is ertek[m - 1]
    Integer adonem;                          // 2024: 999 keeps the line out of the table
    Byte tartalek2028;                       // 2028, cleared by the reset
    Byte tartalek2029[203];                  // 2029, not touched by the reset
};
static_assert(sizeof(HTUtype) == 2232);
static_assert(offsetof(HTUtype, nev) == 9 && offsetof(HTUtype, bankszla) == 70);
static_assert(offsetof(HTUtype, ertek) == 104 && offsetof(HTUtype, ertek[1]) == 264);
static_assert(offsetof(HTUtype, adonem) == 2024 && offsetof(HTUtype, tartalek2028) == 2028);
static_assert(offsetof(HTUtype, tartalek2029) == 2029);

#pragma pack(pop)

extern TKtype TKrek;
extern TKMtype TKMrek;  // no reset: the payroll fills it field by field
extern TKBtype TKBrek;
extern DBtype DBrek;
extern CAFBtype CAFBrek;
extern NYPtype NYPrek;
extern EGPtype EGPrek;
extern HTUtype HTUrek;

// Resets: every field its default; texts are emptied by their length byte
// alone, except the reserved texts of DBtype and CAFBtype, which are zeroed.
// Fill bytes are not touched.
void TKnullazas();
void TKBnullazas();
void DBnullazas();  // kezd: EvSzam + ".01.01"
void CAFBnullazas();
void NYPnullazas();
void EGPnullazas();
void HTUnullazas();

}  // namespace lbx
