// Opening-data record of a lump-sum-taxed sole trader (AEVtype, AEVNYITO.DTA
// of the company year): the figures of the time before the relationship began
// in the program, by column (0 the quarter before, 1-3 the opening months) and
// by the sheet row of the yearly table. Its buffer and reset.
#pragma once

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// Opening record, 1656 bytes, aligned. Cell (c, r), column 0-3 and row 1-50,
// is tabla[c][r - 1]; stored column by column.
struct AEVtype {
    Integer ssz;          // 0
    Integer jvssz;        // 4
    Integer ures1;        // 8
    Integer ures2;        // 12
    Integer negyedev;     // 16 last month (3, 6, 9) of the quarter before honap3's; 0 none
    Integer honap1;       // 20 two months before honap3 within its quarter; 0 none
    Integer honap2;       // 24 the month before honap3 within its quarter; 0 none
    Integer honap3;       // 28 the month of the day before the entry
    Double tabla[4][50];  // 32
    Idobelyeg rogzido;    // 1632 "yyyy.mm.dd hh:mm:ss" of the last save
    Byte pad1653[3];
};

#pragma pack(pop)

static_assert(sizeof(AEVtype) == 1656);
static_assert(offsetof(AEVtype, negyedev) == 16 && offsetof(AEVtype, honap1) == 20);
static_assert(offsetof(AEVtype, honap2) == 24 && offsetof(AEVtype, honap3) == 28);
static_assert(offsetof(AEVtype, tabla) == 32 && offsetof(AEVtype, rogzido) == 1632);

inline constexpr int AEV_OSZLOPOK = 4;
inline constexpr int AEV_SOROK = 50;

extern AEVtype AEVrek;

// Cell (column c, sheet row r) of an opening record.
inline Double& AEVcella(AEVtype& r, int c, int sor) { return r.tabla[c][sor - 1]; }
inline Double AEVcella(const AEVtype& r, int c, int sor) { return r.tabla[c][sor - 1]; }

// Keys, reserved Integers and every cell 0, rogzido the empty text (length 0,
// not the time-stamp mask). negyedev, honap1, honap2, honap3 stay as they are.
void AEVnullazas();
void AEVnullazas(AEVtype& r);

}  // namespace lbx
