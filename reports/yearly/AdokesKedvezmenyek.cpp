// The print of the personal income tax and allowance table from
// szjakedvmunka.dta (see SZJAkedv.h): landscape at elite pitch, 50 lines a
// page, every page ending with the running totals of the records printed so
// far (SZJAkedvFoOsszeg).
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/yearly/SZJAkedv.h"

namespace lbx {

namespace {

constexpr int SZJA_KAPACITAS = 50;

using Racs = Double[13][12];

// The print's state: page, line counter and the grand-total grid.
struct SZJAkedvLap {
    bool reszletes;
    int oldal = 1;
    int sorok = 0;
    Racs SZJAkedvFoOsszeg = {};
};

// The amount columns of the employee line, each followed by a blank; `eltartott`
// in place of the dependants count and the entitled amount.
std::string osszegOszlopok(const Double* ev, const std::string& eltartott, bool utolsoUtan) {
    return OsszegFormaz(11, 0, ev[7]) + " " + OsszegFormaz(8, 0, ev[9]) + " " +
           OsszegFormaz(8, 0, ev[11]) + " " + OsszegFormaz(7, 0, ev[10]) + " " +
           OsszegFormaz(7, 0, ev[6]) + " " + eltartott + OsszegFormaz(10, 0, ev[2]) + " " +
           OsszegFormaz(7, 0, ev[3]) + " " + OsszegFormaz(11, 0, ev[4]) + " " +
           OsszegFormaz(11, 0, ev[5]) + " " + OsszegFormaz(10, 0, ev[8]) + (utolsoUtan ? " " : "");
}

std::string eltartottOszlopok(const Double* elso) {
    return FixpontosSzoveg(elso[0], 5, 0) + " " + OsszegFormaz(10, 0, elso[1]) + " ";
}

std::string honapSor(int m, const Double* sor) {
    return "  " + std::string(18, ' ') + BalLevagJobbraTolt(HonapNev(m), 10) +
           osszegOszlopok(sor, std::string(16, ' '), false);
}

bool uresHonap(const Double* sor) {
    for (int c = 0; c < 12; ++c)
        if (sor[c] != 0) return false;
    return true;
}

std::string szjaVonal() { return "  " + KarakterIsmetles(27, 145); }

void SZJAkedvFejlec(int oldal, int& sorok, bool reszletes) {
    NyomtFejlec();
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(Kozepre(
        "Összevont adóalapba tartozó személyi jövedelemadó és adókedvezmények ellenőrző táblája",
        160));
    NyomtatFile.writeln("  Dátum: " + MaiDatum + std::string(116, ' ') +
                        " oldal: " + BalraTolt(std::to_string(oldal), 2));
    if (reszletes) NyomtatFile.write(NyKiemelBe);
    NyomtatFile.writeln(
        "  SSz. JV Név                     4 gyerm.   25 év    30 év   Első  Személyi  Gyerm. "
        "Jogosult  Családi kedvezmény    Eredeti   Összevont Levont SZJA");
    NyomtatFile.writeln(
        "                                    anya     alatti alatti a. házas   kedv.           "
        "összeg   alapja  és összege    adóalap    adóalap     előleg  ");
    if (reszletes) NyomtatFile.write(NyKiemelKi);
    NyomtatFile.writeln(szjaVonal());
    sorok = 7;
}

void lapdobas(SZJAkedvLap& l) {
    NyomtatFile.write(NyPica + NyLapdobas);
    l.sorok = 0;
    ++l.oldal;
}

// The page end: the running total line and, in the detailed form, the
// months' totals; when those do not fit, the page is ended first and they go
// under a new page head.
void SZJAkedvOsszesen(SZJAkedvLap& l, int kapacitas) {
    const Racs& o = l.SZJAkedvFoOsszeg;
    NyomtatFile.writeln(szjaVonal());
    NyomtatFile.writeln("  " + BalLevagJobbraTolt("Összesen", 28) +
                        osszegOszlopok(o[12], eltartottOszlopok(o[0]), true));
    l.sorok += 2;
    if (l.reszletes) {
        int honapok = 0;
        for (int m = 0; m < 12; ++m)
            if (!uresHonap(o[m])) ++honapok;
        if (l.sorok + honapok > kapacitas) {
            NyomtatFile.writeln(szjaVonal());
            lapdobas(l);
            SZJAkedvFejlec(l.oldal, l.sorok, l.reszletes);
        }
        for (int m = 0; m < 12; ++m)
            if (!uresHonap(o[m])) {
                NyomtatFile.writeln(honapSor(m + 1, o[m]));
                ++l.sorok;
            }
    }
    lapdobas(l);
}

void fejlecHaKell(SZJAkedvLap& l) {
    if (l.sorok == 0) SZJAkedvFejlec(l.oldal, l.sorok, l.reszletes);
}

}  // namespace

void AdokesKedvezmenyek(bool reszletes) {
    RiportFutas futas(true);
    SZJAkedvTablaFeltoltes();
    const std::vector<SZJAKEDVtype> rekordok =
        protokollRekordok<SZJAKEDVtype>(SZJAkedvUtvonal(), IOHiba);
    SZJAkedvLap l{reszletes};
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        const SZJAKEDVtype& r = rekordok[i];
        fejlecHaKell(l);
        if (reszletes) NyomtatFile.write(NyKiemelBe);
        NyomtatFile.writeln("  " + BalraTolt(std::to_string(r.ssz), 4) + " " +
                            BalraTolt(std::to_string(r.jvssz), 2) + " " +
                            BalLevagJobbraTolt(r.nev.get(), 20) + " " +
                            osszegOszlopok(r.cella[12], eltartottOszlopok(r.cella[0]), true));
        if (reszletes) NyomtatFile.write(NyKiemelKi);
        ++l.sorok;
        for (int m = 0; m < 13; ++m)
            for (int c = 0; c < 12; ++c) l.SZJAkedvFoOsszeg[m][c] += r.cella[m][c];
        if (reszletes)
            for (int m = 1; m <= 12; ++m) {
                fejlecHaKell(l);
                if (!uresHonap(r.cella[m - 1])) {
                    NyomtatFile.writeln(honapSor(m, r.cella[m - 1]));
                    ++l.sorok;
                }
                if (l.sorok + 12 > SZJA_KAPACITAS) SZJAkedvOsszesen(l, SZJA_KAPACITAS);
            }
        const bool utolso = i + 1 == rekordok.size();
        // A page the last month step has just closed is not closed again.
        if (utolso ? l.sorok > 0
                   : (reszletes ? l.sorok + 12 > SZJA_KAPACITAS : l.sorok > SZJA_KAPACITAS))
            SZJAkedvOsszesen(l, SZJA_KAPACITAS);
    }
    futas.vege();
}

}  // namespace lbx
