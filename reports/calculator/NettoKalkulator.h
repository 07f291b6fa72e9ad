// "Nettó bér kalkulátor": the monthly gross wage that yields a desired net
// wage, with the personal income tax, the employee's contribution, the family
// allowance against both, the employer's social contribution tax and the
// employer's total cost. It works on the figures typed in only.
#pragma once

#include <string_view>

namespace lbx {

inline constexpr double NK_SZJA_KULCS = 0.15;       // personal income tax rate
inline constexpr double NK_TBJ_KULCS = 0.185;       // employee's contribution rate
inline constexpr double NK_SZOCHO_KULCS = 0.13;     // social contribution tax rate
inline constexpr double NK_CSALAD_KULCS = 0.15;     // family allowance: 15 % of the base
inline constexpr double NK_SZJA25_OSSZEG = 656785;  // under-25 monthly exempt amount

// What the operator typed in. The under-25 box only fills szja25 (656 785 or
// 0); the calculation reads the amount.
struct NettoKalkBemenet {
    double netto = 0;          // ENetto: desired net N
    double csaladiAlap = 0;    // ECsalAlap: family allowance base A
    bool anya4 = false;        // CBanya4kedv: mother of four, no income tax
    double szja25 = 0;         // ESZJA25osszeg: the monthly exempt amount
    bool jarulekKedv = false;  // CBjarkedvis: the allowance also against the contribution
};

// Every figure the form shows.
struct NettoKalkEredmeny {
    double N = 0;              // desired net
    double Nc = 0;             // computed net
    double G = 0;              // gross (need not be whole)
    double P = 0;              // personal income tax
    double F1 = 0;             // allowance against the tax
    double C = 0;              // employee's contribution
    double F2 = 0;             // allowance against the contribution
    double S = 0;              // social contribution tax
    double F = 0;              // family allowance
    double A = 0;              // the allowance base used
    double r = NK_SZJA_KULCS;  // tax rate used
    double L = 0;              // lost allowance F - F1 - F2
    double BL = 0;             // base of the lost allowance
    double optimalisAlap = 0;  // the base worth claiming
    double nullazoAlap = 0;    // the base that would cancel tax and contribution

    double tenySZJA() const { return P - F1; }
    double tenyJarulek() const { return C - F2; }
    double osszLevonas() const { return tenySZJA() + tenyJarulek(); }
    double koltseg() const { return G + S; }
};

// The search: from the estimate Kerekit(0, N / (1 - (r + 0.185))) the gross
// steps down by a tenth of the excess while the net exceeds N by more than
// 100, then by 1, until the net is not above N.
NettoKalkEredmeny NettoKalkulacio(const NettoKalkBemenet& be);

// What showing the form again resets: N, Nc, G, P, C, S, F1, F2 to 0 and the
// rate to 0.15; the allowance base, the allowance and the figures derived
// from it keep the previous calculation's values.
void NettoKalkAktivalas(NettoKalkEredmeny& e);

// A typed number (SzamBeolvas); a text that is no number reads 0.
double kalkSzam(std::string_view szoveg);

}  // namespace lbx
