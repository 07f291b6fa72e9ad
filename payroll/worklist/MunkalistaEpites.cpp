// Building the work list of a computation: the template of the kind, the
// employee's wage table, the template rows, the pensioners' rows, the fund
// rows, the weekly advances and the year rules, in this order.
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogcimek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/records/Kotelezettseg.h"
#include "core/relations/Ervenyesseg.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/NormSZ.h"
#include "payroll/worklist/Munkalista.h"
#include "payroll/worklist/MunkalistaSegito.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// The template of an EKHO relationship on the employee's own wage table.
std::string munkalistaEkhoSablon(Integer jelleg) {
    // The result becomes the two digits in the name of the template file; a kind not named here
    // gets "00".
    if (jelleg == 0 || jelleg == 2) return "12";
    if (jelleg == 1) return "41";
    if (jelleg == 4) return "34";
    return "00";
}

// Templates of the individual kinds 1..7 (combo index).
const char* const EGYEDI_SABLONOK[8] = {"", "16", "14", "15", "17", "18", "33", "42"};

// Refreshes the read copy before reading it, so the rows follow the current data file.
std::vector<JRtype> munkalistaMasolat(const std::string& nev) {
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), nev}), false);
    return protokollRekordok<JRtype>(pathJoin({masolatEvKonyvtar(EvSzam), nev}), IOHiba);
}

// The central list from the program's work folder. `munkalistaPenztarak` reads a file of the same
// name from the year's data folder, which is the company's own list.
std::vector<JRtype> kozpontiJogcimek() {
    return protokollRekordok<JRtype>(pathJoin({MunkaKonyvtar, "JOGC" + EvSzam + ".DTA"}), IOHiba);
}

// Rows are the same when their `kod8` codes agree; amounts and validity dates play no part.
bool munkalistabanVan(const std::vector<MunkaSor>& sorok, const JRtype& jr) {
    const std::string k = kod8(jr);
    for (const MunkaSor& s : sorok)
        if (kod8(s.jr) == k) return true;
    return false;
}

// Rows taken from templates and lists get the numbers of the current relationship and work data.
// Wage table rows need no such step, since their filter already requires equal numbers.
void munkalistaKulcsok(const SzamfejtesAllapot& a, JRtype& jr) {
    jr.ssz = a.JV.ssz;
    jr.jvssz = a.JV.jvssz;
    jr.JVMssz = a.JVM.JVMssz;
}

// Appending may move the rows in memory, so a reference to an earlier row must not be used after
// this call.
void munkalistahozAd(SzamfejtesAllapot& a, const JRtype& jr) { a.sorok.push_back({jr, true}); }

bool munkalistaSajatJogu(const SzamfejtesAllapot& a) {
    return SajatJoguNyugdijas(a.JV.nemkedvnyugd, a.JV.fkod.get());
}

// Zeroes four contribution bases; the income tax base SZJAalp is left as it is.
void munkalistaAlapNullazas(JRtype& jr) { jr.Szocalap = jr.Koralap = jr.NYJalap = jr.EGBalap = 0; }

// A 12102 row is grossed up to its value / 0.85 and a 12103 row of the
// former value follows, when the central list holds a 12103 item.
void Jogcim12102Bontas(SzamfejtesAllapot& a, const std::vector<JRtype>& kozponti) {
    // Looks at the last row only, so it has to be called right after that row was added.
    JRtype& jr = a.sorok.back().jr;
    if (kodSzam(jr) != 12102) return;
    for (const JRtype& k : kozponti)
        if (Jogcim12103(k.kod.raw())) {
            // A value of 85000 becomes 100000 (85000 / 0.85) and the new 12103 row carries the
            // 85000. The old value is saved first because the row is overwritten.
            const double regi = jr.erteke;
            jr.erteke = Kerekit(0, regi / 0.85);
            JRtype uj = k;
            munkalistaKulcsok(a, uj);
            uj.erteke = regi;
            munkalistahozAd(a, uj);
            return;
        }
}

// Takes the employee's own rows for this relationship and work data that are valid in the month.
// Stored 12103 rows are passed over, because the split of a 12102 row creates its own and the item
// would otherwise stand twice.
void berTablaSorai(SzamfejtesAllapot& a, const std::string& ym,
                   const std::vector<JRtype>& kozponti) {
    for (const JRtype& jr : munkalistaMasolat("BERTABLA.DTA")) {
        if (jr.ssz != a.JV.ssz || jr.jvssz != a.JV.jvssz || jr.JVMssz != a.JVM.JVMssz) continue;
        if (!honapbanErvenyes(jr.idkezd.raw(), jr.idvege.raw(), ym)) continue;
        if (Jogcim12103(jr.kod.raw())) continue;
        munkalistahozAd(a, jr);
        Jogcim12102Bontas(a, kozponti);
    }
}

// A ban holds for one code under one relationship and one work data record, so all three numbers
// must agree beside the code.
bool munkalistaTiltott(const SzamfejtesAllapot& a, const std::vector<JRtype>& tiltok,
                       const JRtype& jr) {
    const std::string k = kod8(jr);
    for (const JRtype& t : tiltok)
        if (t.ssz == a.JV.ssz && t.jvssz == a.JV.jvssz && t.JVMssz == a.JVM.JVMssz && kod8(t) == k)
            return true;
    return false;
}

// Runs after the employee's own rows, so an own row keeps its place and the template row of the
// same code is dropped. Each row is a copy, because it is altered before being added.
void sablonSorai(SzamfejtesAllapot& a, const std::string& sablon,
                 const std::vector<JRtype>& tiltok) {
    const Integer jelleg = a.JV.jelleg;
    const bool nyugdijas = munkalistaSajatJogu(a);
    const int ho = a.urlap.honap;
    for (JRtype jr : protokollRekordok<JRtype>(sablon, IOHiba)) {
        const std::string kod = jr.kod.raw();
        if (munkalistaTiltott(a, tiltok, jr)) continue;
        if ((jelleg == 5 || jelleg == 6 || jelleg == 52) && kodKezdete(kod, {"3121"})) continue;
        // Here the whole trimmed code must be 2019, while the neighbouring tests look only at the
        // beginning of the code.
        if (nyugdijas && Levag(kod) == "2019") continue;
        // Codes beginning with 2011 get in only for January and December 2025; in other months and
        // years they are skipped.
        if (kodKezdete(kod, {"2011"}) && !(EvSzam == "2025" && (ho == 1 || ho == 12))) continue;
        if (munkalistabanVan(a.sorok, jr)) continue;
        // For kind 51 the cost type changes from 1 to 3 with a rate of 0, and bases of exactly 90
        // rise to 100; a base of 0 or 50 stays. The operator is told for each such row.
        if (kodKezdete(kod, {"1259"}) && jr.ktsgtip == 1 && jelleg == 51) {
            jr.ktsgtip = 3;
            jr.ktsg_sz = 0;
            for (Double* p : {&jr.Szocalap, &jr.SZJAalp, &jr.Koralap, &jr.NYJalap, &jr.EGBalap})
                if (*p == 90) *p = 100;
            ui().message(JR1259_UZENET);
        }
        munkalistaKulcsok(a, jr);
        munkalistahozAd(a, jr);
    }
}

// For kind 5 without own-right status, adds the 3151 and 2121 items of the central list unless the
// template or wage table already brought them.
void nyugdijasJarulekok(SzamfejtesAllapot& a, const std::vector<JRtype>& kozponti) {
    if (a.JV.jelleg != 5 || munkalistaSajatJogu(a)) return;
    if (a.JV.nemkedvnyugd) ui().message(NEMKEDVNYUGD_UZENET);
    for (JRtype jr : kozponti) {
        const std::string k = Levag(jr.kod.raw());
        if ((k == "3151" || k == "2121") && !munkalistabanVan(a.sorok, jr)) {
            munkalistaKulcsok(a, jr);
            munkalistahozAd(a, jr);
        }
    }
}

// Needs own-right status, the opposite of `nyugdijasJarulekok`, so for kind 5 only one of the two
// acts. It runs before the fund rows, whose bases `penztarSorai` handles itself.
void nyugdijasAlapok(SzamfejtesAllapot& a) {
    const Integer j = a.JV.jelleg;
    if (!(j == 4 || j == 5 || j == 6 || j == 52) || !munkalistaSajatJogu(a)) return;
    for (MunkaSor& s : a.sorok)
        if (s.jr.noveli && s.jr.mibol == 0) munkalistaAlapNullazas(s.jr);
}

// The fund codes of one kind of fund.
struct PenztarKodok {
    const char* dolgozoi;     // employee's supplement or payment
    const char* munkaltatoi;  // employer's
    const char* kiegeszito;   // the item computed from the employer's
    Integer szamol;           // calculation mode of a percentage
    bool alapNullazas;        // an own-right pensioner's bases are zeroed
};

// Turns one membership into rows by walking the company list, so a fund code missing from that
// list gives no row. A non-zero percentage wins over a fixed amount: `egyseg` is 1 for a
// percentage and 0 for an amount.
void penztarSorai(SzamfejtesAllapot& a, const NYPtype& tag, const PenztarKodok& k,
                  const std::vector<JRtype>& cegesek) {
    const bool nyugdijas = munkalistaSajatJogu(a);
    const bool munkaltatoi = tag.mjarsz != 0 || tag.mjarft != 0;
    for (JRtype jr : cegesek) {
        const std::string kod = jr.kod.raw();
        if (kodKezdete(kod, {k.dolgozoi})) {
            // Without an employee's part in the membership there is no employee row; the
            // employer's two items are likewise skipped without an employer's part.
            if (tag.djarsz == 0 && tag.djarft == 0) continue;
            jr.mibol = 0;
            jr.noveli = false;
            if (tag.djarsz == 0) {
                jr.erteke = tag.djarft;
                jr.egyseg = 0;
            } else {
                jr.erteke = tag.djarsz;
                jr.szamol = k.szamol;
                jr.egyseg = 1;
            }
        } else if (kodKezdete(kod, {k.munkaltatoi})) {
            if (!munkaltatoi) continue;
            if (tag.mjarsz == 0) {
                jr.erteke = tag.mjarft;
                jr.egyseg = 0;
            } else {
                jr.erteke = tag.mjarsz;
                jr.szamol = k.szamol;
                jr.egyseg = 1;
            }
            if (nyugdijas && k.alapNullazas) munkalistaAlapNullazas(jr);
        } else if (kodKezdete(kod, {k.kiegeszito})) {
            if (!munkaltatoi) continue;
            if (tag.mjarsz == 0) {
                // With a fixed employer's amount the item is computed at once: 10000 gives 6650,
                // or 8500 for an own-right pensioner.
                jr.erteke = Kerekit(0, tag.mjarft * (nyugdijas ? 0.85 : 0.665));
                jr.egyseg = 0;
            } else {
                // With a percentage the employer's amount is not known yet, so the row stores 66.5
                // or 85 percent and points to the employer's item by its code, padded to 8
                // characters.
                jr.erteke = nyugdijas ? 85 : 66.5;
                jr.ajogc.set(JobbraTolt(k.munkaltatoi, 8));
                jr.ajszaz = 100;
                jr.szamol = 3;
                jr.egyseg = 1;
            }
            if (nyugdijas && k.alapNullazas) munkalistaAlapNullazas(jr);
        } else {
            continue;
        }
        munkalistaKulcsok(a, jr);
        munkalistahozAd(a, jr);
    }
}

// Memberships belong to the employee, not to one relationship, so they are matched by the
// employee's number alone. Each one valid in the month adds its rows, without a check for
// duplicates.
void munkalistaPenztarak(SzamfejtesAllapot& a, const std::string& ym) {
    const std::string y = adatEvKonyvtar(EvSzam);
    const std::vector<JRtype> cegesek =
        protokollRekordok<JRtype>(pathJoin({y, "JOGC" + EvSzam + ".DTA"}), IOHiba);
    const PenztarKodok nyugdij{"2202", "2201", "2203", 6, true};
    const PenztarKodok egeszseg{"3202", "3201", "3203", 7, false};
    for (const NYPtype& t : protokollRekordok<NYPtype>(pathJoin({y, "DOLGNYP.DTA"}), IOHiba))
        if (t.ssz == a.DR.ssz && t.jelleg == 1 && honapbanErvenyes(t.kezd.raw(), t.vege.raw(), ym))
            penztarSorai(a, t, nyugdij, cegesek);
    for (const EGPtype& t : protokollRekordok<EGPtype>(pathJoin({y, "DOLGEGP.DTA"}), IOHiba))
        if (t.ssz == a.DR.ssz && honapbanErvenyes(t.kezd.raw(), t.vege.raw(), ym))
            penztarSorai(a, t, egeszseg, cegesek);
}

// Sums the month's weekly payments of the relationship, net of deductions and of what was already
// withdrawn: 50000 - 5000 - 0 - 10000 = 35000. Only the month is compared, as the file is taken
// from the year's folder.
void hetiBerelolegek(SzamfejtesAllapot& a) {
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "HETIBER.DTA"}), false);
    const std::vector<HBtype> hb =
        protokollRekordok<HBtype>(pathJoin({masolatEvKonyvtar(EvSzam), "HETIBER.DTA"}), IOHiba);
    const std::string ho = ketJegy(a.urlap.honap);
    double osszes = 0;
    for (const HBtype& h : hb)
        if (h.ssz == a.JV.ssz && h.jvssz == a.JV.jvssz && resz(h.datum.raw(), 5, 2) == ho)
            osszes += h.elszam - h.levonas - h.levonasok - h.visszavonva;
    // A zero balance adds no row, so a relationship without weekly payments gets none.
    if (osszes == 0) return;
    JRtype jr{};
    JRnullazas(jr);
    munkalistaKulcsok(a, jr);
    // This row is assembled here rather than taken from a list, so its code, name and calculation
    // mode must all be set by hand.
    jr.kod.set("900129");
    jr.nev.set(JobbraTolt(HETIBER_VISSZAVONAS, 50));
    jr.mibol = 1;
    jr.szamol = 8;
    jr.foglalk = false;
    jr.noveli = false;
    jr.erteke = jr.sz_alap = Kerekit(2, osszes);
    munkalistahozAd(a, jr);
}

// Overrides values whatever source a row came from, so it has to follow all the steps that add
// rows. Years before 2022 are left untouched.
void munkalistaEvesSzabalyok(SzamfejtesAllapot& a) {
    if (EvSzam < "2022") return;
    for (MunkaSor& s : a.sorok) {
        const std::string kod = s.jr.kod.raw();
        if (kodKezdete(kod, {"214"})) {
            s.jr.nev.set(JobbraTolt(FELSZOLGALASI_NEV, 50));
            s.jr.erteke = 18.5;
            s.jr.foglalk = false;
        }
        // The 2121 item gets 13 only for relationship kind 19; other kinds keep the value they
        // came with.
        if (kodKezdete(kod, {"2121"}) && a.JV.jelleg == 19) s.jr.erteke = 13;
    }
}

}  // namespace

// Matching the beginning lets codes padded with blanks pass too.
bool Jogcim12103(std::string_view kod) { return kodKezdete(kod, {"12103"}); }

// Whole months count: a row starting on "2025.03.15" is valid for all of "2025.03", one ending on
// "2025.02.28" is not. An empty or blank date leaves that end open.
bool honapbanErvenyes(std::string_view kezd, std::string_view vege, const std::string& ym) {
    if (!kezd.empty() && !uresDatum(kezd) && evHonap(kezd) > ym) return false;
    if (!vege.empty() && !uresDatum(vege) && evHonap(vege) < ym) return false;
    return true;
}

// An individual kind chosen on the form goes first, then EKHO, then the relationship kind. Choice
// 3 in 2025 gives "15" and so BT152025.DTA.
std::string JRfileNevBeall(const SzamfejtesAllapot& a) {
    const int fajta = a.urlap.CBbertabla;
    std::string nn;
    if (fajta > 0 && fajta < 8) {
        nn = EGYEDI_SABLONOK[fajta];
    } else if (a.JV.EKHOs == 1) {
        nn = munkalistaEkhoSablon(a.JV.jelleg);
    } else {
        // The shared buffer names the kind in the message of a kind without
        // a wage table.
        const JVtype eredeti = JVrek;
        JVrek = a.JV;
        BertablaFileBeallitas(a.JV.jelleg);
        // Put back at once, so callers find their own relationship in the shared buffer. The
        // chosen path is then read from BERDfile, where the call left it.
        JVrek = eredeti;
        return BERDfile.path();
    }
    return pathJoin({MunkaKonyvtar, "BT" + nn + EvSzam + ".DTA"});
}

// Starts from an empty list, so changes made to the earlier rows are lost. With an individual
// kind, the employee's wage table and the fund rows are left out, while the template, the
// pensioner steps and the weekly advances still apply.
void JRmunkaFeltolt(SzamfejtesAllapot& a) {
    a.sorok.clear();
    const std::string ym = EvSzam + "." + ketJegy(a.urlap.honap);
    const bool sajatTabla = a.urlap.CBbertabla == 0;
    const std::vector<JRtype> tiltok = munkalistaMasolat("BERTILTO.DTA");
    const std::vector<JRtype> kozponti = kozpontiJogcimek();
    if (sajatTabla) berTablaSorai(a, ym, kozponti);
    sablonSorai(a, JRfileNevBeall(a), tiltok);
    nyugdijasJarulekok(a, kozponti);
    nyugdijasAlapok(a);
    if (sajatTabla) munkalistaPenztarak(a, ym);
    hetiBerelolegek(a);
    munkalistaEvesSzabalyok(a);
    // Loading comes before writing, because the load may clear a wrong TB base and the work file
    // must hold the corrected rows.
    JRMlistaBetoltes(a, true);
    alapLepesek().MunkafajlKiiras(a);
}

// The builder calls the loader itself, so a rebuild needs no separate load; the loader is
// installed for showing existing rows again.
void munkalistaTelepites() {
    munkalistaEpitoBeallitas([](SzamfejtesAllapot& a) { JRmunkaFeltolt(a); });
    munkalistaBetoltoBeallitas([](SzamfejtesAllapot& a, bool ujra) { JRMlistaBetoltes(a, ujra); });
}

}  // namespace lbx
