// The person's sheets M06 (the dependants of the family allowance and of the
// mothers' allowances) and M07 (the social contribution tax).
#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "platform/Ui.h"
#include "returns/m2508/LapIro.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

namespace {

// The ids of the four dependant slots of an M06 page.
struct M06Hely {
    int adoazon, nev, szulhely, szulido, anya30, kod, eltart, jogcim;
};
// Indexed by hely, 0 to 3, with the columns in the field order of M06Hely. The ids can't be
// computed from the first row: szulhely is 587 above adoazon there but 15 above it in the others.
constexpr M06Hely M06_HELYEK[4] = {
    {24318, 24319, 24905, 24907, 25288, 24904, 24334, 24335},
    {24908, 24909, 24923, 24925, 25289, 24922, 24910, 24911},
    {24926, 24927, 24941, 24943, 25290, 24940, 24928, 24929},
    {24944, 24945, 24959, 24961, 25291, 24958, 24946, 24947},
};

// anya4 decides first: when it is 1 the answer is 2 or 3, even if m04sor19 is not zero. Otherwise
// a nonzero m04sor19 gives 4 or 5, and 1 is left for the rest. The higher number of each pair
// means csalkedv is 1.
std::string igenyKod(Byte anya4, Byte csalkedv, double m04sor19) {
    if (anya4 == 1) return csalkedv == 1 ? "3" : "2";
    if (m04sor19 != 0) return csalkedv == 1 ? "5" : "4";
    return "1";
}

}  // namespace

std::string MegosztasBetu(int n) {
    switch (n) {
        case 1:
            return "a";
        case 2:
            return "b";
        case 3:
            return "c";
        case 4:
            return "d";
        default:
            return {};
    }
}

// Fills the pages in one pass over the ten stored dependants, four to a page. dlap06 returns the
// number of pages begun, and stays 0 when there is no family record or all ten entries are blank.
void UjM06(Szemely2508& s, int& dlap06) {
    dlap06 = 0;
    if (!s.csaladVan) return;
    SZABtype sz = s.szab;  // the validity answers change this copy only
    const std::string nev = DolgozoNeve(s.dr);

    std::string tarsNev, tarsAdo;
    bool tarsVan = false;
    // The first entry with a nonblank tarsado wins, and the name is taken from the same index so
    // that the two belong together.
    for (int i = 0; i < 10 && !tarsVan; ++i)
        if (!levagott(sz.tarsado[i].raw()).empty()) {
            tarsNev = levagott(sz.TarsNeve[i].raw());
            tarsAdo = levagott(sz.tarsado[i].raw());
            tarsVan = true;
        }
    if (!tarsVan && sz.megoszt == 2)
        ui().message("Hiba! Nem tudtam betölteni a társ igénybevevő adatait " + nev +
                     " dolgozóhoz!");

    // Worked out once per person, so the dependants share it; only the branch for zero eltart and
    // jogcim below departs from it.
    const std::string kod = igenyKod(sz.anya4kedv, s.M0811rek.csalkedv, s.M04tabla(19, 2));
    const bool kod2 = kod == "2";
    LapIro iro(s.sorok, 1);
    int hely = 0;  // slots used on the current page
    for (int i = 0; i < 10; ++i) {
        const std::string adoazon = levagott(sz.GYadoazon[i].raw());
        const std::string gyNev = levagott(sz.GYnv[i].raw());
        // A blank entry takes no slot on the page, which is why hely advances separately from i.
        if (adoazon.empty() && gyNev.empty()) continue;
        if (datumHianyzik(sz.kezd[i].raw()) || datumHianyzik(sz.vege[i].raw())) {
            if (ui().ask(nev + " dolgozó, " + sz.GYnv[i].get() +
                         " gyermek esetében nem adott meg érvényesség dátumot. Így hibás lesz a "
                         "feladás." +
                         " Most ebben a bevallásban beállítsam az egész évnek megfelelőre (" +
                         EvSzam + ".01.01 - " + EvSzam + ".12.31) ?")) {
                if (datumHianyzik(sz.kezd[i].raw())) sz.kezd[i].set(EvSzam + ".01.01");
                if (datumHianyzik(sz.vege[i].raw())) sz.vege[i].set(EvSzam + ".12.31");
            }
        }
        if (hely == 4) hely = 0;
        // A page opens only when a dependant is there to fill it: four stay on page 1, the fifth
        // opens page 2 and the ninth page 3.
        if (hely == 0) {
            ++dlap06;
            iro.lapra(dlap06);
        }
        // Written once per person, with the first dependant. It has to follow lapra above, or
        // dlap06 would still be 0 here.
        if (dlap06 == 1 && hely == 0 && kod != "2" && kod != "4") {
            if (sz.megoszt == 1) {
                iro.sor(24461, "1");
            } else if (sz.megoszt == 2) {
                iro.sor(24461, "2");
                iro.sor(24462, tarsNev);
                iro.sor(24463, tarsAdo);
            } else if (sz.megoszt == 0) {
                // Only a warning: neither 24461 nor the partner's lines are written, and the
                // dependants still follow.
                ui().message("Súlyos hiba! " + nev +
                             " esetében nincs beállítva a családi kedvezmény igénybevételének "
                             "módja (egyedül/megosztva)!");
            }
        }
        const M06Hely& h = M06_HELYEK[hely];
        iro.sor(h.adoazon, adoazon);
        iro.sor(h.nev, gyNev);
        // Under code 2 the place and date of birth are given only for a dependant whose adoazon is
        // blank.
        if (kod2 && adoazon.empty()) {
            iro.sor(h.szulhely, levagott(sz.SzHely[i].raw()));
            iro.datum(h.szulido, sz.GYns[i].raw());
        }
        if (kod == "4" || kod == "5") iro.sor(h.anya30, std::to_string(sz.anya30alatt[i]));
        const Integer eltart = sz.eltart[i], jogcim = sz.jogosult[i];
        // With both values zero, codes 2 and 3 put "2" in the slot, so a person with code 3 can
        // have dependants marked 2; codes 1, 4 and 5 leave the code field out.
        if (eltart == 0 && jogcim == 0) {
            if (kod2 || kod == "3") iro.sor(h.kod, "2");
        } else {
            iro.sor(h.kod, kod);
            if (!kod2) {
                iro.sor(h.eltart, std::to_string(eltart));
                // The letter is left out when eltart is 2. With eltart 1 and jogcim 3 the slot
                // gets "1" and "c".
                if (jogcim > 0 && eltart != 2) iro.sor(h.jogcim, MegosztasBetu(jogcim));
            }
        }
        ++hely;
    }
}

void UjM07(Szemely2508& s) {
    struct Sor {
        int id, r, c;
    };
    // Each entry ties a field id to the row and column of M07tabla that holds its amount.
    static constexpr Sor SOROK[] = {
        {14144, 5, 2},  {14145, 5, 4},  {14146, 5, 5},  {14147, 7, 2},  {14148, 7, 4},
        {14149, 7, 5},  {14153, 8, 2},  {14160, 8, 3},  {14154, 8, 4},  {14155, 8, 5},
        {24607, 11, 1}, {23606, 11, 3}, {24608, 12, 1}, {23607, 12, 3}, {24801, 14, 1},
        {24802, 15, 1}, {24803, 16, 1}, {24819, 17, 1}, {24820, 18, 1}, {24805, 20, 1},
        {24817, 21, 1},
    };
    const M07Tabla& t = s.M07tabla;
    for (const Sor& r : SOROK) {
        const double x = t(r.r, r.c);
        // Zero amounts are skipped, except that 23607 is also written as zero when its pair in row
        // 11 has a value: 500 in (11, 3) and 0 in (12, 3) give both 23606 and 23607.
        const bool ir = r.id == 23607 ? x != 0 || t(11, 3) != 0 : x != 0;
        if (ir) s.sorok.mezo(r.id, osszegErtek(x));
    }
}

}  // namespace lbx
