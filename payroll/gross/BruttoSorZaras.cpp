// The finish of a valued gross row: the cap of the membership fee, the
// minimum wage of the base wage, the benefit rounding to 5 forints, a value
// still missing, the costs, then the row's share of the gross income, the
// consolidated tax base with its allowances and the contribution bases.
#include <cmath>

#include "core/collect/Gyujtesek.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogcimek.h"
#include "core/people/Szabadsag.h"
#include "core/text/Szovegek.h"
#include "payroll/gross/BruttoFutas.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

int minimumSzint(const BruttoFutas& f) {
    if (f.a.JVM.vegzIgeny > 0) return f.a.JVM.vegzIgeny;
    return f.a.DR.isk_vegz >= 3 ? 2 : 1;
}

// The minimum a base wage is checked against. The monthly minimum is that of
// a full-time job of 40 hours a week: a part-time job's is its share by the
// weekly hours, once (the daily hours do not scale it again), spread over the
// workdays of the month by the days paid. An hourly wage is held to the
// hourly minimum for the hours of the days paid. Sick leave counts at 70 % of
// the absence fee.
double alapberMinimum(BruttoFutas& f, const JRtype& jr, int szint) {
    const double havi = szint == 2 ? GarantaltBerminimum(f.honap) : Minimalber(f.honap);
    const double oras = szint == 2 ? GarantaltOraber(f.honap) : MinimalOraber(f.honap);
    const double heti = R0(havi / 40 * f.a.JVM.Hora);
    const double betegszab = R0(0.7 * f.a.BJ.tavoldij * f.betegszab());
    auto naparanyos = [&](int D) {
        if (f.naptari() == 0) return 0.0;
        if (f.munkanap() == 0) {
            ui().message(std::string(NULLA_OSZTO_UZENET_ELEJE) + kodSzoveg(jr) +
                         " jogcím minimálbérét nem lehet kiszámolni, mert a hónapban nincs "
                         "munkanap. A bért nem ellenőrzöm!");
            return 0.0;
        }
        return R0(heti / f.munkanap() * D) + betegszab;
    };
    auto orankent = [&](int D) {
        if (f.naptari() == 0) return 0.0;
        return R0(oras * f.napiOra() * D) + betegszab;
    };
    const int alapD = f.ledolgozott() + f.fizSzab() + f.fizTav();
    switch (f.bermod()) {
        case 0:
            return naparanyos(alapD);
        case 1:
            return orankent(alapD + f.unnep());
        case 2:
            return naparanyos(alapD + f.unnep());
        case 3: {
            if (f.keretMinimum) return heti;
            double kieso;
            {
                PufferekAllapotbol p(f.a);
                kieso = KiesoMunkaorak(f.honap, true);
            }
            return oras * ((f.unnepnapok + f.munkanap()) * f.napiOra() -
                           f.betegszab() * f.napiOra() - kieso);
        }
        default:
            return 0;
    }
}

void minimalber(BruttoFutas& f, JRtype& jr, double& V) {
    const int szint = minimumSzint(f);
    double M = alapberMinimum(f, jr, szint);
    if (f.jelleg() == 54) M = 1;
    if (R0(M) > R0(V) && !TVhatalyAlatt(f.a.JV.TVhataly)) {
        const char* kerdes =
            szint == 2
                ? "Mivel a bér nem éri el a garantált bérminimumot, megemeljem erre az összegre?"
                : "Mivel a bér nem éri el a minimálbért, megemeljem erre az összegre?";
        if (auto v = szamBekeres("Érték bekérés", kerdes, TizedesSzoveg(M))) {
            jr.jovkieg = *v - V;
            V = *v;
        }
    } else {
        jr.jovkieg = 0;
    }
}

// Up to the next multiple of 5 by the last digit; a negative amount by its
// absolute value, keeping its sign.
void ellatasKerekites(double& V) {
    const double A = R0(V);
    const double abs = std::fabs(A);
    const double r = abs - 10 * TR(abs / 10);
    double N = abs;
    if (r >= 1 && r <= 5)
        N = abs + (5 - r);
    else if (r >= 6)
        N = abs + (10 - r);
    if (A < 0) N = -N;
    ui().message("A kerekítés előírásai miatt (" + osszegSzoveg(V) +
                 " Ft) kerekítettem az összeget (" + osszegSzoveg(N) + " Ft-ra)!");
    V = N;
}

void koltsegek(JRtype& jr, double V) {
    if (kodos(jr, {"125"}) && !kodos(jr, {"1251", "1257", "1258"}) && jr.ktsgtip != 3) {
        if (jr.ktsg_sz == 0) {
            jr.ktsg_sz = 10;
            ui().message(
                "Mivel nem tételes költség elszámolás van beállítva 10% költséghányadra kell "
                "állítani a \"" +
                jr.kod.get() + "\" jogcímet!");
        }
        jr.ktsg_ft = RE(jr.ktsg_sz * V / 100);
    } else if (kodos(jr, {"1251", "1258"}) && jr.ktsgtip != 3) {
        jr.ktsg_ft = RE(jr.ktsg_sz * V / 100);
    }
    if ((jr.ktsgtip == 2 || jr.ktsgtip == 3 || jr.ktsgtip == 4) && jr.ktsg_ft == 0 && V != 0) {
        if (auto v = szamBekeres("Tételes költség bekérés",
                                 kodSzoveg(jr) + " jogcím, " + nevSzoveg(jr), ""))
            jr.ktsg_ft = *v;
    }
}

// The under-25 or under-30 allowance of a taxed amount T: the part the
// allowance takes, the rest into the tax base.
bool fiatalKedvezmeny(BruttoFutas& f, JRtype& jr, double T, double& adoalapba) {
    BJtype& bj = f.a.BJ;
    const std::string kod = jr.kod.get();
    if (f.szja25 && SZJA25KedvezmenyJogcim(kod)) {
        jr.SZJA25 = std::min(T, f.maradek25);
        f.maradek25 -= jr.SZJA25;
        bj.SZJA25 += jr.SZJA25;
        adoalapba = T - jr.SZJA25;
        return true;
    }
    if (f.szja30 && SZJA30KedvezmenyJogcim(kod)) {
        jr.SZJA30 = std::min(T, f.maradek30);
        f.maradek30 -= jr.SZJA30;
        bj.SZJA30a += jr.SZJA30;
        adoalapba = T - jr.SZJA30;
        return true;
    }
    return false;
}

void hallgatoiAdoalap(BruttoFutas& f, JRtype& jr, double V) {
    BJtype& bj = f.a.BJ;
    const double MW = Minimalber(f.honap);
    jr.anya4a = jr.SZJA25 = jr.SZJA30 = 0;
    if (V <= MW) return;
    const double X = V - MW;
    if (f.anya4 && Anya4KedvezmenyJogcim(jr.kod.get())) {
        jr.ktsg_ft = 0;
        jr.anya4a = R0(X);
        bj.anya4a += jr.anya4a;
        return;
    }
    double adoalapba = 0;
    const bool fiatal = f.szja25 || f.szja30;
    if (fiatal && fiatalKedvezmeny(f, jr, R0(X), adoalapba)) {
        jr.ktsg_ft = 0;
        const double kedv = jr.SZJA25 != 0 ? jr.SZJA25 : jr.SZJA30;
        bj.adoalap += R0(V - kedv - MW);
        return;
    }
    bj.adoalap += R0(X);
}

void osszevontAdoalap(BruttoFutas& f, JRtype& jr, double V) {
    BJtype& bj = f.a.BJ;
    jr.anya4a = jr.SZJA25 = jr.SZJA30 = 0;
    if (f.anya4 && Anya4KedvezmenyJogcim(jr.kod.get())) {
        jr.ktsg_ft = 0;
        jr.anya4a = R0(jr.SZJAalp / 100 * V);
        bj.anya4a += jr.anya4a;
        return;
    }
    if (kodos(jr, {"125"}) && !kodos(jr, {"1254", "1255", "1256"})) {
        bj.adoalap += R0(V - jr.ktsg_ft);
        if (!kodos(jr, {"1257"})) jr.SZJAalp = 100;
        return;
    }
    if (kodos(jr, {"1254", "1255", "1256"})) jr.SZJAalp = 100;
    const double T = jr.ktsg_ft != 0 ? R0(V - jr.ktsg_ft) : R0(jr.SZJAalp / 100 * V);
    double adoalapba = T;
    fiatalKedvezmeny(f, jr, T, adoalapba);
    bj.adoalap += adoalapba;
}

void alapok(BruttoFutas& f, JRtype& jr, double V) {
    BJtype& bj = f.a.BJ;
    const bool atalany = atalanyos(f);
    const bool koltsegLe = jr.ktsg_alapokbol_is == 1 && jr.ktsg_ft != 0;
    bj.ktsg_ft += R0(jr.ktsg_ft);
    if (!atalany) {
        bj.SzocAlap += R0(jr.Szocalap / 100 * V);
        if (koltsegLe) bj.SzocAlap -= jr.ktsg_ft;
    }
    bj.anyugdd += R0(jr.NYJalap / 100 * V);
    if (koltsegLe) bj.anyugdd -= jr.ktsg_ft;
    if (f.jelleg() == 19 && f.a.JV.belep.get() < std::string("2025.12.31"))
        bj.aegbiztd += R0(jr.EGBalap / 100 * V);
    else if (!atalany)
        bj.TBalapUj += R0(jr.EGBalap / 100 * V);
    if (!atalany && koltsegLe) bj.TBalapUj -= jr.ktsg_ft;
    const std::string kod = jr.kod.get();
    if (kodos(jr, {"114"})) bj.EKHOalap += V;
    if (TappenzJogcim(kod)) bj.tappenz += V;
    if (CsaladiTamogatasJogcim(kod)) bj.csaltam += V;
    if (jr.jovtip == 0 && !kodos(jr, {"195"})) bj.rendszjov += V - jr.ktsg_ft;
}

}  // namespace

void bruttoSorZaras(BruttoFutas& f, JRtype& jr) {
    BJtype& bj = f.a.BJ;
    double V = jr.sz_ert;
    if (kodos(jr, {"93013"}) && V != 0 && jr.hmax != 0 && std::fabs(V) > jr.hmax)
        V = std::copysign(jr.hmax, V);
    if (kodos(jr, {"1101"})) minimalber(f, jr, V);
    if (kodos(jr, {"16"}) && V != 0) ellatasKerekites(V);
    if (V == 0) {
        if (auto v = szamBekeres("Érték bekérés", kodSzoveg(jr) + " jogcím, " + nevSzoveg(jr), ""))
            V = *v;
        if (jr.szkeres && jr.szorzo == 0 && V != 0) jr.szorzo = 1;
    }
    koltsegek(jr, V);
    if (kodos(jr, {"19521"}) && V > 0) {
        ui().message(
            "A 19521-es jogcímnek növelő hatásúnak és mínusz értékkel kell lennie! Javítsa és "
            "számfejtse újra!");
        V = 0;
    }
    if (kodos(jr, {"195"})) {
        bj.kifizj += R0(V);
        bj.kulonal += R0(V);
    } else {
        bj.brutto += R0(V);
        const bool hallgato = kodos(jr, {"1182"});
        if (hallgato && f.jelleg() == 60 && jr.SZJAalp == 0 && V > Minimalber(f.honap))
            ui().message(
                "A hallgatói munkaszerződésben, bár magasabb a jövedelem a minimálbérnél, "
                "tiltott az SZJA számítás a bértábla beállításai szerint. Ezért azt nem fogom "
                "vonni.");
        if (hallgato && (f.jelleg() != 60 || jr.SZJAalp == 100))
            hallgatoiAdoalap(f, jr, V);
        else
            osszevontAdoalap(f, jr, V);
    }
    alapok(f, jr, V);
    jr.sz_ert = V;
}

}  // namespace lbx
