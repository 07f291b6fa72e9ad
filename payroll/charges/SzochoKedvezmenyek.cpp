// The health-service contribution row and the social-contribution-tax and
// KIVA base allowance rows of the employer's-charges step, and what the
// month's stored computations already took of an allowance.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "core/dates/Datumok.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogcimek.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/legal/Jogviszonyok.h"
#include "core/text/SzamValasz.h"
#include "core/text/Szovegek.h"
#include "payroll/charges/UtanaFizetendok.h"
#include "payroll/charges/UtanaFizetendokReszek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "core/files/TaroltRekordok.h"
#include "platform/Alaphelyzet.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

HaviKedvezmenyForras& haviKedvezmenyForrasHely() {
    static HaviKedvezmenyForras forras;
    return forras;
}

const AlaphelyzetResz SzochoKedvezmenyekAlaphelyzet(Reteg::payroll, "havi-kedvezmeny-forras",
                                                    [] { haviKedvezmenyForrasHely() = {}; });

double haviKedvezmenyBerdbol(int honap, Integer ssz, Integer jvssz, const std::string& kod) {
    double s = 0;
    const std::string ev = adatEvKonyvtar(EvSzam);
    for (const JRtype& jr :
         eredmenyesSorok(dolgozoRekordjai<JRtype>(haviFajl(ev, "BERD", honap), ssz, IOHiba),
                         dolgozoRekordjai<BJtype>(haviFajl(ev, "BERJ", honap), ssz, IOHiba)))
        if (jr.jvssz == jvssz && jr.kod.get() == kod) s += jr.sz_ert;
    return s;
}

// The code read as a number (its leading digits; 0 without any).
Integer utanaKodSzam(const std::string& kod) {
    return static_cast<Integer>(std::strtol(kod.c_str(), nullptr, 10));
}

double szochoOrak(const SzamfejtesAllapot& a) { return std::min(a.JVM.NapiOra, 8.0); }

// The operator's answer to the allowance already used this month; nullopt
// on cancel.
std::optional<double> szochoKedvezmenyBekeres(const std::string& kod, double javaslat) {
    const std::optional<std::string> v = szamValasz(JobbLevag(kod) + KEDVEZMENY_MAR_IGENYBE,
                                                    KEDVEZMENY_MOST, TizedesSzoveg(javaslat));
    if (!v) return std::nullopt;
    return SzorzoErtek(SzamBeolvas(*v));
}

struct KivaAlapPlafon {
    double alap = 0;
    double plafon = 0;
};

KivaAlapPlafon kivaAlapPlafon(const SzamfejtesAllapot& a, int fajta, double l, double h) {
    const double br = a.BJ.brutto;
    const double mw = AktualisMinimalber();
    const double egesz = br - l;
    const double fel = Kerekit(0, br / 2 - l);
    switch (fajta) {
        case 1:
        case 7:
            return {egesz, Kerekit(0, 100000 * h / 8)};
        case 2:
        case 3:
            return {egesz, Kerekit(0, 50000 * h / 8)};
        case 4:
        case 10:
        case 12:
            return {Kerekit(0, egesz), Kerekit(0, mw / 2)};
        case 5:
        case 15:
            return {egesz, 100000};
        case 6:
        case 8:
        case 16:
            return {fel, Kerekit(0, 50000 * h / 8)};
        case 9:
        case 11:
            return {egesz, mw};
        case 13: {
            double b = egesz;
            if (FofoglalkozasuTarsas(a.JV.jelleg)) {
                const double x =
                    1.125 * (a.JVM.vegzIgeny == 1 ? Minimalber(0) : GarantaltBerminimum(0));
                if (x > br) b = x - l;
            }
            return {b, Kerekit(0, mw * 2)};
        }
        case 14:
            return {egesz, mw * 2};
        case 17:
            return {fel, fel};
        default:
            return {0, 0};
    }
}

}  // namespace

void haviKedvezmenyForrasBeallitas(HaviKedvezmenyForras forras) {
    haviKedvezmenyForrasHely() = std::move(forras);
}

double haviKedvezmenyOsszeg(int honap, Integer ssz, Integer jvssz, const std::string& kod) {
    const HaviKedvezmenyForras& f = haviKedvezmenyForrasHely();
    return f ? f(honap, ssz, jvssz, kod) : haviKedvezmenyBerdbol(honap, ssz, jvssz, kod);
}

double SzochoKedvezmenyPlafon(const std::string& kod, double orak) {
    const double h = std::min(orak, 8.0);
    const std::string k = kod.substr(0, 4);
    auto egyike = [&k](std::initializer_list<const char*> kodok) {
        for (const char* x : kodok)
            if (k == x) return true;
        return false;
    };
    if (egyike({"4402", "4403", "4407", "4408", "4409", "4414", "4415", "4422"}))
        return Kerekit(0, 12500 * h);
    if (k == "4404") return Kerekit(0, Minimalber(0) * 2);
    if (egyike({"4405", "4406"})) return 100000;
    if (k == "4410") return Kerekit(0, Minimalber(0) * 2 / 8 * h);
    if (k == "4411") return 217373;
    if (egyike({"4412", "4413"})) return Kerekit(0, 265605.6);
    if (k == "4416") return Kerekit(0, 25000 * h);
    return Minimalber(0);
}

void euSzolgaltatasiJarulek(SzamfejtesAllapot& a, JRtype& jr) {
    if (jr.erteke != 11800) ui().message(EUSZOLG_HIBAS);
    const double d = EUSzolgJarulekNapi;
    const Integer* c = a.HMI.szamlalo;
    namespace n = hmiSzamlalo;
    const Integer jelleg = a.JV.jelleg;
    const bool alapJelleg = jelleg == 0 || jelleg == 5;
    if (c[n::kieso] != 0 && !alapJelleg && jelleg != 18) {
        jr.sz_alap = d;
        jr.szorzo = c[n::naptari] - c[n::kieso];
        jr.sz_ert = d * jr.szorzo;
    }
    if (jelleg == 18) {
        jr.sz_alap = d;
        jr.szorzo = c[n::ledolgozott];
        jr.sz_ert = d * jr.szorzo;
    }
    const int jelenNapok = c[n::ledolgozott] + c[n::fizSzabadsag] + c[3] + c[n::fizTavollet] +
                           c[n::betegszab] + c[n::tappenz] + c[n::nemJogviszony];
    if (alapJelleg && c[n::fnSzabadsag] > 0 && jelenNapok > 0) {
        jr.sz_alap = d;
        jr.szorzo = c[n::kieso] - c[n::nemJogviszony] - c[n::tappenz];
        jr.sz_ert = d * jr.szorzo;
        if (jr.sz_ert >= 11800) {
            jr.sz_alap = 11800;
            jr.szorzo = 1;
            jr.sz_ert = 11800;
        }
    }
}

bool szochoKedvezmenySor(SzamfejtesAllapot& a, std::size_t sor, JRtype& jr, double kizart) {
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        const JRtype& masik = a.sorok[i].jr;
        if (i == sor || masik.sz_ert == 0 || masik.kod.get().rfind("44", 0) != 0) continue;
        ui().message("Mivel ebben a brészámfejtésben már van egy " + masik.kod.get() +
                     " kedvezmény számfejtve, tiltom az újabbat!");
        return false;
    }
    const std::string kod = jr.kod.get();
    BJtype& bj = a.BJ;
    const double c = SzochoKedvezmenyPlafon(kod, szochoOrak(a));
    jr.sz_alap = std::clamp(bj.SzocAlap - kizart - bj.JarkiegA, 0.0, std::max(c, 0.0));
    const bool korlatos = KorlatosSzochoKedvezmeny(kod);
    if (korlatos) {
        if (kodKezdete(kod, {"4405", "4407", "4408", "4414"})) jr.erteke = 19.5;
        if (kodKezdete(kod, {"4406", "4409", "4415"})) jr.erteke = 9.75;
    }
    if (jr.egyseg == 1) jr.hmax = Kerekit(0, c * jr.erteke / 100);
    jr.sz_ert = jr.erteke * jr.sz_alap / 100;
    if (korlatos) {
        const double korlat = Kerekit(0, (bj.SzocAlap - kizart) * 13 / 100);
        if (jr.sz_ert > korlat && jr.sz_ert > 0 && jr.erteke > 0) {
            jr.sz_ert = korlat;
            jr.sz_alap = Kerekit(0, jr.sz_ert / (jr.erteke / 100));
        }
    }
    const double felhasznalt = haviKedvezmenyOsszeg(a.urlap.honap, bj.ssz, bj.jvssz, kod);
    if (felhasznalt != 0 && jr.hmax != 0 && felhasznalt + jr.sz_ert > jr.hmax) {
        if (const std::optional<double> v = szochoKedvezmenyBekeres(kod, jr.hmax - felhasznalt)) {
            jr.sz_ert = *v;
            if (jr.erteke != 0) {
                const double alap = Kerekit(0, jr.sz_ert / (jr.erteke / 100));
                if (jr.sz_alap > alap) jr.sz_alap = alap;
            }
        }
    }
    bj.SzocKedvKod = utanaKodSzam(kod);
    bj.SzocAlapKedv = jr.sz_alap;
    bj.SzocKedv = Kerekit(0, jr.sz_ert);
    return true;
}

void kivaKedvezmenySor(SzamfejtesAllapot& a, JRtype& jr) {
    BJtype& bj = a.BJ;
    const std::string kod = jr.kod.get();
    const int fajta = utanaKodSzam(kod) - 4500;
    bj.KIVAkk = static_cast<Byte>(fajta);
    double l = bj.betegsz > 0 && a.CONFIG.bsz44 != 1 ? bj.betegsz : 0;
    l = std::min(l, bj.KIVAa);
    const KivaAlapPlafon ap = kivaAlapPlafon(a, fajta, l, szochoOrak(a));
    double b = ap.alap;
    jr.hmax = ap.plafon;
    jr.mibol = 13;
    jr.szamol = 22;
    jr.foglalk = true;
    jr.noveli = false;
    if (!(fajta == 13 && FofoglalkozasuTarsas(a.JV.jelleg))) b = std::min(b, bj.KIVAa);
    b = std::min(b, ap.plafon);
    const double felhasznalt = haviKedvezmenyOsszeg(a.urlap.honap, bj.ssz, bj.jvssz, kod);
    if (felhasznalt != 0) {
        if (jr.hmax - felhasznalt > 0) {
            if (const std::optional<double> v =
                    szochoKedvezmenyBekeres(kod, std::min(jr.hmax - felhasznalt, b)))
                b = *v;
        } else {
            b = 0;
            ui().message(KIVA_KEDVEZMENY_NULLAZVA);
        }
    }
    jr.sz_alap = b;
    jr.sz_ert = b;
    if (b != 0)
        bj.KIVAk += b;
    else
        bj.KIVAkk = 0;
}

}  // namespace lbx
