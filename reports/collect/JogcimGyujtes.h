// The pay-item collection of one month into the work file MUNKA.DTA of the
// program folder: one record per pay-item code (or pseudo item), work number
// and cost centre, holding the month's total and the posting accounts. The
// monthly pay-item summary prints it; the posting file of the transfers is
// built from it.
//
// Inputs (all read whole, once): the read copies in the program folder of
// BERD<mm>, BERJ<mm>, MSZH<mm>, DOLGADAT, JOGVISZ and DOLGBANK (.DTA) of the
// company year and TARTKOTMOZG.DTA of the company; the work data through
// JOGVMUNKfile as the caller assigned it (its read copy); the posting
// settings KONT<year>.DTA of the company year through KONTnyitas. The caller
// refreshes the read copies first (FileHelyire).
//
// Amounts: row values rounded to 2 decimals (Kerekit), transfer shares and
// deductions to whole forints; a record's amount is its value x share / 100
// x postal factor, added into the record of the same identity.
//
// MUNKA.DTA is written once, at the end, sorted by code + work number padded
// to 10 (the data files' quicksort, so equal keys keep its order). JVrek and
// JVMrek are as on entry afterwards. I/O errors raise lbx::IOError with every
// file closed and MUNKA.DTA as it was.
#pragma once

#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// One record of MUNKA.DTA, 112 bytes.
struct MUNKAtype {
    Szoveg<8> kod;      // 0: pay-item code, or a pseudo item ("BANK    ", ...)
    Szoveg<50> nev;     // 9: its name
    Byte ures60[4];     // 60
    Double osszeg;      // 64: the month's total, forints
    Szoveg<8> tar;      // 72: debit account ("Tartozik")
    Szoveg<8> kov;      // 81: credit account ("Követel")
    Szoveg<8> msz;      // 90: the work number of the collection (the filter)
    Szoveg<10> kkhely;  // 99: the relationship's cost centre
    Byte ures110[2];    // 110
};
static_assert(sizeof(MUNKAtype) == 112);
static_assert(offsetof(MUNKAtype, nev) == 9 && offsetof(MUNKAtype, osszeg) == 64);
static_assert(offsetof(MUNKAtype, tar) == 72 && offsetof(MUNKAtype, kov) == 81);
static_assert(offsetof(MUNKAtype, msz) == 90 && offsetof(MUNKAtype, kkhely) == 99);

#pragma pack(pop)

// ProgramKonyvtar\MUNKA.DTA.
std::string MUNKAutvonal();

// The pseudo items the collection writes besides the pay items.
inline constexpr const char* MUNKA_BANK = "BANK    ";
inline constexpr const char* MUNKA_BETS = "BETS    ";
inline constexpr const char* MUNKA_EFKI = "EFKI    ";
inline constexpr const char* MUNKA_EFKT = "EFKT    ";
inline constexpr const char* MUNKA_CAFSZJA = "CAFSZJA ";
inline constexpr const char* MUNKA_CAFSZOC = "CAFSZOC ";
inline constexpr const char* MUNKA_TKOT = "TKOT    ";

// Collects month `honap` (1-12) into MUNKA.DTA.
//  irsz: postal-code filter (trimmed by the caller); the employees whose
//        work data's workplace postal code begins with it, all when empty.
//  munkaszam: work-number filter; the relationships' shares of that work
//        number (MunkaszamEgyezik), the whole when empty. It is the work
//        number of every record written.
//  ujFajl: MUNKA.DTA starts empty; false adds to the records it holds.
//  jvTabla: the relationships' cost centres are filled also without a
//        filter.
// The bar of the run under way moves (riportCsik).
void JogcimGyujtes(int honap, const std::string& irsz, const std::string& munkaszam, bool ujFajl,
                   bool jvTabla);

// One entry of the relationship table of a collection: a relationship
// active in the month (entered by then, not left before it) of an employee
// of DOLGADAT.DTA, with its work data valid at the month's end, and, when a
// work number is wanted, one entry per row of its month split plus one
// without work number for the part no row covers (shares adding up to 100
// within 0.005 leave none).
struct JVbejegyzes {
    Integer ssz = 0;
    Integer jvssz = 0;
    std::string irsz;  // workplace postal code, trimmed
    std::string kk;    // cost centre, trimmed (the blank date counts empty)
    std::string msz;   // work number of the month's split, or empty
    double arany = 100;
};

// The table of month `honap` from the read copies (as JogcimGyujtes reads
// them); `munkaszam` empty: one entry per relationship, share 100.
std::vector<JVbejegyzes> JVtablaEpites(int honap, const std::string& munkaszam);

// Sorts MUNKA.DTA (created empty when missing) by code + work number padded
// to 10, when it holds more than one record.
void MUNKArendezes();

}  // namespace lbx
