// The yearly posting list "Éves könyvelés feladás": the month build of each
// month without print, the detail lines added up per pay code, accounts, work
// number and cost centre in evesmunka.dta of the program folder's year, and
// the list of the yearly totals, optionally with the twelve months.
#pragma once

#include <string>
#include <vector>

#include "core/records/Mezok.h"
#include "reports/collect/JogcimGyujtes.h"

namespace lbx {

struct KontirParameterek;

#pragma pack(push, 1)

// One yearly line, 208 bytes.
struct EVESMUNKAtype {
    Szoveg<8> kod;      // 0
    Szoveg<50> nev;     // 9: the text of the month line that made the record
    Byte ures60[4];     // 60
    Double havi[12];    // 64: January to December
    Double osszesen;    // 160: the year
    Szoveg<8> tar;      // 168
    Szoveg<8> kov;      // 177
    Szoveg<8> msz;      // 186
    Szoveg<10> kkhely;  // 195
    Byte ures206[2];    // 206
};
static_assert(sizeof(EVESMUNKAtype) == 208);
static_assert(offsetof(EVESMUNKAtype, havi) == 64 && offsetof(EVESMUNKAtype, osszesen) == 160);
static_assert(offsetof(EVESMUNKAtype, tar) == 168 && offsetof(EVESMUNKAtype, kov) == 177);
static_assert(offsetof(EVESMUNKAtype, msz) == 186 && offsetof(EVESMUNKAtype, kkhely) == 195);

#pragma pack(pop)

// P\C\Y\evesmunka.dta.
std::string EVESMUNKAutvonal();

// Adds the detail lines of month `honap` (amount not 0, a pay code) to the
// record of their pay code, accounts, work number and cost centre, a new
// record at the end when there is none.
void EvesHozzaadas(std::vector<EVESMUNKAtype>& eves, int honap,
                   const std::vector<MUNKAtype>& sorok);

// The yearly run into the print file of the run under way ("Csak összesítők
// kontírozása" has no effect); evesmunka.dta stays on disk.
void KontirFileEpitesEves(const KontirParameterek& p);

// The page header of the yearly list; c is the line counter.
void KontirFejlec(int& lap, int& c, const std::string& margo, const std::string& irsz,
                  bool mszBontva);

}  // namespace lbx
