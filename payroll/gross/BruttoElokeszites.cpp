// Preparation of the gross income: the year's sick-leave days, the minimum
// social-security base, the default calendar, the tax allowances with what
// is left of them in the month, the public holidays and hour sums of the
// month, and the reset of the fields the step builds.
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "core/files/TaroltRekordok.h"
#include "payroll/gross/BruttoFutas.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "platform/Ui.h"
#include "platform/Paths.h"

namespace lbx {

namespace {

// Counts the days with code 6 for one relationship from January to the computed month, keeping
// earlier months apart from the current one.
void betegszabNapok(BruttoFutas& f) {
    for (int m = 1; m <= f.honap; ++m) {
        HMImasolatFrissites(m);
        IOEredmeny e{};
        for (const HMItype& h : dolgozoRekordjai<HMItype>(HMIDfajl(m), f.a.HMI.ssz, e)) {
            if (h.jvssz != f.a.HMI.jvssz) continue;
            // Earlier months count with all their records of the relationship, the current month
            // only with those whose hanyadik is 0.
            if (!(m < f.honap || h.hanyadik == 0)) continue;
            for (const HMInap& n : h.nap) {
                if (n.kod != 6) continue;
                if (m == f.honap)
                    ++f.aktualisBetegszab;
                else
                    ++f.korabbiBetegszab;
            }
        }
    }
    // Exactly 15 days pass; 12 earlier and 4 current days make 16 and bring the message. The
    // counts stay as they are and the preparation goes on.
    if (f.korabbiBetegszab + f.aktualisBetegszab > 15)
        ui().message("Figyelem! A korábban kivett betegszabadság napjaival (" +
                     std::to_string(f.korabbiBetegszab) + ") az aktuális hónapban megadott (" +
                     std::to_string(f.aktualisBetegszab) +
                     ") átlépi a maximális 15 napot! Ellenőrizze és javítsa!");
}

void minimalisTBalap(BruttoFutas& f) {
    if (f.a.JV.NincsMinTBJalap == 1 || f.jelleg() == 19) {
        f.minTBalap = 0;
    } else if (f.kieso() != 0) {
        // The 30% base is reduced by thirtieths. With a minimum wage of 300000, naptari() 30 and
        // kieso() 10 give 3000 * 20 = 60000, while 31 and 1 still give the full 90000.
        f.minTBalap = R0(Minimalber(f.honap) * 0.3 / 30 * (f.naptari() - f.kieso()));
    } else {
        f.minTBalap = R0(Minimalber(f.honap) * 0.3);
    }
}

void alapNaptar(BruttoFutas& f) {
    // HMIalapraAll leaves the default calendar in the shared HMIrek, so it is copied out while p
    // is still in scope.
    PufferekAllapotbol p(f.a);
    HMIalapraAll(f.honap);
    f.alapNaptar = HMIrek;
}

void anya4Jelzes(BruttoFutas& f) {
    IOEredmeny e{};
    const std::string ut = pathJoin({adatEvKonyvtar(EvSzam), "CSALSZAB.DTA"});
    for (const SZABtype& sz : dolgozoRekordjai<SZABtype>(ut, f.a.DR.ssz, e)) {
        f.anyak = AnyakKedvezmenye(sz, evSzamErtek(), f.honap);
        f.anya4 = f.anyak != 0;
        // Only the employee's first record counts; with no record, anyak and anya4 keep their
        // values.
        break;
    }
}

bool kedvezmenyHonap(const BruttoFutas& f, Byte kedv, const Datum& kezd, const Datum& vege,
                     double osszeg) {
    // The months are compared as text, which follows time order because the month has two digits.
    // Both end months count whole: a span from 15 March to 2 May covers March, April and May.
    return kedv == 1 && evHonap(kezd.get()) <= f.honapSzoveg &&
           f.honapSzoveg <= evHonap(vege.get()) && osszeg > 0;
}

void kedvezmenyek(BruttoFutas& f) {
    const JVtype& jv = f.a.JV;
    f.szja25 = kedvezmenyHonap(f, jv.SZJA25kedv, jv.SZJA25kezd, jv.SZJA25vege, jv.SZJA25osszeg);
    f.szja30 = kedvezmenyHonap(f, jv.SZJA30kedv, jv.SZJA30kezd, jv.SZJA30vege, jv.SZJA30osszeg);
    // BJ gets the full monthly amounts, while maradek25 and maradek30 carry what is still unused.
    // eredmenyNullazas does not clear these BJ fields, so they survive the end of the preparation.
    if (f.szja25) f.a.BJ.SZJAKt25 = jv.SZJA25osszeg;
    if (f.szja30) f.a.BJ.SZJAKt30 = jv.SZJA30osszeg;
    if (f.anya4) f.a.BJ.SZJAKtA4A = AnyakKedvezmenyJelzo(f.anyak);
    f.maradek25 = f.szja25 ? jv.SZJA25osszeg : 0;
    f.maradek30 = f.szja30 ? jv.SZJA30osszeg : 0;
    if (f.maradek25 <= 0 && f.maradek30 <= 0) return;
    IOEredmeny e{};
    const std::vector<BJtype> tarolt =
        dolgozoRekordjai<BJtype>(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", f.honap), f.a.DR.ssz, e);
    if (f.maradek25 > 0) {
        // Allowance already used in the employee's stored results of this month is deducted. From
        // 500000, stored amounts of 200000 and 250000 leave 50000; exactly 0 means used up and
        // brings no message.
        for (const BJtype& bj : tarolt)
            if (bj.ssz == f.a.DR.ssz && bj.SZJA25 != 0) f.maradek25 -= bj.SZJA25;
        if (f.maradek25 < 0)
            ui().message(
                "Súlyos hiba! Több 25 év alatti kedvezmény van tárolva, mint a megengedett! "
                "ELLENŐRIZZE!");
    }
    if (f.maradek30 > 0) {
        for (const BJtype& bj : tarolt)
            if (bj.ssz == f.a.DR.ssz && bj.SZJA30a != 0) f.maradek30 -= bj.SZJA30a;
        if (f.maradek30 < 0)
            ui().message(
                "Súlyos hiba! Több 30 év alatti anya kedvezmény van tárolva, mint a megengedett! "
                "ELLENŐRIZZE!");
    }
}

void oraOsszegek(BruttoFutas& f) {
    f.unnepnapok = UnnepnapokSzama(f.honap, f.a.CONFIG);
    for (int k = 0; k < 42; ++k) {
        // A day without its own hours counts with the daily hours: three days of code 2 with 6, 0
        // and 0 hours at napiOra() 8 add 6 + 8 + 8 = 22.
        const double ora = f.a.HMI.ora[k].ora > 0 ? f.a.HMI.ora[k].ora : f.napiOra();
        const Integer kod = f.a.HMI.nap[k].kod;
        if (kod == 2) f.szabOrak += ora;
        if (kod == 8) f.unnepOrak += ora;
        const Integer alap = f.alapNaptar.nap[k].kod;
        // Code 3 counts only where the default calendar has code 1 or 8 in the same cell, so
        // alapNaptar must be filled before this loop.
        if (kod == 3 && (alap == 1 || alap == 8)) f.fnSzabOrak += ora;
    }
}

void eredmenyNullazas(BruttoFutas& f) {
    BJtype& bj = f.a.BJ;
    // Clears only the fields listed here, not the whole record. A tappenz still 0 after the gross
    // step is one of the conditions under which TappenzSzamitando lets sick pay be computed.
    bj.brutto = bj.betegsz = bj.tappenz = bj.anya4a = bj.SZJA25 = bj.SZJA30a = 0;
    bj.adoalap = bj.ktsg_ft = bj.SzocAlap = bj.KIVAa = bj.anyugdd = bj.aegbiztd = 0;
    bj.TBalapUj = bj.tavoldij = bj.EKHOalap = bj.EKHOtavol = 0;
    f.tavdijKerdezve = false;
    f.keretMinimum = true;
    f.vallalkozoTerhek = false;
    f.napiUnnepDij = 0;
}

}  // namespace

// The order matters: kedvezmenyek needs honapSzoveg and the anya4 flag, and oraOsszegek needs the
// default calendar.
void bruttoElokeszites(BruttoFutas& f) {
    f.honapSzoveg = EvSzam + "." + ketJegy(f.honap);
    betegszabNapok(f);
    minimalisTBalap(f);
    alapNaptar(f);
    anya4Jelzes(f);
    kedvezmenyek(f);
    oraOsszegek(f);
    eredmenyNullazas(f);
}

}  // namespace lbx
