// The table of the steps in use, and the two steps of the run's frame: the
// refresh of the year's program-folder copies and the writing of the work
// file. A step not built yet has no entry and leaves the state as it is.
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/MasolatKovetes.h"
#include "payroll/absence/Tappenz.h"
#include "payroll/charges/TartasiKotelezettseg.h"
#include "payroll/charges/UtanaFizetendok.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/gross/BruttoJovedelem.h"
#include "payroll/net/NettoLepesek.h"

namespace lbx {

namespace {

// Later steps read other months of the year: all twelve are refreshed (a
// copy whose data file has not changed is left as it is).
void EvesMasolatokFrissitese(SzamfejtesAllapot&) {
    if (!masolatKonyvtarKulon()) return;
    const std::string ev = adatEvKonyvtar(EvSzam);
    for (int m = 1; m <= 12; ++m) {
        masolatFrissites(haviFajl(ev, "BERJ", m));
        masolatFrissites(haviFajl(ev, "BERD", m));
    }
}

void MunkafajlKiiras(SzamfejtesAllapot& a) {
    std::vector<JRtype> sorok;
    sorok.reserve(a.sorok.size());
    for (const MunkaSor& s : a.sorok) sorok.push_back(s.jr);
    // The work file stays open from one run to the next (the payslip and the
    // other readers open it themselves; a rewrite by another copy is seen
    // under the lock) and is rewritten only when its rows change.
    const std::string ut = szintUtvonal(Szint::P, "JRMUNKA.DTA");
    if (!JRMUNKAfile.isOpen() || JRMUNKAfile.path() != ut) JRMUNKAfile.assign(ut);
    JRMUNKAfile.setWorkFile(true);
    JRMUNKAfile.replaceAllIfChanged(sorok);
}

SzamfejtesLepesek lepesekTablaja() {
    SzamfejtesLepesek l;
    l.EvesMasolatokFrissitese = EvesMasolatokFrissitese;
    l.BruttoJovedelemSzamitas = BruttoJovedelemSzamitas;
    l.TappenzSzamitas = TappenzSzamitas;
    l.MunkafajlKiiras = MunkafajlKiiras;
    l.EGPesNYPszamitas = EGPesNYPszamitas;
    l.AdoalapSzamitas2022 = AdoalapSzamitas2022;
    l.CafeteriaAlapSzamitas2022 = CafeteriaAlapSzamitas2022;
    l.SZJAszamitas2023 = SZJAszamitas2023;
    l.BruttobolVonandok = BruttobolVonandok;
    l.CsaladiJarKedv = CsaladiJarKedv;
    l.JogcimbolSzamol = JogcimbolSzamol;
    l.NettohozAdandok = NettohozAdandok;
    l.NettobolVonandok = NettobolVonandok;
    l.TartasiKotelezettseg = TartasiKotelezettseg;
    l.UtanaFizetendok2023 = UtanaFizetendok2023;
    return l;
}

}  // namespace

const SzamfejtesLepesek& alapLepesek() {
    static const SzamfejtesLepesek l = lepesekTablaja();
    return l;
}

}  // namespace lbx
