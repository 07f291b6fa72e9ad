/*
 * Gathers a relationship's income, tax and allowance figures for the open year into one table of
 * rows and six columns, and prints them as a three-page data sheet for the departing employee.
 * AdatlapNyomt has the table built once, then runs the page sections for each copy. Building goes
 * in a fixed order: row codes, payroll amounts, stored opening values, totals, and last the cell
 * texts, which are what the table sections print. The relationship and the employee come from the
 * global JVrek and DRrek, which the caller must have set. BJrek, JRrek and ADATBErek are
 * overwritten on the way, because the matching functions test those globals.
 */
#include "certificates/termination/Adatlap.h"

#include <functional>
#include <string_view>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/JarulekAlap.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Bevitel.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/cards/Keret.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

using adlTabla = AdatlapTabla;

double adlEgesz(double x) { return parosKerekites(x); }

// A code shorter than the prefix does not match: "11" against "110" compares two characters with
// three and fails.
bool adlElotagu(const std::string& kod, std::string_view elotag) {
    return kod.compare(0, elotag.size(), elotag) == 0;
}

// A definition or opening-value code: normalised, "." and "," deleted.
std::string adlSorKod(const std::string& kod) {
    std::string s;
    for (char c : SzamBeolvas(kod))
        if (c != '.' && c != ',') s += c;
    // The cut comes after the separators are gone, so a "." or "," does not use up one of the
    // eight places. An empty code stays empty.
    return s.substr(0, 8);
}

// Codes are compared by numeric value, so two spellings of one number count as equal. A false
// result means there is no number, and ertek must not be used then.
bool adlKodErtek(const std::string& kod, long long& ertek) {
    return EgeszSzam(SzamBeolvas(kod), ertek);
}

// --- Payroll rules of the pay-item rows -------------------------------------

struct adlTetel {
    // A reference, because some rules fill in ktsg_ft on the item itself and a rule further down
    // the list then reads the filled value.
    JRtype& r;
    int ho;
    std::string kod;
    // Prefix match, which also takes longer codes: "1259" satisfies both "125" and "1259".
    bool kezd(std::string_view e) const { return adlElotagu(kod, e); }
    // Exact match on the eight-place code: "1111" followed by four blanks passes, while "11111"
    // does not, although kezd("1111") would accept it.
    bool kod8(std::string_view e) const { return kod == JobbraTolt(e, 8); }
};

// Income is revenue minus cost. It is assigned from the running totals, so it must follow the
// updates of columns 1 and 2, and it can be repeated after each further item of the row.
void adlKulonbseg(adlTabla& t, int sor) { t.ertek[sor][3] = t.ertek[sor][1] - t.ertek[sor][2]; }

// Adds an item straight to the income column, for rows whose items carry no cost. Each amount is
// rounded before it is added, so the row is a sum of rounded amounts and not a rounded sum.
void adlHarmadikba(adlTabla& t, int sor, const adlTetel& x) {
    t.ertek[sor][3] += adlEgesz(x.r.sz_ert);
}

// A rule is a test and an action. The test sees the item as const, so changes to the item can
// happen in the action alone.
struct adlSzabaly {
    std::function<bool(const adlTetel&)> proba;
    std::function<void(adlTabla&, adlTetel&)> muvelet;
};

// The list is built on the first call and reused. Rules are not exclusive and run in list order,
// so an item can reach several rows and an earlier action can prepare the item for a later one. A
// new rule has to be checked for prefixes that overlap the existing ones.
const std::vector<adlSzabaly>& adlSzabalyok() {
    auto sor1 = [](adlTabla& t, adlTetel& x) { adlHarmadikba(t, 1, x); };
    auto sor5 = [](adlTabla& t, adlTetel& x) { adlHarmadikba(t, 5, x); };
    static const std::vector<adlSzabaly> lista = {
        {[](const adlTetel& x) {
             // 1103 and 1104 are held out of the "110" prefix because a rule below takes them on
             // its own condition. Without the exclusion an item with a nonzero SZJAalp would be
             // added to row 1 twice.
             return (x.kezd("110") && !x.kezd("1103") && !x.kezd("1104")) || x.kezd("1118") ||
                    x.kezd("1119") || x.kezd("1128") || x.kezd("1129") || x.kezd("116") ||
                    x.kezd("117") || x.kezd("119") || x.kezd("9009") || x.kezd("198") ||
                    (x.kezd("115") && x.r.SZJAalp != 0);
         },
         sor1},
        {[](const adlTetel& x) { return x.kezd("16012") && CONFIGrek.kifizetohely; }, sor1},
        {[](const adlTetel& x) { return x.kod8("1111") || x.kod8("1112"); }, sor1},
        {[](const adlTetel& x) {
             // With SZJAalp at 0 these items match no rule and stay off the sheet.
             return (x.kod8("1117") || x.kezd("1103") || x.kezd("1104")) && x.r.SZJAalp != 0;
         },
         sor1},
        {[](const adlTetel& x) {
             return x.kod8("11171") || x.kod8("1130") || x.kezd("126") || x.kezd("12101");
         },
         sor1},
        {[](const adlTetel& x) { return x.kod8("1131"); }, sor5},
        {[](const adlTetel& x) { return x.kezd("1182") && x.r.sz_ert > Minimalber(x.ho); },
         [](adlTabla& t, adlTetel& x) {
             // Just the part above the month's minimum wage counts. With a minimum of 200 000, an
             // item of 230 000 adds 30 000 to row 5, and an item of 200 000 or less has already
             // failed the test.
             t.ertek[5][3] += adlEgesz(x.r.sz_ert - Minimalber(x.ho));
         }},
        {[](const adlTetel& x) {
             return x.kezd("120") || x.kezd("12102") || x.kezd("122") || x.kezd("2201") ||
                    x.kezd("3201") || x.kezd("1401") || x.kezd("1402");
         },
         sor5},
        {[](const adlTetel& x) { return x.kezd("125"); },
         [](adlTabla& t, adlTetel& x) {
             // Column 0 holds a cost type, not an amount, so it is replaced and not summed: the
             // last matching item decides what is shown.
             t.ertek[7][0] = x.r.ktsgtip;
             t.ertek[7][1] += adlEgesz(x.r.sz_ert);
             // A percentage is turned into an amount when no cost amount is stored. An item of 200
             // 000 with ktsg_sz 10 gets a ktsg_ft of 20 000, so row 7 grows by 200 000 revenue, 20
             // 000 cost and 180 000 income.
             if (x.r.ktsg_sz != 0 && x.r.ktsg_ft == 0)
                 x.r.ktsg_ft = adlEgesz(x.r.sz_ert * x.r.ktsg_sz / 100);
             t.ertek[7][2] += adlEgesz(x.r.ktsg_ft);
             adlKulonbseg(t, 7);
         }},
        {[](const adlTetel& x) { return x.kezd("1259"); },
         [](adlTabla& t, adlTetel& x) {
             // Row 8 is the part of row 7 that comes from letting property, so a 1259 item has
             // already gone through the "125" rule above. That rule must stay first, since it may
             // have just worked out the ktsg_ft read here.
             t.ertek[8][0] = x.r.ktsgtip;
             t.ertek[8][1] += adlEgesz(x.r.sz_ert);
             t.ertek[8][2] += adlEgesz(x.r.ktsg_ft);
             adlKulonbseg(t, 8);
         }},
        {[](const adlTetel& x) { return x.kezd("1801"); },
         [](adlTabla& t, adlTetel& x) {
             // SZJAalp is a percentage here: an item of 100 000 with SZJAalp 50 enters as 50 000
             // revenue.
             t.ertek[3][1] += adlEgesz(x.r.sz_ert * x.r.SZJAalp / 100);
             t.ertek[3][2] += adlEgesz(x.r.ktsg_ft);
             adlKulonbseg(t, 3);
         }},
        {[](const adlTetel& x) { return x.kezd("1701"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[2][1] += adlEgesz(x.r.sz_ert);
             t.ertek[2][2] += adlEgesz(x.r.ktsg_ft);
             adlKulonbseg(t, 2);
         }},
        {[](const adlTetel& x) { return x.kezd("1707"); },
         [](adlTabla& t, adlTetel& x) {
             const double e = x.r.sz_ert;
             t.ertek[2][1] += e;
             // When no cost is stored, the cost is the item itself up to a tenth of the minimum
             // wage. With a minimum of 200 000 the limit is 20 000: an item of 32 000 gets 20 000
             // cost and leaves 12 000 income, while an item of 15 000 is all cost and leaves 0.
             if (x.r.ktsg_ft == 0) {
                 const double hatar = Kerekit(0, Minimalber(x.ho) * 0.1);
                 x.r.ktsg_ft = e >= hatar ? hatar : e;
             }
             t.ertek[2][2] += x.r.ktsg_ft;
             adlKulonbseg(t, 2);
         }},
        {[](const adlTetel& x) { return x.kezd("1802"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[2][1] += adlEgesz(x.r.sz_ert);
             if (x.r.ktsg_sz != 0 && x.r.ktsg_ft == 0)
                 x.r.ktsg_ft = adlEgesz(x.r.sz_ert * x.r.ktsg_sz / 100);
             // Must follow the percentage step, because it applies if there is still no cost. An
             // item with SZJAalp 0 then becomes its own cost, so it appears in row 2 as revenue
             // without adding income.
             if (x.r.SZJAalp == 0 && x.r.ktsg_ft == 0) x.r.ktsg_ft = x.r.sz_ert;
             t.ertek[2][2] += adlEgesz(x.r.ktsg_ft);
             adlKulonbseg(t, 2);
         }},
        {[](const adlTetel& x) { return x.kezd("1803") || x.kezd("1804"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[3][1] += adlEgesz(x.r.sz_ert);
             // 1803 is offset in full by an equal cost, so it raises revenue and leaves income as
             // it was. 1804 has no cost and is income in full. The amount needs no rounding here
             // because adlTetelSzabalyok has already rounded it.
             if (x.kezd("1803")) t.ertek[3][2] += x.r.sz_ert;
             adlKulonbseg(t, 3);
         }},
        {[](const adlTetel& x) { return x.kezd("1811"); },
         [](adlTabla& t, adlTetel& x) { t.ertek[33][1] += adlEgesz(x.r.sz_ert); }},
        {[](const adlTetel& x) { return x.kezd("17031"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[3][1] += adlEgesz(x.r.sz_ert);
             t.ertek[3][2] += adlEgesz(x.r.sz_ert);
             adlKulonbseg(t, 3);
         }},
        {[](const adlTetel& x) { return (x.kezd("1702") || x.kezd("1703")) && !x.kezd("17031"); },
         [](adlTabla& t, adlTetel& x) {
             const double e = x.r.sz_ert;
             t.ertek[6][1] += e;
             // A stored cost wins. Failing that, the share outside SZJAalp becomes the cost: 50
             // 000 with SZJAalp 60 gives 20 000 cost and 30 000 income. At SZJAalp 100 there is no
             // cost, and the type in column 0 is left alone.
             if (x.r.ktsg_ft != 0) {
                 t.ertek[6][0] = x.r.ktsgtip;
                 t.ertek[6][2] += x.r.ktsg_ft;
             } else if (x.r.SZJAalp != 100) {
                 t.ertek[6][0] = x.r.ktsgtip;
                 t.ertek[6][2] += Kerekit(0, (1 - x.r.SZJAalp / 100) * e);
             }
             adlKulonbseg(t, 6);
         }},
        {[](const adlTetel& x) { return x.kezd("190"); }, sor5},
        {[](const adlTetel& x) { return x.kezd("127"); },
         [](adlTabla& t, adlTetel& x) { adlHarmadikba(t, 4, x); }},
        {[](const adlTetel& x) { return x.kezd("128"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[13][1] += adlEgesz(x.r.sz_ert);
             t.ertek[13][2] += adlEgesz(x.r.ktsg_ft);
             adlKulonbseg(t, 13);
         }},
        {[](const adlTetel& x) { return x.kezd("1291"); },
         [](adlTabla& t, adlTetel& x) { adlHarmadikba(t, 13, x); }},
        {[](const adlTetel& x) { return x.kod8("9301"); },
         [](adlTabla& t, adlTetel& x) {
             // The printed label of row 1 promises wage income without the membership fee, so the
             // fee is taken out of that row and shown separately in row 31, which prints as 55.
             t.ertek[1][3] -= adlEgesz(x.r.sz_ert);
             t.ertek[31][1] += adlEgesz(x.r.sz_ert);
         }},
        {[](const adlTetel& x) { return x.kod8("93013"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[1][3] += adlEgesz(x.r.sz_ert);
             t.ertek[31][1] += adlEgesz(x.r.sz_ert);
         }},
        {[](const adlTetel& x) { return x.kezd("1958"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[18][1] += adlEgesz(x.r.sz_ert);
             // For this row column 2 is the tax base, so it receives the gross amount less the
             // cost, while column 1 keeps the gross.
             t.ertek[18][2] += adlEgesz(x.r.sz_ert) - x.r.ktsg_ft;
         }},
        {[](const adlTetel& x) { return x.kezd("2122"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[49][0] += adlEgesz(x.r.sz_alap);
             t.ertek[49][1] += adlEgesz(x.r.sz_ert);
         }},
        {[](const adlTetel& x) { return x.kezd("6108"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[18][3] += adlEgesz(x.r.sz_ert);
             t.ertek[18][4] += adlEgesz(x.r.sz_ert);
         }},
        {[](const adlTetel& x) { return x.kezd("1951") || x.kezd("1954"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[19][1] += adlEgesz(x.r.sz_ert);
             t.ertek[19][2] += adlEgesz(x.r.sz_ert);
         }},
        {[](const adlTetel& x) { return x.kezd("6103") && !x.kezd("61031"); },
         [](adlTabla& t, adlTetel& x) {
             // Columns 3 and 4 print as the tax due and the tax withheld. 61031 is excluded
             // because its own rule below adds it to the withheld column alone.
             t.ertek[19][3] += adlEgesz(x.r.sz_ert);
             t.ertek[19][4] += adlEgesz(x.r.sz_ert);
         }},
        {[](const adlTetel& x) { return x.kezd("61031"); },
         [](adlTabla& t, adlTetel& x) { t.ertek[19][4] += adlEgesz(x.r.sz_ert); }},
        {[](const adlTetel& x) { return x.kezd("1953"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[21][1] += adlEgesz(x.r.sz_ert);
             t.ertek[21][2] += adlEgesz(x.r.sz_ert) - x.r.ktsg_ft;
         }},
        {[](const adlTetel& x) { return x.kezd("6105"); },
         [](adlTabla& t, adlTetel& x) {
             t.ertek[21][3] += adlEgesz(x.r.sz_ert);
             t.ertek[21][4] += adlEgesz(x.r.sz_ert);
         }},
        {[](const adlTetel& x) { return x.kezd("1952") && !x.kezd("19521"); },
         [](adlTabla& t, adlTetel& x) { t.ertek[32][0] += adlEgesz(x.r.sz_ert); }},
        {[](const adlTetel& x) { return x.kezd("6104"); },
         [](adlTabla& t, adlTetel& x) { t.ertek[32][1] += adlEgesz(x.r.sz_ert); }},
    };
    return lista;
}

// Adds one payroll result of month ho. The values are added up, so several results in a month and
// all months of the year collect in the same rows.
void adlEredmenySzabalyok(adlTabla& t, const BJtype& b, int ho) {
    t.ertek[17][1] += b.szjam - b.szjakem;
    t.ertek[24][4] += b.szjak - b.szjakek;
    t.ertek[25][1] += adlEgesz(b.anya4a);
    t.ertek[26][1] += adlEgesz(b.SZJA25);
    t.ertek[27][1] += adlEgesz(b.SZJA30a);
    t.ertek[28][1] += adlEgesz(b.szemkedva);
    t.ertek[29][1] += adlEgesz(b.EHkedv);
    t.ertek[30][1] += adlEgesz(b.csalkedv);
    t.ertek[1][3] += adlEgesz(b.tappenz);
    // Each month has its own row, 33 + ho: January is 34 and December 45. AdatlapDEszakasz prints
    // the rows by the same offset, and row 46 is their sum.
    auto& h = t.ertek[33 + ho];
    h[0] += adlEgesz(jarulekAlap(b));
    h[1] += adlEgesz(egyeniJarulek(b));
    h[2] += adlEgesz(b.csalkedvjar_t);
    // Recomputed from the running sums, so a second result in the same month corrects the
    // difference and does not count the first one again.
    h[3] = h[1] - h[2];
    // The three allowances are put back on eredeti_adoalap and the sum is rounded once, whereas
    // rows 25 to 27 round the same allowances separately.
    t.ertek[47][1] += adlEgesz(b.eredeti_adoalap + b.SZJA25 + b.SZJA30a + b.anya4a);
}

void adlTetelSzabalyok(adlTabla& t, JRtype& r, int ho) {
    // The amount is made whole before any test runs, so the comparisons with the minimum wage and
    // the actions that add sz_ert directly work with the same rounded figure.
    r.sz_ert = Kerekit(0, r.sz_ert);
    adlTetel x{r, ho, r.kod.get()};
    // There is no stop at the first match: every rule whose test passes is applied, which the 125
    // and 1259 pair depends on.
    for (const adlSzabaly& s : adlSzabalyok())
        if (s.proba(x)) s.muvelet(t, x);
}

void adlBerszamfejtes(adlTabla& t, const std::optional<BJtype>& eredmeny) {
    // These two kinds of relationship take their figures from the one result the caller passes in,
    // and the monthly files are not read for them.
    if (JVrek.jelleg == 47 || JVrek.jelleg == 48) {
        // Without a result no payroll amount is entered, but the caller still goes on to the
        // opening values and the totals.
        if (!eredmeny) return;
        const BJtype& b = *eredmeny;
        t.ertek[1][3] +=
            Kerekit(0, b.kifizj + b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas + b.EFOfizun);
        // The daily allowance is entered as revenue and as an equal cost, so its income is 0.
        t.ertek[2][1] += Kerekit(0, b.EFOnapidij);
        t.ertek[2][2] += Kerekit(0, b.EFOnapidij);
        t.ertek[2][3] = 0;
        return;
    }
    for (int ho = 1; ho <= 12; ++ho) {
        // The file with the relationship is opened afresh for each month, and the guard closes it
        // when the iteration ends, before the next opening.
        EgybeJVmegnyitas();
        ZarasVegen egybe(EGYBEJVfile);
        for (const BJtype& b : haviMasolat<BJtype>(BERJfile, "BERJ", ho, BERJnyitas)) {
            // JVhezTartozikBJ takes no argument and tests the global record, so BJrek has to be
            // set before the call.
            BJrek = b;
            if (JVhezTartozikBJ()) adlEredmenySzabalyok(t, b, ho);
        }
        for (const JRtype& r : haviMasolat<JRtype>(BERDfile, "BERD", ho, BERDnyitas)) {
            JRrek = r;
            // JRrek is passed and not r, because the rules write the rounded amount and the
            // computed cost into the record, and r is const.
            if (JVhezTartozikBERD()) adlTetelSzabalyok(t, JRrek, ho);
        }
    }
}

// Adds the stored opening values of the relationship to the payroll amounts. Each record is tied
// to its table row by code, so AdatlapKodok must have run before.
void adlNyitoErtekek(adlTabla& t) {
    ADATLAPfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "ADATLAP" + EvSzam + ".DTA"}));
    ADATLAPnyitas();
    std::vector<ADATBEtype> rekordok;
    {
        // The records are read into memory in an inner block, so this file is closed again before
        // the relationship file is opened.
        ZarasVegen zaras(ADATLAPfile);
        rekordok = ADATLAPfile.readAll<ADATBEtype>();
    }
    EgybeJVmegnyitas();
    ZarasVegen egybe(EGYBEJVfile);
    for (const ADATBEtype& a : rekordok) {
        ADATBErek = a;
        if (!JVhezTartozikADATBE()) continue;
        const std::string kod = adlSorKod(a.kod.get());
        // These are the printed totals 22 and 176, kept in rows 16 and 23. adlOsszesitesek works
        // them out from their parts, so a stored total would be counted on top of them.
        if (kod == "22" || kod == "176") continue;
        long long ertek = 0;
        const bool szam = adlKodErtek(kod, ertek);
        int k = 1;
        // Looks for the first row with the same numeric code. The last row is compared before the
        // loop gives up, and 0 can mean "not found" because rows are numbered from 1. A code that
        // is not a number matches no row and ends the same way.
        for (;; ++k) {
            long long sorErtek = 0;
            if (szam && adlKodErtek(t.kod[k], sorErtek) && sorErtek == ertek) break;
            if (k == ADATLAP_SOROK) {
                k = 0;
                break;
            }
        }
        // An unknown code is reported and that record skipped. The remaining records are still
        // loaded and the sheet is still produced.
        if (k == 0) {
            ui().message("Hiba az adatlap nyitó adatainak betöltésekor(ADATLAP sor: \"" + kod +
                         "\"/TÁBLA: (" + std::to_string(ADATLAP_SOROK) + ")\"" +
                         t.kod[ADATLAP_SOROK] + "\"! Kérem, értesítse a Forgalmazót!");
            continue;
        }
        for (int o = 0; o < 6; ++o) {
            t.ertek[k][o] += a.ertek[o];
            // One nonzero opening amount is enough to print "IGEN" in the header's line about
            // income from earlier employers or payers.
            if (a.ertek[o] != 0) t.korabbi = true;
        }
    }
}

void adlOsszesitesek(adlTabla& t) {
    // Rows 8 to 12 are left out on purpose: their labels call them parts of row 7, so adding them
    // would count the same income twice.
    for (int s : {1, 2, 3, 4, 5, 6, 7, 13, 14, 15}) t.ertek[16][3] += t.ertek[s][3];
    // The separately taxed rows are summed first and rounded once, column by column. The result
    // replaces what row 23 held.
    for (int o = 0; o <= 4; ++o) {
        double osszeg = 0;
        for (int s = 18; s <= 22; ++s) osszeg += t.ertek[s][o];
        t.ertek[23][o] = adlEgesz(osszeg);
    }
    for (int o = 0; o <= 3; ++o)
        for (int s = 34; s <= 45; ++s) t.ertek[46][o] += t.ertek[s][o];
    // Takes the tax base total from row 23, so it must come after the loop that fills that row.
    t.ertek[48][1] = t.ertek[23][2];
}

std::string adlCella(double x, int szelesseg) { return BalraTolt(TizedesSzoveg(x), szelesseg); }

// Finds the employee's first record in the family allowance file. 0 is returned both for a missing
// record and for a stored 0, and the caller then leaves the cell text as it is.
Integer adlIgenylesModja() {
    const std::vector<SZABtype> lapok =
        protokollRekordok<SZABtype>(szintUtvonal(Szint::Y, "CSALSZAB.DTA"), IOHiba);
    for (const SZABtype& l : lapok)
        if (l.ssz == DRrek.ssz) return l.megoszt;
    return 0;
}

// Turns the amounts into the printed texts. The general pass must come first, as the later steps
// overwrite or trim its results. Amounts changed after this point would not reach the paper.
void adlCellaSzovegek(adlTabla& t) {
    for (int s = 1; s <= ADATLAP_SOROK; ++s)
        for (int o = 0; o < 6; ++o)
            t.szoveg[s][o] = t.ertek[s][o] != 0 ? adlCella(t.ertek[s][o], 9) : std::string();
    // A zero normally prints as a blank. Row 2 writes its type and income out even at 0 once it
    // has revenue or cost, so 50 000 against 50 000 shows an income of 0 and not an empty cell.
    if (t.ertek[2][1] != 0 || t.ertek[2][2] != 0)
        for (int o : {0, 3}) t.szoveg[2][o] = adlCella(Kerekit(0, t.ertek[2][o]), 9);
    // The type is written whenever a cost was taken, so a type of 0 is visible too. The footnote
    // under section A gives 0 a meaning of its own.
    if (t.ertek[6][2] != 0) t.szoveg[6][0] = adlCella(adlEgesz(t.ertek[6][0]), 9);
    for (int s : {2, 3, 6, 7}) {
        const std::string& sz = t.szoveg[s][0];
        // The nine-place cell loses its first two places to make room for " *" within the same
        // width: eight blanks and "3" become six blanks, "3" and " *". An empty cell becomes seven
        // blanks and the mark.
        t.szoveg[s][0] = BalraTolt(sz.size() > 2 ? sz.substr(2, 7) : std::string(), 7) + " *";
    }
    if (t.ertek[30][1] != 0) {
        const Integer mod = adlIgenylesModja();
        if (mod != 0) t.szoveg[30][0] = std::to_string(mod);
    }
    t.szoveg[30][0] = BalraTolt(t.szoveg[30][0].substr(0, 6), 6) + " *";
    // A month with a base or a withheld contribution shows zeros as well: with a base of 400 000,
    // a contribution of 74 000 and no allowance, the allowance column prints 0. Other months keep
    // the texts of the general pass, and these cells are wider, at 21 places.
    for (int s = 34; s <= 46; ++s)
        if (t.ertek[s][0] != 0 || t.ertek[s][3] != 0)
            for (int o = 0; o < 6; ++o) t.szoveg[s][o] = adlCella(t.ertek[s][o], 21);
}

// --- Frames ---------------------------------------------------------------

const std::string adlBETUMERET = "\\\\FONTSIZE=08\\ ";

// A frame line between the columns above and below (either may be empty for
// a top or bottom line), each given by its cell widths.
std::string adlKeretVonal(const std::vector<int>& felso, const std::vector<int>& also) {
    // Works out where the two rows have inner borders and picks the joint for each place. Between
    // widths {101, 11} and {5, 95, 11} the borders are at 102 and at 6 and 102, so place 6 gets a
    // downward joint and 102 a cross.
    auto hatarok = [](const std::vector<int>& w) {
        std::vector<int> h;
        int p = 0;
        // The last cell is skipped because its right edge is the frame itself. Writing the
        // condition as i + 1 < size also keeps an empty list from wrapping around.
        for (std::size_t i = 0; i + 1 < w.size(); ++i) h.push_back(p += w[i] + 1);
        return h;
    };
    const std::vector<int> hf = hatarok(felso);
    const std::vector<int> ha = hatarok(also);
    auto benne = [](const std::vector<int>& h, int p) {
        for (int x : h)
            if (x == p) return true;
        return false;
    };
    // The inside of the frame is 113 places wide. The cell widths of a row plus the separators
    // between them must add up to this, as 5 + 1 + 95 + 1 + 11 does, or the right edge will not
    // line up.
    const int hossz = 113 + 1;
    std::string s = " ";
    s += felso.empty() ? keret::BAL_FELSO : also.empty() ? keret::BAL_ALSO : keret::BAL_T;
    for (int p = 1; p < hossz; ++p) {
        const bool f = benne(hf, p), a = benne(ha, p);
        if (f && a)
            s += keret::KERESZT;
        else if (f)
            s += keret::ALSO_T;
        else if (a)
            s += keret::FELSO_T;
        else
            s += keret::vonal(1);
    }
    s += felso.empty() ? keret::JOBB_FELSO : also.empty() ? keret::JOBB_ALSO : keret::JOBB_T;
    return s;
}

// Nothing is padded here: each cell must arrive at exactly the width given for its column.
void adlKeretSor(const std::vector<std::string>& cellak) {
    std::string s = " " + keret::FUGG;
    for (const std::string& c : cellak) s += c + keret::FUGG;
    nyomtSor(s);
}

// Counts characters and not bytes by skipping UTF-8 continuation bytes, since accented letters
// take two. "b)" in 11 places is filled on the left to (11 + 2) / 2 = 6, then on the right to 11,
// so an odd blank falls on the right.
std::string adlKozep(const std::string& s, int n) {
    int h = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++h;
    return JobbraTolt(BalraTolt(s, (n + h) / 2), n);
}

// Gives exactly five places, the width of the number column: "607" becomes "607. " and "7" becomes
// "  7. ".
std::string adlSzamCella(const std::string& szam) { return BalraTolt(szam + ".", 4) + " "; }
// One blank on either side of nine places gives the 11 of the value columns.
std::string adlErtekCella(const std::string& szoveg) { return " " + JobbraTolt(szoveg, 9) + " "; }

std::string adlUres(int n) { return KarakterIsmetles(U' ', n); }

// A framed table drawn row by row: each row's cell widths decide the
// separator above it.
class adlKeretRajz {
  public:
    // Draws the line above the row before the row itself, as that line depends on both neighbours.
    // On the first row elozo_ is empty, which makes it the top edge.
    void sor(const std::vector<int>& szelessegek,
             const std::vector<std::vector<std::string>>& sorok) {
        nyomtSor(adlKeretVonal(elozo_, szelessegek));
        for (const auto& s : sorok) adlKeretSor(s);
        elozo_ = szelessegek;
    }
    void zaras() {
        nyomtSor(adlKeretVonal(elozo_, {}));
        // Clearing the widths lets the same object start another table, whose first line is then a
        // top edge again. AdatlapBCszakasz and AdatlapDEszakasz rely on this.
        elozo_.clear();
    }

  private:
    std::vector<int> elozo_;
};

// --- First page -----------------------------------------------------------

std::string adlEvVege() { return EvSzam.substr(2, 2); }

struct adlAsor {
    // The number printed on the form, which is not an index into the table.
    const char* szam;
    // The table row the amounts come from.
    int sor;
    std::vector<const char*> felirat;
    // False for the total row, which has no cost type to show.
    bool kodCella = true;
};

// Printed numbers and table rows agree up to 12 and then part: printed 18 is row 13 and printed 22
// is row 16. The row numbers must stay in step with the payroll rules and adlOsszesitesek.
const std::vector<adlAsor> adlA_SOROK = {
    {"1", 1, {"Munkaviszonyból származó bérjövedelem az érdekképviseleti", "tagdíj nélkül"}},
    {"2", 2, {"Munkaviszonnyal kapcsolatos költségtérítés"}},
    {"3", 3, {"Külszolgálatért kapott jövedelem"}},
    {"4", 4, {"Más bérjövedelem"}},
    {"5", 5, {"Más nem önálló tevékenységből származó jövedelmek"}},
    {"6", 6, {"Nem önálló tevékenységgel kapcsolatos költségtérítés"}},
    {"7", 7, {"Önálló tevékenységből származó jövedelem"}},
    {"8", 8, {"- a 7.sorból az ingatlan bérbeadásból származó", "jövedelem"}},
    {"9",
     9,
     {"- a 7. sorból az európai parlamenti képviselő", "e tevékenységéből származó jövedelme"}},
    {"10",
     10,
     {"- a 7. sorból a helyi önkormányzati képviselő", "e tevékenységéből származó jövedelme"}},
    {"11",
     11,
     {"- a 7. sorból a választott könyvvizsgáló", "e tevékenységéből származó jövedelme"}},
    {"12",
     12,
     {"- a 7. sorból magánszemély által nem egyéni", "vállalkozóként kötött munkavégzésre irányuló",
      "más szerződés alapján folytatott tevékenységéből", "származó jövedelem"}},
    {"18", 13, {"Egyéb jogcímen kapott jövedelem"}},
    {"20",
     14,
     {"Külföldön adózott, de a kettős adóztatást kizáró egyezmény",
      "alapján a belföldi adóalapba is beszámító jövedelem"}},
    {"21",
     15,
     {"Külföldön adózott, de a kettős adóztatást kizáró egyezmény",
      "hiányában belföldön is adóköteles jövedelem"}},
    {"22", 16, {"Az összevont adóalapba tartozó jövedelmek összege"}, false},
};

void adlLapfej() {
    nyomtSor();
    nyomtSor();
    nyomtSor(NyPica + NyKiemelBe + adlUres(35) + "Adatlap " + EvSzam + NyKiemelKi);
    nyomtSor();
    nyomtSor(NyElite + "   A munkáltató adószáma: " + ZorqYrek.adosz.get() + adlUres(25) +
             "A dolgozó adóazonosító jele: " + DRrek.adoazon.get());
}

// A row of sections C and E: a) and b) on the lines the table gives.
struct adlCsor {
    const char* szam;
    std::vector<std::string> felirat;
    std::vector<std::string> a;  // per line; empty: no a) cell on that line
    std::vector<std::string> b;
};

void adlCSorok(adlKeretRajz& k, const std::vector<adlCsor>& sorok) {
    for (const adlCsor& c : sorok) {
        std::vector<std::vector<std::string>> vonalak;
        for (std::size_t i = 0; i < c.felirat.size(); ++i) {
            // A "-" or a list shorter than the label means no a) cell on that line, and the label
            // gets the whole width. An empty string still reserves a blank a) cell.
            const bool vanA = i < c.a.size() && c.a[i] != "-";
            // Both forms fill the 95 places of the column: 1 + 84 + 9 + 1 with an a) cell, 1 + 93
            // + 1 without.
            std::string cimke =
                vanA ? " " + BalLevagJobbraTolt(c.felirat[i], 84) + JobbraTolt(c.a[i], 9) + " "
                     : " " + BalLevagJobbraTolt(c.felirat[i], 93) + " ";
            vonalak.push_back({i == 0 ? adlSzamCella(c.szam) : adlUres(5), cimke,
                               adlErtekCella(i < c.b.size() ? c.b[i] : std::string())});
        }
        k.sor({5, 95, 11}, vonalak);
    }
}

void adlCFej(adlKeretRajz& k, const std::string& cim) {
    // The a) values share the label's cell, so "a) " is set at the right end of the title, 98 + 3
    // = 101 places, and has no column of its own.
    k.sor({113 - 12, 11}, {{JobbraTolt(cim, 101 - 3) + "a) ", adlKozep("b)", 11)}});
}

}  // namespace

// Numbers the rows by their order in the year's definition file. The payroll rules address rows by
// index while the opening values find them by code, so the order of the file has to agree with the
// indices used in the rules.
void AdatlapKodok(AdatlapTabla& t) {
    ADATLAPDEFfile.assign(szintUtvonal(Szint::D, "ADATLAP" + EvSzam + ".DEF"));
    ADATLAPDEFnyitas();
    std::vector<TABLADEFtype> defs;
    {
        ZarasVegen zaras(ADATLAPDEFfile);
        defs = ADATLAPDEFfile.readAll<TABLADEFtype>();
    }
    int k = 1;
    for (const TABLADEFtype& d : defs) {
        if (k > ADATLAP_SOROK) break;
        const std::string kod = adlSorKod(d.kod.get());
        t.kod[k++] = kod;
        // 913 gets a row of its own right after a code beginning with 912, which moves the
        // following definitions down by one. The limit is tested again because k has already
        // advanced.
        if (adlElotagu(kod, "912") && k <= ADATLAP_SOROK) t.kod[k++] = "913";
    }
}

AdatlapTabla AdatlapOsszeallitas(const std::optional<BJtype>& eredmeny) {
    AdatlapTabla t;
    AdatlapKodok(t);
    adlBerszamfejtes(t, eredmeny);
    // Opening values go in after the payroll rules, because adlKulonbseg assigns column 3 from
    // columns 1 and 2 and would wipe out an opening income stored there.
    adlNyitoErtekek(t);
    adlOsszesitesek(t);
    adlCellaSzovegek(t);
    return t;
}

// Prints the top of the first page from the global company, employee and relationship records. The
// company's earlier-income answer comes in through korabbi.
void AdatlapFejlec(const AdatlapTabla&, bool korabbi) {
    nyomtSor(NyPica + NyKiemelBe + adlUres(37) + "Adatlap " + EvSzam + NyKiemelKi);
    nyomtSor(NySuritBe + adlUres(41) + "az Flt. 36/A. §(2) bekezdés 11-12. pontjához");
    nyomtSor(adlUres(29) + "A munkáltatótól (társas vállakozástól) származó jövedelemről,  az adó");
    nyomtSor(adlUres(28) +
             "és adóelőleg levonásáról a munkaviszony (tagsági viszony) megszűnésekor" + NySuritKi);
    nyomtSor(NySuritBe);
    nyomtSor(
        "    Tájékoztatjuk, hogy amennyiben az év folyamán újabb munkaviszonyt, tagsági viszonyt "
        "létesít,");
    nyomtSor(
        "    ezt az adatlapot az adóelőleg megállapításához át kell adnia az új munkáltatójának "
        "(társas");
    nyomtSor(
        "    vállalkozásnak), mert az adóelőleg megállapításánál az adatlapon szereplő adatokat "
        "figyelembe");
    nyomtSor("    kell venni. Az adatlapot a bevallás elkészítéséig őrizze meg.");
    nyomtSor(
        "    Ha újabb munkaviszonyt, tagsági viszonyt nem létesít, az ezen az adatlapon szereplő "
        "adatoknak kell a " +
        adlEvVege() + "SZJA");
    nyomtSor(
        "    jelű bevallásában szerepelnie. Ha az adatlapon szereplő jövedelmen kívül más "
        "jövedelmet");
    nyomtSor("    is  szerzett, akkor a " + adlEvVege() +
             "SZJA jelű bevallásában annak is szerepelnie kell. Az Adatlap adattartalma "
             "segítségére lesz az  adóbe-");
    nyomtSor("    vallási tervezet ellenőrzésében.");
    nyomtSor();
    nyomtSor("                Figyelem! Az Adatlap " + EvSzam + " sorainak számozása eltérhet a " +
             adlEvVege() + "SZJA jelű bevallás sorainak számozásától!" + NySuritKi);
    nyomtSor(NyElite);
    nyomtSor(NyKiemelBe + "   A munkáltató (kifizető) neve: " + NyKiemelKi +
             JobbraTolt(ZorqYrek.nev.get(), 40));
    nyomtSor("                           címe: " + CegCim());
    nyomtSor("                       adószáma: " + JobbraTolt(ZorqYrek.adosz.get(), 13));
    nyomtSor(NyKiemelBe + "   A munkavállaló (tag) neve: " + NyKiemelKi +
             JobbraTolt(DolgozoNeve(), 40));
    nyomtSor("           adóazonosító jele: " + JobbraTolt(DRrek.adoazon.get(), 10));
    nyomtSor("             születési ideje: " + JobbraTolt(DRrek.szulido.get(), 10) +
             " születési helye     : " + DRrek.szulhely.get());
    std::string cim = "                        címe: " + BalLevagJobbraTolt(AllandoLakcim(), 40);
    // The education identifier is optional and is added to the address line when it is not blank.
    const std::string okt = Levag(DRrek.okt_azon.get());
    if (!okt.empty()) cim += " Oktatási azonosító:" + okt;
    nyomtSor(cim);
    nyomtSor("   A munkaviszony (tagsági viszony) megszűnésének időpontja : " + JVrek.kilep.get());
    nyomtSor();
    nyomtSor(NyPica + NySuritBe +
             "    Korábbi munkáltatótól(társas vállalkozástól),más kifizetőtől származó jövedelem "
             "is szerepel az adatlapon:" +
             (korabbi ? "IGEN" : " NEM"));
    NyomtatFile.write(NySuritKi + NyPica);
}

void AdatlapAszakasz(const AdatlapTabla& t) {
    nyomtSor(adlBETUMERET);
    adlKeretRajz k;
    k.sor({113},
          {{"   A.  " + JobbraTolt("AZ ÖSSZEVONT ADÓALAPBA TARTOZÓ JÖVEDELMEK (BEVÉTELEK)", 106)}});
    k.sor({77, 11, 11, 11},
          {{adlUres(77), " " + JobbraTolt(" Bevétel", 9) + " ",
            " " + JobbraTolt(" Költség", 9) + " ", " " + JobbraTolt("Jövedelem", 9) + " "},
           {BalraTolt("a", 76) + " ", adlKozep("b", 11), adlKozep("c", 11), adlKozep("d", 11)}});
    for (const adlAsor& a : adlA_SOROK) {
        std::vector<std::vector<std::string>> vonalak;
        for (std::size_t i = 0; i < a.felirat.size(); ++i) {
            // Amounts, type and number stand on the first line of a label. Continuation lines
            // carry blanks of the same widths, so the column borders run through.
            const bool elso = i == 0;
            const std::string kod =
                elso && a.kodCella ? JobbraTolt(t.szoveg[a.sor][0], 9) : adlUres(9);
            vonalak.push_back({elso ? adlSzamCella(a.szam) : adlUres(5),
                               " " + BalLevagJobbraTolt(a.felirat[i], 60) + kod + " ",
                               adlErtekCella(elso ? t.szoveg[a.sor][1] : ""),
                               adlErtekCella(elso ? t.szoveg[a.sor][2] : ""),
                               adlErtekCella(elso ? t.szoveg[a.sor][3] : "")});
        }
        k.sor({5, 71, 11, 11, 11}, vonalak);
    }
    k.zaras();
    // Explains the mark that adlCellaSzovegek put after the type in rows 2, 3, 6 and 7.
    nyomtSor(NySuritBe + "    *  0 - nem adott nyilatkozatot");
    nyomtSor("       1 - 10% ktsg.hányadról nyilatkozott");
    nyomtSor(
        "       2 - SZJA TV. 3. sz. melléklete II. fejezet szerint bizonylat nélkül elszámolható "
        "költség levonásáról nyilatkozott");
    nyomtSor("       3 - Tételes költségelszámolásról nyilatkozott" + NySuritKi);
    NyomtatFile.write(NyLapdobas);
}

void AdatlapBCszakasz(const AdatlapTabla& t) {
    adlLapfej();
    nyomtSor(adlBETUMERET);
    adlKeretRajz k;
    k.sor({101, 11}, {{adlUres(101), adlKozep("b)", 11)}});
    k.sor({5, 95, 11}, {{adlSzamCella("65"), " " + JobbraTolt("Levont adóelőleg összege", 94),
                         adlErtekCella(t.szoveg[17][1])}});
    k.zaras();
    nyomtSor();
    const std::vector<int> b = {55, 21, 11, 11, 11};
    k.sor(b, {{"   B.  " + JobbraTolt("ELKÜLÖNÜLTEN ADÓZÓ JÖVEDELMEK", 48),
               adlKozep("A kifizetés alapjául", 21), adlKozep("Az adó", 11),
               adlKozep("Adóalapot", 11), adlKozep("A levont", 11)},
              {adlUres(55), adlKozep("szolgáló bruttó", 21), adlKozep("alapja", 11),
               adlKozep("terhelő", 11), adlKozep("adó", 11)},
              {BalraTolt("a)", 54) + " ", adlKozep("összeg", 21), adlUres(11), adlKozep("adó", 11),
               adlUres(11)},
              {adlUres(55), adlKozep("b)", 21), adlKozep("c)", 11), adlKozep("d)", 11),
               adlKozep("e)", 11)}});
    // The header's first cell of 55 is split into 5 and 49, which with the separator is again 55.
    // The other borders therefore stay at 56, 78, 90 and 102 and meet the header's.
    const std::vector<int> bs = {5, 49, 21, 11, 11, 11};
    // Prints columns 1 to 4 of a row under b) to e). With nevSor a second line leaves space for
    // naming the income.
    auto bsor = [&](const char* szam, int sor, const char* felirat, bool nevSor) {
        const auto& c = t.szoveg[sor];
        std::vector<std::vector<std::string>> v = {
            {adlSzamCella(szam), " " + BalLevagJobbraTolt(felirat, 48),
             " " + BalraTolt(c[1], 19) + " ", adlErtekCella(c[2]), adlErtekCella(c[3]),
             adlErtekCella(c[4])}};
        if (nevSor)
            v.push_back({adlUres(5), " " + JobbraTolt("A jövedelem megnevezése:", 48), adlUres(21),
                         adlUres(11), adlUres(11), adlUres(11)});
        k.sor(bs, v);
    };
    bsor("165", 18, "Árfolyamnyereségből származó jövedelem és adója", false);
    bsor("167", 19, "Osztalék címén megszerzett jövedelem és adója", false);
    bsor("173", 21, "Vállalkozásból kivont jövedelem és adója", false);
    // No payroll rule writes row 22, so the amounts here come from the opening values.
    bsor("175", 22, "Egyéb forrásadós jövedelmek és ezek adója", true);
    bsor("176", 23, "A külön adózó jövedelmek és adójuk összege", false);
    k.sor({5, 95, 11}, {{adlSzamCella("67"), " " + JobbraTolt("Levont (forrás)adó összege", 94),
                         adlErtekCella(t.szoveg[24][4])}});
    k.zaras();
    nyomtSor(adlBETUMERET);
    adlCFej(k, "  C.   EGYÉB ADATOK");
    const auto& s = t.szoveg;
    // In 56 the dividend advance stands under b) on the first line and its tax under a) on the
    // second. The "-" keeps the first line free of an a) cell.
    adlCSorok(
        k, {{"607",
             {"Az adóelőleg megállapításánál figyelembe vett négy v. több gyermeket nevelő anyák "
              "kedvezménye"},
             {},
             {s[25][1]}},
            {"608",
             {"Az adóelőleg megállapításánál figyelembe vett 25 év alatti fiatalok kedvezménye"},
             {},
             {s[26][1]}},
            {"609",
             {"Az adóelőleg megállapításánál figyelembe vett 30 év alatti anyák kedvezménye"},
             {},
             {s[27][1]}},
            {"610",
             {"Az adóelőleg megállapításánál figyelembe vett súlyos fogyatékosság",
              "miatti kedvezmény összege", "A jogosultság kezdete: ____.__.__   vége: ____.__.__"},
             {s[28][0]},
             {s[28][1]}},
            {"611",
             {"Az adóelőleg megállapításánál figyelembe vett első házasok kedv. összege"},
             {},
             {s[29][1]}},
            {"612",
             {"Az adóelőleg megállapításánál figyelembe vett családi kedv. összege"},
             {s[30][0]},
             {s[30][1]}},
            {"55", {"A bevételből levont érdekképviseleti tagdíj"}, {}, {s[31][1]}},
            {"56",
             {"A " + EvSzam + "-ben kifizetett osztalékelőleg", "Az osztalékelőlegből levont adó"},
             {"-", s[32][1]},
             {s[32][0], ""}},
            {"57",
             {"Külföldön adózott és a kettős adóztatást kizáró egyezmény alapján belföldön "
              "adómentes jöved."},
             {},
             {s[33][1]}}});
    k.zaras();
    nyomtSor();
    // Belongs to the mark in the a) cell of 612, where adlCellaSzovegek places the way the family
    // allowance is claimed.
    nyomtSor(NySuritBe + "    *  1 - Egyedül érvényesített");
    nyomtSor("       2 - Közösen érvényesített" + NySuritKi);
    nyomtSor();
    NyomtatFile.write(NyLapdobas);
}

void AdatlapDEszakasz(const AdatlapTabla& t) {
    static const char* const HONAPOK[12] = {"Január",     "Február", "Március",  "Április",
                                            "Május",      "Június",  "Július",   "Augusztus",
                                            "Szeptember", "Október", "November", "December"};
    adlLapfej();
    nyomtSor(adlBETUMERET);
    adlKeretRajz k;
    k.sor({113},
          {{"   D.  " + JobbraTolt("CSALÁDI JÁRULÉKKEDVEZMÉNNYEL KAPCSOLATOS TÁJÉKOZTATÁS", 106)}});
    const std::vector<std::vector<const char*>> fejek = {
        {"Járulékalapot képező", "jövedelem"},
        {"A  családi  járulék-", "kedvezmény szempont-", "jából   figyelembe",
         "vehető megállapított", "társadalombiztosítási", "járulék vagy nyugdíj-",
         "járulék összege"},
        {"Évközben érvényesített", "családi járulékkedvez-", "mény összege"},
        {"Levont járulékok", "összege"}};
    std::vector<std::vector<std::string>> fej;
    // Seven lines because the longest heading has seven. Shorter headings are filled up with blank
    // cells, and the letters follow as an eighth line.
    for (std::size_t i = 0; i < 7; ++i) {
        std::vector<std::string> v = {i == 0 ? adlKozep("Hónapok", 21) : adlUres(21)};
        for (const auto& f : fejek) v.push_back(adlKozep(i < f.size() ? f[i] : "", 22));
        fej.push_back(v);
    }
    fej.push_back({adlUres(21), adlKozep("a)", 22), adlKozep("b)", 22), adlKozep("c)", 22),
                   adlKozep("d)", 22)});
    const std::vector<int> d = {21, 22, 22, 22, 22};
    k.sor(d, fej);
    for (int s = 34; s <= 46; ++s) {
        const std::string nev = s == 46
                                    ? std::string("Összesen")
                                    : BalraTolt(std::to_string(s - 33), 2) + ". " + HONAPOK[s - 34];
        std::vector<std::string> v = {" " + JobbraTolt(nev, 20)};
        // Month texts are 21 places and the column 22, so filling on the right leaves one blank
        // before the border. An empty text becomes a blank cell.
        for (int o = 0; o < 4; ++o) v.push_back(JobbraTolt(t.szoveg[s][o], 22));
        k.sor(d, {v});
    }
    k.zaras();
    nyomtSor(adlBETUMERET);
    adlCFej(k, "  E.   SZOCIÁLIS HOZZÁJÁRULÁSI ADÓVAL KAPCSOLATOS TÁJÉKOZTATÁS");
    const auto& s = t.szoveg;
    adlCSorok(
        k, {{"286",
             {"A Szocho tv. 1. § (1)-(3) bekezdés szerinti összevont adóalapba tartozó adóalap "
              "számításnál",
              "figyelembe vett jövedelmek és más jövedelmek összege"},
             {},
             {s[47][1]}},
            {"287",
             {"A Szocho tv. 1. § (5) bekezdés a)-d) pontjai szerint külön adózó jövedelmek "
              "összege"},
             {},
             {s[48][1]}},
            {"289",
             {"Kifizető által a magánszemély Szocho tv. 1. § (5) bekezdés a)-d) pontjai szerinti",
              "jövedelme után levont szociális hozzájárulási adó alapja (a) és adója (b)"},
             {"-", s[49][0]},
             {s[49][1]}}});
    k.zaras();
    nyomtSor();
    nyomtSor(NyKiemelBe + "    Feljegyzések: " + NyKiemelKi);

    // The allowances of the exit month.
    double szemely = 0, fiatal = 0;
    const std::string kilep = JVrek.kilep.get();
    long long ho = 0;
    // The length is tested first so that substr cannot start beyond the end of the text. A date
    // like "2024.03.15" gives "03", hence month 3. A missing or unreadable exit date leaves both
    // sums at 0.
    if (kilep.size() >= 7 && EgeszSzam(SzamBeolvas(kilep.substr(5, 2)), ho) && ho >= 1 &&
        ho <= 12) {
        EgybeJVmegnyitas();
        ZarasVegen egybe(EGYBEJVfile);
        // The month's results are read again because the table holds these allowances as sums for
        // the year, in rows 28 and 26.
        for (const BJtype& b :
             haviMasolat<BJtype>(BERJfile, "BERJ", static_cast<int>(ho), BERJnyitas)) {
            BJrek = b;
            if (!JVhezTartozikBJ()) continue;
            szemely += b.szemkedva;
            fiatal += b.SZJA25;
        }
    }
    if (szemely != 0)
        nyomtSor("    A kilépés hónapjában igénybe vett személyi kedvezmény: " +
                 OsszegFormaz(12, 0, szemely) + " Ft");
    if (fiatal != 0)
        nyomtSor("    A kilépés hónapjában igénybe vett 25 év alattiak kedv. " +
                 OsszegFormaz(12, 0, fiatal) + " Ft");
    // Keeps a line in place when there is no allowance to report.
    if (szemely == 0 && fiatal == 0) nyomtSor();

    // The mandatory pension funds not ended before the year.
    bool volt = false;
    for (const NYPtype& p :
         protokollRekordok<NYPtype>(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}), IOHiba)) {
        if (p.ssz != DRrek.ssz || p.jelleg != 0) continue;
        const std::string vege = p.vege.get();
        // The years are compared as four-digit text. In 2024 a membership that ended in 2023 is
        // left out, one that ended in January 2024 is printed, and an empty end date counts as
        // still running.
        if (!uresDatumSzoveg(vege) && vege.substr(0, 4) < EvSzam) continue;
        nyomtSor("    Magánnyugdíjpénztári nyilvántartási szám: " + p.nysz.get() +
                 " Belépés: " + p.kezd.get());
        volt = true;
    }
    if (!volt) nyomtSor();
    for (int i = 0; i < 5; ++i) nyomtSor();
}

// The table is built once, so all copies show the same amounts and an unknown opening code is
// reported once and not per copy. With peldany at 0 the table is still built but nothing is
// printed.
void AdatlapNyomt(const AdatlapParam& p) {
    const AdatlapTabla t = AdatlapOsszeallitas(p.eredmeny);
    for (int i = 0; i < p.peldany; ++i) {
        nyomtSor();
        AdatlapFejlec(t, t.korabbi);
        AdatlapAszakasz(t);
        AdatlapBCszakasz(t);
        AdatlapDEszakasz(t);
        // AdatlapDEszakasz ends without a page throw, so the date and the signatures follow on its
        // page.
        nyomtSor(NyPica);
        nyomtSor(KeltSor({Levag(p.kiallitas.helyseg), p.kiallitas.kelte}, 3));
        nyomtSor();
        // The two layouts differ in who is named: with a given company name the employer signs
        // above that name and the recipient is called a private person, otherwise plain employer
        // and employee lines are printed.
        if (MegadottCegnevAlairas()) {
            nyomtSor(adlUres(65) + KarakterIsmetles(U'_', 18));
            nyomtSor(adlUres(64) + AlairoCegnev(20, true));
            nyomtSor();
            nyomtSor();
            nyomtSor(
                "   Az adatlapot átvettem.              A magánszemély aláírása:  "
                "__________________");
        } else {
            nyomtSor(adlUres(41) + "A munkáltató aláírása:  __________________");
            nyomtSor();
            nyomtSor();
            nyomtSor(
                "   Az adatlapot átvettem.              A munkavállaló aláírása:  "
                "__________________");
        }
        nyomtSor();
        // The page throw closes the copy, so the next one starts on a fresh sheet.
        NyomtatFile.write(NyPica + NyLapdobas);
    }
}

}  // namespace lbx
