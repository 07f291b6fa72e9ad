// The printout of a pay-item list.
#include <cstdio>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Jogviszony.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "masterdata/payitems/JRfajlok.h"
#include "masterdata/payitems/JRlista.h"
#include "platform/Codepage.h"

namespace lbx {

namespace {

// Prints the rows of BERDfile page by page into NyomtatFile and then shows the result. JRnyomtatas
// counts the lines of the page, writes the header when the count is 0 and the footer at the limit
// or after the last record, while the helpers format single rows. BERDfile must already be
// assigned, and in mode 2 JVrek must hold the employee.
const char* const JR_NYOMTATAS_VONAL =
    "   -----------------------------------------------------------------------------------------";

std::string ertekPonttal(double x) {
    char b[64];
    std::snprintf(b, sizeof b, "%12.3f", x);
    return b;
}

std::string nyomtatottSor(const JRtype& r) {
    if (fejsorJogcim(r)) {
        const std::string nev = r.nev.get();
        return NyKiemelBe + "   " + JobbraTolt(rekKod(r), 7) + " " + utf8Substr(nev, 1, 41) +
               NyKiemelKi;
    }
    // An increasing item leaves the payer column blank; a decreasing one with foglalk set prints
    // "MUN" and "CSK".
    const char* k = r.noveli ? "   " : r.foglalk ? "MUN" : "DOL";
    const char* h = r.noveli ? "NÖV" : "CSK";
    return "   " + JobbraTolt(rekKod(r), 8) + " " + JobbraTolt(r.nev.get(), 50) + " " +
           ertekPonttal(r.erteke) + " " +
           JobbraTolt(utf8Substr(listaElem(egysegLista, r.egyseg), 0, 8), 8) + " " + k + " " + h;
}

}  // namespace

bool JRnyomtatas(int melyiket, const std::string& caption) {
    const std::vector<JRtype> recs = osszesRekord<JRtype>(BERDfile, &BERDnyitas);
    if (recs.empty()) return false;
    NyomtatasKezdes();
    const int elite = NYCONFrek.elite > 0 ? NYCONFrek.elite : 1;
    // Multiplying before the integer division keeps the result usable: 60 lines with pica 10 and
    // elite 12 give 50, whereas 10 / 12 first would give 0.
    const int hatar = NYCONFrek.maxsor * NYCONFrek.pica / elite;
    int lap = 1, sorok = 0;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const JRtype& r = recs[i];
        if (sorok == 0) {
            NyomtFejlec();
            NyomtatFile.writeln("  " + BalLevagJobbraTolt(caption, 47) +
                                " Oldal: " + std::to_string(lap) + " Dátum: " + MaiDatum);
            NyomtatFile.writeln(NyElite);
            NyomtatFile.writeln(
                "   Jogcím   Szöveg                                                    Érték "
                "egység   [K] [H]");
            NyomtatFile.writeln(JR_NYOMTATAS_VONAL);
            sorok = 4;
        }
        if (melyiket != 2 || r.ssz == JVrek.ssz) {
            NyomtatFile.writeln(nyomtatottSor(r));
            ++sorok;
        }
        // Stands outside the row filter, so the last page gets its footer even when the final
        // record is skipped. With a limit of 50 and 4 counted for the header, a page closes after
        // its 47th row.
        if (sorok > hatar || i + 1 == recs.size()) {
            NyomtatFile.writeln(JR_NYOMTATAS_VONAL);
            NyomtatFile.writeln("   [K] MUN=munkáltató, DOL=dolgozó [H] NÖV=növel CSK=csökkent");
            NyomtatFile.writeln(NyPica);
            NyomtatFile.write(NyLapdobas);
            ++lap;
            sorok = 0;
        }
    }
    NyomtatasVege();
    NyomtMegmutatas();
    return true;
}

}  // namespace lbx
