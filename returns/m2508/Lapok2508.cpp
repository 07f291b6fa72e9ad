// The 2508 M sheets of a person: the main sheet, M04 and its cross-check, and
// the builders of the sheets M06-M12.
#include <cmath>

#include "core/people/Nevek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

namespace {

bool nagybetu(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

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
    if (!Levag(d.EUadoazon.get()).empty()) l.mezo(25399, "TRUE");
    l.mezo(13845, std::to_string(d.neme));

    const std::string all = Levag(d.allamp.raw().substr(0, 2));
    if (all.empty()) {
        l.mezo(13846, "HU");
        if (!s.AllampolgJelezve)
            ui().message(DolgozoNeve(d) +
                         " dolgozó esetében nem adott meg állampolgárságot. Most \"HU\" jelzéssel "
                         "átadom, de kérem, állítsa majd be!");
        s.AllampolgJelezve = true;
    } else if (all.size() == 2 && nagybetu(all[0]) && nagybetu(all[1])) {
        l.mezo(13846, all);
    } else {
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
    if (s.v.CBMlaponisH &&
        (s.v.CBbevJelleg == BEVALLAS_ONELLENORZES || s.v.CBbevJelleg == BEVALLAS_HELYESBITES))
        l.mezo(16699, JEL_HELYESB);
}

void UjM04(Szemely2508& s) {
    const M04Tabla& t = s.M04tabla;
    MezoSorok& l = s.sorok;
    enum Felt { NEM0, NEMNEG, MINDIG };
    auto sor = [&](int id, int r, int c, Felt f) {
        const double x = t(r, c);
        if ((f == NEM0 && x == 0) || (f == NEMNEG && x < 0)) return;
        l.mezo(id, osszegErtek(x));
    };
    // The allowance columns 5-7 of a row, each left out when 0.
    auto resz = [&](int r, int id5, int id6, int id7) {
        sor(id5, r, 5, NEM0);
        sor(id6, r, 6, NEM0);
        sor(id7, r, 7, NEM0);
    };
    sor(12156, 1, 4, NEM0);
    resz(1, 24664, 25142, 25270);
    if (t(2, 2) != 0) {
        if (t(2, 1) >= 0 || t(2, 3) != 0) sor(12157, 2, 1, MINDIG);
        sor(12158, 2, 2, MINDIG);
        sor(12159, 2, 3, NEM0);
        resz(2, 24665, 25143, 25271);
    }
    if (t(3, 2) != 0) {
        sor(23999, 3, 1, NEMNEG);
        sor(24000, 3, 2, MINDIG);
        sor(24001, 3, 3, NEM0);
        resz(3, 24670, 25148, 25276);
    }
    sor(12164, 4, 4, NEM0);
    resz(4, 24666, 25144, 25272);
    sor(12165, 5, 4, NEM0);
    resz(5, 24667, 25145, 25273);
    if (t(6, 2) != 0) {
        sor(12166, 6, 1, NEMNEG);
        sor(12167, 6, 2, MINDIG);
        sor(12168, 6, 3, MINDIG);
        resz(6, 24668, 25146, 25274);
    }
    if (t(7, 2) != 0) {
        sor(12177, 7, 1, NEMNEG);
        sor(12172, 7, 2, MINDIG);
        sor(14117, 7, 3, MINDIG);
        resz(7, 24669, 25147, 25275);
    }
    if (t(8, 2) != 0) {
        sor(24252, 8, 2, MINDIG);
        sor(24253, 8, 3, MINDIG);
    }
    struct Csoport {
        int r, id2, id3, id5, id6, id7;
    };
    for (const Csoport& c : {Csoport{9, 24896, 24900, 24671, 25149, 25277},
                             Csoport{10, 24897, 24901, 24672, 25150, 25278},
                             Csoport{11, 24898, 24902, 24673, 25151, 25279},
                             Csoport{12, 24899, 24903, 24674, 25152, 25280}}) {
        if (t(c.r, 2) == 0) continue;
        sor(c.id2, c.r, 2, MINDIG);
        sor(c.id3, c.r, 3, NEM0);
        resz(c.r, c.id5, c.id6, c.id7);
    }
    if (t(13, 2) != 0) {
        sor(24069, 13, 2, MINDIG);
        sor(24070, 13, 3, NEM0);
    }
    if (t(14, 2) != 0) {
        sor(24195, 14, 2, MINDIG);
        sor(24196, 14, 3, NEM0);
    }
    for (const Csoport& c : {Csoport{15, 22810, 22811, 24676, 25154, 25282},
                             Csoport{16, 22813, 22814, 24675, 25153, 25281}}) {
        if (t(c.r, 2) == 0) continue;
        sor(c.r == 15 ? 22809 : 22812, c.r, 1, NEMNEG);
        sor(c.id2, c.r, 2, MINDIG);
        sor(c.id3, c.r, 3, NEM0);
        resz(c.r, c.id5, c.id6, c.id7);
    }
    if (t(20, 2) != 0) {
        sor(25157, 20, 1, NEM0);
        sor(25096, 20, 2, MINDIG);
    }
    if (t(21, 1) != 0 || t(21, 2) != 0) {
        sor(25100, 21, 1, MINDIG);
        sor(25099, 21, 2, MINDIG);
    }
    // The family allowance pair: a relationship of the person that claims
    // the allowance on the contributions too counts when any of its units
    // holds that part.
    bool igenyelt = false;
    for (const M0811type& u : s.egysegek)
        if (u.csalkedv == 1 && (u.sorok(38, 3) != 0 || t(17, 2) != 0)) igenyelt = true;
    if (t(22, 2) != 0) {
        sor(25102, 22, 1, MINDIG);
        sor(25101, 22, 2, MINDIG);
    } else if (igenyelt) {
        sor(25102, 22, 1, MINDIG);
        l.mezo(25101, "0");
    }
    if (s.M04van != 0) {
        sor(22830, 26, 2, MINDIG);
        sor(22831, 27, 2, MINDIG);
    }
}

void M04ellenorzes(const Szemely2508& s) {
    const M04Tabla& t = s.M04tabla;
    const double A = s.adoalap - s.csalkedv;
    double S = t(1, 4) + t(2, 2) - t(2, 3) + t(3, 2) - t(3, 3) + t(4, 4) + t(5, 4) + t(6, 2) -
               t(6, 3) + t(7, 2) - t(7, 3) + t(13, 2) - t(13, 3) + t(14, 2) - t(14, 3) + t(15, 2) -
               t(15, 3) + t(16, 2) - t(16, 3) - t(20, 2) - t(21, 2) - t(22, 2);
    for (int r : {1, 2, 3, 4, 5, 6, 7, 15, 16})
        for (int c = 5; c <= 7; ++c) S -= t(r, c);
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

// The sheets M06-M12 write nothing yet.
void M12februar(Szemely2508&, int&) {}
void UjM06(Szemely2508&, int&) {}
void UjM07(Szemely2508&) {}
void UjM08(Szemely2508&, int&, bool&) {}
void UjM09(Szemely2508&, int&, bool&) {}
void UjM09_2(Szemely2508&, int&, bool&) {}
void UresM09_2(Szemely2508&, int&, bool&) {}
void UjM11(Szemely2508&, int&) {}
void UjM10(Szemely2508&, int) {}
void UjM10TobbHavi(Szemely2508&, int) {}

}  // namespace lbx
