// After the last gross row: the entrepreneur's minimum bases or the
// employee's minimum social-security base, the daily-hours default, the
// apprentice's and the pensioner's bases, the income groups of the second
// pass and the closing warnings.
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/text/Szovegek.h"
#include "payroll/gross/BruttoFutas.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// Closes the totals that bruttoSorZaras collected in f.a.BJ once the gross rows are valued.
// bruttoZaras drives it: one of two minimum steps runs first, the self-employed one overwriting
// bases and the employee one storing a shortfall in JarkiegA. Then the bases are moved or cleared
// by jelleg and pension status, and a second walk over the rows fills the group totals. The order
// matters, since the pensioner step has to clear bases that the minimum step may just have raised.
bool vallalkozoJelleg(int j) { return j == 1 || j == 7 || j == 24 || j == 53; }

// Only these jelleg codes are offered the employee minimum; the self-employed codes and 19 are
// absent, so munkavallaloMinimum asks nothing for them.
bool munkavallaloJelleg(int j) {
    for (int k : {0, 2, 5, 8, 9, 10, 11, 12, 16, 17, 60, 61})
        if (j == k) return true;
    return false;
}

bool sajatBertabla(const BruttoFutas& f) {
    return f.a.urlap.RBnormal || (f.a.urlap.RBegyedi && f.a.urlap.CBbertabla == 0);
}

bool sajatJoguNyugdijas(const BruttoFutas& f) {
    return SajatJoguNyugdijas(f.a.JV.nemkedvnyugd, f.a.JV.fkod.get());
}

// Works out a minimum for the TB base (Mtb) and one for the szocho base (Msz, 1.125 times as
// much), then offers each to the user. An accepted value replaces the base instead of being added
// to it, and a cancelled prompt leaves the base as it was.
void vallalkozoMinimumok(BruttoFutas& f) {
    BJtype& bj = f.a.BJ;
    const JVtype& jv = f.a.JV;
    const JVMtype& jvm = f.a.JVM;
    f.vallalkozoTerhek = true;
    double B = Minimalber(f.honap);
    if (jvm.vegzIgeny == 0 && f.a.DR.isk_vegz >= 4 &&
        ui().ask("Nem állított be garantált bérminimumot járulékalapnak, de a dolgozó iskolai "
                 "végzettsége középfokú vagy afeletti. Számoljak a garantált bérminimummal?"))
        B = GarantaltBerminimum(f.honap);
    // A vegzIgeny above 1 selects the guaranteed minimum without a question, but never lowers B.
    if (jvm.vegzIgeny > 1 && B < GarantaltBerminimum(f.honap)) B = GarantaltBerminimum(f.honap);
    if (f.naptari() != f.kieso() && bj.brutto == 0)
        f.vallalkozoTerhek =
            ui().ask("A vállalkozó/tag nem vesz ki jövedelmet. Számoljak utána fizetendőt?");
    // Both stay 0 when kieso() covers the whole month, so a base of 0 or more does not count as
    // too low.
    double Mtb = 0, Msz = 0;
    if (f.naptari() != f.kieso()) {
        const std::string belep = jv.belep.get(), kilep = jv.kilep.get();
        const bool kezdet = belep == jvm.ErvKezd.get() && belep.substr(0, 7) == f.honapSzoveg;
        const bool veg = kilep == jvm.ErvVege.get() && kilep.substr(0, 7) == f.honapSzoveg;
        // In a month of entry or exit every kieso() day reduces d; otherwise only those beyond
        // nemJogviszony() do. With naptari() 31, kieso() 10 and nemJogviszony() 4, the second case
        // gives 31 - 6 = 25.
        int d = -1;  // -1: the whole month
        if (kezdet || veg) {
            if (f.kieso() != 0) d = f.naptari() - f.kieso();
        } else if (f.nemJogviszony() != f.kieso()) {
            d = f.naptari() - (f.kieso() - f.nemJogviszony());
        }
        if (d < 0) {
            Mtb = R0(B);
            Msz = R0(1.125 * B);
        } else {
            // Days count as thirtieths of B: for B = 300000 and d = 20, Mtb is 200000 and Msz
            // 225000. One lost day out of 31 leaves d = 30, which is still the full amount.
            Mtb = R0(B / 30 * d);
            Msz = R0(d * 1.125 * B / 30);
        }
    }
    if (R0(bj.TBalapUj) < R0(Mtb) || (bj.brutto == 0 && f.vallalkozoTerhek)) {
        if (auto v = szamBekeres("Értékbekérés",
                                 "A vállalkozó TB. alapja kisebb, mint havi " + osszegSzoveg(Mtb) +
                                     " Ft. Megemelhetem erre az összegre?",
                                 TizedesSzoveg(R0(Mtb))))
            bj.TBalapUj = *v;
    }
    bool kiva;
    {
        PufferekAllapotbol p(f.a);
        kiva = KIVAhonap(f.honap);
    }
    if (!kiva && (R0(bj.SzocAlap) < R0(Msz) || (bj.brutto == 0 && f.vallalkozoTerhek))) {
        if (auto v = szamBekeres("Értékbekérés",
                                 "A vállalkozó szoc.hozzájár. alapja kisebb, mint havi " +
                                     osszegSzoveg(Msz) + " Ft. Megemelhetem erre az összegre?",
                                 TizedesSzoveg(R0(Msz))))
            bj.SzocAlap = *v;
    }
}

void munkavallaloMinimum(BruttoFutas& f) {
    BJtype& bj = f.a.BJ;
    if (sajatJoguNyugdijas(f)) return;
    // A zero base qualifies only if fnTav() reaches the workdays, or if some days of the month
    // remain but none was worked.
    const bool eset = bj.TBalapUj != 0 || f.fnTav() >= f.munkanap() ||
                      (f.naptari() > f.kieso() && f.ledolgozott() == 0);
    if (f.minTBalap > bj.TBalapUj && eset && munkavallaloJelleg(f.jelleg()) && sajatBertabla(f) &&
        ui().ask("A foglalkoztatott TB. alapja kisebb, mint havi " + osszegSzoveg(f.minTBalap) +
                 " Ft. Megemelhetem erre az összegre és számolhatom a munkáltató által utána "
                 "fizetendőt?"))
        bj.JarkiegA = f.minTBalap - bj.TBalapUj;
}

void masodikMenet(BruttoFutas& f) {
    BJtype& bj = f.a.BJ;
    for (MunkaSor& s : f.a.sorok) {
        JRtype& jr = s.jr;
        if (kodos(jr, {"1257", "1259"})) bj.ingatlan += R0(jr.sz_ert);
        if (kodos(jr, {"1258"})) bj.ingo += R0(jr.sz_ert);
        if (kodos(jr, {"1181"})) bj.tanszerz += R0(jr.sz_ert);
        if (kodos(jr, {"157"})) bj.felszolg += R0(jr.sz_ert);
        if (kodos(jr, {"93013"}) && jr.sz_ert != 0) {
            // Rounded first so that it cancels exactly the R0 amount bruttoSorZaras added to
            // brutto. A row of -5000 gives 5000 back to brutto and raises egyeble by 5000.
            jr.sz_ert = R0(jr.sz_ert);
            bj.brutto -= jr.sz_ert;
            bj.egyeble -= jr.sz_ert;
            if (bj.SZJA25 > 0 && bj.adoalap == 0) bj.SZJA25 -= jr.sz_ert;
            if (bj.SZJA30a > 0 && bj.adoalap == 0) bj.SZJA30a -= jr.sz_ert;
        }
    }
}

}  // namespace

void bruttoZaras(BruttoFutas& f) {
    BJtype& bj = f.a.BJ;
    if (f.a.JV.atalanyadozo != 1 && bj.modszer == 0 && vallalkozoJelleg(f.jelleg()))
        vallalkozoMinimumok(f);
    else
        munkavallaloMinimum(f);
    if (f.a.JVM.NapiOra == 0) {
        if (f.jelleg() == 0)
            ui().message(
                "Állítsa be a napi óraszámot a jogviszony kiegészítő adataiban, mert így hibás "
                "lesz a számfejtés!");
        else
            f.a.JVM.NapiOra = 8;
    }
    // bruttoSorZaras may have put the base of jelleg 19 into TBalapUj, depending on the entry
    // date. Moving it before the pensioner step keeps it from being cleared there.
    if (f.jelleg() == 19 && bj.aegbiztd == 0 && bj.TBalapUj != 0) {
        bj.aegbiztd = bj.TBalapUj;
        bj.TBalapUj = 0;
    }
    if (sajatJoguNyugdijas(f) && !atalanyos(f)) {
        bj.SzocAlap = 0;
        bj.TBalapUj = 0;
    }
    masodikMenet(f);
    if (bj.adoalap < 0 || bj.TBalapUj < 0 || bj.SzocAlap < 0 || bj.KIVAa < 0)
        ui().message(NEGATIV_ALAP_UZENET);
    if (bj.ApaSzab != 0)
        ui().message("Figyelem! Az apáknak járó kiegészítő 5 nap szabadságra való tekintettel " +
                     osszegSzoveg(bj.ApaSzab) + " Ft összeget számfejtettem. Majd ellenőrizze!");
}

}  // namespace lbx
