// The print pass of the monthly labour report: page 1 with the headcount and
// money table and the hours table, then the detailed list of the work file
// (see HaviStat.h).
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/HaviStat.h"
#include "reports/labour/HaviStatKozos.h"

namespace lbx {

namespace {

// Pages the work file's lines. A zero counter means a page is due, so the heading is written only
// when a line follows it, and an empty list prints nothing.
void hsReszletesLista(const std::vector<std::string>& sorok) {
    const std::string vonal = KarakterIsmetles(27, 113);
    int oldal = 1, szamlalo = 0;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        if (szamlalo == 0) {
            NyomtFejlec();
            NyomtatFile.writeln("Összesítő tábla részletes adatai           Dátum: " + MaiDatum +
                                "  Oldal: " + BalraTolt(std::to_string(oldal), 3));
            NyomtatFile.writeln(NySuritBe +
                                "Dolgozó név                      Ssz. Jogv JVM. FIGY   (B) "
                                "oszlop   (C) oszlop   (D) oszlop ÁL Foglalkoztatás ");
            NyomtatFile.writeln(vonal);
            szamlalo = 4;
        }
        NyomtatFile.writeln(sorok[i]);
        ++szamlalo;
        // The page closes when it is full or after the last line. When both happen on the same
        // line, one break is printed and no page with only a heading follows.
        if (RiportFutas::lapVege(szamlalo, Betumeret::Surit) || i + 1 == sorok.size()) {
            NyomtatFile.writeln(vonal);
            // Condensed type is switched off here and on again under each page's title, so the
            // title lines stay outside it.
            NyomtatFile.write(NySuritKi + NyLapdobas);
            ++oldal;
            szamlalo = 0;
        }
    }
}

}  // namespace

void HaviStatNyomtatas(const HStatErtekek& p, const HaviStatEredmeny& e) {
    const int m = p.CBhonap;
    NyomtFejlec();
    NyomtatFile.writeln(NySzelesBe + "         Havi munkaügyi jelentés" + NySzelesKi);
    NyomtatFile.writeln();
    NyomtatFile.writeln(haviStatIdoszakSor(m, p.EDatum));
    NyomtatFile.writeln();
    haviStatSzakaszCim("Létszám, kereset és egyéb munkajövedelem");
    haviStatLetszamTabla(e.tabla, {" Átlagos ", "állományi", " létszám ", "         "});
    NyomtatFile.writeln();
    haviStatSzakaszCim("Teljesített munkaórák száma");
    haviStatOraTabla(e.tabla);
    NyomtatFile.writeln();
    NyomtatFile.write(NyPica + NyLapdobas);
    // The list numbers its own pages from 1, so the summary page before it is not counted.
    if (p.CBreszletes) hsReszletesLista(e.munkafajl);
}

// A month outside 0-12 ends the call before the run object exists, so nothing is printed. Month 0
// passes the range test and is left to HonapNullaTiltas.
void HaviStat(const HStatErtekek& p) {
    const int m = p.CBhonap;
    if (m < 0 || m > 12 || HonapNullaTiltas(m)) return;
    RiportFutas futas;
    // The figures are complete before the first line is printed, because the print pass takes
    // everything from this result.
    const HaviStatEredmeny e = HaviStatGyujtes(p);
    HaviStatNyomtatas(p, e);
    futas.vege();
}

}  // namespace lbx
