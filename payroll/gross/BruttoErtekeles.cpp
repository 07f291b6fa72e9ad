// Valuation of a gross row by its calculation mode: the pensioner's
// social-contribution-tax share, the multiplier, then the value (the
// day-proportional mode by pay mode elsewhere).
#include "core/legal/Jogviszonyok.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/gross/BruttoFutas.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// Modes 8 and 24: the itemised cost of the row when it is still missing.
void koltsegKerdes(JRtype& jr) {
    // A cancelled box leaves ktsg_ft at 0 and the valuation goes on.
    if (jr.ktsgtip != 3 || jr.ktsg_ft != 0) return;
    if (auto v = szamBekeres(kodSzoveg(jr) + " jogcím", "Kérem a költséget [Ft]", "0"))
        jr.ktsg_ft = R0(*v);
}

// In mode 0 the frame's 1101 row gets its hours and szorzo from keretesErtekeles, so a question
// here would have its answer overwritten.
double szorzoja(BruttoFutas& f, JRtype& jr) {
    const bool keretAlapber = f.bermod() == 3 && kodos(jr, {"1101"});
    if (!jr.szkeres || keretAlapber) return 1;
    return f.a.dialogok->Szorzo(kodSzoveg(jr) + " " + nevSzoveg(jr), 0);
}

}  // namespace

void bruttoSorErtekeles(BruttoFutas& f, JRtype& jr) {
    // The test on Szocalap keeps the message away from rows that have no such base to clear.
    if (SajatJoguNyugdijas(f.a.JV.nemkedvnyugd, f.a.JV.fkod.get()) && jr.Szocalap != 0) {
        jr.Szocalap = 0;
        ui().message("Mivel a dolgozó nyugdíjasként van beállítva, törlöm a szocadó alapot (" +
                     kodSzoveg(jr) + " jogcím).");
    }
    jr.anya4a = jr.SZJA25 = jr.SZJA30 = 0;
    const double S = szorzoja(f, jr);
    jr.szorzo = S;
    const double E = jr.erteke;
    BJtype& bj = f.a.BJ;
    switch (jr.szamol) {
        case 0:
            naparanyosErtekeles(f, jr);
            return;
        case 8: {
            koltsegKerdes(jr);
            const double B = JogcimAlapSzamitas(f.a, jr, f.honap);
            jr.sz_alap = B;
            jr.sz_ert = B * S;
            return;
        }
        case 9: {
            const double B = JogcimAlapSzamitas(f.a, jr, f.honap);
            jr.sz_alap = B;
            // With no worked day oszt is not reached, so the row is not marked for a zero
            // munkanap. A base of 210000 over 21 workdays with 10 worked gives 100000.
            if (f.bermod() == 0)
                jr.sz_ert =
                    f.ledolgozott() == 0 ? 0 : R2(f.oszt(B, f.munkanap()) * f.ledolgozott());
            return;
        }
        case 14:
            // tavdijDialog sets tavdijKerdezve, so several rows of this mode share one question in
            // a run.
            if (!f.tavdijKerdezve) tavdijDialog(f);
            jr.sz_alap = bj.tavoldij;
            // With egyseg 0 E is an amount, otherwise a percentage of the fee: a fee of 20000, E
            // 50 and S 2 give 20000.
            jr.sz_ert = jr.egyseg == 0 ? R2(E * S) : R2(jr.sz_alap * S * E / 100);
            return;
        case 20: {
            const double B = JogcimAlapSzamitas(f.a, jr, f.honap);
            jr.sz_alap = B;
            // 10 sick days at a betegszaz of 70 count as 7; with 13 worked days F is 20, and a
            // base of 300000 over 30 calendar days gives 200000.
            const double F = f.betegszab() * f.a.DR.betegszaz / 100 + f.ledolgozott() + f.unnep() +
                             f.fizSzab() + f.fizTav() + f.fnTav() + f.piheno();
            jr.sz_ert = F * f.naptari() != 0 ? R2(F * B / f.naptari()) : 0;
            return;
        }
        case 24: {
            koltsegKerdes(jr);
            const double B = JogcimAlapSzamitas(f.a, jr, f.honap);
            jr.sz_alap = B;
            // The days worked take the place of S: a base of 1500 and 20 days give 30000.
            jr.szorzo = f.ledolgozott();
            jr.sz_ert = B * jr.szorzo;
            return;
        }
        default: {
            const double B = JogcimAlapSzamitas(f.a, jr, f.honap);
            jr.sz_alap = B;
            jr.sz_ert = jr.egyseg == 0 ? R2(jr.erteke * S) : R2(B * S * jr.erteke / 100);
            return;
        }
    }
}

}  // namespace lbx
