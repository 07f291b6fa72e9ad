/*
 * Holds the shared working buffers of several record types and gives them the start values of a
 * new record. Each of these routines writes straight into its global buffer, so unsaved contents
 * are lost, and the caller fills in the employee number or code afterwards.
 */
#include "core/records/Kotelezettseg.h"

#include "core/files/Globalis.h"
#include "core/records/Nullazas.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

TKtype TKrek{};
TKMtype TKMrek{};
TKBtype TKBrek{};
DBtype DBrek{};
CAFBtype CAFBrek{};
NYPtype NYPrek{};
EGPtype EGPrek{};
HTUtype HTUrek{};

using namespace lbx;

void TKnullazas() {
    TKtype& r = TKrek;
    nullak(r.ssz, r.ossz, r.hmin, r.hszaz, r.fajta, r.hatra, r.tartalek368, r.vht63, r.elrend,
           r.tartalek408, r.tartalek416, r.tartalek420);
    uresek(r.hatsz, r.kelte, r.kedvn, r.kirsz, r.kcim, r.banksz, r.iban, r.bankn, r.birsz, r.bcim,
           r.megj, r.vhugysz);
    r.aktiv = 1;
}

void TKBnullazas() {
    TKBtype& r = TKBrek;
    nullak(r.ssz, r.sorsz, r.jvssz, r.hanyadik, r.nemcs, r.tartalek89, r.ev, r.honap, r.szaz,
           r.fixft, r.levont, r.teljes_osszeg, r.hatra_van, r.tartalek376, r.tartalek392,
           r.tartalek408);
    uresek(r.hatsz, r.megnev, r.kedvn, r.kirsz, r.kcim, r.banksz, r.iban, r.bankn, r.birsz, r.bcim);
}

void DBnullazas() {
    DBtype& r = DBrek;
    nullak(r.ssz, r.fixft, r.szaz);
    // Account fields start from the common empty account number, not from a blank text;
    // CAFBnullazas and HTUnullazas do the same.
    r.szla.setRaw(URES_SZAMLASZAM);
    uresek(r.bnev, r.bcim, r.iban);
    r.dev.setRaw("HUF");
    // With EvSzam "2025" the start is "2025.01.01", so EvSzam must be set before the call. The end
    // date stays open as a mask.
    r.kezd.setRaw(EvSzam + ".01.01");
    maszkok(r.vege);
    r.tartalek176 = 1;
    nullaBajtok(r.tartalek180);
}

void CAFBnullazas() {
    CAFBtype& r = CAFBrek;
    nullak(r.ssz, r.tipus, r.tartalek208, r.tartalek224, r.tartalek248);
    uresek(r.kod, r.bnev, r.tartalek91, r.iban);
    r.szla.setRaw(URES_SZAMLASZAM);
    maszkok(r.kezd, r.vege);
    nullaBajtok(r.tartalek250);
}

namespace {

// Serves both NYPrek and EGPrek, so a start value changed here changes for both.
void alapTagsag(NYPtype& r) {
    nullak(r.ssz, r.jelleg, r.jarsz, r.djarsz, r.djarft, r.mjarsz, r.mjarft, r.tartalek168);
    uresek(r.kod, r.nev, r.nysz);
    maszkok(r.kezd, r.vege);
}

}  // namespace

void NYPnullazas() { alapTagsag(NYPrek); }
void EGPnullazas() { alapTagsag(EGPrek); }

void HTUnullazas() {
    HTUtype& r = HTUrek;
    uresek(r.kod, r.nev);
    r.bankszla.setRaw(URES_SZAMLASZAM);
    nullak(r.ertek, r.adonem, r.tartalek2028);
}

namespace {
// Resets to the empty state of the definitions, without start values such as "HUF" in DBrek.
const AlaphelyzetResz kotelezettsegAlaphelyzet(Reteg::core, "rekordpufferek", [] {
    TKrek = {};
    TKMrek = {};
    TKBrek = {};
    DBrek = {};
    CAFBrek = {};
    NYPrek = {};
    EGPrek = {};
    HTUrek = {};
});
}  // namespace

}  // namespace lbx
