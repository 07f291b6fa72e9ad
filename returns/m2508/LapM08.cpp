// The M08 sheet of a unit: occupation, working time, the insurance marks,
// the end of the relationship, child-care work and the lost-time periods.
#include <string_view>

#include "core/collect/Gyujtesek.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/legal/Kodszovegek.h"
#include "core/text/Szovegek.h"
#include "platform/InstallSettings.h"
#include "platform/Ui.h"
#include "returns/m2508/LapIro.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

namespace {

bool egyike(Integer x, std::initializer_list<Integer> l) {
    for (Integer y : l)
        if (x == y) return true;
    return false;
}

// The ids of the lost-time rows 1-13 (the code; the dates follow it).
int kiesoSorId(int k) { return k <= 11 ? 13668 + 3 * (k - 1) : 15423 + 3 * (k - 12); }
// Row 11 ends the first run of ids with code 13698 and dates 13699 and 13700; row 12 starts the
// second run at 15423, so row 13 has 15426.
constexpr int KIESO_SOROK = 13;

// The qualifications that get no 13715 mark.
bool jelNelkuliMinoseg(std::string_view q) {
    for (std::string_view k : {"30", "34", "35", "37", "39", "53", "25", "42", "50", "59", "60",
                               "83", "91", "92", "93", "94", "97", "104", "105"})
        if (q == k) return true;
    return false;
}

// Work beside a child-care benefit: the period clipped to the unit's.
void gyermekgondozas(LapIro& iro, std::string& kezd, std::string& vege, const Idoszak& i,
                     const ABEVeVezerlok& v, int idKezd, int idVege) {
    // Dates compare as text, and the blanks of an empty date sort before digits: a period without
    // an end is dropped here, while one without a start passes and takes the unit's first day
    // below.
    if (kezd > v.Evege || vege < v.Ekezd) return;
    if (datumHianyzik(kezd) && datumHianyzik(vege)) return;
    // kezd and vege refer to the unit's own fields, so the clipped dates stay in s.M0811rek after
    // the sheet is written.
    if (kezd < i.kezd) kezd = i.kezd;
    if (vege > i.vege) vege = i.vege;
    iro.datum(idKezd, kezd);
    iro.datum(idVege, vege);
}

}  // namespace

void UjM08kiesokbol(Szemely2508& s, const std::vector<KIESOtype>& kiesok, int& dlap08,
                    bool& voltm08lap) {
    M0811type& u = s.M0811rek;
    const ABEVeVezerlok& v = s.v;
    LapIro iro(s.sorok, dlap08);
    const Idoszak i = levagottIdoszak(u, v);
    const Integer j = u.jelleg;
    const bool sajatJogu = SajatJoguNyugdijas(u.nemkedvnyugd, u.fkod);
    const double minber = Minimalber(s.honap);
    // With a minimum wage of 300000 the bound is 90000: 89999 in row 42 counts as small, 90000
    // does not.
    const bool alkalmiKeves = j == 4 && u.mido == 3 && u.sorok(42, 3) < 0.3 * minber;

    long long feor = 0;
    // EgeszSzam has to fill feor before it is compared with 0. The number serves only this test;
    // the line gets the stored text.
    if (!levagott(u.FEOR).empty() && EgeszSzam(SzamBeolvas(u.FEOR), feor) && feor != 0 &&
        !egyike(j, {19, 50, 51})) {
        iro.sor(13653, u.FEOR);
        iro.datum(13654, i.kezd);
        iro.datum(13655, i.vege);
    }

    // The daily hours only decide whether a line is due; the value written is the weekly hours,
    // rounded and two digits wide, so 8 gives "08".
    if (u.NincsMido08 != 1 && !egyike(j, {1, 3, 25, 27, 4, 6, 19, 50, 51}) && u.napiora > 0) {
        const std::string ora =
            NullaTolt(std::to_string(static_cast<long long>(parosKerekites(u.hetiora))), 2);
        if (u.mido == 1) {
            iro.sor(13662, ora);
            iro.datum(13663, i.kezd);
            iro.datum(13664, i.vege);
        } else if (u.mido == 2 && resz(u.fkod, 3, 3) != "120") {
            iro.sor(13659, ora);
            iro.datum(13660, i.kezd);
            iro.datum(13661, i.vege);
        }
    }

    // The value goes out less one: 2 gives "1" and 3 gives "2", while 0 and 1 leave no line.
    if (u.NincsMinTBJalap > 1) iro.fix(25091, std::to_string(u.NincsMinTBJalap - 1));

    if (!(u.EKHOs == 1 && v.CBnemBiztTiltas) &&
        (sajatJogu || alkalmiKeves || j == 59 || u.NemBiztJelzes == 1))
        iro.sor(24600, JEL_X);

    const std::string q = minosegKod(u.fkod);
    if (!(j == 5 && sajatJogu) && !(alkalmiKeves && u.EKHOs != 1) && j != 59 &&
        !jelNelkuliMinoseg(q)) {
        // Under a minimum wage of 300000, a unit with mido 2 and 100000 + 50000 + 0 in the three
        // rows gets JEL_IGEN; with mido 1 and no EKHO the same amounts give JEL_NEM.
        const bool alatta = (u.mido == 2 || u.EKHOs == 1) &&
                            u.sorok(42, 3) + u.sorok(43, 3) + u.sorok(44, 3) < minber;
        iro.sor(13715, alatta ? JEL_IGEN : JEL_NEM);
    }

    if (!datumHianyzik(u.kilep) && !(j == 5 && sajatJogu) &&
        (u.mido != 3 || ugyfelKodBeallitasban(setting::Egyedi2508UgyfelKodok)) &&
        u.kilep >= v.Ekezd && u.kilep <= v.Evege && !egyike(j, {50, 51}))
        iro.datum(20127, u.kilep);

    gyermekgondozas(iro, u.GYEDkezd, u.GYEDvege, i, v, 24198, 24207);
    gyermekgondozas(iro, u.GYESkezd, u.GYESvege, i, v, 24208, 24209);

    int k = 1;
    for (const KIESOtype& r : kiesok) {
        const std::string tol = r.tol.raw(), ig = r.ig.raw();
        // A period that crosses either edge of the unit's period is skipped whole, not cut. Code
        // 32 needs its own test because the next line would let it through as above 10.
        if (tol < i.kezd || ig > i.vege || r.kod == 32) continue;
        if (!(r.kod == 3 || r.kod == 7 || r.kod > 10)) continue;
        // The page turns only when a 14th row is really due, so exactly 13 periods leave no empty
        // page behind.
        if (k > KIESO_SOROK) {
            iro.lapra(iro.lap() + 1);
            k = 1;
            ui().message("14-nél több kieső idő! Új dinamikus lapot kell nyitni!");
        }
        const int id = kiesoSorId(k);
        iro.sor(id, NullaTolt(NapKodAbev(r.kod), 2));
        iro.datum(id + 1, tol);
        iro.datum(id + 2, ig);
        ++k;
    }

    if (iro.darab() != 0) {
        iro.datum(16494, i.kezd);
        iro.datum(16495, i.vege);
        iro.sor(16496, nyugdijFajtaSzam(u.fkod));
        // The parts of fkod sit at fixed places counted from 0: 0-1, 3-5, 7-12 and 14-16, with one
        // separator character between them.
        iro.sor(16497, resz(u.fkod, 3, 3));
        iro.sor(16498, resz(u.fkod, 7, 6));
        iro.sor(16499, resz(u.fkod, 14, 3));
        voltm08lap = true;
    }
    dlap08 = iro.lap();
}

void UjM08(Szemely2508& s, int& dlap08, bool& voltm08lap) {
    // The periods stay in memory: the work file is for the documents that
    // fill it right before they read it, and nobody reads it after this run.
    UjM08kiesokbol(s, KiesoIdoszakok(s.dr.ssz, s.M0811rek.jvssz), dlap08, voltm08lap);
}

}  // namespace lbx
