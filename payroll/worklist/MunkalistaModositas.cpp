// A double-click on a work-list line: the pay-item sheet in the developer
// environment, otherwise the override of the computed personal income tax.
#include "core/gates/Kapuk.h"
#include "core/legal/Jogcimek.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/worklist/Munkalista.h"

namespace lbx {

JRMdupla JRMlistaDblClick(const SzamfejtesAllapot& a, int sor) {
    if (sor < 0 || sor >= static_cast<int>(a.sorok.size())) return JRMdupla::semmi;
    JRrek = a.sorok[sor].jr;
    if (FejlesztoiKornyezet()) return JRMdupla::jogcimLap;
    return kodKezdete(JRrek.kod.raw(), {"6101"}) ? JRMdupla::szjaModositas : JRMdupla::semmi;
}

std::string JRMertekSzoveg(const JRtype& jr) { return TizedesSzoveg(Kerekit(0, jr.sz_ert)); }

void JRMszjaRogzites(SzamfejtesAllapot& a, int sor, const std::string& szoveg) {
    if (sor < 0 || sor >= static_cast<int>(a.sorok.size())) return;
    JRtype& jr = a.sorok[sor].jr;
    const double regi = jr.sz_ert;
    jr.sz_ert = Kerekit(0, SzorzoErtek(szoveg));
    a.BJ.szjam = a.BJ.szjam - regi + jr.sz_ert;
    alapLepesek().MunkafajlKiiras(a);
    JRMlistaBetoltes(a, false);
}

}  // namespace lbx
