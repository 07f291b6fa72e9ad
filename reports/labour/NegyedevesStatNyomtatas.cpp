// The page of the headcount and earnings statistics and the two report runs
// (see NegyedevesStat.h).
#include <string>

#include "core/files/Globalis.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/NegyedevesStat.h"

namespace lbx {

namespace {

using NsSor = std::array<double, 4>;

// The separators share the column widths of nsErtek: 36 characters for the label, then 9, 17, 14
// and 17. A change of width has to be made in the lines, the headings and the formats together.
const std::string NS_SOR_VONAL =
    "     "
    "|------------------------------------+---------+-----------------+--------------+-------------"
    "----|";
const std::string NS_ZARO_VONAL =
    "     "
    "+------------------------------------+---------+-----------------+--------------+-------------"
    "----+";
const std::string NS_TELJES_VONAL =
    "     "
    "+---------------------------------------------------------------------------------------------"
    "----+";

void nsIr(const std::string& s) { NyomtatFile.writeln(s); }

// The averages are kept to two decimals but printed with one, so 0.34 appears as 0.3.
std::string nsA(double x) { return OsszegFormaz(8, 1, x); }
// Together with its blanks, column (b) takes 16 + 1 = 17 characters, (c) takes 1 + 12 + 1 = 14 and
// (d) takes 1 + 16 = 17, matching the dashes of the separators. The opening bar of (b) must come
// from the caller.
std::string nsBCD(const NsSor& r) {
    return OsszegFormaz(16, 0, r[1]) + " | " + OsszegFormaz(12, 0, r[2]) + " | " +
           OsszegFormaz(16, 0, r[3]) + "|";
}
// The label has to bring its left margin and both of its bars, since just the numeric cells are
// added here. Its width is counted in characters, not bytes, because the labels contain accented
// letters.
void nsErtek(const std::string& cimke, const NsSor& r) {
    nsIr(cimke + nsA(r[0]) + " |" + nsBCD(r));
}

// The title is set in Pica between two switches to Elite. The second line looks empty but leaves
// Elite on for the table that follows.
void nsSzakasz(const std::string& cim) {
    nsIr(NyElite + "      " + NyPica + cim);
    nsIr(NyElite);
}

// The printed order is independent of the row order in r.tabla: the women and foreign rows are
// placed under the group they belong to. A new row needs its own line here as well as a place in
// the collection.
void nsLetszamTabla(const NegyedevesStatEredmeny& r) {
    const auto& t = r.tabla;
    using K = MunkaugyiKategoria;
    // Returns a reference into r.tabla. K::Nincs must not be passed, as the collection treats it
    // as having no row.
    auto k = [&](K x) -> const NsSor& { return t[static_cast<int>(x)]; };
    nsIr(NS_TELJES_VONAL);
    nsIr(
        "     |                                    | Átlagos | Munkaviszonyból | Egyéb munka- | "
        "Jutalom,prémium |");
    nsIr(
        "     |    Megnevezés                      |állományi| származó összes |  jövedelem   | "
        "13. és  további |");
    nsIr(
        "     |                                    | létszám |    kereset      |              | "
        "havi fizetés    |");
    nsIr(
        "     |                                    |         |                 |              | a "
        "(b) oszlopból |");
    nsIr(
        "     |                                    "
        "|---------+-----------------+--------------+-----------------|");
    nsIr(
        "     |                                    |   (a)   |       (b)       |      (c)     |    "
        "   (d)       |");
    nsIr(NS_SOR_VONAL);
    nsErtek("     |Teljes munkaidőben  Fizikai fogl.   |", k(K::TeljesFizikai));
    nsErtek("     |                    - ebből nők     |", t[NS_NOK_FIZIKAI]);
    nsIr(
        "     |alkalmazásban álló  "
        "----------------+---------+-----------------+--------------+-----------------|");
    nsErtek("     |                    Szellemi fogl.  |", k(K::TeljesSzellemi));
    nsErtek("     |                    - ebből nők     |", t[NS_NOK_SZELLEMI]);
    nsIr(NS_SOR_VONAL);
    // A label of two lines carries its figures on the second one, so the first is written with
    // empty cells to keep the vertical bars unbroken.
    nsIr(
        "     |Nem teljes munka-   Fizikai         |         |                 |              |    "
        "             |");
    nsErtek("     |időben alkalmazás-  foglalkozásúak  |", k(K::ReszFizikai));
    nsIr(
        "     |ban álló (havi      "
        "----------------+---------+-----------------+--------------+-----------------|");
    nsIr(
        "     |átlagban minimum    Szellemi        |         |                 |              |    "
        "             |");
    nsErtek("     |60 munkaóra telj.   foglalkozásúak  |", k(K::ReszSzellemi));
    nsIr(NS_SOR_VONAL);
    nsIr(
        "     |Havi átlagban 60 munkaóránál rövi-  |         |                 |              |    "
        "             |");
    nsErtek("     |debb munkaidőben foglalkoztatottak  |", k(K::Rovid));
    nsIr(NS_SOR_VONAL);
    // Prints just the headcount and leaves the money cells blank, although the collection books
    // money for this category too.
    nsIr("     |Egyéb foglalkoztatottak             |" + nsA(k(K::Egyeb)[0]) +
         " |                 |              |                 |");
    nsIr(NS_SOR_VONAL);
    // The opposite of the row above: money is shown and the headcount cell stays blank. nsBCD is
    // called directly because nsErtek would print the headcount.
    nsIr("     |Állományba nem tartozó munkavállaló |         |" + nsBCD(k(K::NemAllomany)));
    nsIr(NS_SOR_VONAL);
    nsIr(
        "     |Szervezet tevékenységében résztvevők|         |                 |              |    "
        "             |");
    nsErtek("     |száma összesen                      |", t[NS_OSSZESEN]);
    nsIr(
        "     |                                    "
        "+---------+-----------------+--------------+-----------------|");
    nsErtek("     |      - ebből nem magyar állampolg. |", t[NS_KULFOLDI]);
    nsIr(NS_ZARO_VONAL);
    // Stands below the closing line of the table because it is a control sum over overlapping rows
    // and not part of the statistics proper.
    nsErtek("     |Technikai összesen                  |", t[NS_TECHNIKAI]);
    nsIr(NS_ZARO_VONAL);
}

void nsOraTabla(const NegyedevesStatEredmeny& r) {
    // Overtime comes from pay items while the four hour groups come from the calendar cells, so it
    // is added to reach the total. With 160 + 40 + 0 + 0 hours and 12.5 of overtime the total is
    // 212.5, and 12.5 is repeated in the last column as the part that was overtime.
    const double osszes = r.orak[0] + r.orak[1] + r.orak[2] + r.orak[3] + r.tulora;
    nsIr(NS_TELJES_VONAL);
    nsIr(
        "     |                                                                |   |     Összes    "
        "|            |");
    nsIr(
        "     |                        Megnevezés                              |Sor|  teljesített  "
        "|Ebből túlóra|");
    nsIr(
        "     |                                                                |   |    munkaóra   "
        "|            |");
    nsIr(NS_TELJES_VONAL);
    nsIr(
        "     | Főállásban alkalmazásban állók és 60 munkaóránál rövidebb mun- |   |               "
        "|            |");
    nsIr(std::string(
             "     | kaidőben foglalkoztatottak összesen                            | 01| ") +
         FixpontosSzoveg(osszes, 13, 1) + " |" + FixpontosSzoveg(r.tulora, 11, 1) + " |");
    nsIr(NS_TELJES_VONAL);
}

void nsKoltsegek() {
    nsIr(NS_TELJES_VONAL);
    nsIr(
        "     |           Megnevezés                                                | sor |       "
        "Összegek      |");
    nsIr(NS_TELJES_VONAL);
    for (const char* cimke : {"     | Bérköltség                                                   "
                              "       |  08 |        ",
                              "     | Szemlélyi jellegű egyéb kifizetések                          "
                              "       |  09 |        ",
                              "     | Bérjárulékok                                                 "
                              "       |  10 |        "}) {
        nsIr(cimke + FixpontosSzoveg(0, 12, 1) + " |");
        nsIr(NS_TELJES_VONAL);
    }
}

// The common run behind both public reports. The period is checked before RiportFutas is created,
// so an unknown code returns without starting a run or printing anything.
void nsFutas(int idoszak, bool eves, const EvesStatErtekek& e) {
    int elso = 0, utolso = 0;
    if (!negyedevesHonapok(idoszak, elso, utolso)) return;
    RiportFutas futas;
    NegyedevesStatEredmeny r;
    {
        // The inner block releases the loaded tables before printing starts; just the finished
        // result r outlives it.
        NegyedevesAdatok adatok;
        // The months of the period are prepared before the collection begins, because honap reads
        // the monthly files during it. The constructor above loads no monthly table, so it may run
        // first.
        for (int m = elso; m <= utolso; ++m) negyedevesHonapElokeszites(m);
        r = negyedevesStatGyujtes(elso, utolso, e, adatok, futas);
    }
    NegyedevesStatNyomtatas(idoszak, eves, r);
    futas.vege();
}

}  // namespace

// Relies on r being complete and calculates nothing but the hour total. The flag eves changes just
// the heading, and idoszak is used just when eves is false.
void NegyedevesStatNyomtatas(int idoszak, bool eves, const NegyedevesStatEredmeny& r) {
    NyomtFejlec();
    if (eves) {
        nsIr(NySzelesBe + "         Éves létszám, kereset jelentés" + NySzelesKi);
        nsIr("");
        nsIr("      Jelentés " + EvSzam + " évről                           Dátum: " + MaiDatum);
    } else {
        nsIr(NySzelesBe + Kozepre("Létszám, kereset jelentés", 40) + NySzelesKi);
        nsIr("");
        // The label is brought to 12 characters so that the date stays in the same column for a
        // quarter, a month or the whole year.
        nsIr("      Jelentés " + EvSzam + " évről  (" +
             BalLevagJobbraTolt(negyedevesCimke(idoszak), 12) +
             ")                     Dátum: " + MaiDatum);
    }
    nsIr("");
    nsSzakasz("Létszám, kereset és egyéb munkajövedelem");
    nsLetszamTabla(r);
    nsIr("");
    nsSzakasz("Teljesített munkaórák száma");
    nsOraTabla(r);
    nsIr("");
    nsIr("");
    nsIr(NyElite + "      " + NyPica + "Ráfordítások" + NyElite);
    nsIr("");
    nsKoltsegek();
    nsIr("");
    // Uses write and not writeln, so no line end follows the form feed. Pica is restored first
    // because the tables leave Elite switched on.
    NyomtatFile.write(NyPica + NyLapdobas);
}

// Period 0 is accepted here as well: it covers the same twelve months as EvesStat but prints the
// general heading with the whole-year label.
void NegyedevesStat(int idoszak, const EvesStatErtekek& e) { nsFutas(idoszak, false, e); }

void EvesStat(const EvesStatErtekek& e) { nsFutas(0, true, e); }

}  // namespace lbx
