// The 2508 M sheets of a person: the main sheet, M04 and its cross-check.
#include <cmath>
#include <utility>
#include <vector>

#include "core/people/Nevek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

namespace {

// Accepts plain A to Z only; an accented letter of the stored code page fails, as does a small
// letter.
bool nagybetu(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

// Adds the fixed fields of the main sheet to s.sorok, the employer's from the global ABEVCONFrek
// and the person's from s.dr. Nothing stops the run: a bad citizenship is replaced and reported.
void UjMelolap(Szemely2508& s) {
    const ABEVCONFtype& a = ABEVCONFrek;
    const DRtype& d = s.dr;
    MezoSorok& l = s.sorok;
    l.mezo(13841, adoszamErtek(a.adoszam));
    l.mezo(13843, szoveg(a.cegnev));
    l.mezo(13842, szoveg(a.adoazon));
    l.mezo(17428, szoveg(a.titulus1));
    l.mezo(17429, szoveg(a.vez_nev1));
    l.mezo(17430, szoveg(a.ker_nev1));
    l.mezo(13844, szoveg(d.adoazon));
    // The field is written only when the person has such a number; there is no line for the
    // opposite case.
    if (!Levag(d.EUadoazon.get()).empty()) l.mezo(25399, "TRUE");
    l.mezo(13845, std::to_string(d.neme));

    const std::string all = Levag(d.allamp.raw().substr(0, 2));
    if (all.empty()) {
        l.mezo(13846, "HU");
        // AllampolgJelezve belongs to the person's run, so the missing value is reported once even
        // if something asks again.
        if (!s.AllampolgJelezve)
            ui().message(DolgozoNeve(d) +
                         " dolgozó esetében nem adott meg állampolgárságot. Most \"HU\" jelzéssel "
                         "átadom, de kérem, állítsa majd be!");
        s.AllampolgJelezve = true;
    } else if (all.size() == 2 && nagybetu(all[0]) && nagybetu(all[1])) {
        // Two capital letters pass as they are; the code is not looked up in a list of countries.
        l.mezo(13846, all);
    } else {
        // Reached by values such as "H" or "hu". This message does not look at the flag, but it
        // sets it, which silences the one for a missing value.
        l.mezo(13846, "HU");
        ui().message("Hibás " + DolgozoNeve(d) +
                     " esetében az állampolgársaág beállítása. Most \"HU\" jellel átadom, de majd "
                     "állítsa be!");
        s.AllampolgJelezve = true;
    }

    l.mezo(6275, szoveg(d.titulus1));
    l.mezo(14807, szoveg(d.vez_nev1));
    l.mezo(14808, szoveg(d.ker_nev1));
    l.mezo(20517, szoveg(d.titulus2));
    l.mezo(20518, szoveg(d.vez_nev2));
    l.mezo(20519, szoveg(d.ker_nev2));
    l.mezo(17052, szoveg(d.vez_nev3));
    l.mezo(17053, szoveg(d.ker_nev3));
    l.mezo(17054, szoveg(d.avez_nev));
    l.mezo(17055, szoveg(d.aker_nev));
    l.mezo(13854, szoveg(d.szulhely));
    l.mezo(13855, datumErtek(d.szulido));
    if (d.kulfoldi) {
        l.mezo(21917, JEL_X);
        l.mezo(22731, d.kulf_all.raw().substr(0, 2));
    }
    l.mezo(16697, datumErtek(s.v.Ekezd));
    l.mezo(16698, datumErtek(s.v.Evege));
    l.mezo(16672, szoveg(d.tajszam));
    // The mark needs both the setting and a return that is a self-revision or a correction.
    if (s.v.CBMlaponisH &&
        (s.v.CBbevJelleg == BEVALLAS_ONELLENORZES || s.v.CBbevJelleg == BEVALLAS_HELYESBITES))
        l.mezo(16699, JEL_HELYESB);
}

namespace {

// When a line of an M04 group is written: cell not 0, cell not negative,
// always, and row 2's own test (column 1 not negative or column 3 not 0).
enum class Felt { NEM0, NEMNEG, MINDIG, SOR2 };
// One output line: the field id, the M04 cell it reads and the condition for writing it.
struct M04Sor {
    int id, r, c;
    Felt f;
};
// A group of lines: written only when column 2 of row `teszt` is not 0 (0:
// no test).
struct M04Csoport {
    int teszt;
    std::vector<M04Sor> sorok;
};

// The groups of rows 1-16 with their allowance columns 5-7.
const std::vector<M04Csoport>& m04Csoportok() {
    using F = Felt;
    // Built once on first use and then shared by reference for all persons, so nothing that
    // depends on a person may go into it.
    static const std::vector<M04Csoport> t = [] {
        std::vector<M04Csoport> t;
        struct Resz {
            int teszt, r;
            std::vector<M04Sor> sorok;
            // Field ids of columns 5 to 7 of row r. A 0 in id5 means the row has none of the
            // three, and id6 and id7 are then not looked at.
            int id5, id6, id7;
        };
        // The order of the entries is the order of the lines on the sheet. Row 20 is also listed
        // here, after row 16; rows 21 and 22 have conditions of their own in UjM04.
        const Resz reszek[] = {
            {0, 1, {{12156, 1, 4, F::NEM0}}, 24664, 25142, 25270},
            {2,
             2,
             {{12157, 2, 1, F::SOR2}, {12158, 2, 2, F::MINDIG}, {12159, 2, 3, F::NEM0}},
             24665,
             25143,
             25271},
            {3,
             3,
             {{23999, 3, 1, F::NEMNEG}, {24000, 3, 2, F::MINDIG}, {24001, 3, 3, F::NEM0}},
             24670,
             25148,
             25276},
            {0, 4, {{12164, 4, 4, F::NEM0}}, 24666, 25144, 25272},
            {0, 5, {{12165, 5, 4, F::NEM0}}, 24667, 25145, 25273},
            {6,
             6,
             {{12166, 6, 1, F::NEMNEG}, {12167, 6, 2, F::MINDIG}, {12168, 6, 3, F::MINDIG}},
             24668,
             25146,
             25274},
            {7,
             7,
             {{12177, 7, 1, F::NEMNEG}, {12172, 7, 2, F::MINDIG}, {14117, 7, 3, F::MINDIG}},
             24669,
             25147,
             25275},
            {8, 8, {{24252, 8, 2, F::MINDIG}, {24253, 8, 3, F::MINDIG}}, 0, 0, 0},
            {9, 9, {{24896, 9, 2, F::MINDIG}, {24900, 9, 3, F::NEM0}}, 24671, 25149, 25277},
            {10, 10, {{24897, 10, 2, F::MINDIG}, {24901, 10, 3, F::NEM0}}, 24672, 25150, 25278},
            {11, 11, {{24898, 11, 2, F::MINDIG}, {24902, 11, 3, F::NEM0}}, 24673, 25151, 25279},
            {12, 12, {{24899, 12, 2, F::MINDIG}, {24903, 12, 3, F::NEM0}}, 24674, 25152, 25280},
            {13, 13, {{24069, 13, 2, F::MINDIG}, {24070, 13, 3, F::NEM0}}, 0, 0, 0},
            {14, 14, {{24195, 14, 2, F::MINDIG}, {24196, 14, 3, F::NEM0}}, 0, 0, 0},
            {15,
             15,
             {{22809, 15, 1, F::NEMNEG}, {22810, 15, 2, F::MINDIG}, {22811, 15, 3, F::NEM0}},
             24676,
             25154,
             25282},
            {16,
             16,
             {{22812, 16, 1, F::NEMNEG}, {22813, 16, 2, F::MINDIG}, {22814, 16, 3, F::NEM0}},
             24675,
             25153,
             25281},
            {20, 20, {{25157, 20, 1, F::NEM0}, {25096, 20, 2, F::MINDIG}}, 0, 0, 0},
        };
        for (const Resz& r : reszek) {
            M04Csoport c{r.teszt, r.sorok};
            // Appends the allowance cells after the row's own cells, so they share its column 2
            // test. Row 2 gets 24665 for column 5, 25143 for column 6 and 25271 for column 7, each
            // only when not 0.
            if (r.id5 != 0)
                for (auto [id, col] : {std::pair{r.id5, 5}, {r.id6, 6}, {r.id7, 7}})
                    c.sorok.push_back({id, r.r, col, F::NEM0});
            t.push_back(c);
        }
        return t;
    }();
    return t;
}

}  // namespace

void UjM04(Szemely2508& s) {
    const M04Tabla& t = s.M04tabla;
    MezoSorok& l = s.sorok;
    auto sor = [&](const M04Sor& m) {
        const double x = t(m.r, m.c);
        // MINDIG meets none of these tests and is written even as 0. Under SOR2 a column 1 of -5
        // is still written when column 3 of row 2 holds 1000, but not when that is 0.
        if ((m.f == Felt::NEM0 && x == 0) || (m.f == Felt::NEMNEG && x < 0) ||
            (m.f == Felt::SOR2 && !(x >= 0 || t(2, 3) != 0)))
            return;
        l.mezo(m.id, osszegErtek(x));
    };
    for (const M04Csoport& c : m04Csoportok()) {
        // An empty column 2 drops the whole group: row 3 with an amount only in column 1 or 5
        // writes nothing.
        if (c.teszt != 0 && t(c.teszt, 2) == 0) continue;
        for (const M04Sor& m : c.sorok) sor(m);
    }
    // The two fields go together: if either is filled, the other is written too, even as 0.
    if (t(21, 1) != 0 || t(21, 2) != 0) {
        sor({25100, 21, 1, Felt::MINDIG});
        sor({25099, 21, 2, Felt::MINDIG});
    }
    // The family allowance pair: a relationship of the person that claims
    // the allowance on the contributions too counts when any of its units
    // holds that part.
    bool igenyelt = false;
    // The unit has to claim, but the amount may also come from row 17 of the person's own table,
    // which is the same for each unit.
    for (const M0811type& u : s.egysegek)
        if (u.csalkedv == 1 && (u.sorok(38, 3) != 0 || t(17, 2) != 0)) igenyelt = true;
    if (t(22, 2) != 0) {
        sor({25102, 22, 1, Felt::MINDIG});
        sor({25101, 22, 2, Felt::MINDIG});
    } else if (igenyelt) {
        // The family allowance in column 1 is shown next to an explicit 0 when it is claimed but
        // column 2 of row 22 is empty. Without a claim neither field appears.
        sor({25102, 22, 1, Felt::MINDIG});
        l.mezo(25101, "0");
    }
    if (s.M04van != 0) {
        sor({22830, 26, 2, Felt::MINDIG});
        sor({22831, 27, 2, Felt::MINDIG});
    }
}

// Compares two independent sums of the person's base and only reports a difference; it changes no
// table. It needs M04tabla and the check sums complete, so the collection and M12februar have to
// come first.
void M04ellenorzes(const Szemely2508& s) {
    const M04Tabla& t = s.M04tabla;
    const double A = s.adoalap - s.csalkedv;
    // Rows with separate columns count as column 2 less column 3, rows 1, 4 and 5 by column 4, and
    // rows 20 to 22 are taken off. With 300000 in row 1, 120000 and 12000 in row 2 and 100000 in
    // row 22, S is 308000, which matches an adoalap of 408000 less a csalkedv of 100000.
    double S = t(1, 4) + t(2, 2) - t(2, 3) + t(3, 2) - t(3, 3) + t(4, 4) + t(5, 4) + t(6, 2) -
               t(6, 3) + t(7, 2) - t(7, 3) + t(13, 2) - t(13, 3) + t(14, 2) - t(14, 3) + t(15, 2) -
               t(15, 3) + t(16, 2) - t(16, 3) - t(20, 2) - t(21, 2) - t(22, 2);
    // Columns 5 to 7 are taken off only for rows that were added above; rows 9 to 12 have such
    // columns too but are not part of S.
    for (int r : {1, 2, 3, 4, 5, 6, 7, 15, 16})
        for (int c = 5; c <= 7; ++c) S -= t(r, c);
    // Both sides are rounded first, and a gap of up to 5 is accepted: 308000 against 308005
    // passes, 308006 brings the message.
    if (std::fabs(Kerekit(0, A) - Kerekit(0, S)) <= 5) return;
    auto o = [](double x) { return OsszegFormaz(12, 0, x); };
    const std::string nev = DolgozoNeve(s.dr);
    ui().message(nev + " M04 lapján az adóalapok összege nem egyezik az összesítő adattal!\n" +
                 "Dolgozó: " + nev + "\n" + "Össz. adóalap: " + o(A) + "\n" + "sorok összesen: " +
                 o(S) + "\n" + "Eltérés: " + o(A - S) + "\n" + "Csal.kedv. : " + o(s.csalkedv) +
                 "\n" + "Első házas : " + o(s.EHkedv) + "\n" + "Súlyos fogy: " + o(s.szemkedva) +
                 "\n" + "25 év alatt: " + o(s.SZJA25) + "\n" + "4 gyerm.a. : " + o(s.anya4a) +
                 "\n" + "Ellenőrizze és kérjen segítséget a Forgalmazótól!");
}

}  // namespace lbx
