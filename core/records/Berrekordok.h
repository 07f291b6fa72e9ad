// Pay-item records (JRtype: pay-item lists, wage tables and the computed
// lines of a month) and payroll results (BJtype), their buffers, resets,
// code lists and the payroll serial. Both layouts are aligned; the padding
// bytes are spelled out as members.
//
// A payroll result in BERJ<mm>.DTA, its lines in BERD<mm>.DTA and its
// working-time record in HMID<mm>.DTA belong together by the payroll key
// ssz / jvssz / JVMssz / hanyadik.
#pragma once

#include <array>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// Pay item (680 bytes). Default: numbers and flags 0, texts empty (the two
// validity dates too: an empty text, not the date mask), devtip "HUF".
struct JRtype {
    Integer ssz;       // 0 employee number
    Integer jvssz;     // 4 legal-relationship number
    Integer JVMssz;    // 8 work-data number
    Integer hanyadik;  // 12 payroll serial
    Boolean alapjc;    // 16 standard-item flag
    Szoveg<8> kod;     // 17 pay-item code, blank-padded to 8
    Szoveg<50> nev;    // 26 name, blank-padded to 50
    Byte pad77[3];
    Integer jovtip;   // 80 income type (jovtipLista)
    Boolean szkeres;  // 84 ask for a multiplier
    Boolean noveli;   // 85 true = increases (noveliSzoveg)
    Byte pad86[2];
    Integer mibol;    // 88 mibolLista
    Integer szamol;   // 92 szamolLista
    Boolean foglalk;  // 96 true = the employer (foglalkSzoveg)
    Szoveg<8> ajogc;  // 97 base pay-item code, blank-padded to 8
    Byte pad106[6];
    Double ajszaz;    // 112 percentage of the base item
    Double erteke;    // 120 value: amount or percentage by egyseg
    Double sz_alap;   // 128 computed base of the line
    Double szorzo;    // 136 multiplier of the line
    Double sz_ert;    // 144 computed value of the line
    Double ktsg_sz;   // 152 accounted cost %
    Double ktsg_ft;   // 160 accounted cost Ft
    Integer ktsgtip;  // 168 ktsgtipLista
    Integer egyseg;   // 172 egysegLista
    Double hmin;      // 176 monthly minimum
    Double hmax;      // 184 monthly maximum
    Double emax;      // 192 yearly maximum
    Boolean betsbol;  // 200 also from sick-leave pay
    Boolean tappbol;  // 201 also from sickness benefit
    Byte pad202[6];
    Double Szocalap;        // 208
    Double Koralap;         // 216
    Double NYJalap;         // 224
    Double EGBalap;         // 232
    Double SZJAalp;         // 240
    Double anya4a;          // 248
    Datum idkezd;           // 256 first day of validity
    Datum idvege;           // 267 last day of validity
    Szoveg<64> idegennev1;  // 278 German payslip name
    Szoveg<64> idegennev2;  // 343 English payslip name
    Szoveg<64> idegennev3;  // 408
    Byte pad473[7];
    Double dev_ert;          // 480 kept at 0
    Double jovkieg;          // 488 supplement of the line
    Szoveg<3> devtip;        // 496 "HUF"
    Byte ktsg_alapokbol_is;  // 500 ktsgAlapokbolLista
    Byte kodkocka;           // 501 reserved
    Szoveg<10> PRver;        // 502 version stamp of the recorded line
    Szoveg<10> moddat;       // 513 reserved
    Szoveg<11> modido;       // 524 reserved
    Integer modterm;         // 536 reserved
    Szoveg<10> ures1;        // 540
    Szoveg<16> ures2;        // 551
    Double SZJA25;           // 568
    Double SZJA30;           // 576
    Double ures5;            // 584
    Double ures6;            // 592
    Integer ures7;           // 600
    Integer ures8;           // 604
    Integer ures9;           // 608
    Szoveg<10> ures10;       // 612
    Szoveg<10> ures11;       // 623
    Szoveg<10> ures12;       // 634
    Szoveg<10> ures13;       // 645
    Szoveg<10> ures14;       // 656
    Szoveg<10> ures15;       // 667
    Byte pad678[2];
};

// Payroll result (1256 bytes). Default: numbers 0; PRver the year's last two
// digits + ".00.0000"; kifizdat, zdatum, ervkezd, ervvege and ures1-ures6 the
// empty date mask; rogzido, torlido, moddat the empty time-stamp mask;
// rogznev and devtip empty; efkezd = efvege = "00".
struct BJtype {
    Integer ssz;         // 0
    Integer jvssz;       // 4
    Integer JVMssz;      // 8
    Integer hanyadik;    // 12 payroll serial (UjHanyadik)
    Integer modszer;     // 16 0 normal, otherwise individual
    Szoveg<10> PRver;    // 20
    Datum kifizdat;      // 31 kept at the empty mask
    Idobelyeg rogzido;   // 42 when recorded
    Idobelyeg torlido;   // 63 when deleted (on the deletion-log copy)
    Integer rogzito;     // 84 operator code
    Szoveg<30> rogznev;  // 88 operator name
    Datum zdatum;        // 119 closing date of the month (BJlezart)
    Byte szam_mod;       // 130 pay mode (bermodLista)
    Idobelyeg moddat;    // 131 reserved
    Integer modterm;     // 152 reserved
    Datum ervkezd;       // 156 period from
    Datum ervvege;       // 167 period to
    Byte pad178[6];
    Double brutto;        // 184
    Double rendszjov;     // 192
    Double erdekkep;      // 200
    Double kifizj;        // 208
    Double betegsz;       // 216
    Double tappenz;       // 224
    Double csaltam;       // 232
    Double ledolgoz;      // 240
    Double tavoldij;      // 248
    Double atlagker;      // 256
    Double ingatlan;      // 264
    Double ingo;          // 272
    Double felszolg;      // 280
    Double tanszerz;      // 288
    Double SzocAlap;      // 296
    Double SzocAdo;       // 304
    Integer SzocKedvKod;  // 312
    Byte pad316[4];
    Double SzocAlapKedv;     // 320
    Double SzocKedv;         // 328
    Double EKHOalap;         // 336
    Double EKHOdolg;         // 344
    Double EKHOmunk;         // 352
    Double EKHOtavol;        // 360
    Double EKHOures1;        // 368
    Double EKHOures2;        // 376
    Double anyugdd;          // 384
    Double aegbiztd;         // 392
    Double nyugdd;           // 400
    Double egbiztd;          // 408
    Double MEPJD;            // 416
    Double MNYP;             // 424
    Double TBalapUj;         // 432
    Double TBjarUj;          // 440
    Double JarkiegA;         // 448
    Double JarKieg;          // 456
    Double euszolgd;         // 464
    Double euszolgm;         // 472
    Double TBJures1;         // 480
    Double TBJures2;         // 488
    Double TBJures3;         // 496
    Double TBJures4;         // 504
    Double eredeti_adoalap;  // 512
    Double adoalap;          // 520
    Double ktsg_ft;          // 528
    Double anya4a;           // 536
    Double SZJA25;           // 544
    Double SZJA25k;          // 552
    Double SZJA30a;          // 560
    Double SZJA30k;          // 568
    Double szemkedva;        // 576
    Double EHkedv;           // 584
    Double CSKbeirt;         // 592
    Double csalkedvjar_a;    // 600
    Double csalkedvjar_o;    // 608
    Double csalkedvjar_t;    // 616
    Double cskj_TBJ;         // 624
    Double cskj_tegb;        // 632
    Double cskj_pegb;        // 640
    Double cskj_nyj;         // 648
    Double csalkedv;         // 656
    Double szjam;            // 664
    Double szjakem;          // 672
    Double SZJAKt25;         // 680
    Double SZJAKt30;         // 688
    Double SZJAKtSZEM;       // 696
    Double SZJAKtEH;         // 704
    Byte SZJAKtA4A;          // 712
    Byte SZJAKCSKmod;        // 713
    Byte SZJAKures53;        // 714
    Byte SZJAKures54;
    Byte SZJAKures55;
    Byte SZJAKures56;
    Byte SZJAKures57;
    Byte SZJAKures58;          // 719
    Double kulonal;            // 720
    Double szjak;              // 728
    Double szjakek;            // 736
    Double BerenKivAlap;       // 744
    Double BerenKivSZJA;       // 752
    Double BerenKivSzocho;     // 760
    Double EgyesMeghatAlap;    // 768
    Double EgyesMeghatSZJA;    // 776
    Double EgyesMeghatSzocho;  // 784
    Double egyeble;            // 792
    Double nettohoz;           // 800
    Double nettobol;           // 808
    Double LevSzochoAlap;      // 816
    Double LevSzocho;          // 824
    Integer efjell;            // 832 efjellLista
    Szoveg<2> efkezd;          // 836 "00"
    Szoveg<2> efvege;          // 839 "00"
    Byte pad842[6];
    Double EFOora;              // 848
    Double EFOnapidij;          // 856
    Double EFOejsz;             // 864
    Double EFOtulm;             // 872
    Double EFOvas;              // 880
    Double EFOfizun;            // 888
    Double EFOdu;               // 896
    Double EFOpotl2;            // 904
    Double EFOpotl3;            // 912
    Double EFOpotl4;            // 920
    Double EFOpotl5;            // 928
    Double EFOpotl6;            // 936
    Double EFOment;             // 944
    Double kozteher;            // 952
    Double COVSzocKedvAlap;     // 960
    Double COVSzocKedv;         // 968
    Double COVTBJalapKedv;      // 976
    Double COVTBJkedv;          // 984
    Double COVDegbAlapKedv;     // 992
    Double COVDEGBtKedv;        // 1000
    Double COVDEGBpKedv;        // 1008
    Double COVDnyAlapKedv;      // 1016
    Double COVDnyKedv;          // 1024
    Double COVMPJkedv;          // 1032
    Double COVcafetKedvSzocho;  // 1040
    Double COVcafetKedvSZJA;    // 1048
    Szoveg<7> devtip;           // 1056 kept empty
    Double devarf;              // 1064 kept at 0
    Double KIVAa;               // 1072
    Double KIVAk;               // 1080
    Double KIVAcB;              // 1088
    Double KIVAcE;              // 1096
    Byte KIVAkk;                // 1104
    Datum ures1;                // 1105
    Datum ures2;                // 1116
    Datum ures3;                // 1127
    Datum ures4;                // 1138
    Datum ures5;                // 1149
    Datum ures6;                // 1160
    Byte pad1171[5];
    Double ApaSzab;       // 1176
    Double ures8;         // 1184
    Double ures9;         // 1192
    Double ures10;        // 1200
    Double ures11;        // 1208
    Double ures12;        // 1216
    Double BSZemeltOssz;  // 1224
    Double ures14;        // 1232
    Double ures15;        // 1240
    Byte BSZemeltNap;     // 1248
    Byte ures17;          // 1249
    Byte ures18;
    Byte ures19;
    Byte ures20;  // 1252
    Byte pad1253[3];
};

#pragma pack(pop)

static_assert(sizeof(JRtype) == 680);
static_assert(offsetof(JRtype, alapjc) == 16);
static_assert(offsetof(JRtype, kod) == 17);
static_assert(offsetof(JRtype, nev) == 26);
static_assert(offsetof(JRtype, jovtip) == 80);
static_assert(offsetof(JRtype, szkeres) == 84);
static_assert(offsetof(JRtype, noveli) == 85);
static_assert(offsetof(JRtype, mibol) == 88);
static_assert(offsetof(JRtype, szamol) == 92);
static_assert(offsetof(JRtype, foglalk) == 96);
static_assert(offsetof(JRtype, ajogc) == 97);
static_assert(offsetof(JRtype, ajszaz) == 112);
static_assert(offsetof(JRtype, sz_ert) == 144);
static_assert(offsetof(JRtype, ktsgtip) == 168);
static_assert(offsetof(JRtype, egyseg) == 172);
static_assert(offsetof(JRtype, hmin) == 176);
static_assert(offsetof(JRtype, emax) == 192);
static_assert(offsetof(JRtype, betsbol) == 200);
static_assert(offsetof(JRtype, tappbol) == 201);
static_assert(offsetof(JRtype, Szocalap) == 208);
static_assert(offsetof(JRtype, anya4a) == 248);
static_assert(offsetof(JRtype, idkezd) == 256);
static_assert(offsetof(JRtype, idvege) == 267);
static_assert(offsetof(JRtype, idegennev1) == 278);
static_assert(offsetof(JRtype, idegennev2) == 343);
static_assert(offsetof(JRtype, idegennev3) == 408);
static_assert(offsetof(JRtype, dev_ert) == 480);
static_assert(offsetof(JRtype, jovkieg) == 488);
static_assert(offsetof(JRtype, devtip) == 496);
static_assert(offsetof(JRtype, ktsg_alapokbol_is) == 500);
static_assert(offsetof(JRtype, kodkocka) == 501);
static_assert(offsetof(JRtype, PRver) == 502);
static_assert(offsetof(JRtype, moddat) == 513);
static_assert(offsetof(JRtype, modido) == 524);
static_assert(offsetof(JRtype, modterm) == 536);
static_assert(offsetof(JRtype, ures1) == 540);
static_assert(offsetof(JRtype, ures2) == 551);
static_assert(offsetof(JRtype, SZJA25) == 568);
static_assert(offsetof(JRtype, SZJA30) == 576);
static_assert(offsetof(JRtype, ures5) == 584);
static_assert(offsetof(JRtype, ures7) == 600);
static_assert(offsetof(JRtype, ures10) == 612);
static_assert(offsetof(JRtype, ures11) == 623);
static_assert(offsetof(JRtype, ures12) == 634);
static_assert(offsetof(JRtype, ures13) == 645);
static_assert(offsetof(JRtype, ures14) == 656);
static_assert(offsetof(JRtype, ures15) == 667);

static_assert(sizeof(BJtype) == 1256);
static_assert(offsetof(BJtype, modszer) == 16);
static_assert(offsetof(BJtype, PRver) == 20);
static_assert(offsetof(BJtype, kifizdat) == 31);
static_assert(offsetof(BJtype, rogzido) == 42);
static_assert(offsetof(BJtype, torlido) == 63);
static_assert(offsetof(BJtype, rogzito) == 84);
static_assert(offsetof(BJtype, rogznev) == 88);
static_assert(offsetof(BJtype, zdatum) == 119);
static_assert(offsetof(BJtype, szam_mod) == 130);
static_assert(offsetof(BJtype, moddat) == 131);
static_assert(offsetof(BJtype, modterm) == 152);
static_assert(offsetof(BJtype, ervkezd) == 156);
static_assert(offsetof(BJtype, ervvege) == 167);
static_assert(offsetof(BJtype, brutto) == 184);
static_assert(offsetof(BJtype, tanszerz) == 288);
static_assert(offsetof(BJtype, SzocAdo) == 304);
static_assert(offsetof(BJtype, SzocKedvKod) == 312);
static_assert(offsetof(BJtype, SzocAlapKedv) == 320);
static_assert(offsetof(BJtype, EKHOalap) == 336);
static_assert(offsetof(BJtype, EKHOures1) == 368);
static_assert(offsetof(BJtype, anyugdd) == 384);
static_assert(offsetof(BJtype, MEPJD) == 416);
static_assert(offsetof(BJtype, TBalapUj) == 432);
static_assert(offsetof(BJtype, euszolgm) == 472);
static_assert(offsetof(BJtype, TBJures1) == 480);
static_assert(offsetof(BJtype, eredeti_adoalap) == 512);
static_assert(offsetof(BJtype, adoalap) == 520);
static_assert(offsetof(BJtype, ktsg_ft) == 528);
static_assert(offsetof(BJtype, SZJA25) == 544);
static_assert(offsetof(BJtype, SZJA30a) == 560);
static_assert(offsetof(BJtype, szemkedva) == 576);
static_assert(offsetof(BJtype, CSKbeirt) == 592);
static_assert(offsetof(BJtype, csalkedvjar_a) == 600);
static_assert(offsetof(BJtype, cskj_TBJ) == 624);
static_assert(offsetof(BJtype, cskj_nyj) == 648);
static_assert(offsetof(BJtype, csalkedv) == 656);
static_assert(offsetof(BJtype, szjam) == 664);
static_assert(offsetof(BJtype, SZJAKt25) == 680);
static_assert(offsetof(BJtype, SZJAKtEH) == 704);
static_assert(offsetof(BJtype, SZJAKtA4A) == 712);
static_assert(offsetof(BJtype, SZJAKCSKmod) == 713);
static_assert(offsetof(BJtype, SZJAKures53) == 714);
static_assert(offsetof(BJtype, kulonal) == 720);
static_assert(offsetof(BJtype, BerenKivAlap) == 744);
static_assert(offsetof(BJtype, EgyesMeghatAlap) == 768);
static_assert(offsetof(BJtype, egyeble) == 792);
static_assert(offsetof(BJtype, nettohoz) == 800);
static_assert(offsetof(BJtype, LevSzochoAlap) == 816);
static_assert(offsetof(BJtype, LevSzocho) == 824);
static_assert(offsetof(BJtype, efjell) == 832);
static_assert(offsetof(BJtype, efkezd) == 836);
static_assert(offsetof(BJtype, efvege) == 839);
static_assert(offsetof(BJtype, EFOora) == 848);
static_assert(offsetof(BJtype, EFOdu) == 896);
static_assert(offsetof(BJtype, EFOpotl2) == 904);
static_assert(offsetof(BJtype, EFOment) == 944);
static_assert(offsetof(BJtype, kozteher) == 952);
static_assert(offsetof(BJtype, COVSzocKedvAlap) == 960);
static_assert(offsetof(BJtype, COVDEGBtKedv) == 1000);
static_assert(offsetof(BJtype, COVcafetKedvSZJA) == 1048);
static_assert(offsetof(BJtype, devtip) == 1056);
static_assert(offsetof(BJtype, devarf) == 1064);
static_assert(offsetof(BJtype, KIVAa) == 1072);
static_assert(offsetof(BJtype, KIVAcB) == 1088);
static_assert(offsetof(BJtype, KIVAcE) == 1096);
static_assert(offsetof(BJtype, KIVAkk) == 1104);
static_assert(offsetof(BJtype, ures1) == 1105);
static_assert(offsetof(BJtype, ures2) == 1116);
static_assert(offsetof(BJtype, ures3) == 1127);
static_assert(offsetof(BJtype, ures4) == 1138);
static_assert(offsetof(BJtype, ures5) == 1149);
static_assert(offsetof(BJtype, ures6) == 1160);
static_assert(offsetof(BJtype, ApaSzab) == 1176);
static_assert(offsetof(BJtype, ures8) == 1184);
static_assert(offsetof(BJtype, BSZemeltOssz) == 1224);
static_assert(offsetof(BJtype, ures14) == 1232);
static_assert(offsetof(BJtype, BSZemeltNap) == 1248);
static_assert(offsetof(BJtype, ures17) == 1249);
static_assert(offsetof(BJtype, ures20) == 1252);

extern JRtype JRrek;
extern BJtype BJrek;
extern BJtype BJrek2;

// Resets of the buffers; the overloads reset any record the same way.
// Padding is left as it is: a new record starts from JRtype{} / BJtype{}
// (lbx::ujRekord) so that its padding is written as 0.
void JRnullazas();
void BJnullazas();
void BJnullazas2();
void JRnullazas(JRtype& r);
void BJnullazas(BJtype& r);

// A payroll result of a closed month: zdatum neither empty nor the empty mask.
bool BJlezart(const BJtype& r);

// The serial of a new payroll of a relationship: one more than the largest
// hanyadik stored for the same ssz and jvssz (1 when there is none). The
// first form reads the month's result file as BERJfile names it.
int UjHanyadik(Integer ssz, Integer jvssz);
int UjHanyadik(const std::vector<BJtype>& berj, Integer ssz, Integer jvssz);

// Item lists of the JRtype enumerations (stored index = list position).
extern const std::array<const char*, 14> mibolLista;
extern const std::array<const char*, 25> szamolLista;
extern const std::array<const char*, 5> ktsgtipLista;
extern const std::array<const char*, 2> jovtipLista;
extern const std::array<const char*, 2> egysegLista;
extern const std::array<const char*, 2> noveliLista;   // "növel", "csökkent"
extern const std::array<const char*, 2> foglalkLista;  // "foglalkoztató", "dolgozó"
extern const std::array<const char*, 2> ktsgAlapokbolLista;
// Kinds of simplified employment (BJtype.efjell).
extern const std::array<const char*, 5> efjellLista;

// noveli and foglalk store the negation of their list index.
const char* noveliSzoveg(Boolean noveli);
const char* foglalkSzoveg(Boolean foglalk);

}  // namespace lbx
