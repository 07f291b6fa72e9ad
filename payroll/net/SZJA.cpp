// Personal income tax with the family, personal and first-married allowances.
#include <algorithm>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/net/CsaladiKedvezmeny.h"
#include "payroll/net/NettoLepesek.h"
#include "payroll/net/NettoSegito.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// What the month's stored computations of the employee already used.
struct SzjaHaviFelhasznalas {
    bool elsoHazas = false;
    bool szemelyi = false;
    double csaladi = 0;      // family allowance used against the tax base
    bool jarulek = false;    // a family contribution allowance is used
    double jarulekOssz = 0;  // its amount
};

SzjaHaviFelhasznalas szjaHaviFelhasznalas(int ssz, int honap) {
    SzjaHaviFelhasznalas f;
    for (const BJtype& bj : netto::haviEredmenyek(honap, false, ssz)) {
        if (bj.ssz != ssz) continue;
        if (bj.EHkedv != 0) f.elsoHazas = true;
        if (bj.szemkedva != 0) f.szemelyi = true;
        if (bj.csalkedv != 0) f.csaladi += bj.csalkedv;
    }
    for (const JRtype& jr : netto::haviTetelek(honap, false, ssz)) {
        if (jr.ssz != ssz || !kodos(jr, {"6301", "6302", "6303", "6305"})) continue;
        f.jarulek = true;
        f.jarulekOssz += jr.sz_ert;
    }
    return f;
}

bool szjaUresDatum(const Datum& d) { return uresDatum(d.get()); }

// The family allowance of the month from the employee's family record.
double szjaHaviCsaladiKedvezmeny(int ssz, int honap) {
    const std::optional<SZABtype> r = netto::csaladRekord(ssz);
    return r ? CsaladiKedvezmenyHonapban(*r, honap) : 0;
}

// The limit of the tax base an allowance may use: all of it when it is not
// negative.
void szjaAdoalapKorlat(double& kedvezmeny, double adoalap) {
    if (adoalap >= 0 && kedvezmeny > adoalap) kedvezmeny = adoalap;
}

// The allowances of the family, personal and first-married kinds.
void szjaKedvezmenyek(SzamfejtesAllapot& a) {
    BJtype& bj = a.BJ;
    JVtype& jv = a.JV;
    const int honap = a.urlap.honap;
    const std::string kulcs = netto::honapKulcs(honap);
    const SzjaHaviFelhasznalas f = szjaHaviFelhasznalas(a.JV.ssz, honap);
    const double csaladiAdoja = Kerekit(0, f.csaladi * 15 / 100);
    const double jogosultCsaladi = szjaHaviCsaladiKedvezmeny(a.JV.ssz, honap);
    const double haviCsaladi = jv.csalkedv == 0 || jv.csalkedv == 1 ? jogosultCsaladi : 0;

    const bool osztalek = a.urlap.RBegyedi && a.urlap.CBbertabla == 1;
    if (osztalek) {
        bj.csalkedv = 0;
        jv.EHosszeg = 0;
    } else {
        bool tiltas = false;
        if (f.csaladi != 0)
            ui().message(
                "Mivel ebben a hónapban van már családi SZJA kedvezmény, annak összegét (" +
                TizedesSzoveg(Kerekit(0, f.csaladi)) + ") levonom a kedvezmény alapból.");
        if (f.jarulek)
            tiltas = ui().ask(
                "Mivel ebben a hónapban van már családi járulékkedvezmény, tilthatom a "
                "figyelembevételét?");
        if (f.elsoHazas)
            ui().message(
                "Mivel ebben a hónapban már van rögzítve első házas kedvezmény, tiltottam a "
                "figyelembevételét.");
        if (haviCsaladi != 0) {
            if (a.urlap.RBnormal)
                bj.csalkedv = haviCsaladi;
            else if (jv.csalkedv != 2 &&
                     ui().ask("Kezeljem a családi kedvezményt az egyedi számfejtésnél?"))
                bj.csalkedv = haviCsaladi;
        }
        // The month's entitlement, also when this computation takes none of it.
        const double max = Kerekit(0, jogosultCsaladi * 15 / 100);
        if (tiltas) {
            ui().message(
                "Mivel ebben a hónapban már van rögzítve családi járulék kedvezmény, tiltottam a "
                "kedvezmények figyelembevételét.");
            bj.csalkedv = 0;
        }
        // This computation's part off the tax base, as steps 13-14 will take it
        // (the tax base before the personal and first-married allowances).
        double sajat = bj.csalkedv > 0 ? std::max(0.0, bj.csalkedv - f.csaladi) : 0;
        szjaAdoalapKorlat(sajat, bj.adoalap);
        const double igenybevett = Kerekit(0, f.jarulekOssz + csaladiAdoja + sajat * 15 / 100);
        if (max + 2 < igenybevett) {
            ui().message(
                "Súlyos hiba!\n\nEbben a hónapban túl sok családi kedvezményt próbál elszámolni "
                "(Elvi max a beállítás alapján: " +
                TizedesSzoveg(max) + ", igénybevett: " + TizedesSzoveg(igenybevett) + "). " +
                "Ellenőrizze kézi számítással és tiltsa a nem igénybe vehető összegeket!");
            bj.csalkedv = 0;
        }
        if (!szjaUresDatum(jv.EHkezd) && szjaUresDatum(jv.EHvege) && jv.EHosszeg != 0) {
            ui().message(
                "FIGYELEM! Nincs beállítva az első házas kedvezmény érvényessége! Így nem tudom "
                "számfejteni!");
            jv.EHosszeg = 0;
        }
    }

    bj.CSKbeirt = bj.csalkedv;
    bj.SZJAKCSKmod = jv.csalkedv == 0 ? 'e' : jv.csalkedv == 1 ? 'd' : jv.csalkedv == 2 ? 'f' : 0;

    if (jv.SzemKedvTip == 1) {
        bj.SZJAKtSZEM = SzemelyiKedvezmeny();
        if (!f.szemelyi) {
            bj.szemkedva = SzemelyiKedvezmeny();
            szjaAdoalapKorlat(bj.szemkedva, bj.adoalap);
            bj.adoalap -= bj.szemkedva;
        }
    }
    if (!f.elsoHazas) {
        if (jv.EHfajta != 0 && jv.EHosszeg != 0 && evHonap(jv.EHkezd.get()) <= kulcs &&
            kulcs <= evHonap(jv.EHvege.get())) {
            bj.EHkedv = bj.SZJAKtEH = jv.EHosszeg;
        } else {
            bj.EHkedv = 0;
        }
        szjaAdoalapKorlat(bj.EHkedv, bj.adoalap);
        bj.adoalap -= bj.EHkedv;
    }
    if (jv.csalkedv == 2) {
        if (bj.CSKbeirt != 0)
            ui().message(
                "Figyelmeztetés\nEbben a jogviszonyban tiltotta a családi kedvezmény "
                "figyelembevételét!");
        bj.csalkedv = 0;
    }
    if (bj.csalkedv > 0 && f.csaladi > 0) bj.csalkedv = std::max(0.0, bj.csalkedv - f.csaladi);
    if (bj.csalkedv > bj.adoalap && bj.adoalap >= 0) {
        if (jv.csalkedv == 1) bj.csalkedvjar_a = bj.csalkedv - bj.adoalap;
        bj.csalkedv = bj.adoalap;
    }
}

// The income tax rows.
void szjaAdoSorok(SzamfejtesAllapot& a) {
    BJtype& bj = a.BJ;
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        a.futas.sor = static_cast<int>(i);
        const MunkaSor& s = a.sorok[i];
        if (s.jr.noveli || s.jr.sz_ert != 0 || !kodos(s.jr, {"61"})) continue;
        const bool kulon = kodos(s.jr, {"6103", "6104"});
        if (kulon && !s.jelolt) continue;
        JRtype jr = s.jr;
        jr.sz_alap = JogcimAlapSzamitas(a, jr, a.urlap.honap);
        if (kulon) {
            const double v = jr.erteke * jr.sz_alap;
            jr.sz_ert = Kerekit(0, jr.egyseg == 1 ? v / 100 : v);
            bj.szjak += jr.sz_ert;
        } else {
            if (jr.sz_alap > 0) bj.csalkedv = std::min(bj.csalkedv, jr.sz_alap);
            jr.sz_alap -= bj.csalkedv;
            if (jr.egyseg == 1) {
                jr.sz_ert = jr.erteke * jr.sz_alap / 100;
            } else {
                ui().message(
                    "FIGYELEM! Fix összegű adót írt be, így nem számol a program, hanem a "
                    "megadott összeget tárolja!");
                jr.sz_ert = jr.erteke;
            }
            jr.sz_ert = Kerekit(0, jr.sz_ert);
            if (kodos(jr, {"6101"}))
                bj.szjam += jr.sz_ert;
            else
                bj.szjak += jr.sz_ert;
        }
        a.sorok[i].jr = jr;
    }
}

}  // namespace

void SZJAszamitas2023(SzamfejtesAllapot& a) {
    BJtype& bj = a.BJ;
    bj.csalkedv = bj.csalkedvjar_a = bj.csalkedvjar_o = bj.csalkedvjar_t = 0;
    bj.EHkedv = bj.szemkedva = 0;
    bj.eredeti_adoalap = bj.adoalap;
    szjaKedvezmenyek(a);
    szjaAdoSorok(a);
}

}  // namespace lbx
