// Settings records of other subsystems and the user data tables: taxpayer
// data of the returns (ABEVCONFtype), mail settings (SMTPtype), posting
// settings of the pay items (KONTtype), the definition of a data-table row
// (TABLADEFtype) and the values of a row for a relationship (ADATBEtype).
// All are aligned layouts with their padding spelled out, except KONTtype,
// which is packed.
#pragma once

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// E-mail sending settings, EMC2.DTA of the company folder, one record (aligned).
// The texts are scrambled and the password sealed as core/files/SMTPjelszo.h
// says; the gaps at 51, 258 and 273 hold the salt of that form.
struct SMTPtype {
    Szoveg<50> SMTPhostNev;  // 0, scrambled
    Byte salt51;
    Word SMTPhostport;        // 52, default 587
    Szoveg<50> SMTPuserNev;   // 54, scrambled
    Szoveg<50> SMTPpwd;       // 105, sealed
    Szoveg<50> MailKuldoNev;  // 156, scrambled
    Szoveg<50> MailKuldoCim;  // 207, scrambled
    Byte salt258[2];
    Integer titkosit;     // 260: 0 none, 1 AES-256 ZIP
    Integer kapcsolat;    // 264: 0 STARTTLS, 1 SSL/TLS
    Integer hitelesites;  // 268: 0 normal password
    Byte jelszoForma;     // 272: 0 every text scrambled with JelszoKodolas, 1 sealed
    Byte salt273[3];
};
static_assert(sizeof(SMTPtype) == 276);
static_assert(offsetof(SMTPtype, SMTPhostport) == 52);
static_assert(offsetof(SMTPtype, SMTPuserNev) == 54);
static_assert(offsetof(SMTPtype, SMTPpwd) == 105);
static_assert(offsetof(SMTPtype, MailKuldoNev) == 156);
static_assert(offsetof(SMTPtype, MailKuldoCim) == 207);
static_assert(offsetof(SMTPtype, titkosit) == 260);
static_assert(offsetof(SMTPtype, hitelesites) == 268);
static_assert(offsetof(SMTPtype, jelszoForma) == 272);

// Size of a record of the older EMC.DTA, which holds the first six fields.
inline constexpr std::size_t EMC_REGI_MERET = 258;

// Posting setting of one pay item, KONT<yyyy>.DTA (packed).
struct KONTtype {
    Szoveg<8> Jogcim;   // 0, padded with blanks to 8
    Szoveg<50> Nev;     // 9, padded with blanks to 50
    Szoveg<8> tar;      // 60
    Szoveg<8> Kov;      // 69
    Szoveg<8> ures1;    // 78
    Szoveg<8> FigyMSZ;  // 87
    Szoveg<8> tovabb;   // 96
    Szoveg<8> ures2;    // 105
    Byte ures3[43];     // 114: reserved, zero bytes (text[42])
};
static_assert(sizeof(KONTtype) == 157);
static_assert(offsetof(KONTtype, Nev) == 9);
static_assert(offsetof(KONTtype, tar) == 60);
static_assert(offsetof(KONTtype, Kov) == 69 && offsetof(KONTtype, ures1) == 78);
static_assert(offsetof(KONTtype, FigyMSZ) == 87 && offsetof(KONTtype, tovabb) == 96);
static_assert(offsetof(KONTtype, ures2) == 105 && offsetof(KONTtype, ures3) == 114);

// Taxpayer data of the returns, ABEVCONF.DTA of the company year, one record.
struct ABEVCONFtype {
    Szoveg<10> adoazon;    // 0
    Szoveg<3> allamp;      // 11
    Szoveg<20> torzs_sz;   // 15
    Szoveg<13> adoszam;    // 36
    Szoveg<13> jogeado;    // 50
    Szoveg<11> ures1;      // 64
    Boolean kulfoldi;      // 76
    Szoveg<3> kulf_all;    // 77
    Szoveg<13> ures2;      // 81
    Szoveg<20> ostermsz;   // 95
    Szoveg<20> csalgazd;   // 116
    Szoveg<20> reg_szam;   // 137
    Szoveg<20> ures3;      // 158
    Datum ures4;           // 179
    Datum ures5;           // 190
    Szoveg<7> titulus1;    // 201
    Szoveg<40> vez_nev1;   // 209
    Szoveg<40> ker_nev1;   // 250
    Szoveg<7> titulus2;    // 291
    Szoveg<40> vez_nev2;   // 299
    Szoveg<40> ker_nev2;   // 340
    Szoveg<40> cegnev;     // 381
    Szoveg<40> azonosito;  // 422
    Szoveg<4> all_irsz;    // 463: registered office
    Szoveg<25> all_varos;  // 468
    Szoveg<25> all_utca;   // 494
    Integer all_jell;      // 520
    Szoveg<8> all_hazsz;   // 524
    Szoveg<8> all_epul;    // 533
    Szoveg<8> all_lh;      // 542
    Szoveg<8> all_em;      // 551
    Szoveg<8> all_ajto;    // 560
    Szoveg<4> lev_irsz;    // 569: mailing address
    Szoveg<25> lev_varos;  // 574
    Szoveg<25> lev_utca;   // 600
    Byte pad626[2];
    Integer lev_jell;     // 628
    Szoveg<8> lev_hazsz;  // 632
    Szoveg<8> lev_epul;   // 641
    Szoveg<8> lev_lh;     // 650
    Szoveg<8> lev_em;     // 659
    Szoveg<8> lev_ajto;   // 668
    Szoveg<4> th_irsz;    // 677: residence
    Szoveg<25> th_varos;  // 682
    Szoveg<25> th_utca;   // 708
    Byte pad734[2];
    Integer th_jell;      // 736
    Szoveg<8> th_hazsz;   // 740
    Szoveg<8> th_epul;    // 749
    Szoveg<8> th_lh;      // 758
    Szoveg<8> th_em;      // 767
    Szoveg<8> th_ajto;    // 776
    Szoveg<22> telefon;   // 785
    Szoveg<40> email;     // 808
    Szoveg<40> uinev;     // 849
    Szoveg<40> szlaszam;  // 890
    Szoveg<40> banknev;   // 931
    Szoveg<40> asz_nev;   // 972
    Szoveg<40> asz_tel;   // 1013
    Szoveg<20> asz_asz;   // 1054
    Szoveg<40> MNYPaszN;  // 1075
    Szoveg<40> ures6;     // 1116
    Szoveg<40> ures7;     // 1157
    Szoveg<40> ures8;     // 1198
    Szoveg<40> ures9;     // 1239
    Szoveg<20> ures10;    // 1280
    Szoveg<20> ures11;    // 1301
    Szoveg<20> ures12;    // 1322
    Szoveg<20> ures13;    // 1343
    Szoveg<10> ures14;    // 1364
    Szoveg<10> ures15;    // 1375
    Szoveg<10> ures16;    // 1386
    Szoveg<10> ures17;    // 1397
    Integer ures18;       // 1408
    Integer ures19;       // 1412
    Integer ures20;       // 1416
    Integer ures21;       // 1420
};
static_assert(sizeof(ABEVCONFtype) == 1424);
static_assert(offsetof(ABEVCONFtype, allamp) == 11 && offsetof(ABEVCONFtype, torzs_sz) == 15);
static_assert(offsetof(ABEVCONFtype, adoszam) == 36 && offsetof(ABEVCONFtype, jogeado) == 50);
static_assert(offsetof(ABEVCONFtype, ures1) == 64 && offsetof(ABEVCONFtype, kulfoldi) == 76);
static_assert(offsetof(ABEVCONFtype, kulf_all) == 77 && offsetof(ABEVCONFtype, ures2) == 81);
static_assert(offsetof(ABEVCONFtype, ostermsz) == 95 && offsetof(ABEVCONFtype, csalgazd) == 116);
static_assert(offsetof(ABEVCONFtype, reg_szam) == 137 && offsetof(ABEVCONFtype, ures3) == 158);
static_assert(offsetof(ABEVCONFtype, ures4) == 179 && offsetof(ABEVCONFtype, ures5) == 190);
static_assert(offsetof(ABEVCONFtype, titulus1) == 201 && offsetof(ABEVCONFtype, vez_nev1) == 209);
static_assert(offsetof(ABEVCONFtype, ker_nev1) == 250 && offsetof(ABEVCONFtype, titulus2) == 291);
static_assert(offsetof(ABEVCONFtype, vez_nev2) == 299 && offsetof(ABEVCONFtype, ker_nev2) == 340);
static_assert(offsetof(ABEVCONFtype, cegnev) == 381 && offsetof(ABEVCONFtype, azonosito) == 422);
static_assert(offsetof(ABEVCONFtype, all_irsz) == 463 && offsetof(ABEVCONFtype, all_varos) == 468);
static_assert(offsetof(ABEVCONFtype, all_utca) == 494 && offsetof(ABEVCONFtype, all_jell) == 520);
static_assert(offsetof(ABEVCONFtype, all_hazsz) == 524 && offsetof(ABEVCONFtype, all_epul) == 533);
static_assert(offsetof(ABEVCONFtype, all_lh) == 542 && offsetof(ABEVCONFtype, all_em) == 551);
static_assert(offsetof(ABEVCONFtype, all_ajto) == 560 && offsetof(ABEVCONFtype, lev_irsz) == 569);
static_assert(offsetof(ABEVCONFtype, lev_varos) == 574 && offsetof(ABEVCONFtype, lev_utca) == 600);
static_assert(offsetof(ABEVCONFtype, lev_jell) == 628 && offsetof(ABEVCONFtype, lev_hazsz) == 632);
static_assert(offsetof(ABEVCONFtype, lev_epul) == 641 && offsetof(ABEVCONFtype, lev_lh) == 650);
static_assert(offsetof(ABEVCONFtype, lev_em) == 659 && offsetof(ABEVCONFtype, lev_ajto) == 668);
static_assert(offsetof(ABEVCONFtype, th_irsz) == 677 && offsetof(ABEVCONFtype, th_varos) == 682);
static_assert(offsetof(ABEVCONFtype, th_utca) == 708 && offsetof(ABEVCONFtype, th_jell) == 736);
static_assert(offsetof(ABEVCONFtype, th_hazsz) == 740 && offsetof(ABEVCONFtype, th_epul) == 749);
static_assert(offsetof(ABEVCONFtype, th_lh) == 758 && offsetof(ABEVCONFtype, th_em) == 767);
static_assert(offsetof(ABEVCONFtype, th_ajto) == 776 && offsetof(ABEVCONFtype, telefon) == 785);
static_assert(offsetof(ABEVCONFtype, email) == 808 && offsetof(ABEVCONFtype, uinev) == 849);
static_assert(offsetof(ABEVCONFtype, szlaszam) == 890 && offsetof(ABEVCONFtype, banknev) == 931);
static_assert(offsetof(ABEVCONFtype, asz_nev) == 972 && offsetof(ABEVCONFtype, asz_tel) == 1013);
static_assert(offsetof(ABEVCONFtype, asz_asz) == 1054 && offsetof(ABEVCONFtype, MNYPaszN) == 1075);
static_assert(offsetof(ABEVCONFtype, ures6) == 1116 && offsetof(ABEVCONFtype, ures7) == 1157);
static_assert(offsetof(ABEVCONFtype, ures8) == 1198 && offsetof(ABEVCONFtype, ures9) == 1239);
static_assert(offsetof(ABEVCONFtype, ures10) == 1280 && offsetof(ABEVCONFtype, ures11) == 1301);
static_assert(offsetof(ABEVCONFtype, ures12) == 1322 && offsetof(ABEVCONFtype, ures13) == 1343);
static_assert(offsetof(ABEVCONFtype, ures14) == 1364 && offsetof(ABEVCONFtype, ures15) == 1375);
static_assert(offsetof(ABEVCONFtype, ures16) == 1386 && offsetof(ABEVCONFtype, ures17) == 1397);
static_assert(offsetof(ABEVCONFtype, ures18) == 1408);

// Number of columns, a) to f), of a data-table row.
inline constexpr int ADATLAP_OSZLOPOK = 6;

// Definition of one row of a user data table, ADATLAP<yyyy>.DEF of the data folder.
struct TABLADEFtype {
    Szoveg<8> kod;                         // 0
    Szoveg<60> nev;                        // 9
    Byte engedelyezve[ADATLAP_OSZLOPOK];   // 70
    Szoveg<200> keplet[ADATLAP_OSZLOPOK];  // 76
    Szoveg<8> atsor[ADATLAP_OSZLOPOK];     // 1282
    Szoveg<40> szures[ADATLAP_OSZLOPOK];   // 1336
    Byte pad1582[2];
    Integer XLSlap[ADATLAP_OSZLOPOK];    // 1584, default 1
    Szoveg<10> ures[ADATLAP_OSZLOPOK];   // 1608
    Szoveg<2> XLSsor[ADATLAP_OSZLOPOK];  // 1674
    Szoveg<2> XLSosz[ADATLAP_OSZLOPOK];  // 1692
    Byte pad1710[2];
};
static_assert(sizeof(TABLADEFtype) == 1712);
static_assert(offsetof(TABLADEFtype, nev) == 9 && offsetof(TABLADEFtype, engedelyezve) == 70);
static_assert(offsetof(TABLADEFtype, keplet) == 76 && offsetof(TABLADEFtype, atsor) == 1282);
static_assert(offsetof(TABLADEFtype, szures) == 1336 && offsetof(TABLADEFtype, XLSlap) == 1584);
static_assert(offsetof(TABLADEFtype, ures) == 1608 && offsetof(TABLADEFtype, XLSsor) == 1674);
static_assert(offsetof(TABLADEFtype, XLSosz) == 1692);

// Values of one data-table row for a legal relationship, ADATLAP<yyyy>.DTA.
struct ADATBEtype {
    Integer ssz;     // 0
    Integer jvssz;   // 4
    Szoveg<8> kod;   // 8
    Szoveg<60> nev;  // 17
    Byte pad78[2];
    Double ertek[ADATLAP_OSZLOPOK];       // 80
    Byte engedelyezve[ADATLAP_OSZLOPOK];  // 128
    Byte pad134[2];
};
static_assert(sizeof(ADATBEtype) == 136);
static_assert(offsetof(ADATBEtype, jvssz) == 4 && offsetof(ADATBEtype, kod) == 8);
static_assert(offsetof(ADATBEtype, nev) == 17 && offsetof(ADATBEtype, ertek) == 80);
static_assert(offsetof(ADATBEtype, engedelyezve) == 128);

#pragma pack(pop)

extern SMTPtype SMTPrek;
extern KONTtype KONTrek;
extern ABEVCONFtype ABEVCONFrek;
extern TABLADEFtype TABLADEFrek;
extern ADATBEtype ADATBErek;  // no reset: rows are built from the definitions

void SMTPnullazas();
void KONTnullazas();
void ABEVCONFnullazas();
void TABLADEFnullazas();

// The openers EMCnyitas, KONTnyitas and ABEVCONFnyitas (defined with these
// layouts) are declared with the other openers in core/files/Fajlok.h.

}  // namespace lbx
