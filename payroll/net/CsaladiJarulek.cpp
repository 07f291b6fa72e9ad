// The family contribution allowance: the part of the family allowance the
// tax base could not take, 15 % of it off the employee's TB contribution.
#include <algorithm>

#include "core/gates/Kapuk.h"
#include "core/legal/Jogviszonyok.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/net/NettoLepesek.h"
#include "payroll/net/NettoSegito.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// Turns the unused family allowance in bj.csalkedvjar_a into a deduction row and then checks the
// person's monthly use. CsaladiJarKedv gets the theoretical amount from elviCsaladiJarulek, caps
// it by the TB contribution and appends a 6305 row if something is left. It needs csalkedv,
// csalkedvjar_a, TBjarUj and TBalapUj to be final in a.BJ beforehand. The closing check only warns
// and changes no amount.
constexpr const char* CSALADI_JARULEK_NEV = "%Családi járulék kedvezmény TB járulék";

double elviCsaladiJarulek(const SzamfejtesAllapot& a) {
    const BJtype& bj = a.BJ;
    const double elvi = Kerekit(0, bj.csalkedvjar_a * 15 / 100);
    if (!EgyeniVallalkozo(a.JV.jelleg) && !TarsasVallalkozo(a.JV.jelleg)) return elvi;
    // For the self-employed, a gross below the two allowance parts together limits the result to
    // 18.5 % of that gross. With csalkedvjar_a 200000, csalkedv 0 and brutto 100000, 30000 is cut
    // to 18500.
    if (bj.brutto < bj.csalkedvjar_a + bj.csalkedv)
        return std::min(Kerekit(0, bj.brutto * 18.5 / 100), elvi);
    return elvi;
}

}  // namespace

void CsaladiJarKedv(SzamfejtesAllapot& a) {
    BJtype& bj = a.BJ;
    const std::vector<JRtype> tetelek = netto::haviTetelek(a.urlap.honap, false, a.JV.ssz);
    for (const JRtype& jr : tetelek)
        if (jr.ssz == a.JV.ssz && jr.jvssz == a.JV.jvssz && kodos(jr, {"6305"}) && jr.sz_ert > 0) {
            ui().message(
                "Ebben a hónapban már számolt el családi járulékkedvezményt így az a számítás "
                "módja miatt (először adóalap csökkentés, majd járulékkedvezmény) nem vehető "
                "figyelembe. Tiltottam.");
            return;
        }
    JRtype sor = netto::JRujSorBeallitas(bj);
    bj.csalkedvjar_o = elviCsaladiJarulek(a);
    bj.csalkedvjar_t = std::min(bj.csalkedvjar_o, bj.TBjarUj);
    if (bj.TBjarUj > 0) {
        // The row is also held to 18.5 % of the TB base: with TBalapUj 100000 and csalkedvjar_t
        // 20000 it gets 18500.
        const double ertek = std::min(bj.csalkedvjar_t, Kerekit(0, bj.TBalapUj * 18.5 / 100));
        if (ertek > 0) {
            sor.kod.set("6305    ");
            sor.nev.set(JobbraTolt(CSALADI_JARULEK_NEV, 50));
            sor.mibol = 21;
            sor.sz_alap = bj.csalkedvjar_a;
            sor.sz_ert = ertek;
            netto::sorHozzafuzes(a, sor, false);
        }
    }

    // The month's use against what this computation was entitled to: the
    // earlier computations' contribution rows and tax-base allowance, and this
    // one's. A computation that takes no contribution allowance leaves the
    // month as the tax step judged it.
    double felhasznalt = 0;
    // Counts the person's rows from all employments, unlike the check at the top, because the
    // entitlement is compared per person.
    for (const JRtype& jr : tetelek)
        if (jr.ssz == a.JV.ssz && kodos(jr, {"6200", "6305"})) felhasznalt += jr.sz_ert;
    // Only 6200 is summed here; this run's 6305 amount enters through csalkedvjar_t below and
    // would otherwise count twice.
    for (const MunkaSor& s : a.sorok)
        if (kodos(s.jr, {"6200"})) felhasznalt += s.jr.sz_ert;
    double adoalapbol = bj.csalkedv;
    if (bj.csalkedvjar_t > 0)
        for (const BJtype& r : netto::haviEredmenyek(a.urlap.honap, false, a.JV.ssz))
            if (r.ssz == a.JV.ssz) adoalapbol += r.csalkedv;
    const double elviMax = Kerekit(0, bj.CSKbeirt * 15 / 100);
    const double igenybevett = felhasznalt + Kerekit(0, adoalapbol * 15 / 100) + bj.csalkedvjar_t;
    // Allows a difference of 2 for rounding: a CSKbeirt of 100000 gives 15000, so the warning
    // starts at 15003.
    if (bj.csalkedvjar_t > 0 && elviMax + 2 < Kerekit(0, igenybevett))
        ui().message(
            "Súlyos hiba!\n\nEbben a hónapban túl sok családi kedvezményt próbál elszámolni "
            "(Elvi max a beállítás alapján: " +
            TizedesSzoveg(elviMax) + ", igénybevett: " + TizedesSzoveg(igenybevett) + "). " +
            "Ellenőrizze kézi számítással és tiltsa a nem igénybe vehető összeg "
            "figyelembevételét!");
    if (FejlesztoiKornyezet())
        ui().message("2020. júliustól : csalkedv=" + TizedesSzoveg(bj.csalkedv) +
                     " csalkedvjar_a=" + TizedesSzoveg(bj.csalkedvjar_a) +
                     " (elvi) csalkedvjar_o=" + TizedesSzoveg(bj.csalkedvjar_o) +
                     " beírt alap=" + TizedesSzoveg(bj.CSKbeirt));
}

}  // namespace lbx
