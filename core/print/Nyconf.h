// Print settings of a company: the one record of NYCONF.DTA in the company
// folder (margins in millimetres, the four font sizes in points, printable
// lines per page), its buffer, reset and opener.
#pragma once

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

struct NYCONFtype {
    Integer balmargo;    // 0: left margin, mm
    Integer fentmargo;   // 4: top margin, mm
    Integer tartalek8;   // 8: reserved (130)
    Byte pica;           // 12: normal size
    Byte elite;          // 13: elite size
    Byte surit;          // 14: condensed size
    Byte szeles;         // 15: double-width size
    Integer tartalek16;  // 16: reserved
    Integer maxsor;      // 20: printable lines per page at the normal size
    Byte tartalek24;     // 24: reserved
    Byte pad25[3];
};
static_assert(sizeof(NYCONFtype) == 28);
static_assert(offsetof(NYCONFtype, fentmargo) == 4);
static_assert(offsetof(NYCONFtype, pica) == 12);
static_assert(offsetof(NYCONFtype, szeles) == 15);
static_assert(offsetof(NYCONFtype, tartalek16) == 16);
static_assert(offsetof(NYCONFtype, maxsor) == 20);
static_assert(offsetof(NYCONFtype, tartalek24) == 24);

#pragma pack(pop)

extern NYCONFtype NYCONFrek;

// The default record: no margins, 11/9/7/22 points, 56 lines.
void NYCONFnullazas();

}  // namespace lbx
