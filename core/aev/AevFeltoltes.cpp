// The yearly table: its rows, the order of the phases, and the phases of
// income and income tax.
#include <algorithm>
#include <string>
#include <vector>

#include "core/aev/AevFazisok.h"
#include "core/aev/AevNyito.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

// Holds one relationship's year at a time, since each fill clears it first. Months stand in cells
// 1 to 12 of a row and the quarters in cells 13 to 16.
AEVevesTablaTipus AEVevesTabla{};

using T = AEVevesTablaTipus;

// The position in this list is not the row number: rows 26 and 27 stand before 16, and 18 and 30
// do not occur. nyitoOszlop repeats the numbers of the rows it loads, so the two lists have to
// agree.
const std::vector<AEVsorLeiras>& AEVsorok() {
    static const std::vector<AEVsorLeiras> sorok = {
        {&T::Jovedelem, 2, "Jovedelem"},
        {&T::GongyJovedelem, 3, "GongyJovedelem"},
        {&T::Adomentes, 4, "Adomentes"},
        {&T::SZJAalap, 5, "SZJAalap"},
        {&T::GongySZJAalap, 6, "GongySZJAalap"},
        {&T::Anya4Kedv, 7, "Anya4Kedv"},
        {&T::SZJA25Kedv, 8, "SZJA25Kedv"},
        {&T::SZJA30Kedv, 9, "SZJA30Kedv"},
        {&T::SzemKedv, 10, "SzemKedv"},
        {&T::EHKedv, 11, "EHKedv"},
        {&T::MaradekSZJAalap, 12, "MaradekSZJAalap"},
        {&T::CsaladiKedvBeirt, 13, "CsaladiKedvBeirt"},
        {&T::CsaladiKedvMax, 14, "CsaladiKedvMax"},
        {&T::CsaladiKedvSZJA, 15, "CsaladiKedvSZJA"},
        {&T::MaradekCsaladiKedv, 26, "MaradekCsaladiKedv"},
        {&T::MaxJarKedv, 27, "MaxJarKedv"},
        {&T::TenySZJAalap, 16, "TenySZJAalap"},
        {&T::SzamSZJA, 17, "SzamSZJA"},
        {&T::MinTBalap, 19, "MinTBalap"},
        {&T::GongyMinTBalap, 20, "GongyMinTBalap"},
        {&T::ElviTBalap, 21, "ElviTBalap"},
        {&T::TenyTBalap, 22, "TenyTBalap"},
        {&T::GongyTBalap, 23, "GongyTBalap"},
        {&T::BevallottTBalap, 24, "BevallottTBalap"},
        {&T::TBjarulek, 25, "TBjarulek"},
        {&T::TenyJarKedv, 28, "TenyJarKedv"},
        {&T::TBfizetendo, 29, "TBfizetendo"},
        {&T::MinSzocAlap, 31, "MinSzocAlap"},
        {&T::GongyMinSzocAlap, 32, "GongyMinSzocAlap"},
        {&T::ElviSzocAlap, 33, "ElviSzocAlap"},
        {&T::TenySzocAlap, 34, "TenySzocAlap"},
        {&T::GongySzocAlap, 35, "GongySzocAlap"},
        {&T::BevallottSzocAlap, 36, "BevallottSzocAlap"},
        {&T::SzamSzocAdo, 37, "SzamSzocAdo"},
        {&T::SzocAdoKedv, 38, "SzocAdoKedv"},
        {&T::SzocFizetendo, 39, "SzocFizetendo"},
    };
    return sorok;
}

namespace aev {

namespace {

// The year's tax-free amount: six monthly minimum wages of 2025.
constexpr Double ADOMENTES_EVES = 1744800.0;

bool ervenyes(int honap) { return honap >= 1 && honap <= 12; }

// The family flag: the mothers' exemption declared on the employee's first
// leave and family record (4, 3 or 0; AnyakNyilatkozata).
int csaladiJelzo() {
    CSALSZABnyitas();
    ZarasVegen zaras(CSALSZABfile);
    for (const SZABtype& r : CSALSZABfile.readAll<SZABtype>())
        if (r.ssz == DRrek.ssz) return AnyakNyilatkozata(r);
    return 0;
}

// Month `honap` of the rows that the opening record's column `c` loads.
void nyitoOszlop(T& t, const AEVtype& ny, int c, int honap, bool csakGongy) {
    // The callers pass column 3, 2 or 1 for the opening month and the two before it, and 0 for the
    // quarter value. With csakGongy the three actual-base rows are skipped and just the cumulative
    // ones are loaded.
    struct Betoltes {
        AEVsor T::*sor;
        int lapSor;
        bool gongy;
    };
    static constexpr Betoltes sorok[] = {
        {&T::GongyJovedelem, 3, true},    {&T::GongySZJAalap, 6, true},
        {&T::TenySZJAalap, 16, false},    {&T::GongyMinTBalap, 20, true},
        {&T::TenyTBalap, 22, false},      {&T::GongyTBalap, 23, true},
        {&T::GongyMinSzocAlap, 32, true}, {&T::TenySzocAlap, 34, false},
        {&T::GongySzocAlap, 35, true},
    };
    for (const Betoltes& b : sorok)
        if (b.gongy || !csakGongy) (t.*b.sor)[honap] = AEVcella(ny, c, b.lapSor);
}

// Cumulates the monthly row: up to the opening month k each month's own
// value on top of what the opening placed there, after it the running sum.
void gongyolites(AEVsor& gongy, const AEVsor& havi, int k) {
    // Loaded opening values are already cumulative, so months up to k are not chained to each
    // other. With k = 3, an opening value of 300000 and 50000 in month 3, that month becomes
    // 350000; 100000 in month 4 then gives 450000. With k = 0 this is a plain running sum.
    gongy[1] += havi[1];
    for (int m = 2; m <= 12; ++m) {
        if (m <= k)
            gongy[m] += havi[m];
        else
            gongy[m] = gongy[m - 1] + havi[m];
    }
}

// True when the period kezd-vege covers the month text "yyyy.mm".
bool lefedi(const Datum& kezd, const Datum& vege, const std::string& ym) {
    // Text comparison follows time order because year and month have fixed width. Days do not
    // count: a period starting on the 20th covers its whole first month.
    return evHonap(kezd.raw()) <= ym && evHonap(vege.raw()) >= ym;
}

}  // namespace

void negyedevOsszeg(AEVsor& s) {
    // For q = 2 the sum of months 4, 5 and 6 goes to cell 14. The cell does not follow later
    // changes, so this has to run after the last change to the months.
    for (int q = 1; q <= 4; ++q) s[12 + q] = s[3 * q - 2] + s[3 * q - 1] + s[3 * q];
}

void negyedevVeg(AEVsor& s) {
    // A cumulative row takes the quarter's last month, for example month 6 for cell 14; summing
    // would count the earlier months again.
    for (int q = 1; q <= 4; ++q) s[12 + q] = s[3 * q];
}

int elokeszitesEsNyitas(T& t, int& csaladi) {
    csaladi = csaladiJelzo();
    // Clearing has to come before the opening values are placed, because later phases add to cells
    // and leftovers would be counted again.
    t = T{};

    int k = 0;
    AEVnullazas();
    // Only an entry after 1 January can have an opening record; an entry on that day or earlier
    // leaves k at 0.
    if (JVrek.belep.raw() > EvSzam + ".01.01") {
        AEVrek.ssz = JVrek.ssz;
        AEVrek.jvssz = JVrek.jvssz;
        // If no record is found, zeroing the four period fields keeps the branches below from
        // loading anything.
        if (!AEVNYITOkeres(JVrek.ssz, JVrek.jvssz))
            AEVrek.negyedev = AEVrek.honap1 = AEVrek.honap2 = AEVrek.honap3 = 0;
        const AEVtype& ny = AEVrek;
        k = ny.honap3;
        if (!ervenyes(k)) k = 0;
        if (k != 0) {
            t.NyitoHonap[k] = true;
            nyitoOszlop(t, ny, 3, k, false);
        }
        // honap2 and honap1 serve just as flags; the place is counted back from k. With k = 5,
        // column 2 goes to month 4 and column 1 to month 3; with k = 1 both places fall outside
        // the year and are skipped.
        if (ny.honap2 != 0 && ervenyes(k - 1)) {
            t.VanAdat[k - 1] = true;
            nyitoOszlop(t, ny, 2, k - 1, false);
        }
        if (ny.honap1 != 0 && ervenyes(k - 2)) {
            t.VanAdat[k - 2] = true;
            nyitoOszlop(t, ny, 1, k - 2, false);
        }
        // negyedev is used directly as a month index from 1 to 12.
        if (ervenyes(ny.negyedev)) {
            t.VanAdat[ny.negyedev] = true;
            nyitoOszlop(t, ny, 0, ny.negyedev, true);
        }
    }
    return k;
}

void jovedelmek(T& t, Integer ssz, Integer jvssz, int honapig, int aktho, Double osszeg) {
    for (int m = 1; m <= std::min(honapig, 12); ++m) {
        RecordFile f(sizeof(BJtype));
        f.assign(haviFajl(szintKonyvtar(Szint::Y), "BERJ", m));
        nyitasProtokoll(f, IOHiba);
        ZarasVegen zaras(f);
        // Several matching records in one month add up in the income and in the rows written with
        // +=, while CSKmod keeps the value of the last one.
        for (const BJtype& r : f.readAll<BJtype>()) {
            if (r.ssz != ssz || r.jvssz != jvssz) continue;
            t.VanAdat[m] = true;
            t.Jovedelem[m] += r.brutto;
            t.CSKmod[m] = r.SZJAKCSKmod;
            t.SZJA25Kedv[m] += r.SZJAKt25;
            t.SZJA30Kedv[m] += r.SZJAKt30;
            t.SzemKedv[m] += r.SZJAKtSZEM;
            t.EHKedv[m] += r.SZJAKtEH;
            t.CsaladiKedvBeirt[m] += r.CSKbeirt;
            t.CsaladiKedvMax[m] = std::min(r.CSKbeirt, t.Jovedelem[m]);
            t.SzocAdoKedv[m] += r.SzocKedv;
        }
    }

    // An aktho outside 1 to 12 means that no month is being computed, and the table rests on the
    // stored months alone.
    if (!ervenyes(aktho)) return;
    t.Jovedelem[aktho] += osszeg;
    t.VanAdat[aktho] = true;
    const std::string ym = EvSzam + "." + ketJegy(aktho);
    const JVtype& j = JVrek;
    // The reliefs of the computed month come from JVrek, which must therefore hold the same
    // relationship as ssz and jvssz. They replace the cell instead of adding to it, and the dated
    // ones need a period covering the month.
    if (j.SZJA25kedv == 1 && lefedi(j.SZJA25kezd, j.SZJA25vege, ym) && j.SZJA25osszeg > 0)
        t.SZJA25Kedv[aktho] = j.SZJA25osszeg;
    if (j.SZJA30kedv == 1 && lefedi(j.SZJA30kezd, j.SZJA30vege, ym) && j.SZJA30osszeg > 0)
        t.SZJA30Kedv[aktho] = j.SZJA30osszeg;
    if (j.SzemKedvTip == 1) t.SzemKedv[aktho] = SzemelyiKedvezmeny();
    if (j.EHfajta != 0 && j.EHosszeg != 0 && lefedi(j.EHkezd, j.EHvege, ym))
        t.EHKedv[aktho] = j.EHosszeg;
}

void SZJAalapok(T& t, int k, int csaladi, const AEVtype& ny) {
    // 5. Cumulative income.
    gongyolites(t.GongyJovedelem, t.Jovedelem, k);
    negyedevOsszeg(t.Jovedelem);
    negyedevVeg(t.GongyJovedelem);

    // 6. Tax-free part, from the opening month on.
    Double maradek = ADOMENTES_EVES;
    // Income earned up to the opening month has already used part of the yearly amount: after
    // 1000000 there remains 744800, after 2000000 nothing.
    if (k != 0) maradek = std::max(0.0, ADOMENTES_EVES - AEVcella(ny, 3, 3));
    // Months before k keep a zero tax-free part. With k = 0 the loop begins at cell 0, where the
    // income is zero, so the remainder is unchanged.
    for (int m = k; m <= 12; ++m) {
        if (maradek >= t.Jovedelem[m]) {
            t.Adomentes[m] = t.Jovedelem[m];
            maradek -= t.Jovedelem[m];
        } else {
            // The month in which the amount runs out is split. With 500000 a month from January,
            // three months are wholly tax-free, April gets the last 244800 and leaves 255200
            // taxable, and from May the part is zero.
            t.Adomentes[m] = maradek;
            maradek = 0;
        }
    }
    negyedevOsszeg(t.Adomentes);

    // 7. Income-tax base and reliefs.
    for (int m = 1; m <= 12; ++m) {
        t.SZJAalap[m] = t.Jovedelem[m] - t.Adomentes[m];
        if (AnyakKedvezmenyHonapban(csaladi, evSzamErtek(), m))
            t.Anya4Kedv[m] = t.Jovedelem[m] - t.Adomentes[m];
        // The reliefs are subtracted before phase 8 caps them, so together they may exceed the
        // base; the floor at zero absorbs the excess.
        t.MaradekSZJAalap[m] = std::max(0.0, t.SZJAalap[m] - t.Anya4Kedv[m] - t.SZJA25Kedv[m] -
                                                 t.SZJA30Kedv[m] - t.SzemKedv[m] - t.EHKedv[m]);
        t.CsaladiKedvSZJA[m] = std::min(t.MaradekSZJAalap[m], t.CsaladiKedvMax[m]);
        // With other CSKmod values both rows stay zero, and no family relief passes over to the
        // contribution.
        if (t.CSKmod[m] == 0 || t.CSKmod[m] == 100) {
            t.MaradekCsaladiKedv[m] = t.CsaladiKedvBeirt[m] - t.CsaladiKedvSZJA[m];
            // The unused relief is turned into an amount at 15 percent and limited to 18.5 percent
            // of the allowed relief. With 400000 entered and allowed and 300000 used against tax,
            // 100000 remains: 15000 against a limit of 74000 gives 15000.
            t.MaxJarKedv[m] = std::min(Kerekit(0, t.MaradekCsaladiKedv[m] * 15 / 100),
                                       Kerekit(0, t.CsaladiKedvMax[m] * 18.5 / 100));
        }
    }
    negyedevOsszeg(t.SZJAalap);

    // 8. Cumulative tax base and the caps of the reliefs.
    gongyolites(t.GongySZJAalap, t.SZJAalap, k);
    negyedevVeg(t.GongySZJAalap);
    auto csokkent = [](Double& v, Double felso) { v = std::min(v, felso); };
    for (int m = 1; m <= 12; ++m) {
        // After the opening month this equals SZJAalap[m]; up to it, the loaded cumulative values
        // count as well.
        Double havi = m == 1 ? t.GongySZJAalap[1] : t.GongySZJAalap[m] - t.GongySZJAalap[m - 1];
        csokkent(t.SZJA25Kedv[m], t.SZJAalap[m]);
        csokkent(t.SZJA30Kedv[m], t.SZJAalap[m]);
        csokkent(t.SzemKedv[m], havi);
        csokkent(t.EHKedv[m], havi);
    }
    // Summed only now, so that the quarter cells contain the capped reliefs. MaradekCsaladiKedv
    // and MaxJarKedv get their quarter sums in TBalapok.
    for (AEVsor* s :
         {&t.Anya4Kedv, &t.SZJA25Kedv, &t.SZJA30Kedv, &t.SzemKedv, &t.EHKedv, &t.MaradekSZJAalap,
          &t.CsaladiKedvBeirt, &t.CsaladiKedvMax, &t.CsaladiKedvSZJA})
        negyedevOsszeg(*s);

    // 9. Actual income-tax base, on top of the opening values.
    for (int m = 1; m <= 12; ++m) t.TenySZJAalap[m] += t.MaradekSZJAalap[m] - t.CsaladiKedvSZJA[m];
    negyedevOsszeg(t.TenySZJAalap);
}

}  // namespace aev

void AEVevesTablaFeltoltes(Integer ssz, Integer jvssz, Integer honapig, Integer aktho,
                           Double osszeg, bool& kesz) {
    using namespace lbx::aev;
    // kesz turns true only after the last phase, so an exception on the way leaves it false.
    kesz = false;
    AEVevesTablaTipus& t = AEVevesTabla;
    int csaladi = 0;
    // Besides returning k, this fills AEVrek, which the base phases below read as the opening
    // record. DRrek and JVrek must already hold the employee and the relationship.
    const int k = elokeszitesEsNyitas(t, csaladi);
    jovedelmek(t, ssz, jvssz, honapig, aktho, osszeg);
    SZJAalapok(t, k, csaladi, AEVrek);
    minimumAlapok(t, ssz, jvssz, honapig, aktho, k, AEVrek);
    // Both base phases compare the cumulative tax base from SZJAalapok with the cumulative
    // minimums from minimumAlapok, so they cannot run earlier.
    szocAlapok(t, k, JVrek.jelleg, AEVrek);
    TBalapok(t, k, JVrek.jelleg, AEVrek);
    // Has to come last: it applies the rates to the declared bases left by szocAlapok and
    // TBalapok.
    fizetendok(t);
    kesz = true;
}

namespace {
const AlaphelyzetResz aevFeltoltesAlaphelyzet(Reteg::core, "eves tabla", [] { AEVevesTabla = {}; });
}  // namespace

}  // namespace lbx
