// The cafeteria tax table (see CafAdoTabla.h). The month files are read once
// and indexed by relationship; a relationship's benefit pay items are merged
// by code in memory.
#include "reports/tables/CafAdoTabla.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/BJmuveletek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "reports/tables/TablaKulcsok.h"

namespace lbx {

// Items 0-12 take their text from HONAP_VALASZTO and 13-17 from the local table at tetel - 13, so
// 13 gives "I. negyedév" and 17 "Egész év". An item outside the list gives an empty text instead
// of reading past either table.
const char* CafIdoszakNev(int tetel) {
    static constexpr const char* NEGYEDEK[5] = {"I. negyedév", "II. negyedév", "III. negyedév",
                                                "IV. negyedév", "Egész év"};
    if (tetel < 0 || tetel >= CAF_IDOSZAK_DB) return "";
    return tetel <= 12 ? HONAP_VALASZTO[tetel] : NEGYEDEK[tetel - 13];
}

CafAdoErtekek CafAdoAlapertekek() {
    CafAdoErtekek e;
    // In January the subtraction gives 0, the prompt item that CafAdotablaUj refuses; max lifts it
    // to 1.
    e.CBhonap = std::max(1, szamResz(MaiDatum, 5, 2) - 1);
    e.EDatum = MaiDatum;
    return e;
}

void CafIdoszak(int tetel, int& f, int& t) {
    if (tetel >= 13 && tetel <= 16) {
        // Item 15, the third quarter, gives (15 - 13) * 3 + 1 = 7, hence months 7 to 9.
        f = (tetel - 13) * 3 + 1;
        t = f + 2;
    } else if (tetel == 17) {
        f = 1;
        t = 12;
    } else {
        // A month item is its own first and last month. The clamp keeps other values within 0-12,
        // as the results go on into monthly file names.
        f = t = std::max(0, std::min(12, tetel));
    }
}

namespace {

// Four blanks and 108 rule characters make 112 positions, the width of a relationship's line: 34
// up to the relationship number and six columns of 13.
const std::string CAF_VONAL = std::string(4, ' ') + std::string(108, '\x1b');

// The six columns from the eight amounts of the cafeteria computations
// (summed in a payroll-result record), each after one blank but the first
// unless elsoElott.
std::string cafOszlopok(const BJtype& e, double K, bool elsoElott) {
    // The third column is the caller's K, which stays out of the tax base in the fourth. There
    // only EgyesMeghatAlap is raised by 1.18: with 10000 of it and 5000 of BerenKivAlap the base
    // is 11800 + 5000 = 16800.
    const double ertekek[6] = {e.EgyesMeghatAlap + e.KIVAcE,
                               e.BerenKivAlap + e.KIVAcB,
                               K,
                               1.18 * e.EgyesMeghatAlap + e.BerenKivAlap + e.KIVAcB + e.KIVAcE,
                               e.BerenKivSZJA + e.EgyesMeghatSZJA,
                               e.BerenKivSzocho + e.EgyesMeghatSzocho};
    std::string s;
    for (int i = 0; i < 6; ++i)
        s += (i > 0 || elsoElott ? " " : "") + OsszegFormaz(12, 0, ertekek[i]);
    return s;
}

BJtype uresEredmeny() {
    BJtype r;
    BJnullazas(r);
    return r;
}

// The two indexes hold pointers into berd and berj of the same object. Those vectors must not
// grow, be replaced or be filtered once the indexes are filled, and a copied CafHonap would still
// point into the old one.
struct CafHonap {
    std::unordered_map<std::uint64_t, std::vector<const JRtype*>> sorok;  // by relationship
    std::unordered_map<std::uint64_t, std::vector<const BJtype*>> eredmenyek;
    std::vector<JRtype> berd;  // the rows the month's results carry
    std::vector<BJtype> berj;
};

// Prints the table page by page. sorok_ counts the lines of the open page and 0 means that no page
// is open; T_ and Kossz_ run through the whole list. The parameters are kept by reference and must
// outlive the object.
class CafLista {
  public:
    CafLista(const CafAdoErtekek& p, int f, int t) : p_(p), f_(f), t_(t) {}

    void fejlec() {
        NyomtFejlec();
        NyomtatFile.writeln(
            Kozepre(" Egyes meghatározott és béren kívüli juttatások egyeztető táblája", 80));
        NyomtatFile.writeln("      Dátum: " + p_.EDatum +
                            Kozepre(EvSzam + ". " + Levag(CafIdoszakNev(p_.CBhonap)), 42) + " " +
                            " Oldal: " + BalraTolt(std::to_string(oldal_), 2));
        NyomtatFile.writeln("\\\\FONTSIZE=08\\ ");
        NyomtatFile.writeln(
            "    SSz. Dolgozó neve        Jogv Egyes meghat. Béren kívüli Bérként adózó     "
            "Adóalap  Cafet. SZJA   Caf.szocho");
        NyomtatFile.writeln(
            "                             ssz.  juttatások    juttatások      alap          "
            "            összege      összege ");
        NyomtatFile.writeln(CAF_VONAL);
        // Matches the six lines written above; change it together with them, because tele() relies
        // on the count.
        sorok_ += 6;
    }
    // Closes the page with the totals so far. T_ and Kossz_ are not reset, so each page shows a
    // running total and the last page the grand total. Setting sorok_ to 0 marks the page as
    // closed.
    void osszesen(bool hianyos = false) {
        NyomtatFile.writeln(CAF_VONAL);
        NyomtatFile.writeln("         " + BalLevagJobbraTolt("Összesen:", 20) + "      " +
                            cafOszlopok(T_, Kossz_, false));
        if (hianyos) HianyosListaMegjegyzes();
        NyomtatFile.write(NyLapdobas);
        sorok_ = 0;
        ++oldal_;
    }
    bool tele() const { return sorok_ > RiportFutas::lapKapacitas(Betumeret::Elite); }

    void futtatas(RiportFutas& futas);

  private:
    const CafAdoErtekek& p_;
    int f_, t_;
    int oldal_ = 1, sorok_ = 0;
    BJtype T_ = uresEredmeny();
    double Kossz_ = 0;
};

void CafLista::futtatas(RiportFutas& futas) {
    const std::string y = adatEvKonyvtar(EvSzam), m = masolatEvKonyvtar(EvSzam);
    const TablaTorzs torzs = TablaTorzsOlvasas();
    const std::vector<JVtype>& jv = torzs.jv;
    std::map<std::tuple<Integer, Integer, Integer>, const JVMtype*> munkaadatok;
    // try_emplace keeps the first record when a key occurs twice. The pointers stay valid because
    // torzs lives until the end of the method.
    for (const JVMtype& w : torzs.jvm) munkaadatok.try_emplace({w.ssz, w.jvssz, w.JVMssz}, &w);

    std::map<int, CafHonap> honapok;
    for (int h = f_; h <= t_; ++h) {
        CafHonap& ch = honapok[h];
        // The results must be read before the pay rows, since eredmenyesSorok selects the rows by
        // them.
        ch.berj = protokollRekordok<BJtype>(haviFajl(y, "BERJ", h), IOHiba);
        ch.berd =
            eredmenyesSorok(protokollRekordok<JRtype>(haviFajl(m, "BERD", h), IOHiba), ch.berj);
        for (const BJtype& b : ch.berj)
            ch.eredmenyek[jogviszonyKulcs(b.ssz, b.jvssz)].push_back(&b);
        // Rows with a zero amount are left out of the index, so they neither show as items nor
        // bring in a computed result.
        for (const JRtype& r : ch.berd)
            if (r.sz_ert != 0) ch.sorok[jogviszonyKulcs(r.ssz, r.jvssz)].push_back(&r);
    }
    const std::string irsz = p_.EIRSZ;

    for (std::size_t i = 0; i < jv.size(); ++i) {
        const JVtype& v = jv[i];
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(jv.size()));
        const bool utolso = i + 1 == jv.size();
        if (sorok_ == 0) fejlec();
        const DRtype* d = torzs.dolgozo(v.ssz);
        if (!d) {
            ui().message("Súlyos hiba! Nem találom a dolgozó (" + std::to_string(v.ssz) +
                         ") alap adatait! Hívja az ügyfélszolgálatot!");
            osszesen(true);
            // The page has just been closed with the totals so far; CafAdotablaUj still calls
            // futas.vege() after this return.
            return;
        }
        double K = 0;
        BJtype E = uresEredmeny();
        std::vector<JRtype> tetelek;  // one per code, the sum of its items
        for (auto& [h, ch] : honapok) {
            auto s = ch.sorok.find(jogviszonyKulcs(v.ssz, v.jvssz));
            if (s == ch.sorok.end()) continue;
            // Made anew for each month, because the same pair may occur in another month and its
            // result counts there too.
            std::set<std::pair<Integer, Integer>> szamitasok;  // (JVMssz, hanyadik) counted
            for (const JRtype* r : s->second) {
                if (!irsz.empty()) {
                    // The filter works row by row, on the workplace of the row's own work record;
                    // a row without such a record is tested with an empty postal code. A
                    // relationship left with no rows still gets its line, with zero amounts.
                    auto w = munkaadatok.find({r->ssz, r->jvssz, r->JVMssz});
                    const std::string hely = w == munkaadatok.end() ? "" : w->second->mhirsz.get();
                    if (!kezdoResz(hely, irsz.c_str())) continue;
                }
                const std::string kod = r->kod.get();
                const bool berkent =
                    kezdoResz(kod, "122") || kezdoResz(kod, "2201") || kezdoResz(kod, "3201");
                const bool caf = kezdoResz(kod, "85");
                // Items taxed as wages enter their column by their own amounts. The "85" items
                // reach the columns through the month's computed results below.
                if (berkent) K += r->sz_ert;
                if (berkent || caf) {
                    // Items merge on the exact code across all months of the period; the first row
                    // met supplies the name.
                    auto t = std::find_if(tetelek.begin(), tetelek.end(),
                                          [&](const JRtype& x) { return x.kod.get() == kod; });
                    if (t == tetelek.end())
                        tetelek.push_back(*r);
                    else
                        t->sz_ert += r->sz_ert;
                }
                // Several "85" rows can belong to one calculation. The set lets its result be
                // added once: two rows with JVMssz 1 and hanyadik 1 add one record, not two.
                if (caf && szamitasok.insert({r->JVMssz, r->hanyadik}).second) {
                    auto e = ch.eredmenyek.find(jogviszonyKulcs(v.ssz, v.jvssz));
                    if (e == ch.eredmenyek.end()) continue;
                    for (const BJtype* b : e->second)
                        if (b->JVMssz == r->JVMssz && b->hanyadik == r->hanyadik)
                            BJosszeadas(E, *b);
                }
            }
        }
        // Added before the line is printed, so a page closed right after it includes this
        // relationship in its totals.
        BJosszeadas(T_, E);
        Kossz_ += K;

        if (p_.CBreszletes) NyomtatFile.write(NyKiemelBe);
        NyomtatFile.writeln("    " + BalraTolt(std::to_string(v.ssz), 4) + " " +
                            BalLevagJobbraTolt(DolgozoNeve(*d), 20) + " " +
                            BalraTolt(std::to_string(v.jvssz), 4) + cafOszlopok(E, K, true));
        if (p_.CBreszletes) NyomtatFile.write(NyKiemelKi);
        ++sorok_;
        if (tele()) {
            osszesen();
            // A new page is opened at once, except after the last relationship of a list without
            // details, where nothing more would follow.
            if (!(utolso && !p_.CBreszletes)) fejlec();
        }
        if (p_.CBreszletes) {
            for (std::size_t k = 0; k < tetelek.size(); ++k) {
                const JRtype& r = tetelek[k];
                NyomtatFile.writeln("         Jogcím: \"" +
                                    BalLevagJobbraTolt(Levag(r.kod.get()) + "\"", 7) + " " +
                                    BalLevagJobbraTolt(r.nev.get(), 50) +
                                    "  Összege: " + OsszegFormaz(12, 0, r.sz_ert) + " Ft ");
                ++sorok_;
                if (tele()) {
                    osszesen();
                    if (!(utolso && k + 1 == tetelek.size())) fejlec();
                }
            }
        }
        // When the last line has just filled a page, sorok_ is 0 and the totals are already out;
        // the test prevents a second totals block.
        if (utolso && sorok_ > 0) osszesen();
    }
}

}  // namespace

void CafAdotablaUj(const CafAdoErtekek& p) {
    // The range is tested first, then item 0 is refused with a message. Past this line f and t are
    // months from 1 to 12.
    if (p.CBhonap < 0 || p.CBhonap >= CAF_IDOSZAK_DB || HonapNullaTiltas(p.CBhonap)) return;
    int f = 0, t = 0;
    CafIdoszak(p.CBhonap, f, t);
    const std::string y = adatEvKonyvtar(EvSzam);
    for (int h = f; h <= t; ++h) {
        MSZHfile.assign(haviFajl(y, "MSZH", h));
        MSZHnyitas();
        MSZHfile.close();
        // The copies must be refreshed before futtatas, which reads BERD from the copy folder.
        for (const char* tove : {"MSZH", "BERD", "BERJ"}) FileHelyire(haviFajl(y, tove, h), true);
    }
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({y, nev}), true);
    RiportFutas futas;
    CafLista lista(p, f, t);
    lista.futtatas(futas);
    futas.vege();
}

}  // namespace lbx
