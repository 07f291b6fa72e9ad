// The deducted pension contribution table (see LevontNYJ.h).
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/yearly/LevontNYJ.h"

namespace lbx {

namespace {}  // namespace

// Gathers a year of pension contribution amounts per legal relationship and prints them as a paged
// table. LevontNYJtable runs the two halves in order: the collection fills a vector of rows, and
// the print starts only if that succeeded. In the print the line counter steers the paging: 0 asks
// for a new head, the head sets it to 15, and closing a page puts it back to 0. The company totals
// live outside the page loop and are not cleared between pages, so each page foot shows the sums
// up to that point.
void LevontNYJFejlec(int& oldal, int& sorok) {
    (void)oldal;
    NyomtFejlec();
    NyomtatFile.writeln(NyPica +
                        Kozepre("Éves nyugdíjjárulék tábla (alap, járulék és kedvezmény)", 130));
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(EVES_OSZLOPFEJ);
    NyomtatFile.writeln(evesVonal());
    sorok = 15;
}

bool LevontNYJGyujtes(std::vector<NYJMUNKAtype>& sorok) {
    sorok.clear();
    evesMasolatok({"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"}, {"BERD", "MSZH", "BERJ"});
    const std::string y = masolatEvKonyvtar(EvSzam);
    const auto jvk = protokollRekordok<JVtype>(pathJoin({y, "JOGVISZ.DTA"}), IOHiba);
    const auto drk = protokollRekordok<DRtype>(pathJoin({y, "DOLGADAT.DTA"}), IOHiba);
    std::size_t n = 0;
    const bool jo = evesJogviszonySorok<3>(
        jvk, drk,
        [&](const JVtype&) {
            riportCsik(static_cast<std::int64_t>(++n), static_cast<std::int64_t>(jvk.size()));
            return true;
        },
        sorok);
    if (!jo) return false;
    // Several results of one relationship in the same month add up, because the amounts are added
    // to the cell and not assigned.
    evesHonapok<3>(sorok, {}, [](NYJMUNKAtype& r, int m, const BJtype& bj) {
        r.ertek[NYJ_ALAP][m] += bj.anyugdd;
        r.ertek[NYJ_JARULEK][m] += bj.nyugdd;
        r.ertek[NYJ_KEDV][m] += bj.cskj_nyj;
    });
    return true;
}

void LevontNYJNyomtatas(const std::vector<NYJMUNKAtype>& rekordok) {
    RiportFutas futas(true);
    Double ossz[3][13] = {};
    int sorok = 0, oldal = 1;
    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Pica);
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        const NYJMUNKAtype& r = rekordok[i];
        if (sorok == 0) LevontNYJFejlec(oldal, sorok);
        // A row is left out only when element 12 of all three arrays is 0; the page check further
        // down still runs for it, so a zero row at the end closes the last page.
        if (r.ertek[NYJ_ALAP][12] != 0 || r.ertek[NYJ_JARULEK][12] != 0 ||
            r.ertek[NYJ_KEDV][12] != 0) {
            evesSor(evesSorFej(r.ssz, r.jvssz, r.nev.get()), r.ertek[NYJ_ALAP], ossz[NYJ_ALAP],
                    sorok);
            evesSor(JobbraTolt("          - ny.b. járulék", 29), r.ertek[NYJ_JARULEK],
                    ossz[NYJ_JARULEK], sorok);
            if (honapokOsszege(r.ertek[NYJ_KEDV]) != 0)
                evesSor(JobbraTolt("          - csl.ny.jár.kedv.", 29), r.ertek[NYJ_KEDV],
                        ossz[NYJ_KEDV], sorok);
        }
        if (sorok > kapacitas || i + 1 == rekordok.size()) {
            NyomtatFile.writeln(evesVonal());
            NyomtatFile.writeln(JobbraTolt("Ny.b.j.alap összesen", 29) +
                                evesOszlopok(ossz[NYJ_ALAP]));
            NyomtatFile.writeln(JobbraTolt("Nyugd.bizt.járulék összesen", 29) +
                                evesOszlopok(ossz[NYJ_JARULEK]));
            NyomtatFile.writeln(JobbraTolt("Családi nybj. kedv.összesen", 29) +
                                evesOszlopok(ossz[NYJ_KEDV]));
            Double fizetendo[13];
            // Example: a deducted contribution of 50000 and an allowance of 20000 in a column
            // leave 30000 payable; column 12 is worked out the same way as the months.
            for (int m = 0; m < 13; ++m) fizetendo[m] = ossz[NYJ_JARULEK][m] - ossz[NYJ_KEDV][m];
            NyomtatFile.writeln(JobbraTolt("Ténylegesen fizetendő", 29) + evesOszlopok(fizetendo));
            NyomtatFile.write(NyLapdobas);
            sorok = 0;
            ++oldal;
        }
    }
    futas.vege();
}

void LevontNYJtable() {
    std::vector<NYJMUNKAtype> sorok;
    if (!LevontNYJGyujtes(sorok)) return;
    LevontNYJNyomtatas(sorok);
}

}  // namespace lbx
