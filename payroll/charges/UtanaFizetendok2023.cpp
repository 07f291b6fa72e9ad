// The employer's-charges step: the TB supplement row, the split of the
// social-contribution-tax base, the employer's rows in list order, the
// dividend KIVA base and the closing rounding of the result fields.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/files/Globalis.h"
#include "core/legal/Jogcimek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/text/Szovegek.h"
#include "payroll/charges/UtanaFizetendok.h"
#include "payroll/charges/UtanaFizetendokReszek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/engine/Szamfejtes.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

bool utanaKodKezdet(const JRtype& jr, const char* elotag) {
    return jr.kod.get().rfind(elotag, 0) == 0;
}

void tbKiegeszitesSor(SzamfejtesAllapot& a) {
    JRtype jr{};
    JRnullazas(jr);
    jr.kod.set(JobbraTolt("3152", 8));
    jr.nev.set(JobbraTolt(")TB járulék munkáltató általi kiegészítése", 50));
    jr.sz_alap = a.BJ.JarkiegA;
    jr.egyseg = 1;
    jr.erteke = 18.5;
    jr.sz_ert = Kerekit(0, 18.5 * a.BJ.JarkiegA / 100);
    jr.foglalk = true;
    a.sorok.push_back({jr, true});
    a.BJ.SzocAlap += a.BJ.JarkiegA;
}

void szocKivaMegosztas(SzamfejtesAllapot& a) {
    const double s = a.urlap.szocSzaz;
    const double k = a.urlap.kivaSzaz;
    // The two edits hold at most two decimals: a difference in the last bits
    // of their sum is no fault.
    if (std::fabs(s + k - 100) > 1e-9)
        ui().message(
            "Súlyos hiba! A szocadó és KIVA alapok megosztása nem adja ki a 100 "
            "százalékot (Szocadó=" +
            TizedesSzoveg(s) + "% KIVA=" + TizedesSzoveg(k) + "%)! Jelezze a Forgalmazónak");
    BJtype& bj = a.BJ;
    bj.KIVAa = Kerekit(0, (bj.SzocAlap - bj.JarkiegA) * k / 100);
    if (k == 100)
        bj.SzocAlap = 0;
    else
        bj.SzocAlap -= bj.KIVAa;
}

// The part of the base the allowances may not use.
double utanaKizartAlap(const SzamfejtesAllapot& a) {
    double e = 0;
    for (const MunkaSor& s : a.sorok)
        if (s.jr.noveli && KulonSzochoalapJogcim(s.jr, a.CONFIG) && s.jr.Szocalap != 0)
            e += s.jr.sz_ert;
    if (a.BJ.betegsz > 0 && a.CONFIG.bsz44 != 1) {
        e += a.BJ.betegsz;
        e = std::min(e, a.BJ.SzocAlap);
    }
    return e;
}

bool utanaFeldolgozando(const JRtype& jr) {
    if (jr.sz_ert != 0) return false;
    if (utanaKodKezdet(jr, "45")) return true;
    return !jr.noveli && jr.foglalk && !utanaKodKezdet(jr, "4301") && !utanaKodKezdet(jr, "4302");
}

void utanaSorok(SzamfejtesAllapot& a, double kizart) {
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        if (!a.sorok[i].jelolt) continue;
        if (utanaKodKezdet(a.sorok[i].jr, "2011") && EvSzam == "2025") {
            a.sorok[i].jelolt = false;
            ui().message(EKHO_KIKAPCSOLVA);
            continue;
        }
        if (!utanaFeldolgozando(a.sorok[i].jr)) continue;
        a.futas.sor = static_cast<int>(i);
        JRtype jr = a.sorok[i].jr;
        if (!utanaKodKezdet(jr, "44")) {
            jr.sz_alap = JogcimAlapSzamitas(a, jr, a.urlap.honap);
            jr.sz_ert = jr.szamol == 8 ? jr.szorzo * jr.erteke : jr.erteke * jr.sz_alap / 100;
        }
        if (utanaKodKezdet(jr, "2121")) a.BJ.SzocAdo += jr.sz_ert;
        if (utanaKodKezdet(jr, "3121")) {
            euSzolgaltatasiJarulek(a, jr);
            a.BJ.euszolgd += jr.sz_ert;
        }
        if (utanaKodKezdet(jr, "44") && !szochoKedvezmenySor(a, i, jr, kizart)) continue;
        if (utanaKodKezdet(jr, "45")) kivaKedvezmenySor(a, jr);
        jr.sz_ert = Kerekit(0, jr.sz_ert);
        if (jr.hmax > 0 && jr.sz_ert > jr.hmax) jr.sz_ert = jr.hmax;
        if (jr.hmin > 0 && jr.sz_ert < jr.hmin) jr.sz_ert = jr.hmin;
        a.sorok[i].jr = jr;
    }
    a.futas.sor = -1;
}

void osztalekKiva(SzamfejtesAllapot& a) {
    for (const MunkaSor& s : a.sorok) {
        if (!utanaKodKezdet(s.jr, "1954")) continue;
        a.BJ.KIVAa += s.jr.sz_ert;
        ui().message(
            "FIGYELEM!\nNe feledkezzen meg arról, hogy az osztalék esetében nem "
            "feltétlen esik egybe a KIVA kötelezettség az osztalék kifizetésével.\nA "
            "1954 jogcím a jóváhagyott/kifizetett osztalék esetében használható.");
    }
}

}  // namespace

void UtanaFizetendok2023(SzamfejtesAllapot& a) {
    BJtype& bj = a.BJ;
    if (a.JV.jelleg == 19 || a.JV.jelleg == 55) bj.SzocAlap = 0;
    const bool atalanyos = EgyeniVallalkozo(a.JV.jelleg) && a.JV.atalanyadozo == 1;
    if (!atalanyos && bj.JarkiegA != 0) tbKiegeszitesSor(a);
    szocKivaMegosztas(a);
    utanaSorok(a, utanaKizartAlap(a));
    osztalekKiva(a);
    for (double* m : {&bj.SzocAlap, &bj.SzocAdo, &bj.SzocAlapKedv, &bj.SzocKedv, &bj.KIVAa,
                      &bj.KIVAk, &bj.KIVAcB, &bj.KIVAcE})
        *m = Kerekit(0, *m);
}

}  // namespace lbx
