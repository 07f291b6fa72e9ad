// The pay-item rules of the M30 collection.
#include "returns/m30/M30Szabalyok.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/legal/EvesOsszegek.h"
#include "core/people/Nevek.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"

namespace lbx::m30 {

// R and K call different rounding helpers. Keep the one a rule uses, because the two need not
// agree on every amount.
double R(double x) { return parosKerekites(x); }
double K(double x) { return Kerekit(0, x); }
std::string hoKetJegy(int ho) { return NullaTolt(std::to_string(ho), 2); }

// The code is compared in its blank-filled form of 8 characters, so "9301" does not match an item
// 93013, which a test by prefix would accept.
bool Tetel::pontosan(std::string_view k) const { return kod == JobbraTolt(k, 8); }

namespace {

// The action gets the item by reference and may fill in its cost, so what runs later on the same
// item sees the changed value.
struct Szabaly {
    std::function<bool(const Tetel&)> proba;
    std::function<void(Gyujto&, Tetel&)> muvelet;
};

bool barmelyik(const Tetel& x, std::initializer_list<std::string_view> elotagok) {
    return std::any_of(elotagok.begin(), elotagok.end(),
                       [&x](std::string_view e) { return x.kezd(e); });
}

// A rule for codes beginning with one of the prefixes.
std::function<bool(const Tetel&)> kodok(std::initializer_list<std::string_view> elotagok) {
    // The prefixes are copied into a vector because the initializer list does not outlive this
    // call, while the returned test is kept in the rule table. The views themselves stay valid as
    // they point to string literals.
    std::vector<std::string_view> v(elotagok);
    return [v](const Tetel& x) {
        return std::any_of(v.begin(), v.end(), [&x](std::string_view e) { return x.kezd(e); });
    };
}

// Adds R(sz_ert) to row `sor`, column `oszlop`.
std::function<void(Gyujto&, Tetel&)> hozzaad(int sor, int oszlop) {
    // Each item is rounded before it is added, not the sum at the end: two items of 100.4 give
    // 200, not 201.
    return [sor, oszlop](Gyujto& g, Tetel& x) { g.t.M30Osszeg[sor][oszlop] += R(x.r.sz_ert); };
}

// Adds R(sz_ert) to two cells of a row.
std::function<void(Gyujto&, Tetel&)> hozzaadKetto(int sor, int o1, int o2) {
    return [sor, o1, o2](Gyujto& g, Tetel& x) {
        g.t.M30Osszeg[sor][o1] += R(x.r.sz_ert);
        g.t.M30Osszeg[sor][o2] += R(x.r.sz_ert);
    };
}

void kulonbseg(Gyujto& g, int sor) {
    auto& s = g.t.M30Osszeg[sor];
    // D is set from the running totals and not added to, so B and C must be updated before the
    // call. With B 1000 and C 100 it becomes 900.
    s[D] = s[B] - s[C];
}

// Cost completion: a cost share without a cost amount gives the amount.
void koltsegPotlas(JRtype& r) {
    // A stored cost amount has priority over the share. For an amount of 50000 and a share of 10
    // the cost becomes 5000, and it is written back into the item.
    if (r.ktsg_sz != 0 && r.ktsg_ft == 0) r.ktsg_ft = R(r.sz_ert * r.ktsg_sz / 100);
}

// A reimbursement in row `sor`: an item without a tax-base share is cost
// as a whole; the cost completed from its share.
std::function<void(Gyujto&, Tetel&)> teritesKoltseggel(int sor) {
    return [sor](Gyujto& g, Tetel& x) {
        g.t.M30Osszeg[sor][B] += R(x.r.sz_ert);
        // This comes before koltsegPotlas, which then finds a cost and leaves it alone. An item of
        // 20000 with no tax-base share adds 20000 to both B and C, so it brings no income.
        if (x.r.SZJAalp == 0) x.r.ktsg_ft = R(x.r.sz_ert);
        koltsegPotlas(x.r);
        g.t.M30Osszeg[sor][C] += R(x.r.ktsg_ft);
        kulonbseg(g, sor);
    };
}

// The cost of a 1254-1256 or 1259 item: the stored one, else a tenth of the
// amount for cost kind 1.
double atalanyKoltseg(const JRtype& r) {
    if (r.ktsg_ft != 0) return r.ktsg_ft;
    // An item of 30000 with cost kind 1 and no stored cost gives 3000; with another cost kind it
    // gives 0.
    return r.ktsgtip == 1 ? K(0.1 * r.sz_ert) : 0;
}

const std::vector<Szabaly>& szabalyok() {
    // Built once, on the first call. Because every matching rule runs, a longer code with a rule
    // of its own, such as 17031, 61031 or 19521, is excluded from the rule of its shorter prefix;
    // otherwise it would be counted twice.
    static const std::vector<Szabaly> lista = {
        {kodok({"110", "1118", "1119", "1128", "1129", "116", "117", "119", "9009", "198", "115"}),
         hozzaad(1, D)},
        {[](const Tetel& x) { return x.kezd("16") && CONFIGrek.kifizetohely; }, hozzaad(1, D)},
        {kodok({"1111", "1112", "1117", "1130"}), hozzaad(1, D)},
        {kodok({"1131"}), hozzaad(5, D)},
        {[](const Tetel& x) { return x.kezd("118") && x.r.sz_ert > Minimalber(x.ho); },
         [](Gyujto& g, Tetel& x) { g.t.M30Osszeg[5][D] += R(x.r.sz_ert - Minimalber(x.ho)); }},
        {kodok({"126", "12101"}), hozzaad(1, D)},
        {kodok({"120", "12102", "122", "2201", "3201"}), hozzaad(5, D)},
        {kodok({"128"}),
         [](Gyujto& g, Tetel& x) {
             auto& s = g.t.M30Osszeg[13];
             s[B] += R(x.r.sz_ert);
             s[C] += R(x.r.ktsg_ft);
             kulonbseg(g, 13);
         }},
        {kodok({"14"}), hozzaad(5, D)},
        {kodok({"125"}),
         [](Gyujto& g, Tetel& x) {
             auto& t = g.t.M30Osszeg;
             // The cost is completed first, since the sums of rows 7, 8 and 12 below all read it.
             // Rows 8 and 12 are parts of row 7, so an item can be added to two rows.
             koltsegPotlas(x.r);
             t[7][B] += R(x.r.sz_ert);
             t[7][C] += R(x.r.ktsg_ft);
             if (x.kezd("1257")) {
                 t[8][B] += x.r.sz_ert;
                 t[8][C] += x.r.ktsg_ft;
             }
             if (barmelyik(x, {"1254", "1255", "1256"})) {
                 t[12][B] += x.r.sz_ert;
                 t[12][C] += atalanyKoltseg(x.r);
             }
             if (x.kezd("1259")) {
                 t[8][B] += R(x.r.sz_ert);
                 t[8][C] += atalanyKoltseg(x.r);
             }
             kulonbseg(g, 7);
             kulonbseg(g, 8);
             kulonbseg(g, 12);
         }},
        {kodok({"157"}), [](Gyujto& g, Tetel& x) { g.t.M30Osszeg[33 + x.ho][A] += K(x.r.sz_ert); }},
        {kodok({"214"}),
         [](Gyujto& g, Tetel& x) {
             // The month rows start after row 33: an item of March goes to row 36. The amount is
             // added to both B and D.
             g.t.M30Osszeg[33 + x.ho][B] += K(x.r.sz_ert);
             g.t.M30Osszeg[33 + x.ho][D] += K(x.r.sz_ert);
         }},
        {kodok({"1801"}),
         [](Gyujto& g, Tetel& x) {
             // Only the share that belongs to the tax base counts as income: 200000 with a share
             // of 50 adds 100000.
             g.t.M30Osszeg[3][B] += R(x.r.sz_ert * x.r.SZJAalp / 100);
             g.t.M30Osszeg[3][C] += R(x.r.ktsg_ft);
             kulonbseg(g, 3);
         }},
        {kodok({"1701"}), teritesKoltseggel(2)},
        {kodok({"1707"}),
         [](Gyujto& g, Tetel& x) {
             g.t.M30Osszeg[2][B] += x.r.sz_ert;
             // Without a stored cost the cost is a tenth of the month's minimum wage, but not more
             // than the item. If that tenth is 20000, an item of 15000 brings no income and one of
             // 30000 brings 10000.
             if (x.r.ktsg_ft == 0) x.r.ktsg_ft = std::min(x.r.sz_ert, K(0.1 * Minimalber(x.ho)));
             g.t.M30Osszeg[2][C] += x.r.ktsg_ft;
             kulonbseg(g, 2);
         }},
        {kodok({"1802"}),
         [](Gyujto& g, Tetel& x) {
             g.t.M30Osszeg[2][B] += R(x.r.sz_ert);
             // Must come before the question: a cost derived from the share makes the question
             // needless. If the answer is no, the cost stays 0 and the whole amount remains
             // income.
             koltsegPotlas(x.r);
             if (x.r.SZJAalp == 0 && x.r.ktsg_ft == 0 &&
                 ui().ask(DolgozoNeve(g.dr) + " dolgozó, " + hoKetJegy(x.ho) +
                          ". hónap 1802 jogcím beállítása alapján az adóalaphoz 0% adódik, de "
                          "nincs tárolt költség. Ezzel a beállítással a teljes összeg "
                          "költségnek számít. A teljes kifizetést költségként szeretné kezelni "
                          "(adómentes kifizetés volt)?"))
                 x.r.ktsg_ft = x.r.sz_ert;
             g.t.M30Osszeg[2][C] += R(x.r.ktsg_ft);
             kulonbseg(g, 2);
         }},
        {kodok({"1803", "1804"}),
         [](Gyujto& g, Tetel& x) {
             g.t.M30Osszeg[3][B] += R(x.r.sz_ert);
             if (x.kezd("1803")) g.t.M30Osszeg[3][C] += x.r.sz_ert;
             kulonbseg(g, 3);
         }},
        {kodok({"181"}),
         [](Gyujto& g, Tetel& x) {
             auto& t = g.t.M30Osszeg;
             t[14][B] += K(x.r.sz_ert);
             t[14][C] += K((100 - x.r.SZJAalp) / 100 * x.r.sz_ert);
             kulonbseg(g, 14);
             // Row 33 repeats the running total of row 14, so it is assigned; adding here would
             // count the earlier items again.
             t[33][B] = t[14][B];
             if (x.kezd("1811")) t[33 + x.ho][B] -= x.r.sz_ert;
         }},
        {kodok({"17031"}), teritesKoltseggel(3)},
        {[](const Tetel& x) {
             return barmelyik(x, {"1702", "1703"}) && !x.kezd("17031");
         },
         [](Gyujto& g, Tetel& x) {
             auto& s = g.t.M30Osszeg[6];
             s[B] += x.r.sz_ert;
             koltsegPotlas(x.r);
             // A missing cost of a 1703 item is worked out from the tax-base share and stored in
             // the item. The flag in g limits the message to one per collector, however many such
             // items follow.
             if (x.kezd("1703") && x.r.ktsg_ft == 0 && x.r.SZJAalp != 100) {
                 x.r.ktsg_ft = R((1 - x.r.SZJAalp / 100) * x.r.sz_ert);
                 if (!g.kozlemeny1703) {
                     g.kozlemeny1703 = true;
                     ui().message(DolgozoNeve(g.dr) +
                                  "\nNem volt beállítva a ktsg a 1703 jogcímhez. Az adóalaphoz "
                                  "adandó % alapján kiszámoltam a költséget, de feltétlen "
                                  "ellenőrizze az adatokat!");
                 }
             }
             if (x.r.ktsg_ft != 0)
                 s[C] += x.r.ktsg_ft;
             else if (x.r.SZJAalp != 100)
                 s[C] += K((1 - x.r.SZJAalp / 100) * x.r.sz_ert);
             kulonbseg(g, 6);
         }},
        {kodok({"1708"}),
         [](Gyujto& g, Tetel& x) {
             g.t.M30Osszeg[6][B] += x.r.sz_ert;
             g.t.M30Osszeg[6][C] += x.r.ktsg_ft;
             kulonbseg(g, 6);
         }},
        {kodok({"190"}), hozzaad(5, D)},
        {kodok({"127"}), hozzaad(4, D)},
        {kodok({"129"}), hozzaad(13, D)},
        {[](const Tetel& x) { return x.pontosan("9301"); },
         [](Gyujto& g, Tetel& x) {
             // Moves the union fee out of the wage row: with wages of 300000 and a fee of 3000,
             // row 1 ends at 297000 and row 31 shows 3000.
             g.t.M30Osszeg[1][D] -= R(x.r.sz_ert);
             g.t.M30Osszeg[31][B] += R(x.r.sz_ert);
         }},
        {[](const Tetel& x) { return x.pontosan("93013"); },
         [](Gyujto& g, Tetel& x) {
             g.t.M30Osszeg[1][D] += R(x.r.sz_ert);
             g.t.M30Osszeg[31][B] += R(x.r.sz_ert);
         }},
        {kodok({"1958"}),
         [](Gyujto& g, Tetel& x) {
             g.t.M30Osszeg[18][B] += R(x.r.sz_ert);
             // Column C is the amount less its cost: 100000 with a cost of 60000 adds 40000.
             g.t.M30Osszeg[18][C] += R(x.r.sz_ert) - x.r.ktsg_ft;
         }},
        {kodok({"2122"}),
         [](Gyujto& g, Tetel& x) {
             // The base and the amount itself are kept side by side, as the printed page shows
             // both in one line.
             g.t.M30Osszeg[49][A] += R(x.r.sz_alap);
             g.t.M30Osszeg[49][B] += R(x.r.sz_ert);
         }},
        {kodok({"6108"}), hozzaadKetto(18, D, E)},
        {kodok({"1951", "1954"}), hozzaadKetto(19, B, C)},
        {[](const Tetel& x) { return x.kezd("6103") && !x.kezd("61031"); }, hozzaadKetto(19, D, E)},
        {kodok({"61031"}), hozzaad(19, E)},
        {kodok({"1953"}),
         [](Gyujto& g, Tetel& x) {
             g.t.M30Osszeg[21][B] += R(x.r.sz_ert);
             g.t.M30Osszeg[21][C] += R(x.r.sz_ert) - x.r.ktsg_ft;
         }},
        {kodok({"6105"}), hozzaadKetto(21, D, E)},
        {[](const Tetel& x) { return x.kezd("1952") && !x.kezd("19521"); }, hozzaad(32, A)},
        {kodok({"6104"}), hozzaad(32, B)},
    };
    return lista;
}

}  // namespace

void jogcimSzabalyok(Gyujto& g, Tetel& x) {
    // The loop does not stop at the first match, and an item that matches no rule leaves the
    // tables unchanged. The amounts are added up, so each item must be passed once only; a cost
    // filled in by a rule stays in x after the return.
    for (const Szabaly& s : szabalyok())
        if (s.proba(x)) s.muvelet(g, x);
}

}  // namespace lbx::m30
