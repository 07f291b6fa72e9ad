// The yearly table of a lump-sum-taxed sole trader's relationship: income,
// income-tax base and reliefs, the minimum and actual contribution bases and
// the amounts payable, month by month and by quarters. One program-wide table,
// rebuilt from scratch by every fill; a reader fills it for its relationship
// right before reading it.
//
// Every row holds forints in cells 0-16: 1-12 the months, 13-16 the quarters
// I-IV (the sum of the quarter's months, or for the cumulative rows the value
// of its last month). Cell 0 is never written and reads as the value before
// January. Rounding is Kerekit to whole forints where the rules round.
#pragma once

#include <array>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

using AEVsor = std::array<Double, 17>;

struct AEVevesTablaTipus {
    std::array<bool, 13> VanAdat;     // [1..12] the month has data
    std::array<bool, 13> NyitoHonap;  // [1..12] the opening record's month (honap3)
    AEVsor Jovedelem;                 // 2 monthly income
    AEVsor GongyJovedelem;            // 3 cumulative income
    AEVsor Adomentes;                 // 4 tax-free part of the income
    AEVsor SZJAalap;                  // 5 income-tax base
    AEVsor GongySZJAalap;             // 6 cumulative income-tax base
    AEVsor Anya4Kedv;                 // 7 mothers of four or more children
    AEVsor SZJA25Kedv;                // 8 under-25 relief
    AEVsor SZJA30Kedv;                // 9 under-30 mothers' relief
    AEVsor SzemKedv;                  // 10 personal allowance
    AEVsor EHKedv;                    // 11 first-marriage relief
    AEVsor MaradekSZJAalap;           // 12 tax base left after those reliefs
    AEVsor CsaladiKedvBeirt;          // 13 family relief base as recorded
    std::array<Byte, 17> CSKmod;      // [1..12] family-relief mode of the month
    AEVsor CsaladiKedvMax;            // 14 family relief that can be claimed
    AEVsor CsaladiKedvSZJA;           // 15 family relief used against the tax base
    AEVsor MaradekCsaladiKedv;        // 26 family relief left for the contribution
    AEVsor MaxJarKedv;                // 27 largest contribution relief
    AEVsor TenySZJAalap;              // 16 actual income-tax base
    AEVsor SzamSZJA;                  // 17 computed income tax
    AEVsor MinTBalap;                 // 19 minimum TB base of the month
    AEVsor GongyMinTBalap;            // 20 cumulative minimum TB base
    AEVsor ElviTBalap;                // 21 theoretical TB base
    AEVsor TenyTBalap;                // 22 actual TB base
    AEVsor GongyTBalap;               // 23 cumulative TB base
    AEVsor BevallottTBalap;           // 24 TB base declared for the month
    AEVsor TBjarulek;                 // 25 TB contribution of the month
    AEVsor TenyJarKedv;               // 28 contribution relief applied
    AEVsor TBfizetendo;               // 29 TB contribution payable
    AEVsor MinSzocAlap;               // 31 minimum social-contribution-tax base
    AEVsor GongyMinSzocAlap;          // 32 cumulative minimum social-contribution-tax base
    AEVsor ElviSzocAlap;              // 33 theoretical social-contribution-tax base
    AEVsor TenySzocAlap;              // 34 actual social-contribution-tax base
    AEVsor GongySzocAlap;             // 35 cumulative social-contribution-tax base
    AEVsor BevallottSzocAlap;         // 36 social-contribution-tax base declared
    AEVsor SzamSzocAdo;               // 37 computed social contribution tax
    AEVsor SzocAdoKedv;               // 38 social-contribution-tax relief
    AEVsor SzocFizetendo;             // 39 social contribution tax payable
};

extern AEVevesTablaTipus AEVevesTabla;

// The 36 rows in table order with their sheet rows (the numbers the yearly
// worksheet shows them under and the opening record indexes them by).
struct AEVsorLeiras {
    AEVsor AEVevesTablaTipus::*sor;
    int lapSor;
    const char* nev;
};
const std::vector<AEVsorLeiras>& AEVsorok();

// Fills AEVevesTabla for the relationship ssz / jvssz, which JVrek holds (and
// whose employee DRrek holds): the stored results of months 1 to `honapig`,
// the month `aktho` being computed (0 none) with its income `osszeg`, the
// family record, the work data and working time, and the opening record,
// which is left in AEVrek (the reset record when there is none or the
// relationship began before this year). `kesz` is false on entry and true
// when every phase ran. Month files that do not exist yet are created empty.
// May ask the operator whether the guaranteed wage minimum is the base (once
// for every month and stored result the question concerns). File errors are
// raised; the table is then partly filled and `kesz` stays false.
void AEVevesTablaFeltoltes(Integer ssz, Integer jvssz, Integer honapig, Integer aktho,
                           Double osszeg, bool& kesz);

}  // namespace lbx
