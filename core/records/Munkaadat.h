// Work data of a legal relationship (JVMtype), qualifications (DKtype), other
// employers (TFtype) and the code tables: occupation codes (FEORtype), work
// numbers (MSZtype), a person's monthly split among work numbers (MHSZtype)
// and postal codes (IRSZtype). Buffers, resets, code lists, the numbering of
// new records and the postal-code look-up. Every layout is aligned.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// Work data (448 bytes). Default: numbers and flags 0, texts empty, every
// date but TamKezd the empty date mask (TamKezd an empty text), mkkezd 1.
struct JVMtype {
    Integer ssz;     // 0
    Integer jvssz;   // 4
    Integer JVMssz;  // 8 work-data number within the relationship
    Integer azon;    // 12 unique within the file
    Datum ErvKezd;   // 16
    Datum ErvVege;   // 27
    Byte pad38[2];
    Integer fmod;     // 40 fmodLista
    Szoveg<8> FEOR;   // 44 occupation code, blank-padded to 8
    Szoveg<80> MKor;  // 53 job title
    Boolean ures1;    // 134 reserved
    Byte pad135;
    Double korkedv;     // 136 index of the early-retirement job list
    Integer vegzIgeny;  // 144 vegzIgenyLista
    Szoveg<4> mhirsz;   // 148 postal code of the workplace
    Szoveg<30> mhnev;   // 153 name of the workplace
    Integer mido;       // 184 midoLista
    Integer mkeret;     // 188 working-time frame: hours
    Integer mkido;      // 192 working-time frame: months
    Integer mkszam;     // 196 mkszamLista
    Integer mkkezd;     // 200 month the frame starts, default 1
    Byte pad204[4];
    Double NapiOra;         // 208 daily hours
    Double Hora;            // 216 weekly hours
    Integer bermod;         // 224 bermodLista
    Szoveg<10> ktsghely;    // 228 cost centre
    Boolean TamNFA;         // 239
    Boolean nemBizt08;      // 240
    Boolean NincsMido08;    // 241
    Boolean NemBiztJelzes;  // 242
    Datum TamKezd;          // 243 empty text by default
    Datum GYEDkezd;         // 254
    Datum GYEDvege;         // 265
    Datum GYESkezd;         // 276
    Datum GYESvege;         // 287
    Datum ures2;            // 298
    Datum ures3;            // 309
    Datum FixKezd;          // 320
    Datum FixVege;          // 331
    Byte ures4[4];          // 342
    Byte pad346[2];
    Integer ures5[4];  // 348
    Byte pad364[4];
    Double AEVszaz;      // 368 sole trader: percentage of the income that counts
    Double ures6[3];     // 376
    Szoveg<10> ures7;    // 400
    Szoveg<10> ures8;    // 411
    Szoveg<10> rogzdat;  // 422 date of the last saving
    Szoveg<10> rogzido;  // 433 time of the last saving
    Byte pad444[4];
};

// Qualification (396 bytes). Default: numbers 0, texts empty.
struct DKtype {
    Integer ssz;       // 0
    Szoveg<100> Vegz;  // 4 qualification
    Szoveg<100> Kiad;  // 105 issuing institution
    Szoveg<24> Irat;   // 206 document number
    Byte pad231;
    Integer ures1[4];  // 232
    Byte ures2;        // 248
    Szoveg<60> ures3;  // 249
    Szoveg<60> ures4;  // 310
    Szoveg<10> ures5;  // 371
    Szoveg<13> ures6;  // 382
};

// Other employer (292 bytes). Default: numbers 0, texts empty, the four
// dates the empty mask, ures3 (bytes 258-288) zero.
struct TFtype {
    Integer sorszam;     // 0 serial per dolgozo / jogviszony (UjTFsorszam)
    Szoveg<20> adoszam;  // 4
    Szoveg<10> adoazon;  // 25
    Szoveg<40> nev;      // 36
    Szoveg<8> IRSZ;      // 77
    Szoveg<40> varos;    // 86
    Szoveg<25> utca;     // 127
    Byte pad153[3];
    Integer jell;        // 156 type of the public place (list index)
    Szoveg<8> hazsz;     // 160
    Szoveg<8> epul;      // 169
    Szoveg<8> LH;        // 178
    Szoveg<8> em;        // 187
    Szoveg<8> ajto;      // 196
    Datum Kezd;          // 205
    Datum Vege;          // 216
    Boolean lakohely;    // 227 residence rather than registered office
    Integer dolgozo;     // 228 employee number (0 in the register)
    Integer jogviszony;  // 232 relationship number (0 in the register)
    Datum ures1;         // 236
    Datum ures2;         // 247
    Szoveg<30> ures3;    // 258 zero bytes
    Byte pad289[3];
};

// Occupation code (140 bytes, no gaps). No reset routine.
struct FEORtype {
    Szoveg<8> kod1;   // 0 reserved, eight blanks
    Szoveg<60> nev1;  // 9 reserved, sixty blanks
    Szoveg<8> kod;    // 70 occupation code, blank-padded to 8
    Szoveg<60> nev;   // 79
};

// Work number (192 bytes). Default: numbers 0, texts empty, ures3 zero.
struct MSZtype {
    Integer ures1;  // 0
    Szoveg<8> kod;  // 4 work number
    Byte pad13[3];
    Integer ures2;    // 16
    Szoveg<40> Nev;   // 20 name, blank-padded to 40
    Szoveg<26> Bank;  // 61 bank account number
    Byte ures3[100];  // 88 zero
    Byte pad188[4];
};

// A person's share of a work number in a month (32 bytes).
struct MHSZtype {
    Integer ssz;    // 0
    Integer jvssz;  // 4
    Szoveg<8> kod;  // 8 work number
    Byte pad17[7];
    Double Arany;  // 24 share in percent
};

// Postal code (50 bytes, no gaps). Only read; no reset routine.
struct IRSZtype {
    Szoveg<8> irsz;    // 0
    Szoveg<40> varos;  // 9
};

#pragma pack(pop)

static_assert(sizeof(JVMtype) == 448);
static_assert(offsetof(JVMtype, azon) == 12);
static_assert(offsetof(JVMtype, ErvKezd) == 16);
static_assert(offsetof(JVMtype, ErvVege) == 27);
static_assert(offsetof(JVMtype, fmod) == 40);
static_assert(offsetof(JVMtype, FEOR) == 44);
static_assert(offsetof(JVMtype, MKor) == 53);
static_assert(offsetof(JVMtype, ures1) == 134);
static_assert(offsetof(JVMtype, korkedv) == 136);
static_assert(offsetof(JVMtype, vegzIgeny) == 144);
static_assert(offsetof(JVMtype, mhirsz) == 148);
static_assert(offsetof(JVMtype, mhnev) == 153);
static_assert(offsetof(JVMtype, mido) == 184);
static_assert(offsetof(JVMtype, mkeret) == 188);
static_assert(offsetof(JVMtype, mkido) == 192);
static_assert(offsetof(JVMtype, mkszam) == 196);
static_assert(offsetof(JVMtype, mkkezd) == 200);
static_assert(offsetof(JVMtype, NapiOra) == 208);
static_assert(offsetof(JVMtype, Hora) == 216);
static_assert(offsetof(JVMtype, bermod) == 224);
static_assert(offsetof(JVMtype, ktsghely) == 228);
static_assert(offsetof(JVMtype, TamNFA) == 239);
static_assert(offsetof(JVMtype, nemBizt08) == 240);
static_assert(offsetof(JVMtype, NincsMido08) == 241);
static_assert(offsetof(JVMtype, NemBiztJelzes) == 242);
static_assert(offsetof(JVMtype, TamKezd) == 243);
static_assert(offsetof(JVMtype, GYEDkezd) == 254);
static_assert(offsetof(JVMtype, GYEDvege) == 265);
static_assert(offsetof(JVMtype, GYESkezd) == 276);
static_assert(offsetof(JVMtype, GYESvege) == 287);
static_assert(offsetof(JVMtype, ures2) == 298);
static_assert(offsetof(JVMtype, ures3) == 309);
static_assert(offsetof(JVMtype, FixKezd) == 320);
static_assert(offsetof(JVMtype, FixVege) == 331);
static_assert(offsetof(JVMtype, ures4) == 342);
static_assert(offsetof(JVMtype, ures5) == 348);
static_assert(offsetof(JVMtype, AEVszaz) == 368);
static_assert(offsetof(JVMtype, ures6) == 376);
static_assert(offsetof(JVMtype, ures7) == 400);
static_assert(offsetof(JVMtype, ures8) == 411);
static_assert(offsetof(JVMtype, rogzdat) == 422);
static_assert(offsetof(JVMtype, rogzido) == 433);

static_assert(sizeof(DKtype) == 396);
static_assert(offsetof(DKtype, Vegz) == 4);
static_assert(offsetof(DKtype, Kiad) == 105);
static_assert(offsetof(DKtype, Irat) == 206);
static_assert(offsetof(DKtype, ures1) == 232);
static_assert(offsetof(DKtype, ures2) == 248);
static_assert(offsetof(DKtype, ures3) == 249);
static_assert(offsetof(DKtype, ures4) == 310);
static_assert(offsetof(DKtype, ures5) == 371);
static_assert(offsetof(DKtype, ures6) == 382);

static_assert(sizeof(TFtype) == 292);
static_assert(offsetof(TFtype, adoszam) == 4);
static_assert(offsetof(TFtype, adoazon) == 25);
static_assert(offsetof(TFtype, nev) == 36);
static_assert(offsetof(TFtype, IRSZ) == 77);
static_assert(offsetof(TFtype, varos) == 86);
static_assert(offsetof(TFtype, utca) == 127);
static_assert(offsetof(TFtype, jell) == 156);
static_assert(offsetof(TFtype, hazsz) == 160);
static_assert(offsetof(TFtype, epul) == 169);
static_assert(offsetof(TFtype, LH) == 178);
static_assert(offsetof(TFtype, em) == 187);
static_assert(offsetof(TFtype, ajto) == 196);
static_assert(offsetof(TFtype, Kezd) == 205);
static_assert(offsetof(TFtype, Vege) == 216);
static_assert(offsetof(TFtype, lakohely) == 227);
static_assert(offsetof(TFtype, dolgozo) == 228);
static_assert(offsetof(TFtype, jogviszony) == 232);
static_assert(offsetof(TFtype, ures1) == 236);
static_assert(offsetof(TFtype, ures2) == 247);
static_assert(offsetof(TFtype, ures3) == 258);

static_assert(sizeof(FEORtype) == 140);
static_assert(offsetof(FEORtype, nev1) == 9);
static_assert(offsetof(FEORtype, kod) == 70);
static_assert(offsetof(FEORtype, nev) == 79);

static_assert(sizeof(MSZtype) == 192);
static_assert(offsetof(MSZtype, kod) == 4);
static_assert(offsetof(MSZtype, ures2) == 16);
static_assert(offsetof(MSZtype, Nev) == 20);
static_assert(offsetof(MSZtype, Bank) == 61);
static_assert(offsetof(MSZtype, ures3) == 88);

static_assert(sizeof(MHSZtype) == 32);
static_assert(offsetof(MHSZtype, kod) == 8);
static_assert(offsetof(MHSZtype, Arany) == 24);

static_assert(sizeof(IRSZtype) == 50);
static_assert(offsetof(IRSZtype, varos) == 9);

extern JVMtype JVMrek;
extern DKtype DKrek;
extern TFtype TFrek;
extern FEORtype FEORrek;
extern MSZtype MSZrek;
extern MHSZtype MHSZrek;

// Resets of the buffers; the overloads reset any record the same way.
// Padding is left as it is.
void JVMnullazas();
void DKnullazas();
void TFnullazas();
void MSZnullazas();
void MHSZnullazas();
void JVMnullazas(JVMtype& r);
void DKnullazas(DKtype& r);
void TFnullazas(TFtype& r);
void MSZnullazas(MSZtype& r);
void MHSZnullazas(MHSZtype& r);

// Numbers of a new work-data record (of r.ssz / r.jvssz) from the whole file:
// azon one more than the largest azon in the file, JVMssz one more than the
// largest JVMssz of the same relationship (both 1 for an empty file). The
// first form reads JOGVMUNKfile's file.
void UjJVMkulcsok(JVMtype& r);
void UjJVMkulcsok(const std::vector<JVMtype>& jogvmunk, JVMtype& r);

// Serial of a new other-employer record: one more than the largest sorszam
// with the same dolgozo and jogviszony (1 when there is none). The first form
// reads the file TFfile names.
int UjTFsorszam(Integer dolgozo, Integer jogviszony);
int UjTFsorszam(const std::vector<TFtype>& tf, Integer dolgozo, Integer jogviszony);

// The town of a postal code from irszam.dta as IRSZAMfile names it: the first
// record whose code, blanks removed at both ends, equals the given code (also
// trimmed) gives its town, trimmed. Empty when none matches.
std::string IrszamVaros(const std::string& irsz);
std::string IrszamVaros(const std::vector<IRSZtype>& lista, const std::string& irsz);

// Item lists of the JVMtype enumerations (stored index = list position).
extern const std::array<const char*, 2> fmodLista;
extern const std::array<const char*, 3> vegzIgenyLista;
extern const std::array<const char*, 4> midoLista;
extern const std::array<const char*, 2> mkszamLista;
// Pay modes (JVMtype.bermod, BJtype.szam_mod).
extern const std::array<const char*, 5> bermodLista;

}  // namespace lbx
