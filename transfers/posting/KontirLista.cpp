// The monthly posting list (see KontirLista.h).
#include "transfers/posting/KontirLista.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/files/Globalis.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "transfers/posting/KontirFile.h"

namespace lbx {

namespace {

// Prints the monthly posting list as pages of fixed-width columns and supplies the header, margin
// and capacity helpers. The counter `c` carries the page state: the header sets it, each printed
// line raises it, and a page end resets it to 0. A new header is written only when another line
// follows a page end, so a list that ends exactly at a page break leaves no empty page behind it.
std::string egeszForint(double x) {
    char b[32];
    // Adding 0.0 turns a negative zero into a plain one, so a tiny negative amount prints as "0"
    // and not "-0".
    std::snprintf(b, sizeof b, "%.0f", Kerekit(0, x) + 0.0);
    return b;
}

void haviFejlec(const KontirParameterek& p, const std::string& margo, int lap, int& c) {
    KontirFejlecIras(
        "Havi könyvelés feladás " + EvSzam + ". év " + std::to_string(p.honap) + ". hó", margo,
        Levag(p.irsz), p.mszBontva, lap, 40, c);
}

void haviLapVege(const std::string& margo, int& lap, int& c) {
    // 98 is the 58 + 40 of the header rule; a change to the name width in haviFejlec has to be
    // made here too.
    NyomtatFile.writeln(margo + std::string(98, '-'));
    ++lap;
    NyomtatFile.write(NyPica + NyLapdobas);
    c = 0;
}

}  // namespace

void KontirFejlecIras(const std::string& cim, const std::string& margo, const std::string& irsz,
                      bool mszBontva, int lap, int nevSzelesseg, int& c) {
    NyomtFejlec();
    NyomtatFile.writeln(NyKiemelBe + margo + cim + NyKiemelKi + "   Dátum: " + MaiDatum +
                        " Oldal:" + BalraTolt(std::to_string(lap), 2));
    // The header overwrites the counter with its own line count, 5 or 6 with a subtitle, so those
    // lines use up page capacity.
    c = 5;
    const std::string alcim = KontirAlcim(irsz, mszBontva);
    if (!alcim.empty()) {
        NyomtatFile.writeln(NyKiemelBe + alcim + NyKiemelKi);
        c = 6;
    }
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(margo + "Tartozik Követel Ktsg.hely  Jogcím  Munkaszám " +
                        JobbraTolt("Megnevezés", nevSzelesseg + 1) + "Összesen Ft");
    NyomtatFile.writeln(margo + std::string(static_cast<std::size_t>(58 + nevSzelesseg), '-'));
}

std::string KontirMargo() {
    return std::string(NYCONFrek.balmargo > 0 ? static_cast<std::size_t>(NYCONFrek.balmargo) : 0,
                       ' ');
}

std::string KontirAlcim(const std::string& irsz, bool mszBontva) {
    std::string s;
    if (!irsz.empty()) s = "szűkítve \"" + irsz + "\" irányítószámra";
    if (mszBontva) {
        if (!s.empty()) s += ", ";
        s += " munkaszámra bontva";
    }
    if (!s.empty()) s = "A kimutatás " + s;
    return s;
}

int KontirLapKapacitas() {
    // A zero elite size would divide by zero, so the plain line count is used. With maxsor 60,
    // pica 10 and elite 12 the result is 60 x 10 / 12 = 50.
    if (NYCONFrek.elite == 0) return NYCONFrek.maxsor;
    return static_cast<int>(
        std::nearbyint(static_cast<double>(NYCONFrek.maxsor) * NYCONFrek.pica / NYCONFrek.elite));
}

void KontirHaviLista(const KontirParameterek& p, const std::vector<MUNKAtype>& sorok) {
    const std::string margo = KontirMargo();
    const int kapacitas = KontirLapKapacitas();
    int lap = 1, c = 0;
    haviFejlec(p, margo, lap, c);
    for (const MUNKAtype& r : sorok) {
        if (c == 0) haviFejlec(p, margo, lap, c);
        const bool osszesito = r.kod.empty();
        std::string tar = r.tar.get(), kov = r.kov.get();
        // Two missing accounts become question marks so that the test below prints the notice in
        // place of both columns. If only one is missing, it stays blank.
        if (tar.empty() && kov.empty()) tar = kov = "????????";
        std::string s = margo;
        if (!tar.empty() && tar[0] == '?')
            s += JobbraTolt("Nincs beállítva!", 17);
        else
            s += JobbraTolt(tar, 8) + " " + JobbraTolt(kov, 8) + " ";
        s += (osszesito ? std::string(9, ' ') : BalLevagJobbraTolt(r.kkhely.get(), 9)) + " ";
        s += BalLevagJobbraTolt(r.kod.get(), 8) + " " + BalLevagJobbraTolt(r.msz.get(), 8) + " " +
             BalLevagJobbraTolt(r.nev.get(), 40) + " " + BalraTolt(egeszForint(r.osszeg), 11) + " ";
        if (osszesito) {
            NyomtatFile.writeln(NyKiemelBe + s);
            NyomtatFile.write(NyKiemelKi);
        } else {
            NyomtatFile.writeln(s);
        }
        ++c;
        // The test follows the increment, so a page closes on the first line past the capacity:
        // with capacity 50 and a header of 5, that is after 46 lines.
        if (c > kapacitas) haviLapVege(margo, lap, c);
    }
    // The header already made `c` positive, so a list without lines still gets its closing rule
    // and page feed.
    if (c > 0) haviLapVege(margo, lap, c);
}

}  // namespace lbx
