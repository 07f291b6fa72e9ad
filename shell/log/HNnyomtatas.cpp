/*
 * Prints one month's usage-log entries page by page. The month is read in full and walked once in
 * file order; entries that pass the filter become lines, and a line counter decides when a page
 * head or foot is due. The page loop writes through the callbacks and markers of the writer it is
 * given, which the print command fills from the global print file and its settings. The print must
 * be begun before the loop and ended after it, also when the loop throws, and the preview comes
 * last.
 */
#include "shell/log/HNnyomtatas.h"

#include "core/files/Globalis.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/Nyconf.h"
#include "core/text/Szovegek.h"

namespace lbx {

namespace {

const char* const OSZLOPFEJ =
    "Kezelő kódja és neve    Kiválasztott cég neve Dátum   és  időpont Leírás";

void lapFej(const HNnyomtato& ny, const std::string& lekerdezes, int lap) {
    if (ny.fejlec) ny.fejlec();
    ny.sor("");
    ny.sor(ny.kiemelBe + Kozepre("Használati napló", 86) + ny.kiemelKi);
    ny.sor(ny.elite + Kozepre("Lekérdezés: " + lekerdezes, 104));
    ny.sor("Dátum: " + MaiDatum + Kozepre(Levag(openCompany().nev), 78) +
           " Oldal: " + BalraTolt(std::to_string(lap), 3));
    ny.sor("");
    ny.sor(OSZLOPFEJ);
    ny.sor(KarakterIsmetles(U'-', 106));
}

void lapLab(const HNnyomtato& ny) {
    ny.sor(KarakterIsmetles(U'-', 106));
    // The head switched to elite, so the foot goes back to pica before the page feed.
    ny.szoveg(ny.pica + ny.lapdobas);
}

}  // namespace

void HNnyomtatasIras(const std::vector<HNtype>& rekordok, const HNszuro& sz, const HNnyomtato& ny,
                     const std::function<void(int)>& csik) {
    std::string lekerdezes = HNlekerdezes(sz);
    int lap = 1, sorok = 0;
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        if (csik) csik(HNszazalek(i, rekordok.size()));
        if (sorok == 0) {
            lapFej(ny, lekerdezes, lap);
            // Zero means that no page is open. Counting from 6 charges the head to the page: with
            // a lapHossz of 68.4 the foot comes when the counter reaches 69, after 63 entries.
            sorok = 6;
        }
        if (HNkivalasztott(rekordok[i], sz)) {
            ny.sor(HNnyomtatottSor(rekordok[i]));
            ++sorok;
        }
        // The last record closes the page whether or not it was selected, so an opened page gets
        // its foot.
        if (sorok > ny.lapHossz || i + 1 == rekordok.size()) {
            lapLab(ny);
            ++lap;
            sorok = 0;
        }
    }
}

void HNnyomtatas(std::string_view aktivHo, const HNszuro& sz,
                 const std::function<void(int)>& csik) {
    NyomtatasKezdes();
    std::vector<HNtype> rekordok = HNhonapBeolvasas(aktivHo);
    HNnyomtato ny;
    ny.fejlec = [] { NyomtFejlec(); };
    ny.sor = [](const std::string& s) { NyomtatFile.writeln(s); };
    ny.szoveg = [](const std::string& s) { NyomtatFile.write(s); };
    // Elite body: the lines per page scaled by the two font sizes.
    ny.lapHossz = NYCONFrek.elite > 0
                      ? static_cast<double>(NYCONFrek.maxsor) * NYCONFrek.pica / NYCONFrek.elite
                      : NYCONFrek.maxsor;
    ny.kiemelBe = NyKiemelBe;
    ny.kiemelKi = NyKiemelKi;
    ny.elite = NyElite;
    ny.pica = NyPica;
    ny.lapdobas = NyLapdobas;
    try {
        HNnyomtatasIras(rekordok, sz, ny, csik);
    } catch (...) {
        NyomtatasVege();
        throw;
    }
    NyomtatasVege();
    NyomtMegmutatas();
}

}  // namespace lbx
