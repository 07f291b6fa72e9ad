// Usage-log record (HNtype), one per entry of the monthly HN<yyyy><mm>.dta
// files of the data folder (aligned: padding after the operator name and at
// the end). The buffer HNrek is shared by the writer and the log browser.
#pragma once

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

struct HNtype {
    Integer kezelo;        // 0: KezeloKod; 0 before a login
    Szoveg<30> kezelonev;  // 4: KezeloNev, padded to 20
    Byte pad35;
    Integer cegkod;      // 36: the open company's code; 0 with none open
    Szoveg<20> cegnev;   // 40: first 20 characters of its name, padded to 20
    Szoveg<20> konyvt;   // 61: its folder, padded to 20
    Szoveg<19> datum;    // 82: working date, a blank, the time "hh:mm:ss"
    Szoveg<19> idopont;  // 102: the computer's date, a blank, the same time
    Szoveg<50> szoveg;   // 122: the action, padded to 50
    Byte pad173[3];
};
static_assert(sizeof(HNtype) == 176);
static_assert(offsetof(HNtype, kezelonev) == 4);
static_assert(offsetof(HNtype, cegkod) == 36);
static_assert(offsetof(HNtype, cegnev) == 40);
static_assert(offsetof(HNtype, konyvt) == 61);
static_assert(offsetof(HNtype, datum) == 82);
static_assert(offsetof(HNtype, idopont) == 102);
static_assert(offsetof(HNtype, szoveg) == 122);

#pragma pack(pop)

extern HNtype HNrek;

void HNnullazas();

}  // namespace lbx
