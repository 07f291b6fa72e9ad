// The cafeteria transfer list (see CafLista.h).
#include "transfers/cafeteria/CafLista.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/Cafeteria.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "transfers/common/OlvasoMasolatok.h"

namespace lbx {

namespace {

// The setting of pay item 8505: 0 "Cafeteria listán külön", 1 "Nettóhoz adva".
constexpr Integer CAF_8505_KULON = 0;
constexpr char RACS = 27;  // the character of the reports' rule lines

std::string cafVonal(const char* margo) { return margo + std::string(94, RACS); }

std::string cafSzam(Integer x, int n) { return BalraTolt(std::to_string(x), n); }

// Searching backwards from position 0 can match only at the start of the text, so this is a prefix
// test and longer codes that begin with the prefix pass too.
bool kodKezdete(const std::string& s, const char* elotag) { return s.rfind(elotag, 0) == 0; }

// The month's pay-item rows: the data folder's BERD<mm>.DTA copied over the
// work copy (emptied when there is nothing to copy), read and put in order.
std::vector<JRtype> rendezettSorok(int honap) {
    const std::string munka = pathJoin({masolatEvKonyvtar(EvSzam), "BERDMUNKA.DTA"});
    // BERDMUNKA.DTA carries no month in its name, so it may still hold the rows of a month listed
    // earlier. Emptying it when the copy fails keeps those rows out of this list.
    if (!FileMasolas(haviFajl(adatEvKonyvtar(EvSzam), "BERD", honap), false, munka)) {
        RecordFile f(sizeof(JRtype));
        f.assign(munka);
        f.replaceAll(nullptr, 0);
        f.close();
    }
    std::vector<JRtype> sorok = protokollRekordok<JRtype>(munka, IOHiba);
    // The numbers are filled with zeros to a fixed width so that text order equals number order:
    // employee 12 becomes "00012" and comes before "00100", while plain "12" would come after
    // "100". CafListaKeszites relies on this order to see where an employee's rows end.
    quicksortRendezes(sorok, [](const JRtype& r) {
        return NullaTolt(std::to_string(r.ssz), 5) + NullaTolt(std::to_string(r.jvssz), 2) +
               NullaTolt(std::to_string(r.JVMssz), 2) + NullaTolt(std::to_string(r.hanyadik), 2) +
               r.kod.get();
    });
    return sorok;
}

// The account column of a row: the first account of the employee for the
// code valid in the month, else the code and the pay item's name.
std::string szamlaOszlop(const JRtype& r, const std::vector<const CAFBtype*>& szamlak,
                         const std::string& ym) {
    // The accounts are tried in file order and the first one that fits wins.
    for (const CAFBtype* c : szamlak) {
        if (c->kod.raw() != r.kod.raw()) continue;
        const std::string kezd = c->kezd.raw(), vege = c->vege.raw();
        // Year and month are compared as text, and an empty date leaves its side open. The months
        // of the start and the end both count as valid: an account starting on 2024.03.20 is
        // already used for 2024.03.
        if (ym < evHonap(kezd) && !uresDatum(kezd)) continue;
        if (ym > evHonap(vege) && !uresDatum(vege)) continue;
        // A type number outside CAF_TIPUSOK leaves the type blank, but the account is still
        // printed.
        const std::string tipus =
            c->tipus >= 0 && c->tipus < static_cast<Integer>(CAF_TIPUSOK.size())
                ? CAF_TIPUSOK[static_cast<std::size_t>(c->tipus)]
                : "";
        // 15 + 1 + 26 characters make 42, the width of the fallback below, so the amount column
        // stays in line either way.
        return BalLevagJobbraTolt(tipus, 15) + " " + BalLevagJobbraTolt(c->szla.get(), 26);
    }
    return BalLevagJobbraTolt(BalLevagJobbraTolt(r.kod.get(), 6) + " " + Levag(r.nev.get()), 42);
}

}  // namespace

void CafListaFejlec(int& lap, int& sorok, const char* margo) {
    NyomtFejlec();
    NyomtatFile.writeln();
    NyomtatFile.writeln(Kozepre("Cafeteria utalás lista", 96));
    NyomtatFile.writeln("     Dátum: " + MaiDatum + std::string(50, ' ') +
                        " Oldal: " + cafSzam(lap, 2));
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(std::string(margo) +
                        "SSz. JV Dolgozó neve                   Cafeteria típusa és számla száma "
                        "             Összeg Ft");
    NyomtatFile.writeln(cafVonal(margo));
    // The caller's count rises by a fixed 7, which feeds the page-end test; a changed header needs
    // this number changed with it.
    sorok += 7;
}

// Setting sorok to 0 is the signal on which CafListaKeszites prints the next header, with the page
// number already raised here.
void CafListaLapVege(int& lap, int& sorok, const char* margo) {
    NyomtatFile.writeln(cafVonal(margo));
    NyomtatFile.write(NyPica + NyLapdobas);
    ++lap;
    sorok = 0;
}

void CafListaKeszites(const CafListaErtekek& p) {
    if (p.CBhonap < 1 || p.CBhonap > 12) return;
    const std::string ym = EvSzam + "." + ketJegy(p.CBhonap);
    const std::vector<JRtype> sorok = rendezettSorok(p.CBhonap);
    const std::vector<DRtype> dolgozok = utalasMasolatRekordok<DRtype>("DOLGADAT.DTA");
    const std::vector<CAFBtype> cafb = utalasMasolatRekordok<CAFBtype>("CAFBANK.DTA");
    // Both indexes hold pointers into dolgozok and cafb, so those vectors must stay unchanged
    // while the list is made. If several records share an employee number, each of them gives its
    // own line.
    std::unordered_map<Integer, std::vector<const DRtype*>> dIndex;
    for (const DRtype& d : dolgozok) dIndex[d.ssz].push_back(&d);
    std::unordered_map<Integer, std::vector<const CAFBtype*>> cIndex;
    for (const CAFBtype& c : cafb) cIndex[c.ssz].push_back(&c);
    // Stands in for the account list of an employee who has none, so szamlaOszlop can take a
    // reference in both cases.
    const std::vector<const CAFBtype*> nincs;

    RiportFutas futas;
    const char* margo = "      ";
    int lap = 1, c = 0;
    bool volt = false;
    Integer utolso = 0;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const JRtype& r = sorok[i];
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(sorok.size()));
        // The header comes before the filter, so a month that has pay-item rows but no cafeteria
        // row still gives a page with the header. A month without rows gives no page.
        if (c == 0) CafListaFejlec(lap, c, margo);
        const std::string kod = r.kod.raw();
        const bool cafeteria =
            kodKezdete(kod, "8503") || kodKezdete(kod, "8504") ||
            (kodKezdete(kod, "8505") && CONFIGrek.nettohoz8505 == CAF_8505_KULON);
        // Rows with a zero amount are left out, and so, just below, are rows whose employee is not
        // in DOLGADAT.DTA.
        if (!cafeteria || r.sz_ert == 0) continue;
        auto d = dIndex.find(r.ssz);
        if (d == dIndex.end()) continue;
        auto ci = cIndex.find(r.ssz);
        const std::string oszlop = szamlaOszlop(r, ci == cIndex.end() ? nincs : ci->second, ym);
        for (const DRtype* dr : d->second) {
            // volt keeps the empty line from appearing before the very first employee. The empty
            // line is counted in c, since it takes room on the page.
            if (p.CBelvalaszto && volt && r.ssz != utolso) {
                NyomtatFile.writeln();
                ++c;
            }
            NyomtatFile.writeln(std::string(margo) + cafSzam(r.ssz, 4) + " " + cafSzam(r.jvssz, 2) +
                                " " + BalLevagJobbraTolt(DolgozoNeve(*dr), 30) + " " + oszlop +
                                " " + OsszegFormaz(12, 0, r.sz_ert));
            ++c;
            volt = true;
            utolso = r.ssz;
            // c already includes the header and the separator lines; after a page end it is 0, and
            // the next row opens a new page.
            if (RiportFutas::lapVege(c, Betumeret::Elite)) CafListaLapVege(lap, c, margo);
        }
    }
    // Closes a page left partly filled; with c at 0 no page is open.
    if (c > 0) CafListaLapVege(lap, c, margo);
    futas.vege();
}

}  // namespace lbx
