// The leaver's employment certificate ("Foglalkoztatási igazolás") with the
// statement about unpaid leave of more than 30 days, for the relationship
// selection of JVrek (one relationship, or with jvssz 0 every relationship
// of egybeJV.dta), its employee in DRrek and its work data in JVMrek.
#pragma once

#include <string>

#include "certificates/common/IgazolasKeret.h"
#include "certificates/termination/Allaskeresesi.h"

namespace lbx {

// The year's figures of the certificate.
struct FoglIgAdatok {
    double egyeb = 0;          // item 19: codes 190 and 1156
    double vegkielegites = 0;  // code 190
    double szabMegvaltas = 0;  // code 1156
    double jarulekok = 0;      // item 26
    double csaladi = 0;        // item 27
    double jovedelem = 0;      // item 28
    double adoelolegek = 0;    // item 29
    double apasagi = 0;        // item 23
};

// Gathers the figures over the twelve months' read copies (refreshed first).
FoglIgAdatok FoglIgGyujtes();

// Whether an obligation is reported: active, and no adjudged total or
// arrears above 0.
bool JelentendoKotelezettseg(const TKtype& t);

// Page state of the certificate: numbers run on across the copies.
struct FoglIgOldal {
    int oldal = 1;
    double sor = 0;
};
void FoglIgOldalVege(FoglIgOldal& o);
void FoglIgOldalFejlec(FoglIgOldal& o);

// `peldany` copies of the certificate, then `peldany` copies of the
// statement, from the gathered figures and the dialog's confirmed fields.
void FoglIgNyomtatas(int peldany, const Kiallitas& k, bool CBosszesJVM, const FoglIgAdatok& f,
                     const MNL2010Adatok& a);
// The statement alone with the three periods.
void NyilatkozatFizetesNelkuli(int peldany, const Kiallitas& k, const std::string& a1,
                               const std::string& a2, const std::string& b1, const std::string& b2,
                               const std::string& c1, const std::string& c2);
// The whole document: gathers, warns of an unset relationship type, shows
// the dialog and prints nothing when it is cancelled.
void Foglalkoztatasi_igazolas(int peldany, const Kiallitas& k, bool CBosszesJVM);

}  // namespace lbx
