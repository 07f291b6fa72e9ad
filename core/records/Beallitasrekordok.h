// Settings records of other subsystems: mail settings (SMTPtype) and the
// posting settings of the pay items (KONTtype).
#pragma once

#include "core/records/Mezok.h"

#pragma pack(push, 1)

// E-mail sending settings, EMC2.DTA of the company folder, one record (aligned).
struct SMTPtype {
    Szoveg<50> SMTPhostNev;   // 0, scrambled
    Byte pad51;
    Word SMTPhostport;        // 52, default 587
    Szoveg<50> SMTPuserNev;   // 54, scrambled
    Szoveg<50> SMTPpwd;       // 105, scrambled
    Szoveg<50> MailKuldoNev;  // 156, scrambled
    Szoveg<50> MailKuldoCim;  // 207, scrambled
    Byte pad258[2];
    Integer titkosit;         // 260: 0 none, 1 AES-256 ZIP
    Integer kapcsolat;        // 264: 0 STARTTLS, 1 SSL/TLS
    Integer hitelesites;      // 268: 0 normal password
    Byte pad272[4];
};
static_assert(sizeof(SMTPtype) == 276);
static_assert(offsetof(SMTPtype, SMTPhostport) == 52);
static_assert(offsetof(SMTPtype, SMTPuserNev) == 54);
static_assert(offsetof(SMTPtype, SMTPpwd) == 105);
static_assert(offsetof(SMTPtype, MailKuldoNev) == 156);
static_assert(offsetof(SMTPtype, MailKuldoCim) == 207);
static_assert(offsetof(SMTPtype, titkosit) == 260);
static_assert(offsetof(SMTPtype, hitelesites) == 268);

// Size of a record of the older EMC.DTA, which holds the first six fields.
inline constexpr std::size_t EMC_REGI_MERET = 258;

// Posting setting of one pay item, KONT<yyyy>.DTA (packed).
struct KONTtype {
    Szoveg<8> Jogcim;    // 0, padded with blanks to 8
    Szoveg<50> Nev;      // 9, padded with blanks to 50
    Szoveg<8> tar;       // 60
    Szoveg<8> Kov;       // 69
    Szoveg<8> ures1;     // 78
    Szoveg<8> FigyMSZ;   // 87
    Szoveg<8> tovabb;    // 96
    Szoveg<8> ures2;     // 105
    Byte ures3[43];      // 114: reserved, zero bytes (text[42])
};
static_assert(sizeof(KONTtype) == 157);
static_assert(offsetof(KONTtype, Nev) == 9);
static_assert(offsetof(KONTtype, tar) == 60);
static_assert(offsetof(KONTtype, FigyMSZ) == 87);
static_assert(offsetof(KONTtype, ures3) == 114);

#pragma pack(pop)

extern SMTPtype SMTPrek;
extern KONTtype KONTrek;

void SMTPnullazas();
void KONTnullazas();
