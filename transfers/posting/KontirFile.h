// The monthly posting for the bookkeeping program: the month's work file
// MUNKA.DTA completed with one summary line per debit account, credit
// account and work number, the list "Havi könyvelés feladás" and the posting
// file KONTIROZ.DTA of the target folder (KontirozRek records). The folder
// is remembered in WyqUTV.TXT of the company folder.
#pragma once

#include <string>
#include <vector>

#include "core/records/Mezok.h"
#include "reports/collect/JogcimGyujtes.h"

namespace lbx {

#pragma pack(push, 1)

// One record of KONTIROZ.DTA, 248 bytes; the constants as KontirRekordTorles
// sets them.
struct KontirozRek {
    Integer nulla0;     // 0
    Integer honap;      // 4: 1-12
    Szoveg<7> kod;      // 8: pay code, cut to 7; empty for a summary
    Szoveg<42> nev;     // 16
    Byte b59;           // 59
    Integer i60;        // 60
    Integer i64;        // 64
    Byte egy68;         // 68: 1
    Byte b69[11];       // 69
    Integer i80;        // 80
    Integer i84;        // 84
    Double egy88;       // 88: 1.0
    Double osszeg;      // 96: forints
    Double d104[4];     // 104-128
    Szoveg<8> msz;      // 136: work number
    Byte b145[3];       // 145
    Integer i148;       // 148
    Szoveg<8> tar;      // 152: debit account
    Szoveg<8> kov;      // 161: credit account
    Byte b170[6];       // 170
    Double d176;        // 176
    Double d184;        // 184
    Byte b192;          // 192
    Byte b193[7];       // 193
    Double szaz200[5];  // 200-232: 100.0
    Byte b240[8];       // 240
};
static_assert(sizeof(KontirozRek) == 248);
static_assert(offsetof(KontirozRek, honap) == 4 && offsetof(KontirozRek, kod) == 8);
static_assert(offsetof(KontirozRek, nev) == 16 && offsetof(KontirozRek, b59) == 59);
static_assert(offsetof(KontirozRek, egy68) == 68 && offsetof(KontirozRek, egy88) == 88);
static_assert(offsetof(KontirozRek, osszeg) == 96 && offsetof(KontirozRek, msz) == 136);
static_assert(offsetof(KontirozRek, tar) == 152 && offsetof(KontirozRek, kov) == 161);
static_assert(offsetof(KontirozRek, d176) == 176 && offsetof(KontirozRek, b192) == 192);
static_assert(offsetof(KontirozRek, szaz200) == 200 && offsetof(KontirozRek, b240) == 240);

#pragma pack(pop)

// The output record reset: zeros, 1 at 68, 1.0 at 88, 100.0 at 200-232.
void KontirRekordTorles(KontirozRek& r);

// What the posting form hands the run.
struct KontirParameterek {
    int honap = 0;             // CBHonap: 1-12 a month; 0 and 13 the year
    std::string utvonal;       // EUtvonal: the target folder of KONTIROZ.DTA
    std::string irsz;          // EIrszam
    std::string emsz;          // EMSZ (used without the split by work number)
    bool mszBontva = false;    // Munkaszamra_bontva
    bool osszesito = true;     // CBosszesito_konyv
    bool bankIs = false;       // CBbankszamlais
    bool koltseghely = false;  // CB6bontas
    bool haviBontas = false;   // CBhaviBontasban (yearly list)
};

// The month build: the collection (once, or once per work number of
// MSZAMOK.DTA), the summary lines, the bank lines dropped unless wanted and
// the sort; with `nyomtat` the monthly list is written into the print file
// of the run under way.
void KontirFileEpites(const KontirParameterek& p, bool nyomtat);

// The lines with their summaries, in memory (the rule of KontirFileEpites).
std::vector<MUNKAtype> KontirOsszesites(std::vector<MUNKAtype> sorok, bool bankIs);
// Orders the lines by work number, debit, " ", credit (8 each) + pay code.
void MunkaRendezes(std::vector<MUNKAtype>& sorok);

// The records KONTIROZ.DTA gets from the lines of month `honap`: the
// summaries only, or only the lines with a pay code. The characters of the
// text fields carry no byte below 0x20 (each becomes a blank); the length
// bytes and the numbers are binary as the record holds them.
std::vector<KontirozRek> KontirRekordok(const std::vector<MUNKAtype>& sorok, int honap,
                                        bool osszesito);
// Replaces <mappa>KONTIROZ.DTA with the records of MUNKA.DTA (a side file
// renamed into place); an I/O error is raised with the old file intact.
void KontirozIras(const std::string& mappa, int honap, bool osszesito);

// The run of "Rendben": a month builds, prints and writes the posting file,
// the year (0 or 13) prints the yearly list; the preview afterwards.
void KontirFeladas(const KontirParameterek& p);

// The folder rule of EUtvonalExit: trimmed, the company folder when empty,
// ending in the separator; checked (asking to create it) and written to
// WyqUTV.TXT. Returns the folder for the edit.
std::string WyqUtvonalMentes(const std::string& szoveg);

}  // namespace lbx
