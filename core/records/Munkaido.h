// Records of time: the monthly working-time record (HMItype, a six-week grid
// of day cells with hours and the day counts), the weekly wage payment or
// advance (HBtype) and the absence period (KIESOtype); their buffers, resets,
// the day-kind names and the weekly-pay serial. All three are aligned.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// One cell of the calendar grid: day of month (0 = outside the month) and
// day kind (napTipusNevek).
struct HMInap {
    Integer nap;
    Integer kod;
};

// Hours of one grid cell: the hours of the day, the performance percentage,
// then 16 reserved bytes.
struct HMIora {
    Double ora;
    Double telj;
    Byte ures[16];
};

// Monthly working time (1824 bytes). Cell k (1..42) is nap[k-1] / ora[k-1];
// cell 1 is the Monday of the week holding the 1st of the month. The reset
// clears the header, the grid and the counts and leaves the hours as they are.
struct HMItype {
    Integer ssz;           // 0
    Integer jvssz;         // 4
    Integer JVMssz;        // 8
    Integer hanyadik;      // 12 payroll serial
    Integer munkanap;      // 16 working days by the calendar
    Integer ures;          // 20 reserved
    HMInap nap[42];        // 24
    HMIora ora[42];        // 360
    Integer szamlalo[30];  // 1704 day counts (index: hmiSzamlalo)
};

// Weekly wage payment or advance (152 bytes). Default: numbers 0, the two
// dates the empty mask, texts empty.
struct HBtype {
    Integer ssz;      // 0
    Integer jvssz;    // 4
    Integer sorszam;  // 8 serial within the relationship (UjHBsorszam); 0 not stored yet
    Datum datum;      // 12 date of the payment
    Byte pad23;
    Double elszam;       // 24 amount accounted
    Double levonas;      // 32 deduction from this payment
    Double visszavonva;  // 40 taken back in the monthly payroll
    Datum vvdatum;       // 48 date of that taking back
    Byte pad59[5];
    Double utalva;        // 64 transferred to the bank account
    Szoveg<30> megjegyz;  // 72 remark
    Szoveg<16> ures1;     // 103 reserved
    Double levonasok;     // 120 withheld by a full weekly payroll
    Double ures2;         // 128
    Double ures3;         // 136
    Boolean teljes;       // 144 full weekly payroll (else a wage advance)
    Byte pad145[7];
};

// Absence period (28 bytes): a run of days of one kind. No reset routine.
struct KIESOtype {
    Datum tol;  // 0
    Datum ig;   // 11
    Byte pad22[2];
    Integer kod;  // 24 day kind
};

#pragma pack(pop)

static_assert(sizeof(HMInap) == 8);
static_assert(sizeof(HMIora) == 32);
static_assert(offsetof(HMIora, telj) == 8);
static_assert(sizeof(HMItype) == 1824);
static_assert(offsetof(HMItype, munkanap) == 16);
static_assert(offsetof(HMItype, ures) == 20);
static_assert(offsetof(HMItype, nap) == 24);
static_assert(offsetof(HMItype, ora) == 360);
static_assert(offsetof(HMItype, szamlalo) == 1704);

static_assert(sizeof(HBtype) == 152);
static_assert(offsetof(HBtype, sorszam) == 8);
static_assert(offsetof(HBtype, datum) == 12);
static_assert(offsetof(HBtype, elszam) == 24);
static_assert(offsetof(HBtype, levonas) == 32);
static_assert(offsetof(HBtype, visszavonva) == 40);
static_assert(offsetof(HBtype, vvdatum) == 48);
static_assert(offsetof(HBtype, utalva) == 64);
static_assert(offsetof(HBtype, megjegyz) == 72);
static_assert(offsetof(HBtype, ures1) == 103);
static_assert(offsetof(HBtype, levonasok) == 120);
static_assert(offsetof(HBtype, ures2) == 128);
static_assert(offsetof(HBtype, teljes) == 144);

static_assert(sizeof(KIESOtype) == 28);
static_assert(offsetof(KIESOtype, ig) == 11);
static_assert(offsetof(KIESOtype, kod) == 24);

// Indexes of HMItype::szamlalo (byte offset 1704 + 4 * index).
namespace hmiSzamlalo {
inline constexpr int naptari = 0;         // calendar days of the month
inline constexpr int ledolgozott = 1;     // kind 1
inline constexpr int fizSzabadsag = 2;    // kind 2
inline constexpr int fnSzabadsag = 4;     // kind 3
inline constexpr int fizTavollet = 5;     // kind 4
inline constexpr int fnTavollet = 6;      // kind 5
inline constexpr int betegszab = 7;       // kind 6
inline constexpr int tappenz = 8;         // kind 7
inline constexpr int fizUnnep = 9;        // kind 8
inline constexpr int munkaszunet = 10;    // kind 9
inline constexpr int kieso = 11;          // kinds 10 + 3 + 7 + egyeb
inline constexpr int egyeb = 12;          // kinds 11 and above except 32
inline constexpr int nemJogviszony = 13;  // kind 10
inline constexpr int apaSzab = 14;        // kind 32
}  // namespace hmiSzamlalo

extern HMItype HMIrek;
extern HBtype HBrek;
extern KIESOtype KIESOrek;

// Resets of the buffers; the overloads reset any record the same way.
// Padding (and for HMItype the hours) is left as it is.
void HMInullazas();
void HBnullazas();
void HMInullazas(HMItype& r);
void HBnullazas(HBtype& r);

// The working-time record of a payroll: equal ssz, jvssz and hanyadik
// (JVMssz is not compared).
bool HMIhezTartozik(const HMItype& h, Integer ssz, Integer jvssz, Integer hanyadik);
// Its record number in HMIDfile's file (read as assigned); -1 when missing.
std::int64_t HMIkeres(Integer ssz, Integer jvssz, Integer hanyadik);

// Serial of a new weekly payment: one more than the largest sorszam stored
// for the same ssz and jvssz (1 for the first). The first form reads
// HETIBERfile's file.
int UjHBsorszam(Integer ssz, Integer jvssz);
int UjHBsorszam(const std::vector<HBtype>& hetiber, Integer ssz, Integer jvssz);

// The amount paid out in cash: elszam - levonas - utalva, less levonasok for
// a full weekly payroll.
Double HBkifizetendo(const HBtype& r);

// Day-kind names, index = kind (1-32; 0 and 11 have none). The special kinds
// 12-32 follow the working-time window's special-kind list: kind = index + 12.
extern const std::array<const char*, 33> napTipusNevek;
inline constexpr int ELSO_SPECIALIS_NAPTIPUS = 12;

}  // namespace lbx
