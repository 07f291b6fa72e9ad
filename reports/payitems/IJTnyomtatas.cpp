// Printing the periodic pay-item table (see IdoszakiJogcimTabla.h).
#include "core/files/Globalis.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/payitems/IdoszakiJogcimTabla.h"

namespace lbx {

namespace {

// Writes the table IJTfeldolg left in IJTtabla to the print file, so that has to run first; the
// filter received here only words the page head. The line counter steers the paging: 0 means a
// page must be opened, the head and the four lines of each table row raise it, and closing the
// page resets it.
const std::string IJT_VONAL = std::string(5, ' ') + std::string(144, '\x1b');

void IJTFejlec(const IJTszuro& szuro, int oldal, int& sorok) {
    NyomtFejlec();
    NyomtatFile.writeln(NyElite + "     Dátum: " + MaiDatum + NyKiemelBe +
                        Kozepre("Jogcímek éves összesítő táblázata " + EvSzam + ". év", 117) +
                        NyKiemelKi + " Oldal: " + BalraTolt(std::to_string(oldal), 2));
    if (szuro.kor == IJTkor::EV)
        NyomtatFile.writeln(Kozepre("A kimutatás szűkítve egyéni vállalkozóra", 160));
    else if (szuro.kor == IJTkor::NemEV)
        NyomtatFile.writeln(Kozepre("A kimutatás szűkítve csak a nem egyéni vállalkozókra", 160));
    NyomtatFile.writeln("");
    NyomtatFile.writeln(
        "     Jellege          Január    Február    Március    Április      Május     Június     "
        "Július  Augusztus Szeptember    Október   November   December");
    NyomtatFile.writeln(IJT_VONAL);
    // Counted as seven lines with or without the filter line, so every page takes the same number
    // of rows.
    sorok += 7;
}

// The member pointer picks which of the three monthly figures is strung together.
std::string honapSor(const char* felirat, const IJTtype& r, double IJThonap::*mezo) {
    std::string s = felirat;
    for (const IJThonap& h : r.honap) s += OsszegFormaz(10, 0, h.*mezo) + " ";
    return s;
}

}  // namespace

void IJTnyomtatas(const IJTszuro& szuro) {
    RiportFutas futas(true);
    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Pica);
    int oldal = 1, sorok = 0;
    for (int i = 0; i < IJTdarab; ++i) {
        const IJTtype& r = IJTtabla[static_cast<std::size_t>(i)];
        if (sorok == 0) IJTFejlec(szuro, oldal, sorok);
        NyomtatFile.writeln(NyKiemelBe + "     " + BalLevagJobbraTolt(r.kod, 8) + " " +
                            BalLevagJobbraTolt(r.nev, 80) + NyKiemelKi);
        NyomtatFile.writeln(honapSor("     Havi összesen", r, &IJThonap::osszeg));
        NyomtatFile.writeln(honapSor("     Göngyölített ", r, &IJThonap::gongyolt));
        NyomtatFile.writeln(honapSor("     eFt kerekít. ", r, &IJThonap::eFt));
        sorok += 4;
        // Closes the page when another four-line row would not fit: with 56 lines, twelve rows
        // make 7 + 48 = 55, and 59 is too many. The last row closes its page in the same test, so
        // a full last page is fed once.
        if (sorok + 4 > kapacitas || i + 1 == IJTdarab) {
            NyomtatFile.write(IJT_VONAL + NyPica + NyLapdobas);
            ++oldal;
            sorok = 0;
        }
    }
    futas.vege();
}

}  // namespace lbx
