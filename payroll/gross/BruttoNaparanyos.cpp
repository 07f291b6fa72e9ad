// The day-proportional base pay ("Bruttó (nap arányos)") by the pay mode of
// the work data: monthly, hourly, performance and hourly with performance
// percentage; the working-time frame has its own file.
#include <cmath>
#include <cstring>
#include <vector>

#include "core/files/EvZar.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/gross/BruttoFutas.h"
#include "payroll/gross/BruttoJovedelem.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "platform/Ui.h"
#include "core/records/RekordSegito.h"

namespace lbx {

namespace {

// Kinds for which haviDijas does not open the fee dialog.
bool jelleg13467(int j) { return j == 1 || j == 3 || j == 4 || j == 6 || j == 7; }
// Kinds that oradijas values like a sole trader and that get no separate holiday pay in
// haviAlapberZaras.
bool jelleg136(int j) { return j == 1 || j == 3 || j == 6; }

// A cancelled box leaves the base at 0 and the valuation goes on with it.
void alapBekeres(JRtype& jr) {
    if (jr.erteke != 0) return;
    if (auto v =
            szamBekeres("Bruttó alap bekérés", kodSzoveg(jr) + " jogcím, " + nevSzoveg(jr), ""))
        jr.erteke = *v;
}

// Step 12 of the monthly pay for the base-pay codes.
void haviAlapberZaras(BruttoFutas& f, JRtype& jr, double W) {
    BJtype& bj = f.a.BJ;
    const double E = jr.erteke;
    // Must come before betegsz is added to the value below, as it works that amount out from the
    // current fee.
    betegszabDijbol(f);
    // Testing munkanap first keeps W from dividing while it is 0: W is munkanap, with the holidays
    // added under kozmunkaTeszt.
    if (f.munkanap() == 0)
        bj.ledolgoz = R0(E);
    else if (egyeni(f) || tarsas(f))
        bj.ledolgoz = jr.sz_ert;
    else
        bj.ledolgoz = R0(E / W * f.ledolgozott());
    jr.sz_ert += bj.betegsz;
    // W includes the holidays, so the worked part leaves them out and they are added here: 315000
    // with 20 workdays and 1 holiday gives 15000 a day, 300000 for 20 worked days and 315000 with
    // the holiday.
    if (kozmunkaTeszt(f) && f.unnep() != 0 && !egyeni(f) && !jelleg136(f.jelleg()))
        jr.sz_ert += R2(f.unnep() * f.napiUnnepDij);
    // Asked with jelzes false, so tavdijKerdezve stays as it was and a later row may still open
    // the dialog.
    if (bj.tavoldij == 0 && jr.sz_ert != 0 && f.munkanap() != 0) tavdijDialog(f, false);
}

void haviDijas(BruttoFutas& f, JRtype& jr) {
    BJtype& bj = f.a.BJ;
    alapBekeres(jr);
    const double E = jr.erteke;
    const int wd = f.munkanap();
    if (kozmunkaTeszt(f) && wd != 0) f.napiUnnepDij = R2(E / (wd + f.unnepnapok));
    // A Yes makes the fee the plain daily share of the base, 420000 / 21 = 20000, and marks the
    // fee as asked, which keeps the dialogs below from replacing it.
    if (bj.tavoldij == 0 && wd != 0 && f.ledolgozott() == 0 && f.fizSzab() > 0 &&
        f.betegszab() == 0 &&
        ui().ask("A dolgozó egész hónapban szabadságon volt. Számolhatok az alapbérével?")) {
        bj.tavoldij = R2(E / wd);
        f.tavdijKerdezve = true;
    }
    if (bj.tavoldij == 0 && E != 0 && wd != 0) {
        // Days away call for a fee the operator confirms; a holiday counts as one only when
        // fizunmod is 251. Otherwise tavdijAlap fills the fee without marking it as asked.
        const bool tavollet = f.fizSzab() + f.fizTav() + f.betegszab() + f.kieso() != 0 ||
                              (f.unnep() != 0 && f.a.CONFIG.fizunmod == 251);
        if (tavollet && !jelleg13467(f.jelleg()))
            tavdijDialog(f);
        else
            tavdijAlap(f);
    }
    // Still 0 when the base or the workdays were 0 above, so the daily holiday amount has to be
    // typed.
    if (f.napiUnnepDij == 0 && kozmunkaTeszt(f)) {
        if (auto v = szamBekeres("Fizetett ünnep alap bekérés",
                                 kodSzoveg(jr) + " jogcím, " + nevSzoveg(jr), ""))
            f.napiUnnepDij = *v;
    }
    // Catches a fee that was already there before this row: with paid days away it is still
    // confirmed once in the run.
    if (f.fizSzab() + f.fizTav() + f.betegszab() != 0 && !f.tavdijKerdezve &&
        !jelleg13467(f.jelleg()))
        tavdijDialog(f);
    jr.sz_alap = R2(E);
    jr.szorzo = 1;
    jr.sz_ert = 0;
    const bool alapber = kodos(jr, {"1101", "1201", "1202", "1181", "1182"});
    if (f.munkanap() == 0) {
        // The dialog gets the state's own record, so munkanap() may differ afterwards while wd
        // still holds the 0 read earlier. This branch therefore reads the count again and pays the
        // whole base if it is still 0.
        f.a.dialogok->HMIbekeres(f.honap, f.a.HMI);
        jr.sz_ert = f.munkanap() != 0 ? R2(jr.sz_alap / f.munkanap() * f.ledolgozott()) : R0(E);
        if (alapber) haviAlapberZaras(f, jr, f.munkanap() + (kozmunkaTeszt(f) ? f.unnepnapok : 0));
        return;
    }
    const double W = wd + (kozmunkaTeszt(f) ? f.unnepnapok : 0);
    if (kodos(jr, {"1141"})) {
        const int tavollet = f.fizSzab() + f.fizTav() + f.betegszab();
        if (bj.EKHOtavol == 0 && tavollet != 0) {
            // The daily fee comes from a 174-hour month: 348000 / 174 * 8 = 16000. Cancelling the
            // box keeps this figure, and a nonzero EKHOtavol is not asked for again.
            bj.EKHOtavol = R2(jr.sz_alap / 174 * f.napiOra());
            if (auto v = szamBekeres("EKHO-s napi távolléti díj (174 órával számolva) ",
                                     kodSzoveg(jr) + " jogcím, " + nevSzoveg(jr),
                                     TizedesSzoveg(bj.EKHOtavol)))
                bj.EKHOtavol = *v;
        }
        const BetegszabBontas b = betegszabBontas(f);
        // Each part is rounded to whole forints by itself, so the row equals the sum of its
        // rounded parts.
        jr.sz_ert = R0(E / wd * f.ledolgozott()) + R0((f.fizSzab() + f.fizTav()) * bj.EKHOtavol) +
                    R0(b.normal * bj.EKHOtavol * f.a.DR.betegszaz / 100) +
                    R0(b.emelt * bj.EKHOtavol * f.a.CONFIG.bszemeltszaz / 100);
        if (jr.sz_ert < 0) jr.sz_ert = 0;
        return;
    }
    if (alapber) {
        // Lost days are taken off the calendar days and paid in thirtieths: 300000 in a 31-day
        // month with 10 lost days gives 21 / 30, that is 210000. Without lost days the full base
        // is paid, so a 31-day month does not pay 31 thirtieths.
        const int d = f.naptari() - f.kieso();
        if (egyeni(f)) {
            jr.sz_ert = f.kieso() != 0 ? R0(E / 30 * d) : jr.sz_alap;
        } else if (tarsas(f)) {
            // RE differs from the sole trader's R0 at exact halves: 100002.5 becomes 100002 here
            // and 100003 there.
            jr.sz_ert = f.kieso() != 0 ? RE(E / 30 * d) : jr.sz_alap;
        } else {
            // Leave is paid by the hour when the daily hours are known, so 12 hours at 8 a day are
            // worth 1.5 fees; without daily hours whole leave days are counted.
            if (f.napiOra() != 0)
                jr.sz_ert = R0(E / W * f.ledolgozott() + f.fizTav() * bj.tavoldij +
                               f.szabOrak * bj.tavoldij / f.napiOra());
            else
                jr.sz_ert = R0(E / W * f.ledolgozott() + (f.fizSzab() + f.fizTav()) * bj.tavoldij);
            apaSzabadsag(f, jr);
        }
        // Clamped before haviAlapberZaras, so the sick pay is added to 0 and not set off against a
        // negative value.
        if (jr.sz_ert < 0) jr.sz_ert = 0;
        haviAlapberZaras(f, jr, W);
        return;
    }
    betegszabBontas(f);
    // Other codes take their daily share from the base and not from the fee; sick days get
    // betegszaz percent of that share.
    jr.sz_ert = R2(jr.sz_alap / wd * (f.ledolgozott() + f.fizTav() + f.fizSzab())) +
                R2(jr.sz_alap / wd * f.betegszab() * f.a.DR.betegszaz / 100);
}

void oradijas(BruttoFutas& f, JRtype& jr) {
    BJtype& bj = f.a.BJ;
    const double E = jr.erteke;
    jr.sz_alap = R2(E);
    jr.szorzo = szorzoKerdes(f, jr, "Havi munkaóra bekérés", 1);
    tavdijHaHianyzik(f, E, f.munkanap() * f.napiOra());
    tavdijTavollethez(f);
    if (egyeni(f) || jelleg136(f.jelleg()))
        jr.sz_ert = R0(E * jr.szorzo - f.kieso() * E / 30);
    else if (f.napiOra() != 0)
        jr.sz_ert = R0((f.fizTav() + f.unnep()) * bj.tavoldij + E * jr.szorzo +
                       f.szabOrak * bj.tavoldij / f.napiOra());
    else
        jr.sz_ert = R0(E * jr.szorzo + (f.fizSzab() + f.fizTav() + f.unnep()) * bj.tavoldij);
    if (bj.tavoldij == 0 && E != 0 && f.munkanap() != 0) tavdijDialog(f);
    if (kodos(jr, {"1101", "1182", "1201", "1202"})) {
        betegszabDijbol(f);
        // Work pay alone: the sick pay and the father's pay are added to sz_ert afterwards and do
        // not enter ledolgoz.
        bj.ledolgoz = R0(E * jr.szorzo);
        jr.sz_ert += bj.betegsz;
        apaSzabadsag(f, jr);
        return;
    }
    const BetegszabBontas b = betegszabBontas(f);
    bj.BSZemeltNap = static_cast<Byte>(b.emelt);
    // Without sick days oszt is skipped, so a month with no workdays is not marked on their
    // account.
    const double napi = b.emelt + b.normal != 0 ? f.oszt(jr.sz_alap, f.munkanap()) : 0;
    bj.BSZemeltOssz = R0(napi * b.emelt * f.a.CONFIG.bszemeltszaz / 100);
    bj.betegsz = R0(napi * b.normal * f.a.DR.betegszaz / 100) + bj.BSZemeltOssz;
    jr.sz_ert += bj.betegsz;
}

// Only cells of code 1 take the percentage; the cells of other days keep theirs.
void teljesitmenyCellak(BruttoFutas& f, double szazalek) {
    for (int k = 0; k < 42; ++k)
        if (f.a.HMI.nap[k].kod == 1) f.a.HMI.ora[k].telj = szazalek;
}

void teljesitmenyberes(BruttoFutas& f, JRtype& jr) {
    BJtype& bj = f.a.BJ;
    alapBekeres(jr);
    const double E = jr.erteke;
    // The fee has to be there before the value: the silent one is filled first, then the dialog
    // may replace it if there are days away.
    tavdijHaHianyzik(f, E, f.munkanap() * f.napiOra());
    tavdijTavollethez(f);
    jr.sz_alap = R2(E);
    const double P = szorzoKerdes(f, jr, "Havi telj. százalék", 100);
    jr.szorzo = P / 100;
    // The cells get a whole percentage, the pay the exact one: 104.5 is stored as 104 in the cells
    // and as 1.045 in szorzo.
    teljesitmenyCellak(f, RE(P));
    // Keeps the daily share further down from dividing by 0; wd is read after this for the same
    // reason.
    if (f.a.HMI.munkanap == 0) f.a.HMI.munkanap = 1;
    // 110 percent of 400000 with one paid day away at a fee of 20000 gives 460000.
    jr.sz_ert = R0(P / 100 * E + (f.fizSzab() + f.fizTav() + f.unnep()) * bj.tavoldij);
    if (kodos(jr, {"1101", "1141", "1201", "1202"})) {
        if (bj.tavoldij == 0 && jr.sz_ert != 0 && f.munkanap() != 0) tavdijDialog(f);
        betegszabDijbol(f);
        bj.ledolgoz = R0(P / 100 * E);
        jr.sz_ert += bj.betegsz;
        apaSzabadsag(f, jr);
        return;
    }
    const int wd = f.munkanap();
    jr.sz_ert = R2(jr.sz_alap / wd * (f.ledolgozott() + f.fizTav() + f.fizSzab())) +
                R2(jr.sz_alap / wd * f.betegszab() * f.a.DR.betegszaz / 100);
}

// The month's free record of the relationship (serial 0) overwritten with
// the state's working time, only while it is still the record the
// computation read (HMIbeolvasott, byte for byte): found and written under
// the file's lock, within the year lock taken before the file is opened (a
// restore exchanging the year meanwhile is waited for, and the file is the
// restored year's). False when another workstation changed, claimed or
// deleted it meanwhile: nothing is written. A computation that read no
// record has none to write over.
bool munkaidoKiiras(BruttoFutas& f) {
    if (!f.a.HMIbeolvasott) return true;
    const EvIras evIras;
    RecordFile file(sizeof(HMItype));
    file.assign(HMIDfajl(f.honap));
    nyitasProtokoll(file, IOHiba);
    // Destruction runs backwards, so zar goes first, then zaras, and evIras last: the file's lock
    // ends inside the year lock.
    ZarasVegen zaras(file);
    RecordFile::Lock zar(file);
    const std::vector<HMItype> recs = file.readAll<HMItype>();
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (recs[i].ssz != f.a.BJ.ssz || recs[i].jvssz != f.a.BJ.jvssz || recs[i].hanyadik != 0)
            continue;
        if (!azonosBajtok(recs[i], *f.a.HMIbeolvasott)) return false;
        file.seek(static_cast<std::int64_t>(i));
        file.write(&f.a.HMI);
        // Without this a second row of the same run would compare the file with the older copy and
        // take its own write for a foreign change.
        f.a.HMIbeolvasott = f.a.HMI;  // the file holds it now
        return true;
    }
    return false;
}

void oraTeljesitmenyes(BruttoFutas& f, JRtype& jr) {
    BJtype& bj = f.a.BJ;
    const double E = jr.erteke;
    jr.sz_alap = R2(E);
    jr.szorzo = szorzoKerdes(f, jr, "Havi munkaóra bekérés", 1);
    tavdijHaHianyzik(f, E, f.munkanap() * f.napiOra());
    tavdijTavollethez(f);
    const double P = szorzoKerdes(f, jr, "Havi telj. százalék", 100);
    // The percentage must be in the cells before munkaidoKiiras, which writes the state's record
    // as it stands.
    teljesitmenyCellak(f, R2(P));
    // Nothing is valued on a failed write: the flag makes BruttoJovedelemSzamitas return right
    // after this row.
    if (!munkaidoKiiras(f)) {
        f.a.futas.munkaidoValtozott = true;
        return;
    }
    // Set after the write, so the substitute count of 1 stays in memory and does not get into the
    // file.
    if (f.a.HMI.munkanap == 0) f.a.HMI.munkanap = 1;
    // 160 hours at 2000 and 110 percent give 352000; the fee for days away is not touched by the
    // percentage.
    if (f.napiOra() != 0)
        jr.sz_ert = R0((f.fizTav() + f.unnep()) * bj.tavoldij + P / 100 * E * jr.szorzo +
                       f.szabOrak * bj.tavoldij / f.napiOra());
    else
        jr.sz_ert =
            R0(P / 100 * E * jr.szorzo + (f.fizSzab() + f.fizTav() + f.unnep()) * bj.tavoldij);
    if (kodos(jr, {"1101", "1201", "1202"})) {
        bj.betegsz = R0(f.betegszab() * bj.tavoldij * f.a.DR.betegszaz / 100);
        bj.ledolgoz = R0(P / 100 * E * jr.szorzo);
        jr.sz_ert += bj.betegsz;
        if (bj.tavoldij == 0 && E != 0 && f.munkanap() != 0) tavdijDialog(f);
        apaSzabadsag(f, jr);
    }
    if (bj.tavoldij == 0 && E != 0 && f.munkanap() != 0) tavdijDialog(f);
}

}  // namespace

// A pay mode outside 0 to 4 leaves the row without a value; sz_ert stays 0, as the row came in.
void naparanyosErtekeles(BruttoFutas& f, JRtype& jr) {
    switch (f.bermod()) {
        case 0:
            haviDijas(f, jr);
            break;
        case 1:
            oradijas(f, jr);
            break;
        case 2:
            teljesitmenyberes(f, jr);
            break;
        case 3:
            keretesErtekeles(f, jr);
            break;
        case 4:
            oraTeljesitmenyes(f, jr);
            break;
        default:
            break;
    }
}

}  // namespace lbx
