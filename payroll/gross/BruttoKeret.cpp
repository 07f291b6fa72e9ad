// The day-proportional base pay in a working-time frame: the same pay every
// month with the hours settled at the frame's end, or the hours paid month
// by month; the settlement of the frame's hours in its last month.
#include <vector>

#include "core/collect/Gyujtesek.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/records/Jogviszony.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "core/files/TaroltRekordok.h"
#include "core/text/Szovegek.h"
#include "payroll/gross/BruttoFutas.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// Sums of hours over the months of the frame. ledolgozott is set against the frame's hours; the
// other fields lower those hours.
struct KeretOrak {
    double ledolgozott = 0, nemJogviszony = 0, szabadsag = 0, fnSzabadsag = 0, fizTavollet = 0,
           betegszab = 0, tappenz = 0, egyebKieso = 0, igazolatlan = 0;
};

// The calendar is built in the shared HMIrek, so the guard is needed: the return value is copied
// out first, then its destructor puts the former record back.
HMItype honapAlapNaptara(BruttoFutas& f, int m) {
    PufferekAllapotbol p(f.a);
    HMInullazas(HMIrek);
    HMIalapraAll(m);
    return HMIrek;
}

// The frame's hours from its first month to this one: worked hours less the
// frame's hours reduced by every absence.
double keretEgyenleg(BruttoFutas& f) {
    const JVMtype& jvm = f.a.JVM;
    const double napi = f.napiOra();
    KeretOrak o;
    for (int m = jvm.mkkezd; m <= f.honap; ++m) {
        // A frame start below 1 lies before the first month, where there is no month file to read.
        if (m < 1) continue;
        HMImasolatFrissites(m);
        const HMItype alap = honapAlapNaptara(f, m);
        IOEredmeny e{};
        for (const HMItype& h : dolgozoRekordjai<HMItype>(HMIDfajl(m), f.a.HMI.ssz, e)) {
            if (h.jvssz != f.a.HMI.jvssz) continue;
            // Earlier months count every record of the relationship; the current month counts just
            // the one with hanyadik 0.
            if (!(m < f.honap || h.hanyadik == 0)) continue;
            for (int k = 0; k < 42; ++k) {
                const Integer kod = h.nap[k].kod;
                const Integer ak = alap.nap[k].kod;
                // A cell without hours stands for a full day of napiOra. Code 1 below takes the
                // entered hours as they are, so an empty worked cell adds 0.
                const double ora = h.ora[k].ora > 0 ? h.ora[k].ora : napi;
                // The 42 cells are six weeks of seven days; the first five of each week are
                // weekdays, so k = 5 and k = 6 are not.
                const bool hetkoznap = k % 7 < 5;
                if (kod == 1) o.ledolgozott += h.ora[k].ora;
                // Days outside the relationship lower the frame only where the month's base
                // calendar has code 1 or 8, and by napiOra whatever the cell holds.
                if (kod == 10 && (ak == 1 || ak == 8)) o.nemJogviszony += napi;
                if (kod == 2) o.szabadsag += ora;
                if (kod == 3) o.fnSzabadsag += ora;
                if (kod == 4) o.fizTavollet += ora;
                if (kod == 6) o.betegszab += ora;
                if ((kod == 7 || kod == 12) && ak == 1) o.tappenz += ora;
                if (kod > 12 && hetkoznap) {
                    o.egyebKieso += ora;
                    // Where holidays are barred from the frame, a day that is 8 in the base
                    // calendar gives its daily hours back: with no hours of its own it nets to 0.
                    if (ak == 8 && f.a.CONFIG.keretfizuntiltas == 1) o.egyebKieso -= napi;
                }
                if (kod == 14) o.igazolatlan += ora;
            }
        }
    }
    // Negative means hours are missing: 400 worked in a frame of 480 with 40 hours of leave and 16
    // of sick leave gives 400 - 424 = -24.
    return o.ledolgozott - (jvm.mkeret - o.szabadsag - o.betegszab - o.tappenz - o.igazolatlan -
                            o.fizTavollet - o.egyebKieso - o.fnSzabadsag - o.nemJogviszony);
}

double ledolgozottOrak(const BruttoFutas& f) {
    double s = 0;
    for (int k = 0; k < 42; ++k)
        if (f.a.HMI.nap[k].kod == 1) s += f.a.HMI.ora[k].ora;
    return R2(s);
}

// Unlike ledolgozottOrak, a cell with no hours entered counts as napiOra here.
double cellaOrak(const BruttoFutas& f, Integer kod) {
    double s = 0;
    for (int k = 0; k < 42; ++k)
        if (f.a.HMI.nap[k].kod == kod)
            s += f.a.HMI.ora[k].ora != 0 ? f.a.HMI.ora[k].ora : f.napiOra();
    return s;
}

// With szkeres erteke is an hourly rate, otherwise the month's pay: 2000 with H 168 gives a base
// of 336000 and a multiplier of 168, while 336000 without szkeres stays as it is with multiplier
// 1.
void alapEsSzorzo(JRtype& jr, double H) {
    if (jr.szkeres) {
        jr.sz_alap = R2(jr.erteke * H);
        jr.szorzo = H;
    } else {
        jr.sz_alap = R2(jr.erteke);
        jr.szorzo = 1;
    }
}

void azonosJovedelem(BruttoFutas& f, JRtype& jr) {
    BJtype& bj = f.a.BJ;
    // Holidays belong to the month's hours: 20 workdays and 1 holiday at 8 hours give 168. The
    // same H later divides the base back into an hourly rate.
    const double H = (f.unnepnapok + f.munkanap()) * f.napiOra();
    tavdijHaHianyzik(f, jr.erteke, H);
    tavdijTavollethez(f);
    alapEsSzorzo(jr, H);
    const double ledolgozott = ledolgozottOrak(f);
    const double betegOrak = cellaOrak(f, 6);
    const double unnepOrak = f.a.CONFIG.keretfizuntiltas != 1 ? cellaOrak(f, 8) : 0;
    bj.betegsz = R0(f.betegszab() * bj.tavoldij * f.a.DR.betegszaz / 100);
    // The question is reached only when the setting is on and the relationship ends in this very
    // month.
    const bool tenyleges =
        f.a.CONFIG.mkautomataelsz == 1 && evHonap(f.a.JV.kilep.get()) == f.honapSzoveg &&
        ui().ask(
            "Mivel nem teljes időszaki a jogviszony, kezeljem a számítást tényleges ledolgozott "
            "óra szerint?");
    if (tenyleges) {
        const double ora = R2(f.oszt(jr.sz_alap, H));
        bj.ledolgoz = R2(ora * ledolgozott);
        jr.sz_ert = R0(bj.ledolgoz + bj.betegsz +
                       R2(f.oszt((f.szabOrak + unnepOrak) * bj.tavoldij, f.napiOra())));
    } else {
        double kieso;
        {
            // KiesoMunkaorak works from the shared buffers; the inner block ends the guard's life
            // as soon as the hours are known.
            PufferekAllapotbol p(f.a);
            kieso = KiesoMunkaorak(f.honap, f.a.CONFIG.keretfizuntiltas != 1);
        }
        const double oraber = f.oszt(jr.sz_alap, H);
        // With a base of 336000 and H 168 the rate is 2000: 8 unpaid hours make A 320000, 16 sick
        // hours with kieso 0 make B 32000, so sz_ert is 288000 plus betegsz.
        const double A = jr.sz_alap - R2(oraber * f.fnSzabOrak);
        const double B = R0((kieso + betegOrak) * oraber);
        jr.sz_ert = A - B + bj.betegsz;
        const double C = R0(oraber * (f.szabOrak + unnepOrak));
        // ledolgoz is the remainder, so it adds up with betegsz and C to sz_ert. It must be taken
        // before apaSzabadsag raises sz_ert.
        bj.ledolgoz = jr.sz_ert - bj.betegsz - C;
    }
    apaSzabadsag(f, jr);
}

void haviElszamolas(BruttoFutas& f, JRtype& jr) {
    BJtype& bj = f.a.BJ;
    const JVMtype& jvm = f.a.JVM;
    // A one-month frame takes its hours from mkeret, a longer one from the month's workdays; both
    // add the holidays.
    const double H = jvm.mkido == 1 ? f.unnepnapok * f.napiOra() + jvm.mkeret
                                    : (f.unnepnapok + f.munkanap()) * f.napiOra();
    alapEsSzorzo(jr, H);
    double ledolgozott = ledolgozottOrak(f);
    // keretEgyenleg is 0 unless keretesErtekeles has just settled the frame. 160 hours with a
    // balance of -24 become 136; a surplus is not offered.
    if (ledolgozott != 0 && f.keretEgyenleg < 0 &&
        ui().ask("Csökkenthetem az óraszámot a teljes időszak hiányzó óráival (" +
                 TizedesSzoveg(R2(f.keretEgyenleg)) + ")?"))
        ledolgozott += f.keretEgyenleg;
    // The sum above is a suggestion: the hours that come back from the dialog are the ones paid.
    ledolgozott = szorzoKerdes(f, jr, "Havi ledolg. óra jóváhagyás", ledolgozott);
    tavdijHaHianyzik(f, jr.erteke, (f.unnepnapok + f.munkanap()) * f.napiOra());
    tavdijTavollethez(f);
    bj.betegsz = R0(f.betegszab() * bj.tavoldij * f.a.DR.betegszaz / 100);
    bj.ledolgoz = R0(f.oszt(jr.sz_alap, H) * ledolgozott);
    // fizTav and unnep are days, so they take the daily fee as it is; szabOrak is hours and is
    // divided by the daily hours.
    jr.sz_ert = R0((f.fizTav() + f.unnep()) * bj.tavoldij + bj.ledolgoz + bj.betegsz +
                   f.oszt(f.szabOrak * bj.tavoldij, f.napiOra()));
    apaSzabadsag(f, jr);
}

}  // namespace

void keretesErtekeles(BruttoFutas& f, JRtype& jr) {
    if (!kodos(jr, {"1101", "118"})) {
        jr.sz_alap = R2(jr.erteke);
        // When no day counts, oszt is not called, so a month without workdays does not mark the
        // row for the zero-count message.
        const int napok = f.ledolgozott() + f.fizTav() + f.fizSzab() + f.unnep() + f.betegszab();
        const double napi = napok != 0 ? f.oszt(jr.sz_alap, f.munkanap()) : 0;
        jr.sz_ert = R2(napi * (f.ledolgozott() + f.fizTav() + f.fizSzab() + f.unnep())) +
                    R2(napi * f.betegszab() * f.a.DR.betegszaz / 100);
        return;
    }
    JVMtype& jvm = f.a.JVM;
    if (jr.szkeres) f.keretMinimum = false;
    // Every later unnep() of the run now reads 0. The day cells keep their codes, which is why
    // azonosJovedelem tests the setting again before it sums them.
    if (f.a.CONFIG.keretfizuntiltas == 1) f.a.HMI.szamlalo[hmiSzamlalo::fizUnnep] = 0;
    f.keretEgyenleg = 0;
    // The last month follows from start and length: a frame of 4 months from month 3 ends in month
    // 3 + 4 - 1 = 6. One-month frames are not asked about.
    if (f.a.CONFIG.mkautomataelsz == 1 && jvm.mkszam == 0 && jvm.mkido > 1 &&
        jvm.mkkezd + jvm.mkido - 1 == f.honap &&
        ui().ask("Most van az utolsó, " + std::to_string(jvm.mkido) +
                 ". hónap a munkaidőkeretből. Elszámoljuk az órákat?")) {
        // This sends the row to haviElszamolas below. It stays set in the state, so a further
        // frame row of the run goes there without a question.
        jvm.mkszam = 1;
        tavdijHaHianyzik(f, jr.erteke, (f.unnepnapok + f.munkanap()) * f.napiOra());
        tavdijTavollethez(f);
        f.keretEgyenleg = keretEgyenleg(f);
    }
    if (jvm.mkszam == 0)
        azonosJovedelem(f, jr);
    else
        haviElszamolas(f, jr);
}

}  // namespace lbx
