// The obligation data an employee's garnishments come from, the deductible
// net and maximum, and the split of a deduction among the beneficiaries.
#include <algorithm>
#include <utility>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "payroll/charges/TartasiKotelezettseg.h"
#include "core/files/TaroltRekordok.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

namespace {

TartasiAdatForras& tartasiForrasHely() {
    static TartasiAdatForras forras;
    return forras;
}

TartasiAdatok tartasiFajlokbol(Integer ssz) {
    TartasiAdatok t;
    t.kotelezettsegek =
        dolgozoRekordjai<TKtype>(szintUtvonal(Szint::C, "TARTASIKOT.DTA"), ssz, IOHiba);
    if (t.kotelezettsegek.empty()) return t;
    t.bontasok =
        dolgozoRekordjai<TKBtype>(szintUtvonal(Szint::C, "TARTKOTBONTAS2.DTA"), ssz, IOHiba);
    return t;
}

const AlaphelyzetResz TartasiBontasAlaphelyzet(Reteg::payroll, "tartasi-adatforras",
                                               [] { tartasiForrasHely() = {}; });

}  // namespace

void tartasiAdatForrasBeallitas(TartasiAdatForras forras) {
    tartasiForrasHely() = std::move(forras);
}

TartasiAdatok tartasiAdatok(Integer ssz) {
    const TartasiAdatForras& f = tartasiForrasHely();
    return f ? f(ssz) : tartasiFajlokbol(ssz);
}

double TartasiNetto(const BJtype& bj, double sum214) {
    return bj.brutto + bj.kifizj -
           (bj.EKHOalap * 15 / 100 + bj.TBjarUj + sum214 + bj.nyugdd + bj.egbiztd -
            bj.csalkedvjar_t + bj.MNYP + bj.szjam + bj.szjak - bj.szjakem - bj.szjakek + bj.MEPJD);
}

double LevonhatoMaximum(double netto, double hatar) {
    return std::min(Kerekit(0, netto / 2), netto - hatar);
}

bool TartasiLevonando(const TKtype& tk) {
    return (tk.ossz > 0 && tk.hatra != 0) || (tk.ossz == 0 && (tk.hszaz != 0 || tk.hmin != 0));
}

std::vector<TKBtype> TartasiBontas(const TKtype& tk, double d,
                                   const std::vector<TKBtype>& bontasok) {
    std::vector<TKBtype> ki;
    double bontando = d;
    double fixOsszeg = 0;
    const std::string hatsz = tk.hatsz.raw();
    for (const TKBtype& b : bontasok) {
        if (b.ssz != tk.ssz || b.hatsz.raw() != hatsz) continue;
        if (b.teljes_osszeg != 0 && b.hatra_van <= 0) continue;
        double ertek;
        if (b.fixft == 0) {
            ertek = Kerekit(2, b.szaz / 100 * (d - fixOsszeg));
            if (b.teljes_osszeg > 0) ertek = std::min(ertek, b.hatra_van);
        } else {
            double fix = b.fixft;
            if (b.teljes_osszeg > 0) fix = std::min(fix, b.hatra_van);
            ertek = fix < bontando ? fix : bontando;
            fixOsszeg += ertek;
        }
        ertek = std::min(ertek, bontando);
        if (ertek == 0) continue;
        TKBtype uj = b;
        uj.levont = ertek;
        ki.push_back(uj);
        bontando -= ertek;
    }
    return ki;
}

}  // namespace lbx
