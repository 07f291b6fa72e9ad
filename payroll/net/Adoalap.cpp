// Membership fees off the tax base, and the cafeteria items with their taxes.
#include <algorithm>
#include <cmath>

#include "core/legal/EvesOsszegek.h"
#include "core/text/SzamValasz.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/net/NettoLepesek.h"
#include "payroll/net/NettoSegito.h"
#include "platform/Ui.h"

namespace lbx {

// Adjusts the totals in a.BJ through two separate entry points. AdoalapSzamitas2022 values the fee
// rows and takes them off the tax base or the young employees' allowances.
// CafeteriaAlapSzamitas2022 first values the cafeteria rows, then sorts them into two bases, and
// the second pass relies on the sz_ert written by the first. Income tax is taken on the full
// bases, and only afterwards is the KIVA share removed and szocho charged on the remainder, so
// these steps cannot be swapped.
void AdoalapSzamitas2022(SzamfejtesAllapot& a) {
    BJtype& bj = a.BJ;
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        JRtype& jr = a.sorok[i].jr;
        // 93013 is left out because masodikMenet in the gross closing already handles it.
        if (kodos(jr, {"9301"}) && !kodos(jr, {"93013"}) && jr.erteke != 0) {
            if (jr.egyseg != 1) {
                jr.sz_alap = jr.sz_ert = jr.erteke;
            } else {
                // With egyseg 1, erteke is a percentage of the gross: 1 on a brutto of 400000
                // gives 4000.
                jr.sz_alap = bj.brutto;
                jr.sz_ert = Kerekit(0, bj.brutto * jr.erteke / 100);
            }
            // The base stops at 0 when the fee is larger, so 3000 less a fee of 4000 becomes 0; a
            // base already negative is not reset by the second branch.
            if (bj.adoalap >= jr.sz_ert)
                bj.adoalap -= jr.sz_ert;
            else if (bj.adoalap > 0)
                bj.adoalap = 0;
            if (bj.SZJA25 >= jr.sz_ert && bj.adoalap == 0) bj.SZJA25 -= jr.sz_ert;
            if (bj.SZJA30a >= jr.sz_ert && bj.adoalap == 0) bj.SZJA30a -= jr.sz_ert;
            bj.erdekkep += std::fabs(Kerekit(0, jr.sz_ert));
            bj.egyeble += jr.sz_ert;
        }
        if (jr.noveli && jr.mibol == 5 && jr.sz_ert != 0) {
            bj.adoalap += jr.sz_ert;
            ui().message("Hiba! Kérem, jelezze e-mailben a program forgalmazónak (hibakód: JR=5)!");
        }
    }
    // The fee branch cannot itself leave the base negative after a subtraction, so a negative
    // value here came in with bj or from a mibol 5 row.
    if (bj.adoalap < 0)
        ui().message(
            "Súlyos hiba a beállításokban! Az SZJA alap negatív! Kérjen segítséget a "
            "Frogalmazótól.");
}

namespace {

// Codes match by their beginning, so 8504 also admits 85041 and 85042. The list serves both as the
// filter for valuing and as the test for the warning.
bool elfogadottKafeteria(const JRtype& jr) {
    return kodos(jr, {"8501", "8503", "8504", "8505", "8509", "8519", "8598", "8599"});
}

// Pass 1: the checked cafeteria rows not valued yet.
void kafeteriaErtekeles(SzamfejtesAllapot& a) {
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        a.futas.sor = static_cast<int>(i);
        if (a.sorok[i].jelolt && a.sorok[i].jr.sz_ert == 0 && elfogadottKafeteria(a.sorok[i].jr)) {
            // Works on a copy that is written back only with a nonzero value, so a row that comes
            // to 0 keeps its original egyseg and szorzo.
            JRtype jr = a.sorok[i].jr;
            jr.szorzo = netto::tetelSzorzo(a, jr);
            jr.sz_alap = JogcimAlapSzamitas(a, jr, a.urlap.honap);
            if (jr.egyseg == 1) {
                jr.sz_ert = parosKerekites(jr.sz_alap * jr.erteke * jr.szorzo / 100);
                // The percentage has now been turned into an amount, so the stored row no longer
                // carries the percent unit.
                jr.egyseg = 0;
            } else {
                jr.sz_ert = Kerekit(2, jr.erteke * jr.szorzo);
            }
            if (a.CONFIG.nettohoz8505 == 1 && kodos(jr, {"8505"})) a.BJ.nettohoz += jr.sz_ert;
            if (jr.sz_ert != 0) a.sorok[i].jr = jr;
        }
        const JRtype& jr = a.sorok[i].jr;
        if (kodos(jr, {"85"}) && !elfogadottKafeteria(jr))
            ui().message(
                "A dolgozó bértáblájában olyan Cafeteria jogcímkód található, mely nem "
                "használható idén (" +
                kodSzoveg(jr) + "). Használja helyette a megfelelő 122**-es jogcmíkódot!");
    }
}

// SZÉP card: the preferential part of x, offered up to the yearly limit.
double szepKartyaKedvezmenyes(double x) {
    // An x of 500000 offers 450000; a cancelled prompt keeps the offer, while an answer replaces
    // it.
    double kedvezmenyes = std::min(450000.0, x);
    if (auto v = szamValasz("Kedvezményes alap",
                            "Széchenyi kártya kedvezményes alap:", TizedesSzoveg(kedvezmenyes)))
        kedvezmenyes = netto::valaszErtek(*v);
    return kedvezmenyes;
}

// Pass 2: every valued row into its base.
void kafeteriaAlapok(SzamfejtesAllapot& a) {
    BJtype& bj = a.BJ;
    for (const MunkaSor& s : a.sorok) {
        const JRtype& jr = s.jr;
        const double x = jr.sz_ert;
        if (x == 0) continue;
        if (kodos(jr, {"8501"})) {
            bj.EgyesMeghatAlap += x;
        } else if (netto::kodSzam(jr) == 8503) {
            const double kedvezmenyes = szepKartyaKedvezmenyes(x);
            // An answer at or above x puts the whole row in the preferential base. Otherwise the
            // row is split: 500000 with 450000 accepted leaves 50000 for EgyesMeghatAlap.
            if (x <= kedvezmenyes) {
                bj.BerenKivAlap += x;
            } else {
                bj.BerenKivAlap += kedvezmenyes;
                bj.EgyesMeghatAlap += x - kedvezmenyes;
            }
        } else if (kodos(jr, {"85041", "85051"})) {
            bj.BerenKivAlap += x;
        } else if (kodos(jr, {"85042", "85052", "8509", "8519", "8599"})) {
            bj.EgyesMeghatAlap += x;
        } else if (kodos(jr, {"8598"})) {
            bj.EgyesMeghatAlap += x;
            bj.nettohoz += x;
        }
    }
}

}  // namespace

void CafeteriaAlapSzamitas2022(SzamfejtesAllapot& a, bool) {
    kafeteriaErtekeles(a);
    kafeteriaAlapok(a);
    BJtype& bj = a.BJ;
    bj.BerenKivSZJA = Kerekit(0, bj.BerenKivAlap * 15 / 100);
    // The 1.18 multiplier raises the base before the rate, so 100000 is taxed as 118000 and gives
    // 17700.
    bj.EgyesMeghatSZJA = Kerekit(0, 1.18 * bj.EgyesMeghatAlap * 15 / 100);
    // k is the percentage of both bases that goes to KIVA; a KIVA month under CONFIG.kombi forces
    // it to 100.
    double k = a.urlap.kivaSzaz;
    if (a.CONFIG.kombi && KIVAhonap(a.CONFIG, a.urlap.honap)) {
        ui().message(
            "Mivel a cég adott hónapja KIVÁ-s, a Cafeteriák esetében törlöm szocadó alapot.");
        k = 100;
    }
    double kB = bj.BerenKivAlap, kE = bj.EgyesMeghatAlap;
    // At 100 the bases move over unrounded, leaving exactly 0 for szocho. With k = 40, a
    // BerenKivAlap of 100000 sends 40000 to KIVAcB and the remaining 60000 bears 7800 szocho.
    if (k != 100) {
        kB = Kerekit(0, k / 100 * bj.BerenKivAlap);
        kE = Kerekit(0, k / 100 * bj.EgyesMeghatAlap);
    }
    bj.KIVAcB += kB;
    bj.KIVAcE += kE;
    bj.BerenKivAlap -= kB;
    bj.EgyesMeghatAlap -= kE;
    bj.BerenKivSzocho = Kerekit(0, bj.BerenKivAlap * 13 / 100);
    bj.EgyesMeghatSzocho = Kerekit(0, 1.18 * bj.EgyesMeghatAlap * 13 / 100);
}

}  // namespace lbx
