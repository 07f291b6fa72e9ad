// Health-fund and pension-fund rows: the employer's health-fund payment is
// income of the employee, the pension-fund rows are other deductions.
#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/net/NettoLepesek.h"
#include "payroll/net/NettoSegito.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// Values the fund rows and books them into a.BJ. EGPesNYPszamitas picks the marked rows and
// penztarSorErtek sets their amount, either erteke times szorzo or a percentage of the gross it is
// handed. Employer rows then raise the gross and the contribution and tax bases, while rows 2202
// and 3202 only raise egyeble.
void penztarSorErtek(JRtype& jr, double alap) {
    jr.sz_alap = alap;
    jr.sz_ert = jr.egyseg == 0 ? Kerekit(2, jr.erteke * jr.szorzo)
                               : parosKerekites(alap * jr.erteke * jr.szorzo / 100);
}

}  // namespace

void EGPesNYPszamitas(SzamfejtesAllapot& a) {
    BJtype& bj = a.BJ;
    const std::optional<SZABtype> csalad = netto::csaladRekord(a.JV.ssz);
    const bool anya4 = csalad && AnyakKedvezmenye(*csalad, evSzamErtek(), a.urlap.honap) != 0;
    const bool nyugdijas = SajatJoguNyugdijas(a.JV.nemkedvnyugd, a.JV.fkod.get());
    // Taken once before the loop because employer rows raise brutto as they are booked. Two rows
    // of 5 % on 400000 thus give 20000 each, with no compounding.
    const double alap = bj.brutto;
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        if (!a.sorok[i].jelolt) continue;
        JRtype& jr = a.sorok[i].jr;
        // Only a row without a value is booked, so an amount already present is not added to the
        // bases again.
        if (jr.sz_ert == 0 && kodos(jr, {"2201", "3201"})) {
            penztarSorErtek(jr, alap);
            bj.brutto += jr.sz_ert;
            bj.TBalapUj += jr.sz_ert;
            // With the mothers' allowance the amount goes to the allowance total instead of the
            // tax base.
            if (anya4)
                bj.anya4a += jr.sz_ert;
            else
                bj.adoalap += jr.sz_ert;
            if (a.CONFIG.kombi && KIVAhonap(a.CONFIG, a.urlap.honap)) {
                // In a KIVA month the amount goes to the KIVA base instead of SzocAlap; for a
                // pensioner in their own right it enters neither.
                if (!nyugdijas) bj.KIVAcB += jr.sz_ert;
                jr.Szocalap = 0;
                ui().message("Mivel a cég adott hónapja KIVÁ-s, törlöm a \"" + kodSzoveg(jr) +
                             "\"" +
                             (nyugdijas ? " jogcím esetében a szocadó alapot."
                                        : " jogcím esetében a szocadó alapot és beírom a KIVA "
                                          "alapba."));
            } else if (!nyugdijas) {
                bj.SzocAlap += jr.sz_ert;
            }
        } else if (kodos(jr, {"2202", "3202"})) {
            penztarSorErtek(jr, alap);
            bj.egyeble += jr.sz_ert;
        }
    }
}

}  // namespace lbx
