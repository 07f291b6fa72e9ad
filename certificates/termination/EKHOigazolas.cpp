/*
 * Sums the open year's EKHO revenue and tax of the selected relationship from the monthly BERD
 * copies, puts the pair into one row and one rate column of a 3 by 3 table, and prints the
 * certificate around it. The sums are gathered once and each copy is then printed from the same
 * figures. Name, address, FEOR and limit come straight from the global records, so the caller must
 * have them loaded for the right person and relationship. A figure that cannot be classified only
 * raises a message: the certificate is still printed, with an empty table.
 */
#include "certificates/termination/EKHOigazolas.h"

#include <string>
#include <string_view>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "reports/cards/Keret.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

using namespace keret;

const std::string MARGO(8, ' ');

void ekhoSor(const std::string& s) { nyomtSor(MARGO + s); }
// Puts the control code before the margin and only switches it on; the text passed in must itself
// end with the code that switches it off.
void ekhoJelolt(const std::string& jel, const std::string& s) { nyomtSor(jel + MARGO + s); }

// 62 columns, the same width as the vonal(62) stretch in the frame lines; the two must change
// together.
std::string ekhoCimke(const std::string& s) { return JobbraTolt(s, 62); }

std::string ekhoCella(double x) { return OsszegFormazNullaUres(10, 0, x); }

// A row's first line with its six amounts, then its lines of blank cells.
void ekhoTablaSor(const std::string& szam, const std::string& elso,
                  std::initializer_list<const char*> tovabbiak,
                  const std::array<std::array<double, 2>, 3>& t) {
    // `szam` has to be exactly five characters, like " 3.1 ", because the frame lines reserve
    // vonal(5) for it and nothing is padded here.
    std::string s = FUGG + szam + ekhoCimke(elso);
    // Goes rate by rate, revenue before tax, so t[2][0], the revenue at 9,5%, lands in the fifth
    // amount cell.
    for (const auto& oszlop : t)
        for (double x : oszlop) s += FUGG + ekhoCella(x);
    ekhoSor(s + FUGG);
    for (const char* tovabbi : tovabbiak) {
        std::string u = FUGG + "     " + ekhoCimke(tovabbi);
        for (int i = 0; i < 6; ++i) u += FUGG + std::string(10, ' ');
        ekhoSor(u + FUGG);
    }
}

// Every line of the table is 135 columns wide: 1 + 5 + 62, six times 1 + 10, and the closing 1.
// There is no divider between number and label, here or in the rows.
void ekhoElvalaszto() {
    std::string s = BAL_T + vonal(5) + vonal(62);
    for (int i = 0; i < 6; ++i) s += KERESZT + vonal(10);
    ekhoSor(s + JOBB_T);
}

void ekhoPeldany(const EKHOadatok& a, const Kiallitas& k) {
    NyomtFejlec();
    nyomtSor(NySzelesBe + std::string(26, ' ') + "Igazolás" + NySzelesKi + "*");
    nyomtSor();
    nyomtSor(Kozepre("a magánszemély részére a " + EvSzam +
                         ". évben az egyszerűsített közteherviselési hozzájárulás szerint adózott",
                     120));
    nyomtSor(Kozepre(
        "bevételekről és a levont adóról, valamint a magánszemély által átvállalt kötelezettségről",
        120));
    // The numbered body and the table are set in this pitch; the 8 column margin and the 135
    // column table make lines of 143 columns.
    nyomtSor(NyElite);
    ekhoJelolt(NyKiemelBe, "1. Az igazolás kiállítójának " + NyKiemelKi);
    ekhoSor("1.1. megnevezése:       " + ZorqYrek.nev.get());
    ekhoSor("1.2. székhelye:         " + CegCim());
    ekhoSor("1.3. adószáma:          " + ZorqYrek.adosz.get());
    nyomtSor();
    ekhoJelolt(NyKiemelBe, "2. A magánszemély" + NyKiemelKi);
    ekhoSor("2.1. neve:              " + DolgozoNeve());
    ekhoSor("2.2. adóazonosító jele: " + DRrek.adoazon.get());
    ekhoSor("2.3. lakóhelye:         " + AllandoLakcim());
    ekhoSor("2.4. FEOR szám(mal azonosított foglalkozás): " + JVMrek.FEOR.get() + " " +
            JVMrek.MKor.get());
    const Integer hatar = JVrek.EKHOhatar;
    // The range check guards the list index: a stored limit of 7 prints as "7" with empty
    // parentheses instead of reading past the four entries tested for.
    const std::string hatarSzoveg = hatar >= 0 && hatar < 4 ? EKHOHATAR_LISTA[hatar] : "";
    ekhoSor("2.5. Az EKHO alkalmazására jogosító értékhatár (1,2,3): " + std::to_string(hatar) +
            "   (" + hatarSzoveg + ")");
    nyomtSor(MARGO);
    // Each rate heading spans 21 columns, which is two 10 column cells and the divider that
    // appears between them further down.
    ekhoSor(BAL_FELSO + vonal(5) + vonal(62) + FELSO_T + vonal(21) + FELSO_T + vonal(21) + FELSO_T +
            vonal(21) + JOBB_FELSO);
    ekhoSor(FUGG + "     " + std::string(62, ' ') + FUGG + JobbraTolt("         15%", 21) + FUGG +
            JobbraTolt("        11,1%", 21) + FUGG + JobbraTolt("         9,5%", 21) + FUGG);
    {
        std::string s = FUGG + " 3.  " +
                        ekhoCimke("Az egyszerűsített közteherviselési hozzájárulás alkalmazására");
        // The first junction is a left T because the number and label area has no line at this
        // height; the others cross the dividers coming down between the rates.
        for (int i = 0; i < 3; ++i)
            s += (i == 0 ? BAL_T : KERESZT) + vonal(10) + FELSO_T + vonal(10);
        ekhoSor(s + JOBB_T);
    }
    {
        std::string s =
            FUGG + "     " + ekhoCimke("tett nyilatkozat alapján adózott bevétel és adója");
        for (int i = 0; i < 3; ++i) s += FUGG + "  Bevétel " + FUGG + "  Levont  ";
        ekhoSor(s + FUGG);
        std::string u = FUGG + "     " + std::string(62, ' ');
        for (int i = 0; i < 3; ++i) u += FUGG + std::string(10, ' ') + FUGG + "    adó   ";
        ekhoSor(u + FUGG);
    }
    ekhoElvalaszto();
    ekhoTablaSor(" 3.1 ", "Az EKHO alkalmazására jogosító munkaviszonyból származó",
                 {"bevétel és levont adója"}, a.tabla[0]);
    ekhoElvalaszto();
    ekhoTablaSor(" 3.2 ", "Az EKHO alkalmazására jogosító személyes közreműködésre",
                 {"tekintettel megszerzett bevétel és levont adója",
                  "Nyilatkozattal a magánsz. átvállalta az EKHO megfizetését [ ]"},
                 a.tabla[1]);
    ekhoElvalaszto();
    ekhoTablaSor(" 3.3 ", "Az EKHO alkalmazására jogosító megbízásos jogviszony alapján",
                 {"megszerzett önálló tevékenységből származó bevétel és adója",
                  "Nyilatkozattal a magánsz. átvállalta az EKHO megfizetését [ ]"},
                 a.tabla[2]);
    {
        std::string s = BAL_ALSO + vonal(5) + vonal(62);
        for (int i = 0; i < 6; ++i) s += ALSO_T + vonal(10);
        ekhoSor(s + JOBB_ALSO);
    }
    nyomtSor();
    // Printed from the sum itself and not from the table, so it appears even when the kind of
    // employment could not be placed.
    ekhoSor("4. A levont adóból a 9,5%-os személyi jövedelemadó összege: " +
            OsszegFormazElvalaszto(0, U'\'', a.ado2016) + " Ft");
    nyomtSor();
    ekhoSor("5. Megjegyzés: " + std::string(112, '_'));
    nyomtSor();
    ekhoSor(
        "* Az igazolás az egyszerűsített közteherviselési hozzájárulásról szóló 2005. évi CXX. "
        "törvény 13. § (6) bekezdése alapján,");
    ekhoSor("   legalább a táblázatban jelölt adatokat tartalmazza.");
    ekhoSor(
        "** Az igazolásban jelölni kell, hogy az egyszerűsített közteherviselési hozzájárulásról "
        "szóló 2005. évi CXX. törvény 5. § (3)");
    ekhoSor(
        "  bekezdése alapján, az ekho megállapítását, bevallását, és megfizetését átvállalta a "
        "kifizetőtől. Ebbenj az esetben, csak a");
    ekhoSor("  bevétel oszlopa kitöltött.");
    nyomtSor();
    nyomtSor();
    ekhoSor(NyPica + JobbraTolt(k.helyseg + ", " + k.kelte, 72) + "   __________________");
    // The previous line ended in pica, so elite is switched on again for the margin; both lines
    // then have the same indent, and the caption falls under the signature line.
    nyomtSor(NyElite + MARGO + NyPica + std::string(72, ' ') + "    cégszerű aláírás");
    nyomtSor();
}

}  // namespace

EKHOadatok EKHOgyujtes() {
    EKHOadatok a;
    // Only a warning; the sums and the table are still worked out.
    if (JVrek.EKHOhatar == 0)
        ui().message(
            "Nincs beállítva a jogviszony lapon az EKHO értékhatár! Hibás lesz az igazolás!");
    // Rows belong by the selection tests, so the merged relationships of the
    // termination run (jvssz 0) are summed as in the other documents.
    EgybeJVmegnyitas();
    // A scoped object, so it lasts through the selection tests of all twelve months and ends on
    // each of the three returns.
    ZarasVegen egybe(EGYBEJVfile);
    for (int ho = 1; ho <= 12; ++ho) {
        FileHelyire(haviFajl(adatEvKonyvtar(EvSzam), "BERD", ho), false);
        for (const JRtype& r : haviMasolat<JRtype>(BERDfile, "BERD", ho, BERDnyitas)) {
            if (!JVhezTartozikJRrekord(r)) continue;
            const std::string kod = r.kod.get();
            // The prefixes exclude one another, so a row adds to one sum at most; the amounts are
            // added unrounded.
            if (kod.starts_with("114")) a.bevetel += r.sz_ert;
            if (kod.starts_with("2016")) a.ado2016 += r.sz_ert;
            if (kod.starts_with("2017")) a.ado2017 += r.sz_ert;
            if (kod.starts_with("2018")) a.ado2018 += r.sz_ert;
            if (kod.starts_with("2019")) a.ado2019 += r.sz_ert;
        }
    }
    // The column depends only on whether two of the sums are non-zero. With ado2016 = 9500 and
    // ado2019 = 0 it is column 2 (9,5%); with both non-zero it is column 0 (15%). When ado2016 is
    // 0 no column is chosen, and the function returns with the sums filled but the table all zero.
    int oszlop = -1;
    if (a.ado2016 != 0 && a.ado2019 != 0) oszlop = 0;
    if (a.ado2016 != 0 && a.ado2019 == 0) oszlop = 2;
    if (oszlop < 0) {
        ui().message("Nem tudom besorolni az EKHO táblázatba " + DolgozoNeve() +
                     " jövedelmeit (15; 11,1; 9,5%). Kérem ellenőrizze!");
        return a;
    }
    long long fajta = 0;
    const std::string fkod = JVrek.fkod.raw();
    // The kind of employment is the fourth and fifth character of the code. A code shorter than
    // five characters leaves `fajta` at 0, which matches no row and ends in the warning below.
    if (fkod.size() >= 5) EgeszSzam(SzamBeolvas(fkod.substr(3, 2)), fajta);
    int sor = -1;
    if (fajta == 20) sor = 0;
    for (int k : {21, 26, 30, 35, 36, 38, 53})
        if (fajta == k) sor = 1;
    if (fajta == 41) sor = 2;
    if (sor < 0) {
        ui().message("Nem tudom besorolni az EKHO táblázatba " + DolgozoNeve() +
                     " foglalkoztatás módját. Kérem ellenőrizze!");
        return a;
    }
    // The tax cell takes all four tax sums, although only two of them chose the column. Revenue
    // 100000 with ado2016 = 9500 and the rest 0 gives {100000, 9500}.
    a.tabla[sor][oszlop] = {a.bevetel, a.ado2016 + a.ado2017 + a.ado2018 + a.ado2019};
    return a;
}

void EKHOigazolas(int peldany, const Kiallitas& k) {
    // Gathered before the loop so that the warnings come up once, not once per copy; they also
    // come up when `peldany` is below 1 and nothing is printed.
    const EKHOadatok a = EKHOgyujtes();
    for (int i = 0; i < peldany; ++i) ekhoPeldany(a, k);
}

}  // namespace lbx
