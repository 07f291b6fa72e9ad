/*
 * Works out paid leave in days: a base from the age table or the fixed scope value, a bonus for
 * children, and the year's sum scaled to the part of EvSzam that JVrek covers. Input comes from
 * the shared records DRrek, JVrek and SZABrek, so they must belong to the same employee before a
 * call. Both forms of EvesSzabadsag first bring SZABrek into shape and then run the same
 * calculation on it. Ages are differences of years; month and day play no part.
 */
#include "core/people/Szabadsag.h"

#include <string>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"

namespace lbx {

const std::array<KorSzabadsag, 12> ALAPSZABADSAG_KOR_SZERINT = {{
    {0, 25},
    {18, 20},
    {25, 21},
    {28, 22},
    {31, 23},
    {33, 24},
    {35, 25},
    {37, 26},
    {39, 27},
    {41, 28},
    {43, 29},
    {45, 30},
}};

namespace {

// Text that is no whole number counts as 0. A blank birth year therefore gives an age as large as
// EvSzam itself, which picks the last table row, 30 days.
long long szamErtek(std::string_view s) {
    long long v = 0;
    return EgeszSzam(SzamBeolvas(s), v) ? v : 0;
}

// EvSzam minus the year in the first four characters of a date.
long long eletkor(const std::string& szuletes) {
    return szamErtek(EvSzam) - szamErtek(std::string_view(szuletes).substr(0, 4));
}

bool beallitott(const std::string& datum) { return !datum.empty() && datum != URES_DATUM; }

// The year's leave of JVrek from SZABrek (see EvesSzabadsag).
Double evesSzabadsagSZABbol() {
    Double osszes = SZABrek.alapszab + SZABrek.GYkieg;
    std::string evEleje = EvSzam + ".01.01", evVege = EvSzam + ".12.31";
    std::string belep = JVrek.belep.get(), kilep = JVrek.kilep.get();
    bool vanKilep = beallitott(kilep);
    // Year-first dates compare correctly as plain text, and an empty belep sorts before evEleje. A
    // relationship that covers the whole year returns here, unscaled.
    if (belep <= evEleje && (!vanKilep || kilep >= evVege)) return osszes;
    std::string tol = belep > evEleje ? belep : evEleje;
    std::string ig = vanKilep && kilep < evVege ? kilep : evVege;
    // With 25 days in all and 73 days counted, 73 / 365 * 25 gives 5.00.
    return Kerekit(2, NapokSzama(tol, ig) / 365.0 * osszes);
}

}  // namespace

bool TVhatalyAlatt(int hataly) { return hataly == 1 || hataly == 2; }

int AlapSzabadsag(int hataly) {
    if (TVhatalyAlatt(hataly)) return lbx::KOZNEVELESI_SZABADSAG;
    long long kor = eletkor(DRrek.szulido.get());
    int napok = lbx::ALAPSZABADSAG_KOR_SZERINT.front().napok;
    // Later matches overwrite earlier ones, so the rows must stay ascending: age 32 passes 0, 18,
    // 25, 28 and 31 and ends with 23 days.
    for (const lbx::KorSzabadsag& sor : lbx::ALAPSZABADSAG_KOR_SZERINT)
        if (sor.kor <= kor) napok = sor.napok;
    return napok;
}

int GyermekPotszabadsag() {
    int gyermekek = 0;
    for (int i = 0; i < 10; ++i) {
        std::string szuletes = SZABrek.GYns[i].get();
        if (szuletes != URES_DATUM && !Levag(SZABrek.GYnv[i].get()).empty() &&
            eletkor(szuletes) < 17)
            ++gyermekek;
    }
    switch (gyermekek) {
        case 0:
            return 0;
        case 1:
            return 2;
        case 2:
            return 4;
        default:
            return 7;
    }
}

Double EvesSzabadsag(int hataly) {
    // The base leave is computed only when the search finds no record; a stored alapszab is kept.
    if (lbx::szabKereses(DRrek.ssz) < 0) SZABrek.alapszab = AlapSzabadsag(hataly);
    return evesSzabadsagSZABbol();
}

Double EvesSzabadsag(int hataly, const SZABtype* szab) {
    // SZABrek as szabKereses leaves it.
    if (szab) {
        SZABrek = *szab;
    } else {
        SZABrek = SZABtype{};
        // The number and the base leave are filled in after the reset, so that it cannot overwrite
        // them.
        SZABnullazas();
        SZABrek.ssz = DRrek.ssz;
        SZABrek.alapszab = AlapSzabadsag(hataly);
    }
    return evesSzabadsagSZABbol();
}

}  // namespace lbx
