// The default lines of the transfer table and the rules on its slots.
#include "transfers/table/UtalasTabla.h"

#include <cstring>
#include <string>

#include "core/text/Szovegek.h"

namespace lbx {

// The position in this array is the line number, and other code relies on it: forintSor takes 12
// to 16 as forint lines and the yearly printout breaks its page after 11. Inserting or reordering
// entries means changing those too.
const UtalAlapsor UTAL_ALAPSOROK[UTAL_SOROK] = {
    {"Egészségbiztosítási és munkaerő-piaci járulék beszedési számla", "10032000-06055981", 293},
    {"Nyugdíjbiztosítási Alapot megillető bevételek", "10032000-06055974", 291},
    {"Kifizetőt terhelő SZJA", "10032000-06056353", 103},
    {"Magánszemélytől levont SZJA", "10032000-06055950", 290},
    {"TB járulék magánszemély, EV, őstermelő", "10032000-06055802", 406},
    {"Társadalombiztosítási járulék (levont)", "10032000-06055819", 407},
    {"Egészségügyi szolgáltatási járulék", "10032000-06055826", 408},
    {"Szociális hozzájárulási adó", "10032000-06055912", 258},
    {"Egysz. foglalkoztatásból eredő közteher", "10032000-06057763", 239},
    {"Magánszemélyt terhelő EKHO", "10032000-06056377", 191},
    {"Kifizetőt terhelő EKHO", "10032000-06056360", 190},
    {"EV TB járulék ", "10032000-06055802", 406},
    {"EV Nyugdíjbizt. Alapot megillető bevételek", "10032000-06056236", 125},
    {"EV Egbizt. és MEPJ járulék számla", "10032000-06057749", 188},
    {"EV Szociális hozzájárulási adó", "10032000-06055912", 258},
    {"EV SZJA", "10032000-06056353", 103},
    {"Kifizetőt terhelő nyugdíjbizt. járulék", "10032000-06056236", 125},
    {"Korkedvezmény biztosítási járulék", "10032000-06056432", 187},
    {"Nyugdíjas/NYJ max. átlépés utáni EKHO", "10032000-06056391", 193},
};

namespace {

// The identity of line n over a reset record.
void identitas(int n, HTUtype& r) {
    // The code is written before the range check, so a number outside the table, such as 20, still
    // yields "20." while name, account and tax code stay as the reset left them.
    r.kod.set(JobbraTolt(std::to_string(n) + ".", 8));
    if (n < 1 || n > UTAL_SOROK) return;
    const UtalAlapsor& a = UTAL_ALAPSOROK[n - 1];
    r.nev.set(BalLevagJobbraTolt(a.nev, 60));
    r.bankszla.set(JobbraTolt(a.szamla, 25));
    r.adonem = a.adonem;
}

}  // namespace

void SorAlapadat(int n) {
    HTUnullazas();
    identitas(n, HTUrek);
}

HTUtype alapSor(int n) {
    HTUtype r;
    // Zeroing must come first, as it wipes the whole record, padding included. The blank account
    // set next survives only when n is outside 1 to 19; otherwise identitas overwrites it.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.bankszla.setRaw(URES_SZAMLASZAM);
    identitas(n, r);
    return r;
}

// The dot is part of the comparison, so "1." does not match "11." and at most one number can fit.
// The result 0 falls outside forintSor's range, so an unknown code is treated as a thousand forint
// line.
int sorSzama(const HTUtype& r) {
    const std::string kod = r.kod.raw();
    for (int n = 1; n <= UTAL_SOROK; ++n) {
        const std::string k = std::to_string(n) + ".";
        if (kod.compare(0, k.size(), k) == 0) return n;
    }
    return 0;
}

bool forintSor(int n) { return n >= 12 && n <= 16; }

double esedekes(const HTUtype& r, int m) {
    return ertek(r, m, forintSor(r) ? HTU_HAVI : HTU_UTALANDO);
}

double arany(double utalt, double d, double nullaD) {
    // This test has to precede the one on d: with both values 0 the result is 0 and not nullaD.
    // Otherwise 150 transferred against 145 due gives 1.034.
    if (utalt == 0) return 0;
    if (d == 0) return nullaD;
    return Kerekit(3, utalt / d);
}

}  // namespace lbx
