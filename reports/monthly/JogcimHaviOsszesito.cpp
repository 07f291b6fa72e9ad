// "Jogcímek havi összesítése": the collection of the month printed record by
// record (see JogcimHavi.h).
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/collect/JogcimGyujtes.h"
#include "reports/host/RiportFutas.h"
#include "reports/monthly/JogcimHavi.h"

namespace lbx {

namespace {

// Prints the month's pay-item summary from MUNKA.DTA, which the collection fills during the same
// call. The steps depend on each other: the read copies are refreshed, the shared JOGVMUNKfile is
// pointed at its copy, the collection runs once or per work number, and then the result and the
// year's pay-item table are loaded and printed page by page. A hook given to the report run points
// JOGVMUNKfile back to the data folder.
const std::string JHO_VONAL = std::string(8, ' ') + std::string(87, '-');

// The filter line, empty without filters.
std::string jhoSzures(const std::string& irsz, const std::string& msz) {
    if (irsz.empty() && msz.empty()) return {};
    std::string t = "Legyűjtés szűkítve ";
    if (msz.empty())
        t += "\"" + irsz + "\" irányítószámra.";
    else if (irsz.empty())
        t += "\"" + msz + "\" munkaszámra.";
    else
        t += "\"" + irsz + "\" irányító és \"" + msz + "\" munkaszámra.";
    return Kozepre(t, 80);
}

// The read copies of the collection's files, and MSZH<mm>.DTA made in the
// data folder when missing.
void jhoMasolatok(int m) {
    MSZHfile.assign(haviFajl(adatEvKonyvtar(EvSzam), "MSZH", m));
    MSZHnyitas();
    // Closed again before the copying below, which then finds the month's file in place even if it
    // did not exist before.
    MSZHfile.close();
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const char* tove : {"BERD", "MSZH", "BERJ"}) FileHelyire(haviFajl(y, tove, m), true);
    FileHelyire(szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"), true);
    for (const char* nev : {"DOLGBANK.DTA", "DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({y, nev}), true);
}

// Without the split one collection runs with the given work number. With it `msz` is not used: the
// codes stored in MSZAMOK.DTA take its place one after the other, while the postal-code filter
// applies to all the runs.
void jhoGyujtes(int m, const std::string& irsz, const std::string& msz, bool bontva) {
    if (!bontva) {
        JogcimGyujtes(m, irsz, msz, true, false);
        return;
    }
    std::error_code hiba;
    // Removed once, before the loop; removing it inside would lose the rows of the work numbers
    // already collected. A file that does not exist is no error here.
    std::filesystem::remove(findPath(MUNKAutvonal()), hiba);
    const std::vector<MSZtype> munkaszamok =
        protokollRekordok<MSZtype>(szintUtvonal(Szint::Y, "MSZAMOK.DTA"), IOHiba);
    for (const MSZtype& sz : munkaszamok) JogcimGyujtes(m, irsz, Levag(sz.kod.get()), false, false);
}

}  // namespace

void JogcimHaviOsszesito(const JHOertekek& p) {
    const int m = p.CBHonap;
    if (m < 0 || m > 12 || HonapNullaTiltas(m)) return;
    // In split mode `EMSZ` has to arrive empty: the collection ignores it then, but the filter
    // line would still name it.
    const std::string irsz = Levag(p.EIRSZ), msz = Levag(p.EMSZ);
    RiportFutas futas;
    // JOGVMUNKfile is shared by the program; without this hook, code that uses it after the report
    // would go on working with the read copy.
    futas.vegen([] { JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA")); });
    jhoMasolatok(m);
    // Has to stand after the refresh of the copies and before the collection.
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    jhoGyujtes(m, irsz, msz, p.CBmszbontva);

    const std::vector<MUNKAtype> rekordok = protokollRekordok<MUNKAtype>(MUNKAutvonal(), IOHiba);
    const std::vector<JRtype> jogcimek =
        protokollRekordok<JRtype>(szintUtvonal(Szint::Y, "JOGC" + EvSzam + ".DTA"), IOHiba);
    std::unordered_map<std::string, std::string> szazalekok;  // code -> rate text
    for (const JRtype& jr : jogcimek) {
        // The first record of a code decides its rate. If that one is not a percentage (`egyseg`
        // other than 1), the text stays empty even when a later record of the code is one.
        // Trailing blanks are cut here and at the lookup below, otherwise the same code could miss
        // its entry.
        auto [it, uj] = szazalekok.try_emplace(JobbLevag(jr.kod.get()));
        if (uj && jr.egyseg == 1) it->second = TizedesSzoveg(jr.erteke) + "%";
    }

    const std::string szures = jhoSzures(irsz, msz);
    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Elite);
    int sorok = 0, oldal = 1;
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        const MUNKAtype& r = rekordok[i];
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(rekordok.size()));
        // `sorok` 0 means that no page is open. The count starts at 5 for the head and at 6 with
        // the filter line, so a filtered page holds one row less. With no records the loop body
        // never runs and no head is printed.
        if (sorok == 0) {
            NyomtFejlec();
            sorok = 5;
            NyomtatFile.writeln(NyKiemelBe + "      Jogcímek havi összesítése " + EvSzam + ". év " +
                                std::to_string(m) + ". hó" + NyKiemelKi + "   Dátum: " +
                                p.ENyomtDatum + " Oldal:" + BalraTolt(std::to_string(oldal), 2));
            if (!szures.empty()) {
                NyomtatFile.writeln(szures);
                ++sorok;
            }
            NyomtatFile.writeln(NyElite);
            NyomtatFile.writeln(
                "        Jogcím   Megnevezés                       Munkaszám %érték Összesen Ft "
                "Tartozik Követel");
            NyomtatFile.writeln(JHO_VONAL);
        }
        auto sz = szazalekok.find(JobbLevag(r.kod.get()));
        // A code without a percentage gives an empty text, padded to 6 below so that the amounts
        // stay in their column.
        const std::string szazalek = sz != szazalekok.end() ? sz->second : std::string();
        NyomtatFile.writeln(std::string(8, ' ') + BalLevagJobbraTolt(r.kod.get(), 8) + " " +
                            BalLevagJobbraTolt(r.nev.get(), 33) + " " +
                            BalLevagJobbraTolt(r.msz.get(), 8) + " " + BalraTolt(szazalek, 6) +
                            " " + FixpontosSzoveg(r.osszeg, 11, 0) + " " +
                            JobbraTolt(r.tar.get(), 8) + " " + JobbraTolt(r.kov.get(), 8));
        ++sorok;
        // The last record closes its page too. The rule is still printed at elite pitch, then
        // normal pitch is restored before the page is thrown.
        if (sorok > kapacitas || i + 1 == rekordok.size()) {
            NyomtatFile.writeln(JHO_VONAL + NyPica);
            NyomtatFile.write(NyLapdobas);
            sorok = 0;
            ++oldal;
        }
    }
    futas.vege();
}

}  // namespace lbx
