// The collection of a person's month into the M04 and M07 tables and the
// value tables of the units.
#include <cmath>
#include <functional>
#include <string_view>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/Szabadsag.h"
#include "payroll/net/CsaladiKedvezmeny.h"
#include "platform/InstallSettings.h"
#include "platform/Ui.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

namespace {

// Turns a person's payroll records and pay-item rows into the figures of the M sheets. For a
// record, the personal and relationship rules add its fixed sums, the table in jogcimTabla spreads
// the pay-item rows by code, and rekordVegiSzabalyok derives the totals and bases that need those
// results. egysegOsszevonas then adds the unit to a matching one or stores it as new. The M04 and
// M07 tables build up over all of the person's records, while the unit's table covers one record
// until the merge. Rules therefore add to cells, and cells recomputed from running totals are set
// to zero first.
bool kezdodik(std::string_view kod, std::string_view p) { return kod.substr(0, p.size()) == p; }

bool nyugdijasJelleg(Integer j) { return j == 5 || j == 6 || j == 52; }

// The colums 5-7 of an M04 row: the allowance parts of the pay-item row.
void oszlopok57(M04Tabla& t, int r, const JRtype& jr) {
    // Columns 5 and 7 of rows 1-16 are later summed by rekordVegiSzabalyok into M04(17, 2) and
    // M04(19, 2), so what is added here also reaches those totals.
    t(r, 5) += jr.anya4a;
    t(r, 6) += jr.SZJA25;
    t(r, 7) += jr.SZJA30;
}

// What a pay-item rule sees.
struct SorKor {
    Szemely2508& s;
    const BJtype& bj;
    // A reference on purpose: rules may fill in a missing cost on the row, and rules further down
    // the table see the changed value.
    JRtype& jr;
    std::string kod;  // the stored code, blank-padded
    M04Tabla& m04() { return s.M04tabla; }
    M07Tabla& m07() { return s.M07tabla; }
    EgysegSorok& so() { return s.M0811rek.sorok; }
    double ert() const { return jr.sz_ert; }
    double minber() const { return Minimalber(s.honap); }
};

// One line of the rule table: which codes it takes, an extra condition and what it does. kod is a
// prefix unless pontos is set, and a code starting with one of the kiveve entries is refused.
struct JogcimSzabaly {
    std::string_view kod;                   // the code test
    std::vector<std::string_view> kiveve;   // codes the test leaves out
    bool pontos = false;                    // the whole stored code
    std::function<bool(SorKor&)> feltetel;  // empty: always
    std::function<void(SorKor&)> hatas;
};

// The cost kind of a row as M04 rows 6 and 7 name it; -1 for an unknown one.
template <std::size_t N>
int ktsgtipJel(Integer k, const int (&jelek)[N]) {
    return k >= 0 && static_cast<std::size_t>(k) < N ? jelek[k] : -1;
}
// Indexed by the row's ktsgtip. Kind 4 is written as 1 in M04 row 6 but as 3 in row 7. Kind 5
// becomes 3 in row 6 and is unknown, -1, for row 7, whose list ends at 4.
constexpr int KTSG_M06[] = {0, 1, 2, 3, 1, 3};
constexpr int KTSG_M07[] = {0, 1, 2, 3, 3};

// A yes writes the whole amount into the row's cost, so the caller must ask before it adds the
// cost to its table. A no leaves the cost at 0.
void koltsegKerdes(SorKor& k) {
    const std::string kod = Levag(k.jr.kod.get());
    if (ui().ask("\"" + kod + "\" jogcím\n" +
                 "Nincs megadva elszámolható Ft költség, de az SZJA alaphoz 0% adódik a "
                 "beállítás. Beállíthatom az egész összeget költségként?"))
        k.jr.ktsg_ft = k.jr.sz_ert;
}

// The rules are built once, at the first call, and kept for the program's life. A row runs through
// the whole table and all matching rules take effect: a code starting with 190 changes unit rows
// 42-44 and also goes into M04 row 5. Changing a prefix can therefore affect more than one target,
// and conditions that read a cell depend on the order.
const std::vector<JogcimSzabaly>& jogcimTabla() {
    static const std::vector<JogcimSzabaly> t = [] {
        std::vector<JogcimSzabaly> t;
        auto sor1 = [](SorKor& k) {
            k.m04()(1, 4) += k.ert();
            oszlopok57(k.m04(), 1, k.jr);
        };
        auto sorR = [](int r) {
            // Captured by value, as in the other helpers that return a rule: the stored function
            // outlives this initialiser, so a reference to r would dangle.
            return [r](SorKor& k) {
                k.m04()(r, 4) += k.ert();
                oszlopok57(k.m04(), r, k.jr);
            };
        };
        auto szjaAlp = [](SorKor& k) { return k.jr.SZJAalp != 0; };
        auto egyCella = [](auto tabla, int r, int c) {
            return [tabla, r, c](SorKor& k) { (k.*tabla)()(r, c) += k.ert(); };
        };
        auto so = [&](int r) { return egyCella(&SorKor::so, r, 3); };
        auto ket = [](int r1, int r2) {
            return [r1, r2](SorKor& k) {
                k.so()(r1, 3) += k.ert();
                k.so()(r2, 3) += k.ert();
            };
        };

        for (std::string_view p : {"110", "112", "111", "113", "116", "117", "119", "126"}) {
            JogcimSzabaly r{p, {}, false, {}, sor1};
            // These longer codes are kept out of the general rules because further down they have
            // their own, which counts them only if SZJAalp is not 0. Without the exception they
            // would be added twice.
            if (p == "110") r.kiveve = {"1103", "1104"};
            if (p == "111") r.kiveve = {"1117"};
            t.push_back(r);
        }
        t.push_back({"115", {}, false, szjaAlp, sor1});
        t.push_back({"9009", {"90092", "90093"}, false, {}, sor1});
        t.push_back({"12101", {}, false, {}, sor1});
        t.push_back({"12102", {}, false, {}, sorR(5)});
        for (std::string_view p : {"1151", "1153", "1156", "190"})
            t.push_back({p, {}, false, {}, [](SorKor& k) {
                             // Moves the amount out of the base that jogviszonySzabalyok has
                             // already entered. With 10 000, row 43 goes up and row 42 goes down
                             // by 10 000; for an own-right pensioner the deduction is made in row
                             // 44.
                             k.so()(43, 3) += k.ert();
                             if (nyugdijasJelleg(k.s.M0811rek.jelleg) &&
                                 SajatJoguNyugdijas(k.s.M0811rek.nemkedvnyugd, k.s.M0811rek.fkod))
                                 k.so()(44, 3) -= k.ert();
                             else
                                 k.so()(42, 3) -= k.ert();
                         }});
        for (std::string_view p : {"1117", "1103", "1104"})
            t.push_back({p, {}, false, szjaAlp, sor1});
        // Just the part above the minimum wage is income here: with a minimum wage of 300 000, an
        // amount of 400 000 adds 100 000, and one of exactly 300 000 adds nothing.
        t.push_back({"1182",
                     {},
                     false,
                     [](SorKor& k) { return k.ert() > k.minber() && k.jr.anya4a == 0; },
                     [](SorKor& k) { k.m04()(1, 4) += k.ert() - k.minber(); }});
        // A deduction from income already collected, so it needs the income rows to have been
        // handled before it. The sort by pay-item code puts 9301 behind the 1xxx codes.
        t.push_back({"9301",
                     {"93013"},
                     false,
                     [](SorKor& k) { return k.m04()(1, 4) > 0; },
                     [](SorKor& k) {
                         k.m04()(1, 4) -= k.ert();
                         // Columns 5 and 6 are lowered if they can bear the whole amount: with 5
                         // 000, a column at 8 000 becomes 3 000 and one at 3 000 stays as it is.
                         if (k.m04()(1, 5) >= k.ert()) k.m04()(1, 5) -= k.ert();
                         if (k.m04()(1, 6) >= k.ert()) k.m04()(1, 6) -= k.ert();
                     }});
        t.push_back({"93013",
                     {},
                     false,
                     [](SorKor& k) { return k.m04()(1, 4) > 0; },
                     [](SorKor& k) {
                         // The counterpart of 9301 with the sign reversed. The tests below keep a
                         // negative amount from pushing columns 5 and 6 under zero.
                         k.m04()(1, 4) += k.ert();
                         if (k.m04()(1, 5) >= -k.ert()) k.m04()(1, 5) += k.ert();
                         if (k.m04()(1, 6) >= -k.ert()) k.m04()(1, 6) += k.ert();
                     }});
        t.push_back({"1701", {}, false, {}, [](SorKor& k) {
                         // The cost kind is a mark, not a sum, so the last row with a valid kind
                         // decides. A negative kind leaves the earlier mark in place.
                         if (k.jr.ktsgtip >= 0) k.m04()(2, 1) = k.jr.ktsgtip;
                         k.m04()(2, 2) += k.ert();
                         // Cost kinds 0 and 3 with no cost while SZJAalp is 0 is contradictory
                         // input, so the operator decides. The answer may change ktsg_ft, so the
                         // cost is added after the question.
                         if ((k.jr.ktsgtip == 0 || k.jr.ktsgtip == 3) && k.jr.ktsg_ft == 0 &&
                             k.jr.SZJAalp == 0)
                             koltsegKerdes(k);
                         k.m04()(2, 3) += k.jr.ktsg_ft;
                         oszlopok57(k.m04(), 2, k.jr);
                     }});
        t.push_back({"1707", {}, false, {}, [](SorKor& k) {
                         k.m04()(2, 1) = k.jr.ktsgtip;
                         k.m04()(2, 2) += k.ert();
                         // With cost kind 0 and no cost given, the cost is 10% of the minimum wage
                         // but not more than the amount. With a minimum wage of 300 000, an amount
                         // of 50 000 gets 30 000 and one of 20 000 gets 20 000.
                         if (k.m04()(2, 1) == 0 && k.jr.ktsg_ft == 0)
                             k.jr.ktsg_ft = std::min(k.ert(), Kerekit(0, 0.1 * k.minber()));
                         k.m04()(2, 3) += k.jr.ktsg_ft;
                         oszlopok57(k.m04(), 2, k.jr);
                     }});
        for (std::string_view p : {"1803", "1804"})
            t.push_back({p, {}, false, {}, [](SorKor& k) {
                             k.m04()(3, 2) += k.ert();
                             // For 1803 the whole amount is a cost too; 18031 and 18032 are marked
                             // 1, its other codes 2. A 1804 row adds the amount alone and leaves
                             // the mark untouched.
                             if (kezdodik(k.kod, "1803")) {
                                 k.m04()(3, 3) += k.ert();
                                 k.m04()(3, 1) =
                                     kezdodik(k.kod, "18031") || kezdodik(k.kod, "18032") ? 1 : 2;
                             }
                             oszlopok57(k.m04(), 3, k.jr);
                         }});
        t.push_back({"17031", {}, false, {}, [](SorKor& k) {
                         k.m04()(3, 1) = 1;
                         k.m04()(3, 2) += k.ert();
                         // If SZJAalp is 0 the whole amount becomes the cost. Otherwise a
                         // percentage is used when no forint cost is given: 40 percent of 100 000
                         // is 40 000. The test for 0 in the next line keeps a given cost from
                         // being overwritten.
                         if (k.jr.SZJAalp == 0) k.jr.ktsg_ft = parosKerekites(k.ert());
                         if (k.jr.ktsg_sz != 0 && k.jr.ktsg_ft == 0)
                             k.jr.ktsg_ft = parosKerekites(k.ert() * k.jr.ktsg_sz / 100);
                         k.m04()(3, 3) += k.jr.ktsg_ft;
                         oszlopok57(k.m04(), 3, k.jr);
                     }});
        t.push_back({"127", {}, false, {}, sorR(4)});
        for (std::string_view p : {"120", "122", "140", "190", "2201", "3201"})
            t.push_back({p, {}, false, {}, sorR(5)});
        t.push_back({"1182",
                     {},
                     false,
                     [](SorKor& k) { return k.ert() > k.minber(); },
                     [](SorKor& k) {
                         k.m04()(5, 4) += k.ert() - k.minber();
                         oszlopok57(k.m04(), 5, k.jr);
                     }});
        auto sor6 = [](SorKor& k) {
            k.m04()(6, 1) = ktsgtipJel(k.jr.ktsgtip, KTSG_M06);
            k.m04()(6, 2) += k.ert();
            // A forint cost has priority. Without one the cost follows from SZJAalp: at 0 the
            // whole amount is a cost, at 100 there is none.
            if (k.jr.ktsg_ft != 0)
                k.m04()(6, 3) += k.jr.ktsg_ft;
            else if (k.jr.SZJAalp != 100)
                k.m04()(6, 3) += Kerekit(0, (1 - k.jr.SZJAalp / 100) * k.ert());
            oszlopok57(k.m04(), 6, k.jr);
        };
        t.push_back({"1702", {}, false, {}, sor6});
        // 17031 is left out because it has its own rule above, which books it in row 3.
        t.push_back({"1703", {"17031"}, false, {}, sor6});
        t.push_back({"1708", {}, false, {}, [](SorKor& k) {
                         k.m04()(6, 1) = 0;
                         k.m04()(6, 2) += k.ert();
                         oszlopok57(k.m04(), 6, k.jr);
                     }});
        t.push_back({"1231", {}, false, {}, [](SorKor& k) {
                         k.m04()(7, 1) = 0;
                         k.m04()(7, 2) += k.ert();
                         k.m04()(7, 3) = 0;
                         oszlopok57(k.m04(), 7, k.jr);
                     }});
        t.push_back({"125", {}, false, {}, [](SorKor& k) {
                         M04Tabla& m = k.m04();
                         const double e = k.ert();
                         // Every 125 row goes into row 7; the branches below additionally book
                         // some longer codes in rows 8, 12 and 26. The mark set here is replaced
                         // for 1257.
                         m(7, 1) = ktsgtipJel(k.jr.ktsgtip, KTSG_M07);
                         m(7, 2) += e;
                         if (k.jr.ktsg_ft != 0)
                             m(7, 3) += k.jr.ktsg_ft;
                         else if (k.jr.ktsgtip == 1)
                             m(7, 3) += parosKerekites(0.1 * e);
                         if (kezdodik(k.kod, "1257")) {
                             m(7, 1) = 3;
                             m(8, 2) += e;
                             m(8, 3) += k.jr.ktsg_ft;
                             // The tax is 15% of the amount less its cost: 100 000 with a cost of
                             // 10 000 gives 13 500.
                             m(26, 2) += Kerekit(0, 0.15 * (e - k.jr.ktsg_ft));
                             k.m07()(20, 1) = 6;
                         }
                         if (kezdodik(k.kod, "1254") || kezdodik(k.kod, "1255") ||
                             kezdodik(k.kod, "1256")) {
                             m(12, 2) += e;
                             if (k.jr.ktsg_ft != 0)
                                 m(12, 3) += k.jr.ktsg_ft;
                             else if (k.jr.ktsgtip == 1)
                                 m(12, 3) += Kerekit(0, 0.1 * e);
                             oszlopok57(m, 12, k.jr);
                         }
                         if (kezdodik(k.kod, "1259")) {
                             m(8, 2) += e;
                             if (k.jr.ktsg_ft != 0)
                                 m(8, 3) += k.jr.ktsg_ft;
                             else if (k.jr.ktsgtip == 1)
                                 m(8, 3) += Kerekit(0, 0.1 * e);
                         }
                         oszlopok57(m, 7, k.jr);
                     }});
        t.push_back({"128", {}, false, {}, [](SorKor& k) {
                         k.m04()(13, 2) += k.ert();
                         k.m04()(13, 3) += k.jr.ktsg_ft;
                     }});
        t.push_back({"157", {}, false, {}, ket(2, 47)});
        t.push_back({"16", {}, false, {}, sor1});
        // These two codes also match the general "16" rule, so they are counted in M04 row 1 as
        // well. Unit rows 26 and 27 are the basis of the contribution comparison in
        // rekordVegiSzabalyok.
        t.push_back({"16012", {}, false, {}, so(26)});
        t.push_back({"16013", {}, false, {}, so(27)});
        for (std::string_view p : {"1801", "1802"})
            t.push_back({p, {}, false, {}, [](SorKor& k) {
                             k.m04()(15, 2) += k.ert();
                             if (kezdodik(k.kod, "1801")) k.m04()(15, 1) += k.ert();
                             if (kezdodik(k.kod, "1802")) k.m04()(15, 3) += k.ert();
                             oszlopok57(k.m04(), 15, k.jr);
                         }});
        // Applies to customers named in the setting. The condition is evaluated for the row and
        // not when the table is built, so a changed setting takes effect without a restart of the
        // rules.
        t.push_back({"1811",
                     {},
                     false,
                     [](SorKor&) { return ugyfelKodBeallitasban(setting::Egyedi2508UgyfelKodok); },
                     [](SorKor& k) {
                         for (int c = 1; c <= 3; ++c) k.m04()(15, c) += k.ert();
                         oszlopok57(k.m04(), 15, k.jr);
                     }});
        auto m07 = [](int r, int c) { return [r, c](SorKor& k) { k.m07()(r, c) += k.ert(); }; };
        auto m07ket = [](int r, int c1, int c2) {
            return [r, c1, c2](SorKor& k) {
                k.m07()(r, c1) += k.ert();
                k.m07()(r, c2) += k.ert();
            };
        };
        t.push_back({"1951", {}, false, {}, m07(5, 2)});
        t.push_back({"1954", {}, false, {}, m07(5, 2)});
        // 61031 is kept out because it belongs in column 5 alone, while the other 6103 codes fill
        // columns 4 and 5.
        t.push_back({"6103", {"61031"}, false, {}, m07ket(5, 4, 5)});
        t.push_back({"61031", {}, false, {}, m07(5, 5)});
        t.push_back({"1953", {}, false, {}, m07(7, 2)});
        t.push_back({"6105", {}, false, {}, m07ket(7, 4, 5)});
        t.push_back({"1958", {}, false, {}, [](SorKor& k) {
                         k.m07()(8, 2) += k.ert();
                         k.m07()(8, 3) += k.ert() - k.jr.ktsg_ft;
                     }});
        t.push_back({"6108", {}, false, {}, m07ket(8, 4, 5)});
        // Uses both figures of the row: its base goes into row 11 and its amount into row 12.
        // Column 3 of both rows is shared with the sums from jogviszonySzabalyok and may later be
        // moved by egysegOsszevonas.
        t.push_back({"2122", {}, false, {}, [](SorKor& k) {
                         k.m07()(11, 1) += k.jr.sz_alap;
                         k.m07()(11, 3) += k.jr.sz_alap;
                         k.m07()(12, 1) += k.ert();
                         k.m07()(12, 3) += k.ert();
                     }});
        t.push_back({"9301", {"93013"}, false, {}, m07(14, 1)});
        t.push_back({"93013", {}, false, {}, [](SorKor& k) { k.m07()(14, 1) -= k.ert(); }});
        t.push_back({"1952", {"19521"}, false, {}, m07(15, 1)});
        t.push_back({"6104", {}, false, {}, m07(16, 1)});
        t.push_back({"1153", {}, false, {}, so(19)});
        // An exact match on the stored code with its trailing blanks, so longer codes beginning
        // with 214 are not taken. A shorter literal would not match the blank-padded code.
        t.push_back({"214     ", {}, true, {}, ket(3, 48)});
        t.push_back({"2151", {}, false, {}, [](SorKor& k) {
                         k.so()(34, 3) += k.jr.sz_alap;
                         k.so()(37, 3) += k.ert();
                     }});
        // The cells filled by this group are read again by rekordVegiSzabalyok: rows 9, 13 and 17
        // decide whether a base is entered, and rows 10, 14, 22 and 46 whether the family
        // contribution allowance is.
        t.push_back({"3111", {}, false, {}, so(9)});
        t.push_back({"3112", {}, false, {}, so(13)});
        t.push_back({"3113", {}, false, {}, so(17)});
        t.push_back({"3151", {}, false, {}, so(45)});
        t.push_back({"3152", {}, false, {}, so(54)});
        t.push_back({"6301", {}, false, {}, so(10)});
        t.push_back({"6302", {}, false, {}, so(14)});
        t.push_back({"6303", {}, false, {}, so(22)});
        t.push_back({"6305", {}, false, {}, so(46)});
        // Row 77 is a holding place. The amount cannot be placed until it is known which of rows
        // 56, 59 and 60 were filled, so rekordVegiSzabalyok moves it on and clears it.
        t.push_back({"114", {}, false, {}, [](SorKor& k) { k.so()(77, 1) += k.ert(); }});
        t.push_back({"2011", {}, false, {}, so(56)});
        t.push_back({"2016", {}, false, {}, so(59)});
        t.push_back({"2019", {}, false, {}, so(60)});
        return t;
    }();
    return t;
}

// Exceptions win over the prefix: code 17031 starts with 1703, yet that rule refuses it and the
// 17031 rule takes it.
bool talal(const JogcimSzabaly& r, const std::string& kod) {
    if (r.pontos) return kod == r.kod;
    if (!kezdodik(kod, r.kod)) return false;
    for (std::string_view k : r.kiveve)
        if (kezdodik(kod, k)) return false;
    return true;
}

// The codes whose base and tax go into the block starting at row 70 of the unit; other benefit
// codes use the block from row 62. All of them are also accepted by SzochoKedvezmenyKod.
bool kedvCsoport(Integer kod) {
    return kod == 4405 || kod == 4406 || kod == 4407 || kod == 4408 || kod == 4409 || kod == 4414 ||
           kod == 4415;
}

}  // namespace

// The "2025.08" form is the start of a stored date, so dates can be tested against the month by
// comparing text.
std::string Szemely2508::honapKulcs() const { return EvSzam + "." + ketJegy(honap); }

void csaladiKedvezmenyek(Szemely2508& s) {
    // A monthly amount of the person, entered once before the payroll records. In a per-record
    // rule it would be multiplied by the number of records.
    s.M04tabla(22, 1) += CsaladiKedvezmenyHonapban(s.szab, s.honap);
}

void szemelyiSzabalyok(Szemely2508& s, const BJtype& bj) {
    // Runs once for a payroll record, before its relationships are looked up, so these sums do not
    // depend on matching work data.
    s.M04tabla(20, 2) += bj.szemkedva;
    s.M04tabla(22, 2) += bj.csalkedv;
    s.M04tabla(26, 2) += bj.szjam - bj.szjakem;
    s.M04tabla(27, 2) += bj.szjam - bj.szjakem;
}

void jogviszonySzabalyok(Szemely2508& s, const BJtype& bj, const JVtype& jv) {
    s.M04tabla(21, 1) += jv.EHosszeg;
    s.M04tabla(21, 2) += bj.EHkedv;
    const bool kedv = SzochoKedvezmenyKod(bj.SzocKedvKod);
    const std::string fkod = jv.fkod.raw();
    // With a benefit code the base and tax go to the unit's M11 rows through
    // SzochoKedvezmenyAtadas, so they must not be entered in M07 too. The base is also left out
    // for kind 55 and for own-right pensioners.
    if (!kedv && jv.jelleg != 55 &&
        !(nyugdijasJelleg(jv.jelleg) && SajatJoguNyugdijas(jv.nemkedvnyugd, fkod)))
        s.M07tabla(11, 3) += bj.SzocAlap + bj.COVSzocKedvAlap;
    if (!kedv && jv.jelleg != 55) s.M07tabla(12, 3) += bj.SzocAdo;
    if (jv.jelleg == 55) return;
    EgysegSorok& so = s.M0811rek.sorok;
    // Exactly one pair of rows gets the contribution base and its supplement: 44 and 53 for
    // benefits before the age limit, otherwise 42 and 51. The pay-item rules later take amounts
    // back out of these bases.
    if ((jv.jelleg == 0 || nyugdijasJelleg(jv.jelleg)) &&
        KorhatarElottiEllatas(jv.nemkedvnyugd, fkod)) {
        so(44, 3) += bj.TBalapUj;
        so(53, 3) += bj.JarkiegA;
    } else {
        so(42, 3) += bj.TBalapUj;
        so(51, 3) += bj.JarkiegA;
    }
}

// Gives the part of osszeg covered by a support that falls in yearly steps from the start date:
// 100%, 75%, 50%, 25%, then nothing. D[1] to D[4] are the days of the steps and A to B is the part
// of month m that was worked. A month without a step uses one rate, r1; a month with a step is
// divided by days between r1 and r2.
double NFAkedvezmenyResz(double osszeg, const std::string& kezdet, const std::string& belep,
                         const std::string& kilep, int m) {
    const std::string kulcs = EvSzam + "." + ketJegy(m);
    std::string D[5];
    long long ev = 0;
    EgeszSzam(SzamBeolvas(kezdet.substr(0, 4)), ev);
    for (int k = 1; k <= 4; ++k)
        D[k] = DatumNoveles(std::to_string(ev + k) + kezdet.substr(4, 6), 1);
    std::string A = kulcs + ".01";
    // The first day moves to the entry date if that lies in this month or later; the last day is
    // cut to the leaving date in the same way. Comparing the first seven characters compares year
    // and month.
    if (!uresDatum(belep) && belep.substr(0, 7) >= kulcs) A = belep;
    std::string B = kulcs + "." + ketJegy(HonapNapjai(evSzamErtek(), m));
    if (!uresDatum(kilep) && kilep.substr(0, 7) <= kulcs) B = kilep;
    auto benne = [&](const std::string& d) { return d >= A && d <= B; };
    double r1 = 0, r2 = 0;
    std::string oszt;
    if (B < D[1]) r1 = 1;
    // The last rate is tiny instead of 0 because r2 == 0 below means that no step falls in the
    // month. With a true 0, the month of the fourth step would get the 25% rate for all its days;
    // 100 000 at this rate is 0.1 and rounds away.
    const double kulcsok[5] = {1, 0.75, 0.5, 0.25, 0.000001};
    for (int k = 1; k <= 4; ++k) {
        if (benne(D[k])) {
            r1 = kulcsok[k - 1];
            r2 = kulcsok[k];
            oszt = D[k];
        }
        // Covers months lying wholly between two steps. For k == 4 the test stops before D[5],
        // which does not exist.
        if (A >= D[k] && (k == 4 || B < D[k + 1])) r1 = k == 4 ? 0 : kulcsok[k];
    }
    if (r2 == 0) return Kerekit(0, osszeg * r1);
    // Example: with n = 15 days before the first step in a month of L = 31 days and osszeg 31 000,
    // the parts are 15 000 at 100% and 16 000 at 75%, together 15 000 + 12 000 = 27 000. The parts
    // are rounded separately.
    const int n = IdoszakNapjai(A, oszt) - 1;
    const int L = HonapHossza(m);
    return Kerekit(0, static_cast<double>(n) / L * osszeg * r1) +
           Kerekit(0, static_cast<double>(L - n) / L * osszeg * r2);
}

void egysegSzabaly(Szemely2508& s, const BJtype& bj, const JVMtype& jvm) {
    if (bj.euszolgd <= 0) return;
    EgysegSorok& so = s.M0811rek.sorok;
    if (s.M0811rek.jelleg == 55 && jvm.TamNFA) {
        // Without a start date the steps cannot be computed. After the message the code goes on to
        // the lines at the end, which enter the full amount in column 3.
        if (uresDatum(jvm.TamKezd.raw())) {
            ui().message("Súlyos hiba! Nincs kitöltve az NFA támogatás kezdő időpontja \"" +
                         Levag(DolgozoNeve(s.dr)) + "\" dolgozónál!");
        } else {
            const double x = NFAkedvezmenyResz(bj.euszolgd, jvm.TamKezd.raw(), s.M0811rek.belep,
                                               s.M0811rek.kilep, s.honap);
            // Column 1 gets the supported part and column 3 the remainder, so together they give
            // bj.euszolgd: 27 000 of 31 000 leaves 4 000. Rows 1 and 33 carry the same figures and
            // must be changed together.
            so(1, 1) += x;
            so(33, 1) += x;
            so(1, 3) += bj.euszolgd - x;
            so(33, 3) += bj.euszolgd - x;
            return;
        }
    }
    so(1, 3) += bj.euszolgd;
    so(33, 3) += bj.euszolgd;
}

void jogcimSzabalyok(Szemely2508& s, const BJtype& bj, JRtype& jr) {
    // A row with amount 0 triggers no rule, even if it has a base or a cost.
    if (jr.sz_ert == 0) return;
    SorKor k{s, bj, jr, jr.kod.raw()};
    for (const JogcimSzabaly& r : jogcimTabla()) {
        if (!talal(r, k.kod)) continue;
        // The condition is evaluated when the rule's turn comes, so it sees what earlier rows and
        // earlier rules for this row have changed.
        if (r.feltetel && !r.feltetel(k)) continue;
        r.hatas(k);
    }
}

void rekordVegiSzabalyok(Szemely2508& s, const BJtype& bj) {
    M04Tabla& m = s.M04tabla;
    EgysegSorok& so = s.M0811rek.sorok;
    // These totals are recomputed after each record from rows that already contain the earlier
    // records. Without the reset, the earlier ones would be counted again.
    m(17, 2) = 0;
    m(19, 2) = 0;
    for (int r = 1; r <= 16; ++r) {
        m(17, 2) += m(r, 5);
        m(19, 2) += m(r, 7);
    }
    // The family contribution allowance is entered if the unit has an amount in one of the four
    // contribution rows or the person has a total in M04(17, 2). Rows 4, 5 and 7 are repeated in
    // 38, 39 and 41; the tax value is 15% of the base, so 100 000 gives 15 000.
    if (so(10, 3) != 0 || so(14, 3) != 0 || so(22, 3) != 0 || so(46, 3) != 0 || m(17, 2) != 0) {
        so(4, 3) += bj.csalkedvjar_a;
        so(38, 3) += bj.csalkedvjar_a;
        so(5, 3) += Kerekit(0, 0.15 * bj.csalkedvjar_a);
        so(39, 3) += Kerekit(0, 0.15 * bj.csalkedvjar_a);
        if (TarsasVallalkozo(s.M0811rek.jelleg)) {
            so(6, 3) += bj.brutto;
            // Unlike row 6, this one leaves out the ingatlan and ingo parts of the gross amount.
            so(40, 3) += bj.brutto - bj.ingatlan - bj.ingo;
        }
        so(7, 3) += Kerekit(0, bj.csalkedvjar_o);
        so(41, 3) += Kerekit(0, bj.csalkedvjar_o);
    }
    // Each base is entered when its own contribution is positive, so one payroll base can appear
    // in up to three rows.
    if (so(9, 3) > 0) so(8, 3) += bj.aegbiztd;
    if (so(13, 3) > 0) so(12, 3) += bj.aegbiztd;
    if (so(17, 3) > 0) so(16, 3) += bj.aegbiztd;

    const std::string& fkod = s.M0811rek.fkod;
    const int p = szamResz(fkod, 0, 2);
    // The length test matters because substr throws if its start lies beyond the end of the
    // string.
    const std::string t = fkod.size() > 3 ? Levag(fkod.substr(3, 3)) : "";
    const bool nyugdijas = p == 1 || p == 2 || p == 3 || (p >= 6 && p <= 10);
    if (!nyugdijas) {
        const double alap = bj.anyugdd + bj.COVDnyAlapKedv;
        // A base alone is not enough for kind 4; it needs a deducted contribution or one of the
        // two codes in fkod.
        if ((alap != 0 && s.M0811rek.jelleg != 4) || bj.nyugdd + bj.COVDnyKedv != 0 || t == "35" ||
            t == "53") {
            // Row 18 uses row 21 as it was before this record's 10% is added, so the two lines
            // must keep their order. A base of 200 000 adds 20 000 to row 21.
            so(18, 3) += alap - so(21, 3);
            so(21, 3) += Kerekit(0, 0.1 * alap);
        }
    } else if (bj.anyugdd != 0 || bj.nyugdd != 0 || t == "53") {
        // The amount in row 19, put there by the 1153 pay items, is taken out of the pensioner's
        // base so that the two rows do not overlap.
        so(20, 3) += bj.anyugdd - so(19, 3);
        so(21, 3) += Kerekit(0, 0.1 * bj.anyugdd);
    }
    if (bj.nyugdd != 0 || t == "53") {
        // Compares the deducted contribution with 10% of rows 26 and 27 and adds the difference to
        // row 21: with 50 000 in those rows and 5 200 deducted, 200 is added. If those rows are
        // empty nothing is corrected.
        const double k = Kerekit(0, 0.1 * (so(26, 3) + so(27, 3)));
        if (bj.nyugdd != k && Kerekit(0, so(26, 3) + so(27, 3)) != 0) so(21, 3) += bj.nyugdd - k;
    }
    // Distributes the held amount. It goes beside row 56 if that is filled, and beside row 58 if
    // row 60 is. Without row 60 it goes to row 57, and the amount of row 59 moves there too.
    // Clearing row 77 keeps it from being spread again after a merge.
    if (so(77, 1) != 0) {
        if (so(56, 3) != 0) so(56, 1) = so(77, 1);
        if (so(60, 3) != 0) {
            so(58, 1) = so(77, 1);
        } else {
            so(57, 1) = so(77, 1);
            so(57, 3) = so(59, 3);
            so(59, 3) = 0;
        }
        so(77, 1) = 0;
    }
}

// Accepts 4401 and 4404-4422, the same codes as the FAJTAK list below. A new code has to be added
// in both places, or jogviszonySzabalyok and the transfer will treat it differently.
bool SzochoKedvezmenyKod(Integer kod) { return kod == 4401 || (kod >= 4404 && kod <= 4422); }

// Fills the unit's M11 rows from the record's benefit. Base and tax go into A and B for the group
// codes and into C and D for the others, with the unused pair at 0, so adding all four fills just
// one of the two blocks.
void SzochoKedvezmenyAtadas(Szemely2508& s, const BJtype& bj,
                            const std::vector<JRtype>& sajatSorok) {
    M0811type& u = s.M0811rek;
    EgysegSorok& so = u.sorok;
    const Integer kod = bj.SzocKedvKod;
    const double alap = bj.SzocAlap + bj.COVSzocKedvAlap;
    const double ado = bj.SzocAdo + bj.COVSzocKedv;
    const bool csoport = kedvCsoport(kod);
    const double A = csoport ? alap : 0, B = csoport ? ado : 0;
    const double C = csoport ? 0 : alap, D = csoport ? 0 : ado;
    const double E = bj.SzocAlapKedv, F = bj.SzocKedv;
    // Ties a benefit code to the code written on the sheet and to the branch of the switch that
    // does the calculation. egysegOsszevonas also uses kedvkod to decide which units belong
    // together.
    struct Fajta {
        Integer kod;
        const char* kedvkod;
        int fajta;
    };
    static const Fajta FAJTAK[] = {
        {4401, "18", 1}, {4404, "22", 2}, {4405, "10", 3}, {4406, "10", 4}, {4407, "06", 3},
        {4408, "09", 3}, {4409, "09", 4}, {4410, "24", 2}, {4411, "23", 1}, {4412, "23", 1},
        {4413, "23", 1}, {4414, "11", 3}, {4415, "11", 4}, {4416, "25", 1}, {4417, "19", 1},
        {4418, "20", 2}, {4419, "20", 1}, {4420, "21", 2}, {4421, "21", 1}, {4422, "05", 1}};
    int fajta = 0;
    for (const Fajta& f : FAJTAK)
        if (f.kod == kod) {
            u.kedvkod = f.kedvkod;
            fajta = f.fajta;
        }
    so(62, 1) += C;
    so(62, 3) += D;
    so(70, 1) += A;
    so(70, 3) += B;
    switch (fajta) {
        case 1:
            so(64, 1) += E;
            so(64, 3) += F;
            so(66, 3) += F;
            // The tax still due is 13% of the base outside the benefit: with a base of 500 000 and
            // 400 000 of it relieved, 13 000.
            so(67, 3) += Kerekit(0, (C - E) * 13 / 100);
            break;
        case 2:
            so(63, 1) += E;
            so(63, 3) += F;
            // Here the remaining tax is a plain difference, calculated tax less benefit, not a
            // percentage of the base.
            so(67, 3) += D - F;
            break;
        case 3: {
            // The limit applies if this record has a non-zero pay item of one of the group codes.
            // The benefit is then at most 13% of the base: with a base of 300 000, a benefit of 45
            // 000 is entered as 39 000.
            bool sapka = false;
            for (const JRtype& r : sajatSorok) {
                const std::string k = r.kod.raw();
                if (r.sz_ert == 0) continue;
                for (const char* c : {"4405", "4406", "4407", "4408", "4409", "4414", "4415"})
                    if (kezdodik(k, c)) sapka = true;
            }
            so(71, 1) += E;
            so(71, 3) += sapka ? std::min(F, Kerekit(0, A * 13 / 100)) : F;
            so(75, 3) += A > E ? B - F : 0;
            break;
        }
        case 4: {
            // A further 5.75% of the relieved base is entered separately, 5 750 on 100 000, and is
            // taken off the remaining tax as well. That remainder is 0 unless the base exceeds its
            // relieved part.
            const double resz = Kerekit(0, 0.0575 * E);
            so(72, 1) += E;
            so(72, 3) += F;
            so(74, 3) += resz;
            so(75, 3) += A > E ? B - (F + resz) : 0;
            break;
        }
        default:
            ui().message(DolgozoNeve(s.dr) +
                         " dolgozó esetében rossz a szocadó kedvezmény kódja. Ellenőrizze, mivel "
                         "így nem tudom átadni!");
    }
    // The M11 page is requested when the rows of both blocks, 62 to 76, have a non-zero sum.
    // egysegLapjai and the merge rely on this mark.
    double ossz = 0;
    for (int r = 62; r <= 76; ++r)
        for (int c = 1; c <= 5; ++c) ossz += so(r, c);
    if (ossz != 0) u.M11van = 1;
}

void egysegOsszevonas(Szemely2508& s) {
    M0811type& uj = s.M0811rek;
    for (M0811type& t : s.egysegek) {
        // Units belong together if relationship, work data and kind agree.
        if (t.jvssz != uj.jvssz || t.JVMssz != uj.JVMssz || t.jelleg != uj.jelleg) continue;
        // The benefit codes must be equal too, or the stored unit's still blank. The test is
        // one-sided: a new unit without a code does not join a stored one that has code "10", but
        // becomes a unit of its own.
        if (!(t.kedvkod == uj.kedvkod || Levag(t.kedvkod).empty())) continue;
        for (int r = 1; r <= 77; ++r)
            for (int c = 1; c <= 5; ++c) t.sorok(r, c) += uj.sorok(r, c);
        // When a unit with M11 data is merged, the base and tax waiting in M07 rows 11 and 12 move
        // to the M11 block in use, from row 62 or from row 70. They are then zeroed, so the same
        // sum does not appear on both sheets.
        if (uj.M11van == 1) {
            const bool sor62 = uj.sorok(62, 1) != 0;
            t.sorok(sor62 ? 62 : 70, 1) += s.M07tabla(11, 3);
            t.sorok(sor62 ? 62 : 70, 3) += s.M07tabla(12, 3);
            t.sorok(sor62 ? 67 : 75, 3) += s.M07tabla(12, 3);
            s.M07tabla(11, 3) = 0;
            s.M07tabla(12, 3) = 0;
            // A stored unit without a benefit code takes the new one, so from then on it merges
            // with units of that code or with blank ones no longer.
            if (Levag(t.kedvkod).empty()) t.kedvkod = uj.kedvkod;
            t.M11van = 1;
        }
        return;
    }
    // Stored as a copy, since s.M0811rek is reset for the next record.
    s.egysegek.push_back(uj);
}

}  // namespace lbx
