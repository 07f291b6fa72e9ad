/*
 * Supplies the year's statutory amounts as constants or by a date in force, and decides whether a
 * month falls under KIVA. Family allowances come from a dated table, other changes within the year
 * from month tests in the functions. Some results depend on more than the arguments: the daily
 * burden reads EvSzam and the current BJrek, and the KIVA test reads EvSzam and may stop to ask
 * the operator.
 */
#include "core/legal/EvesOsszegek.h"

#include <string>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

bool honapban(int honap) { return honap >= 1 && honap <= 12; }

// A date field counts as unset both when empty and when it holds the blank date URES_DATUM.
bool beallitott(const std::string& datum) { return !datum.empty() && datum != URES_DATUM; }

}  // namespace

Double Minimalber(int) { return 290800.0; }

Double AktualisMinimalber() { return Minimalber(0); }

Double MinimalOraber(int honap) { return honapban(honap) ? 1672.0 : 0.0; }

Double GarantaltBerminimum(int) { return 348800.0; }

Double GarantaltOraber(int honap) { return honapban(honap) ? 2005.0 : 0.0; }

Double SzemelyiKedvezmeny() { return 96900.0; }

namespace {

// The family-allowance amounts from a year and month on, in date order: a
// change of the law is one more row.
struct CsaladiKedvezmenySor {
    int ev, honap;
    Double egy, ketto, harom, tobblet;
};
constexpr CsaladiKedvezmenySor CSALADI_KEDVEZMENYEK[] = {
    {2025, 1, 66670, 133330, 220000, 66670},
    {2025, 7, 100000, 200000, 330000, 100000},
};

const CsaladiKedvezmenySor& csaladiKedvezmenySor(int ev, int honap) {
    const CsaladiKedvezmenySor* talalt = &CSALADI_KEDVEZMENYEK[0];
    // The last row that has begun wins, so the rows must stay in ascending date order. June 2025
    // stops at the first row (66670 for one dependant), July 2025 takes the second (100000). A
    // month before the first row also gets the first row.
    for (const CsaladiKedvezmenySor& s : CSALADI_KEDVEZMENYEK)
        if (ev > s.ev || (ev == s.ev && honap >= s.honap)) talalt = &s;
    return *talalt;
}

}  // namespace

Double CsaladiKedvezmenyAlap(int ev, int honap, int eltartottak) {
    const CsaladiKedvezmenySor& s = csaladiKedvezmenySor(ev, honap);
    if (eltartottak <= 0) return 0.0;
    return eltartottak == 1 ? s.egy : eltartottak == 2 ? s.ketto : s.harom;
}

Double CsaladiKedvezmenyTobblet(int ev, int honap) {
    return csaladiKedvezmenySor(ev, honap).tobblet;
}

int AnyakNyilatkozata(const SZABtype& r) {
    // The mark for four is tested first, so a record carrying both marks counts as 4.
    if (r.anya4kedv == 1) return 4;
    if (r.anya3kedv == 1) return 3;
    return 0;
}

bool AnyakKedvezmenyHonapban(int nyilatkozat, int ev, int honap) {
    if (nyilatkozat == 4) return true;
    // For kind 3, September 2025 gives false, October 2025 and any month of 2026 give true.
    return nyilatkozat == 3 && (ev > 2025 || (ev == 2025 && honap >= 10));
}

int AnyakKedvezmenye(const SZABtype& r, int ev, int honap) {
    const int n = AnyakNyilatkozata(r);
    return AnyakKedvezmenyHonapban(n, ev, honap) ? n : 0;
}

Byte AnyakKedvezmenyJelzo(int anyakKedvezmenye) {
    return anyakKedvezmenye == 4 ? 1 : anyakKedvezmenye == 3 ? 3 : 0;
}

Double LetiltasiHatar(int ev, int honap) {
    if ((ev == 2025 && honap >= 7) || ev > 2025) return 69617.4;
    return 60000.0;
}

Double EFOnapiKozteher(int jelleg, int honap) {
    if (!honapban(honap) || jelleg < 1 || jelleg > 4) return 0.0;
    // BJrek must already hold the record being computed when February is asked for. An empty or
    // blank efvege sorts below "01", so the current rates apply then.
    bool regiTetelek = honap == 1 || (honap == 2 && EvSzam == "2025" &&
                                      BJrek.efkezd.get() == "01" && BJrek.efvege.get() >= "01");
    // Kind 4 has one rate and is settled before the old and new rates part; kind 3, for example,
    // gets 2900 in January and 4400 in March.
    if (jelleg == 4) return 8700.0;
    if (regiTetelek) return jelleg == 3 ? 2900.0 : 1500.0;
    return jelleg == 3 ? 4400.0 : 2200.0;
}

bool KIVAhonap(int honap) { return KIVAhonap(CONFIGrek, honap); }

// Dates are compared as text, which follows the calendar because year, month and day have fixed
// widths. With kivakezd 2025.03.15, no end date and EvSzam 2025, February is false, April is true
// and March asks the operator.
bool KIVAhonap(const CONFIGtype& config, int honap) {
    if (config.adomod != 1) return false;
    std::string ho = EvSzam + "." + lbx::ketJegy(honap);
    std::string kezd = config.kivakezd.get();
    std::string vege = config.kivavege.get();
    bool vanKezd = beallitott(kezd), vanVege = beallitott(vege);
    // The first seven characters are the year and month, so a status beginning or ending within
    // this month passes both tests and is decided below.
    if (vanKezd && kezd.substr(0, 7) > ho) return false;
    if (vanVege && vege.substr(0, 7) < ho) return false;
    long long ev = 0;
    EgeszSzam(SzamBeolvas(EvSzam), ev);
    std::string elsoNap = ho + ".01";
    std::string utolsoNap = ho + "." + lbx::ketJegy(HonapNapjai(static_cast<int>(ev), honap));
    // An unset start or end leaves that side open; a full month is answered here without a
    // question.
    if ((!vanKezd || kezd <= elsoNap) && (!vanVege || vege >= utolsoNap)) return true;
    return lbx::ui().ask("Ebben a hónapban vált a KIVA(" + kezd + "-" + vege +
                         "). KIVÁ-sként kezeljem?");
}

bool ABEV25017Jeloles() { return false; }

bool COVIDkedvezmenyJar(Byte, Byte) { return false; }

bool CafeteriaSzochoMentes() { return false; }

bool KIVAtablaJelzo() { return false; }

}  // namespace lbx
