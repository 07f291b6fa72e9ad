// The net wage calculator's search (see NettoKalkulator.h).
#include "reports/calculator/NettoKalkulator.h"

#include <algorithm>
#include <exception>

#include "core/text/Szovegek.h"

namespace lbx {

double kalkSzam(std::string_view szoveg) {
    try {
        return SzamErtek(szoveg);
    } catch (const std::exception&) {
        return 0;
    }
}

NettoKalkEredmeny NettoKalkulacio(const NettoKalkBemenet& be) {
    NettoKalkEredmeny e;
    e.N = be.netto;
    e.A = be.csaladiAlap;
    e.F = Kerekit(0, e.A * NK_CSALAD_KULCS);
    e.r = be.anya4 ? 0 : NK_SZJA_KULCS;
    e.G = Kerekit(0, e.N / (1 - (e.r + NK_TBJ_KULCS)));
    for (;;) {
        const double mentes = std::min(be.szja25, e.G);
        e.P = Kerekit(0, (e.G - mentes) * e.r);
        e.F1 = std::min(e.F, e.P);
        e.F2 = be.jarulekKedv && e.F - e.F1 > 0 ? e.F - e.F1 : 0;
        e.C = Kerekit(0, e.G * NK_TBJ_KULCS);
        e.F2 = std::min(e.F2, e.C);
        e.Nc = Kerekit(0, e.G - e.P + e.F1 - e.C + e.F2);
        if (!(e.Nc > e.N)) break;
        const double d = e.Nc - e.N;
        e.G -= d > 100 ? d / 10 : 1;
    }
    e.S = Kerekit(0, e.G * NK_SZOCHO_KULCS);
    e.L = e.F - e.F1 - e.F2;
    e.BL = Kerekit(0, e.L / NK_CSALAD_KULCS);
    e.optimalisAlap = e.BL > 0 ? e.A - e.BL : e.A;
    e.nullazoAlap = Kerekit(0, (e.r + NK_TBJ_KULCS) * e.G / NK_CSALAD_KULCS);
    return e;
}

void NettoKalkAktivalas(NettoKalkEredmeny& e) {
    e.N = e.Nc = e.G = e.P = e.C = e.S = e.F1 = e.F2 = 0;
    e.r = NK_SZJA_KULCS;
}

}  // namespace lbx
