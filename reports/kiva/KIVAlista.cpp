// The KIVA list (see KIVAlista.h).
#include "reports/kiva/KIVAlista.h"

#include <vector>

#include "core/files/Globalis.h"
#include "core/legal/Kodszovegek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "reports/kiva/KIVAgyujtes.h"
#include "reports/kiva/KIVAtabla.h"

namespace lbx {

// The position is the dialog index that KIVAidoszakHonapjai decodes, so inserting or reordering an
// item shifts every period after it. KIVALablec also indexes this array directly and needs an
// index of 0-17.
const std::array<const char*, 18> KIVA_IDOSZAKOK = {
    "Válasszon!", "Január",      "Február",      "Március",       "Április",      "Május",
    "Június",     "Július",      "Augusztus",    "Szeptember",    "Október",      "November",
    "December",   "I. negyedév", "II. negyedév", "III. negyedév", "IV. negyedév", "Egész év"};

namespace {

// The counter already holds 6 for the head and a page closes once it exceeds 40, so 35 lines fit:
// 6 + 35 = 41.
constexpr int KIVA_LAPSOROK = 40;

// Monthly totals of a run, months 1-12 at [1]-[12].
std::array<KIVAosszegek, 13> kivaHaviOsszegek;

const AlaphelyzetResz kivaListaAlaphelyzet(Reteg::reports, "kiva lista",
                                           [] { kivaHaviOsszegek = {}; });

const std::string KIVA_VONAL = "    " + std::string(187, '\x1b');

// Condensed print is switched on and off within the same line, so no mode carries over to the next
// one.
void kivaSuritett(const std::string& sor) { NyomtatFile.writeln(NySuritBe + sor + NySuritKi); }

// Amounts stand under the data columns only if elo is 92 characters wide: with the 14 of the label
// that makes 106, the width before the gross in a data row. The 22 blanks span the allowance name,
// 20 wide, and its two separators.
std::string kivaOsszegSor(const std::string& elo, const KIVAosszegek& o) {
    return "    Összesen: " + elo + OsszegFormaz(12, 0, o.brutto) + " " +
           OsszegFormaz(12, 0, o.cafeteria) + " " + OsszegFormaz(12, 0, o.nemalap) +
           std::string(22, ' ') + OsszegFormaz(12, 0, o.kedvezmeny) + " " +
           OsszegFormaz(12, 0, o.kivaAlap);
}

void kivaMegjegyzes(bool covid, bool rovid) {
    kivaSuritett(std::string("    * A KIVA rend. miatt nem tartalamazza a lista az EFO, ingatlan "
                             "bérbeadásos jogviszonyokat. ") +
                 (rovid ? "Társas váll. esetén legalább min./gar.bér * 112,5% kerül "
                          "listázásra(kivéve kiesőre!)."
                        : "Társas váll. esetén legalább minimál/gar.bér * 112,5% kerül "
                          "listázásra(kivéve kiesőre!)."));
    if (covid)
        kivaSuritett(
            "    FIGYELEM! A COVID kedvezményre való tekintettel nem figyelembe vett "
            "jövedelmeket is a \"Nem alap\" oszlop tartalmazza!");
}

// The columns of element e.
KIVAosszegek kivaOszlopok(const KIVAtype& r, int e) {
    // The last column is not the stored base: cafeteria is added and the allowance taken off, so a
    // base of 300000 with 20000 cafeteria and 50000 allowance shows 270000. The index e is an
    // element, so a month must go through kivaElem first.
    return {r.brutto[e], r.cafeteria[e], r.nemalap[e] + r.tetelKtsg[e], r.kedvOsszeg[e],
            r.KIVAalap[e] + r.cafeteria[e] - r.kedvOsszeg[e]};
}

void kivaHozzaad(KIVAosszegek& a, const KIVAosszegek& b) {
    a.brutto += b.brutto;
    a.cafeteria += b.cafeteria;
    a.nemalap += b.nemalap;
    a.kedvezmeny += b.kedvezmeny;
    a.kivaAlap += b.kivaAlap;
}

std::string kivaJel(const KIVAtype& r, int e) {
    // The star compares the gross with the stored KIVAalap, both rounded, not with the printed
    // base; cafeteria or an allowance alone does not raise it. The blank keeps the "!" of lost
    // days in its own position.
    std::string jel = Kerekit(0, r.brutto[e]) != Kerekit(0, r.KIVAalap[e]) ? "*" : " ";
    if (r.kieso[e] != 0) jel += "!";
    return jel;
}

// From the status text on: the fields of element e and its mark.
std::string kivaAdatok(const KIVAtype& r, int e) {
    const KIVAosszegek o = kivaOszlopok(r, e);
    return BalLevagJobbraTolt(r.statusz[e].get(), 20) + " " +
           BalLevagJobbraTolt(r.munkaido[e].get(), 20) + " " + FixpontosSzoveg(r.hora[e], 4, 1) +
           " " + OsszegFormaz(12, 0, o.brutto) + " " + OsszegFormaz(12, 0, o.cafeteria) + " " +
           OsszegFormaz(12, 0, o.nemalap) + " " +
           BalLevagJobbraTolt(SzochoKedvezmenyNev(r.kedvFajta[e]), 20) + " " +
           OsszegFormaz(12, 0, o.kedvezmeny) + " " + OsszegFormaz(12, 0, o.kivaAlap) + " " +
           kivaJel(r, e);
}

}  // namespace

KIVAhonapok KIVAidoszakHonapjai(int index) {
    if (index >= 1 && index <= 12) return {index, index};
    // Index 14 gives (14 - 13) * 3 + 1 = 4 and 6, April to June.
    if (index >= 13 && index <= 16) return {(index - 13) * 3 + 1, (index - 13) * 3 + 3};
    if (index == 17) return {1, 12};
    return {};
}

void KIVAFejlec(int index, int& oldal, int& sorok, const std::string& idoszak) {
    (void)index;
    NyomtFejlec();
    NyomtatFile.writeln("   Dátum: " + MaiDatum +
                        Kozepre("KIVA legyűjtés " + EvSzam + ". " + idoszak + " időszakban  ", 89) +
                        "Oldal: " + BalraTolt(std::to_string(oldal), 2));
    NyomtatFile.writeln();
    kivaSuritett(
        "     Ssz. JV. JVM Dolgozó neve                Adóazonosító Státusz              "
        "Munkaidő             Hóra       Bruttó    Cafeteria     Nem alap Kedvezmény típusa "
        "      Kedv.össz    KIVA alap");
    kivaSuritett(KIVA_VONAL);
    // Added, not set: the caller must hand over a counter of 0, as KIVALablec leaves it.
    sorok += 6;
}

// Note the order of the arguments: vege comes before kezd. The amounts are totals carried from the
// start of the list, not of the page.
void KIVALablec(bool covid, int& oldal, int& sorok, int vege, int kezd, int index, bool zaro,
                const KIVAosszegek& osszesen) {
    kivaSuritett(KIVA_VONAL);
    kivaSuritett(kivaOsszegSor(std::string(92, ' '), osszesen));
    if (zaro && index > 12) {
        for (int m = kezd; m <= vege; ++m) {
            // Monthly totals can overflow the page. Entering with 35, months are written at 35 to
            // 40, six of them; at 41 a new page starts, and head and rule bring the counter to 7.
            if (sorok > KIVA_LAPSOROK) {
                kivaMegjegyzes(covid, true);
                NyomtatFile.write(NyLapdobas);
                ++oldal;
                sorok = 0;
                KIVAFejlec(index, oldal, sorok, KIVA_IDOSZAKOK[index]);
                kivaSuritett(KIVA_VONAL);
                ++sorok;
            }
            kivaSuritett(
                kivaOsszegSor(JobbraTolt(std::to_string(m) + ". hónap ", 92), kivaHaviOsszegek[m]));
            ++sorok;
        }
    }
    kivaMegjegyzes(covid, false);
    NyomtatFile.write(NyLapdobas);
    ++oldal;
    // A counter of 0 tells KIVAnyomtatasUj that the page is closed: the next line prints a head
    // first, and no second closing footer follows.
    sorok = 0;
}

void KIVAnyomtatasUj(int index, bool reszletes) {
    const KIVAhonapok h = KIVAidoszakHonapjai(index);
    if (h.kezd == 0) {
        ui().message("Hibás hívás: időszak=" + std::to_string(index));
        return;
    }
    // Narrowing affects the month lines, the notes and the monthly totals, while the heading keeps
    // the period chosen in the dialog.
    const KIVAidoszak p = KIVAidoszakSzukites(CONFIGrek, h.kezd, h.vege);
    const std::string idoszak = KIVA_IDOSZAKOK[index];
    // The totals outlive a run, so without this a second list would add to those of the first.
    kivaHaviOsszegek = {};
    const std::vector<KIVAtype> sorok = KIVAtablaOlvasas();

    RiportFutas futas(true);
    int oldal = 1, n = 0;
    KIVAosszegek osszesen;
    bool covid = false;
    // Printed before the loop so that an empty table still yields a head and, through the check
    // after the loop, a closing footer.
    KIVAFejlec(index, oldal, n, idoszak);
    // The line just written; the footer follows it when the page is full.
    auto sorVege = [&](bool utolso) {
        ++n;
        if (n > KIVA_LAPSOROK) KIVALablec(covid, oldal, n, p.vege, p.kezd, index, utolso, osszesen);
    };
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const KIVAtype& r = sorok[i];
        const bool utolsoSor = i + 1 == sorok.size();
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(sorok.size()));
        if (n == 0) KIVAFejlec(index, oldal, n, idoszak);
        // Set before the row is printed, so a footer falling right after it already carries the
        // note; it stays set for the rest of the list.
        for (int m = p.kezd; m <= p.vege; ++m)
            if (r.covid[kivaElem(m)] || r.kivaJelzo[kivaElem(m)]) covid = true;
        const std::string sor =
            "    " + BalraTolt(std::to_string(r.ssz), 5) + " " +
            BalraTolt(std::to_string(r.jvssz), 3) + " " + BalraTolt(std::to_string(r.JVMssz), 3) +
            " " + BalLevagJobbraTolt(r.nev.get(), 29) + " " +
            BalLevagJobbraTolt(r.adoazon.get(), 10) + " " + kivaAdatok(r, KIVA_IDOSZAK);
        if (reszletes)
            NyomtatFile.writeln(NyKiemelBe + NySuritBe + sor + NySuritKi + NyKiemelKi);
        else
            kivaSuritett(sor);
        // The period amounts come from the table's period element whatever the index is, so the
        // table must have been collected for the same period. Adding before sorVege lets the
        // footer include this row.
        kivaHozzaad(osszesen, kivaOszlopok(r, KIVA_IDOSZAK));
        for (int m = 1; m <= 12; ++m)
            kivaHozzaad(kivaHaviOsszegek[m], kivaOszlopok(r, kivaElem(m)));
        // This line ends the list only when no month lines follow it: in the short list, or when
        // the narrowed period is empty.
        sorVege(utolsoSor && (!reszletes || p.kezd > p.vege));
        if (!reszletes) continue;
        for (int m = p.kezd; m <= p.vege; ++m) {
            // A page may have closed between an employee's line and its month lines.
            if (n == 0) KIVAFejlec(index, oldal, n, idoszak);
            // The blanks and the label make 18 + 29 + 12 = 59 characters, the width of the
            // identifying columns above, so kivaAdatok lines up.
            kivaSuritett(std::string(18, ' ') +
                         BalLevagJobbraTolt(std::to_string(m) + ". hónap: ", 29) +
                         std::string(12, ' ') + kivaAdatok(r, kivaElem(m)));
            sorVege(utolsoSor && m == p.vege);
        }
    }
    // Skipped when the last line filled the page, since sorVege has then already printed the
    // closing footer.
    if (n != 0) KIVALablec(covid, oldal, n, p.vege, p.kezd, index, true, osszesen);
    futas.vege();
}

}  // namespace lbx
