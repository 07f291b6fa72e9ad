// Basic settings of a company year (CONFIGtype, CONFIG.DTA, one record) and
// the installation's update settings (SERVCONFtype, SERVCONF.DTA of the
// program folder, one record). CONFIGtype is aligned with its padding spelled
// out; reserved fields are named tartalek<offset>. SERVCONFtype has no gaps.
#pragma once

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// Basic settings of a company year, 456 bytes.
struct CONFIGtype {
    Integer adomod;        // 0: 0 normal, 1 small-enterprise tax
    Datum kivakezd;        // 4
    Datum kivavege;        // 15
    Boolean kifizetohely;  // 26
    Byte pad27;
    Integer kifmod;    // 28
    Boolean lap0901;   // 32
    Szoveg<10> teaor;  // 33
    Boolean besor;     // 44
    Boolean netto;     // 45
    Boolean eves;      // 46
    Byte pad47;
    Integer megb_ido;          // 48
    Boolean cafszja;           // 52, default 1
    Boolean tanmido;           // 53, default 1
    Boolean helynyomt;         // 54
    Boolean sugas;             // 55, default 1
    Integer fizunmod;          // 56: 251 splits the gross wage also for monthly-paid
    Integer kif_nev;           // 60
    Integer tartalek64;        // 64
    Integer mkautomataelsz;    // 68
    Integer keretfizuntiltas;  // 72
    Integer mkkieso;           // 76
    Integer bontastiltasa;     // 80
    Integer specbeall;         // 84
    Integer bsz44;             // 88
    Integer midomod;           // 92
    Szoveg<60> kif_cegnev;     // 96
    Boolean tenylegesszocho;   // 157
    Boolean mktaj;             // 158
    Boolean kulszolgegyben;    // 159
    Boolean unnepkiiras;       // 160
    Byte pad161[3];
    Integer csalkedvftra;  // 164
    Szoveg<41> pdfnyomt;   // 168: the printer that makes PDF files
    Byte pad210[2];
    Integer tartalek212;        // 212, default 1
    Integer pdfvarakozik;       // 216: seconds, 0-5
    Integer alairtilt;          // 220
    Integer covidkutaskedv;     // 224
    Integer nemalap126;         // 228
    Integer tartalek232[2];     // 232
    Double szabkorrkiir;        // 240: list index stored as a real
    Integer betutipus;          // 248
    Integer bszemeltnap;        // 252
    Integer tankiva;            // 256
    Integer nettohoz8505;       // 260
    Integer tartalek264;        // 264
    Integer tartalek268;        // 268, not set by the reset
    Double tartalek272;         // 272
    Double bszemeltszaz;        // 280
    Double tartalek288[3];      // 288
    Szoveg<10> tartalek312[3];  // 312
    Szoveg<20> tartalek345[5];  // 345
    Boolean kombi;              // 450
    Boolean szockedv122re;      // 451
    Boolean j12206auto;         // 452
    Byte pad453[3];
};
static_assert(sizeof(CONFIGtype) == 456);
static_assert(offsetof(CONFIGtype, kivakezd) == 4 && offsetof(CONFIGtype, kivavege) == 15);
static_assert(offsetof(CONFIGtype, kifizetohely) == 26 && offsetof(CONFIGtype, kifmod) == 28);
static_assert(offsetof(CONFIGtype, lap0901) == 32 && offsetof(CONFIGtype, teaor) == 33);
static_assert(offsetof(CONFIGtype, besor) == 44 && offsetof(CONFIGtype, netto) == 45);
static_assert(offsetof(CONFIGtype, eves) == 46 && offsetof(CONFIGtype, megb_ido) == 48);
static_assert(offsetof(CONFIGtype, cafszja) == 52 && offsetof(CONFIGtype, tanmido) == 53);
static_assert(offsetof(CONFIGtype, helynyomt) == 54 && offsetof(CONFIGtype, sugas) == 55);
static_assert(offsetof(CONFIGtype, fizunmod) == 56 && offsetof(CONFIGtype, kif_nev) == 60);
static_assert(offsetof(CONFIGtype, tartalek64) == 64 && offsetof(CONFIGtype, mkautomataelsz) == 68);
static_assert(offsetof(CONFIGtype, keretfizuntiltas) == 72 && offsetof(CONFIGtype, mkkieso) == 76);
static_assert(offsetof(CONFIGtype, bontastiltasa) == 80 && offsetof(CONFIGtype, specbeall) == 84);
static_assert(offsetof(CONFIGtype, bsz44) == 88 && offsetof(CONFIGtype, midomod) == 92);
static_assert(offsetof(CONFIGtype, kif_cegnev) == 96 &&
              offsetof(CONFIGtype, tenylegesszocho) == 157);
static_assert(offsetof(CONFIGtype, mktaj) == 158 && offsetof(CONFIGtype, kulszolgegyben) == 159);
static_assert(offsetof(CONFIGtype, unnepkiiras) == 160 &&
              offsetof(CONFIGtype, csalkedvftra) == 164);
static_assert(offsetof(CONFIGtype, pdfnyomt) == 168 && offsetof(CONFIGtype, tartalek212) == 212);
static_assert(offsetof(CONFIGtype, pdfvarakozik) == 216 && offsetof(CONFIGtype, alairtilt) == 220);
static_assert(offsetof(CONFIGtype, covidkutaskedv) == 224 &&
              offsetof(CONFIGtype, nemalap126) == 228);
static_assert(offsetof(CONFIGtype, tartalek232) == 232 &&
              offsetof(CONFIGtype, szabkorrkiir) == 240);
static_assert(offsetof(CONFIGtype, betutipus) == 248 && offsetof(CONFIGtype, bszemeltnap) == 252);
static_assert(offsetof(CONFIGtype, tankiva) == 256 && offsetof(CONFIGtype, nettohoz8505) == 260);
static_assert(offsetof(CONFIGtype, tartalek264) == 264 && offsetof(CONFIGtype, tartalek272) == 272);
static_assert(offsetof(CONFIGtype, bszemeltszaz) == 280 &&
              offsetof(CONFIGtype, tartalek288) == 288);
static_assert(offsetof(CONFIGtype, tartalek312) == 312 && offsetof(CONFIGtype, tartalek345) == 345);
static_assert(offsetof(CONFIGtype, kombi) == 450 && offsetof(CONFIGtype, szockedv122re) == 451);
static_assert(offsetof(CONFIGtype, j12206auto) == 452);

// The chosen update server, 112 bytes, the same for every company.
struct SERVCONFtype {
    Integer szerver;         // 0: 0 "Server 1.", 1 "Server 2.", 2 "Server 3."
    Integer tartalek4[5];    // 4
    Boolean tartalek24[3];   // 24
    Szoveg<30> tartalek27;   // 27
    Szoveg<30> tartalek58;   // 58
    Szoveg<10> tartalek89;   // 89
    Szoveg<11> tartalek100;  // 100
};
static_assert(sizeof(SERVCONFtype) == 112);
static_assert(offsetof(SERVCONFtype, tartalek24) == 24 && offsetof(SERVCONFtype, tartalek27) == 27);
static_assert(offsetof(SERVCONFtype, tartalek58) == 58 && offsetof(SERVCONFtype, tartalek89) == 89);
static_assert(offsetof(SERVCONFtype, tartalek100) == 100);

#pragma pack(pop)

// The printer name of the default record.
inline constexpr const char* ALAP_PDF_NYOMTATO = "Microsoft Print to PDF";

extern CONFIGtype CONFIGrek;
extern SERVCONFtype SERVCONFrek;

void CONFIGnullazas();
void SERVCONFnullazas();  // all zero

// CONFIGnyitas and SERVCONFnyitas (SERVCONFnyitas keeps its I/O result to
// itself) are declared with the other openers in core/files/Fajlok.h.

}  // namespace lbx
