// The M09 sheets of a unit: the first layout (apprenticeships), the second
// layout, the zero second layout, and the paying-office block both layouts
// end with.
#include <string_view>

#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "returns/m2508/LapIro.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

namespace {

// Ties a field id to the cell (row r, column c) of the unit's table that its amount is read from.
struct CellaSor {
    int id, r, c;
};

// The claim alone is not enough: column 3 of row 10, 14 or 22 must hold an amount. UjM09 uses the
// answer for its own mark and for forcing zero lines, and the paying-office block asks again for
// its mark.
bool csaladiKedvezmeny(const M0811type& u) {
    return u.csalkedv == 1 && (u.sorok(10, 3) != 0 || u.sorok(14, 3) != 0 || u.sorok(22, 3) != 0);
}

void kifizetohelyBlokk(LapIro& iro, const M0811type& u, const Idoszak& i, bool& voltm09lap) {
    const double A = u.sorok(26, 3), B = u.sorok(27, 3);
    const bool kifizeto = CONFIGrek.kifizetohely, nullakkal = CONFIGrek.lap0901;
    // With lap0901 set, a paying office gets this block even when both amounts are 0; without it,
    // one of them has to differ from 0.
    if (kifizeto && (A != 0 || B != 0 || nullakkal)) {
        iro.idoszakMinoseg(24157, i, u.fkod);
        const Integer mod = CONFIGrek.kifmod;
        iro.sor(24163, mod == 1 ? "1" : mod == 2 ? "2" : JEL_X);
        if (csaladiKedvezmeny(u)) {
            iro.fix(24188, JEL_IGEN);
            // With the allowance claimed and nothing paid, three further fields are stated as
            // explicit zeros.
            if (A == 0 && B == 0) {
                iro.sor(24205, "0");
                iro.sor(24204, "0");
                iro.sor(24194, "0");
            }
        } else {
            iro.fix(24188, JEL_NEM);
        }
        iro.osszeg(24169, A);
        iro.osszeg(24170, B);
        iro.osszeg(24193, Kerekit(0, 0.1 * B));
    }
    // These two steps do not ask whether there is a paying office, so positive amounts go out
    // without one. A negative amount can leave only through the block above. The second field is a
    // tenth of the amount: 12340 gives 1234.
    if (A > 0) {
        iro.osszeg(24169, A);
        iro.osszeg(24193, Kerekit(0, 0.1 * A));
    }
    if (B > 0) {
        iro.osszeg(24170, B);
        iro.osszeg(24193, Kerekit(0, 0.1 * B));
    }
    if ((A != 0 || B != 0) && kifizeto && !nullakkal) {
        iro.idoszakMinoseg(24157, i, u.fkod);
        voltm09lap = true;
    }
}

// The closing lines of the second layout.
void zaroSorok2(LapIro& iro, const M0811type& u, const Idoszak& i) {
    iro.idoszakMinoseg(25072, i, u.fkod);
    // The second layout takes its allowance mark from rows 38 and 39, not from the rows
    // csaladiKedvezmeny reads for the first layout.
    const bool igen = u.csalkedv == 1 && (u.sorok(38, 3) != 0 || u.sorok(39, 3) != 0);
    iro.sor(25081, igen ? JEL_IGEN : JEL_NEM);
}

}  // namespace

void UjM09(Szemely2508& s, int& dlap0911, bool& voltm09lap) {
    // The table fixes both the source cell and the order of the lines. Field 25110 takes column 3
    // of row 1, next to 24104 from column 1; from row 2 on only column 3 is used.
    static constexpr CellaSor SOROK[] = {
        {24104, 1, 1},  {25110, 1, 3},  {21170, 2, 3},  {21172, 3, 3},  {24177, 4, 3},
        {24178, 5, 3},  {24179, 6, 3},  {24180, 7, 3},  {20826, 8, 3},  {24181, 9, 3},
        {24182, 10, 3}, {20829, 12, 3}, {24183, 13, 3}, {24184, 14, 3}, {20832, 16, 3},
        {20834, 17, 3}, {20596, 18, 3}, {20597, 19, 3}, {20598, 20, 3}, {24185, 21, 3},
        {24186, 22, 3},
    };
    const M0811type& u = s.M0811rek;
    const EgysegSorok& t = u.sorok;
    LapIro iro(s.sorok, dlap0911);
    const bool csalad = csaladiKedvezmeny(u);
    const std::string q = minosegKod(u.fkod);
    for (const CellaSor& r : SOROK) {
        bool ir = t(r.r, r.c) != 0;
        // A zero cell normally gives no line. The allowance forces rows 10, 14 and 22, the rows
        // its own test looks at, and jelleg 6 forces rows 20 and 21.
        if ((r.id == 24182 || r.id == 24184 || r.id == 24186) && csalad) ir = true;
        if ((r.id == 20598 || r.id == 24185) && u.jelleg == 6) ir = true;
        if (ir) iro.osszeg(r.id, t(r.r, r.c));
    }
    if (t(17, 3) == 0 && u.jelleg == 56) {
        iro.sor(20832, "0");
        iro.sor(20833, "2");
        iro.sor(20834, "0");
    }
    // Code "35" with nothing in rows 9, 13 and 17 still has to show a page, so eight fields are
    // written as zeros.
    if (t(9, 3) == 0 && t(13, 3) == 0 && t(17, 3) == 0 && q == "35")
        for (int id : {20826, 24181, 20829, 24183, 20832, 20834, 20596, 24185}) iro.sor(id, "0");
    const Idoszak i = levagottIdoszak(u, s.v);
    if (iro.darab() != 0) {
        iro.idoszakMinoseg(22436, i, u.fkod);
        iro.sor(22456, csalad ? JEL_IGEN : JEL_NEM);
        voltm09lap = true;
    }
    // This comes after the darab test on purpose of order: the block's lines cannot bring on the
    // header above, and the block writes its own period lines and sets the flag itself.
    kifizetohelyBlokk(iro, u, i, voltm09lap);
}

void UjM09_2(Szemely2508& s, int& dlap0911, bool& voltm09lap) {
    static constexpr CellaSor ELEJE[] = {
        {25023, 33, 1}, {25015, 33, 3}, {25020, 34, 3}, {25031, 35, 3}, {25032, 36, 3},
        {25022, 37, 3}, {25024, 38, 3}, {25025, 39, 3}, {25026, 40, 3}, {25027, 41, 3},
        {25019, 42, 3}, {25033, 43, 3}, {25028, 44, 3}, {25017, 45, 3}, {25018, 46, 3},
        {25034, 47, 3}, {25035, 48, 3},
    };
    const M0811type& u = s.M0811rek;
    const EgysegSorok& t = u.sorok;
    LapIro iro(s.sorok, dlap0911);
    const std::string q = minosegKod(u.fkod);
    // Trimming before padding makes a one-digit code comparable: "4 " becomes "04", which the test
    // below accepts.
    const std::string nyf = NullaTolt(levagott(resz(u.fkod, 0, 2)), 2);
    const bool nullaSor =
        (q == "34" || q == "35" || q == "39") && (nyf == "00" || nyf == "04" || nyf == "05");
    for (const CellaSor& r : ELEJE) {
        // For the codes behind nullaSor, rows 42 and 45 are written even when they are 0; the
        // other rows need an amount.
        const bool ir = t(r.r, r.c) != 0 || ((r.id == 25019 || r.id == 25017) && nullaSor);
        if (ir) iro.osszeg(r.id, t(r.r, r.c));
    }
    if (t(51, 3) != 0) {
        iro.osszeg(25039, t(51, 3));
    } else {
        // With a minimum wage of 300000, m is 90000: a sum of 60000 writes the two zeros, while 0
        // or 90000 writes neither. The row 54 test keeps the zero for 25037 apart from the amount
        // that field takes below.
        const double S = t(42, 3) + t(43, 3) + t(44, 3);
        const double m = Kerekit(0, 0.3 * Minimalber(s.honap));
        if (S > 0 && S < m && t(54, 3) == 0) {
            iro.sor(25039, "0");
            iro.sor(25037, "0");
        }
    }
    iro.nemNulla(25042, t(52, 3));
    iro.nemNulla(25040, t(53, 3));
    iro.nemNulla(25037, t(54, 3));
    const Idoszak i = levagottIdoszak(u, s.v);
    if (iro.darab() != 0) {
        zaroSorok2(iro, u, i);
        voltm09lap = true;
    }
    kifizetohelyBlokk(iro, u, i, voltm09lap);
}

// Writes the page without any test on amounts and always sets the flag, so the caller decides
// whether a zero page is due. No paying-office block follows here.
void UresM09_2(Szemely2508& s, int& dlap0911, bool& voltm09lap) {
    const M0811type& u = s.M0811rek;
    LapIro iro(s.sorok, dlap0911);
    iro.sor(25019, "0");
    iro.sor(25017, "0");
    if (u.NincsMinTBJalap == 0) {
        iro.sor(25039, "0");
        iro.sor(25037, "0");
    }
    zaroSorok2(iro, u, levagottIdoszak(u, s.v));
    voltm09lap = true;
}

}  // namespace lbx
