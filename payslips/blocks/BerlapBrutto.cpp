// The gross income of the payslip: the gross pay items with their valuation,
// the breakdown of the base-wage rows (worked time, leave, holidays, absence,
// sick leave, the minimum-wage top-up, work on a public holiday) and the
// total; for simplified employment its own block instead.
#include <cmath>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/Jogcimek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "payslips/blocks/BerlapBlokkok.h"
#include "payslips/worktime/BerlapMunkaido.h"

namespace lbx {

// File-local helpers, in a namespace of their own (unity builds batch files).
namespace brutto_resz {

namespace s = hmiSzamlalo;

int bruttoSzamlalo(int i) { return HMIrek.szamlalo[i]; }

// The sub-line: the margin, a caption of 60 characters, the amount.
void bruttoAlsor(BerlapAllapot& a, const char* felirat, double x,
                 const std::string& utana = " Ft") {
    NyomtatFile.writeln(a.Margo + felirat + OsszegFormaz(12, 2, x) + utana);
    ++a.Sorszam;
}

// Pay for work on a public holiday, one day of a 1141 row.
void bruttoUnnepiMunka(BerlapAllapot& a, const JRtype& r, const std::string& kod) {
    // Stores the holiday pay in a.UnnepiMunkaber for a 1101 row or in a.NapiBer1141 for a 1141
    // row. bruttoTetelSor then takes it off the item line and the sub-line functions print it on a
    // line of its own.
    const int bermod = JVMrek.bermod;
    if (!kodKezdete(kod, {"1101", "1141"})) return;
    // Pay mode 3 passes only with mkido of at least 1 and a positive mkeret; the other modes pass
    // without looking at either.
    if (!((JVMrek.mkido >= 1 && JVMrek.mkeret > 0) || bermod != 3)) return;
    if (!UnnepnaponDolgozott(a.honap, HMIrek)) return;
    if (kodKezdete(kod, {"1101"})) {
        const double orak = UnnepnapiOrak(a.honap, HMIrek);
        if (bermod == 0) {
            // Mode 0 pays by the day: a base of 420000 over 21 working days gives 20000 for one
            // holiday worked. A munkanap of 0 gives 0 through berlapHanyados.
            a.UnnepiMunkaber =
                berlapHanyados(UnnepnapiNapok(a.honap, HMIrek) * r.sz_alap, HMIrek.munkanap);
        } else if (orak > 0) {
            if (bermod == 1) {
                a.UnnepiMunkaber = orak * r.sz_alap;
            } else if (bermod >= 2 && bermod <= 4) {
                // The hourly rate spreads the base over working days plus holidays: 352000 / ((1 +
                // 21) * 8) = 2000, so 8 holiday hours give 16000. The rate is rounded before it is
                // multiplied, so the product can differ slightly from an unrounded calculation.
                const double oradij = Kerekit(
                    2, berlapHanyados(r.sz_alap, (UnnepnapokSzama(a.honap) + HMIrek.munkanap) *
                                                     JVMrek.NapiOra));
                a.UnnepiMunkaber = Kerekit(2, orak * oradij);
            }
        }
    } else {
        // The divisor is worked, leave, holiday and paid-absence days together: 440000 over 20 + 1
        // + 1 + 0 days gives 20000.
        a.NapiBer1141 = berlapHanyados(
            r.sz_ert, bruttoSzamlalo(s::ledolgozott) + bruttoSzamlalo(s::fizSzabadsag) +
                          bruttoSzamlalo(s::fizUnnep) + bruttoSzamlalo(s::fizTavollet));
    }
}

// The mean performance percentage of the worked cells.
double bruttoTeljesitmeny() {
    double osszeg = 0;
    int db = 0;
    for (int i = 0; i < 42; ++i)
        if (HMIrek.nap[i].kod == 1) {
            osszeg += HMIrek.ora[i].telj;
            ++db;
        }
    // No worked cell gives 0 instead of a division by zero. Worked cells of 100 and 110 give 105.
    return db == 0 ? 0 : Kerekit(2, osszeg / db);
}

// Builds the bracketed calculation shown behind an amount. ErtekSzoveg goes on the item line,
// ErtekSzoveg2 on the worked-time sub-line of the day forms. Both are emptied first so that no row
// shows the text of the one before. The order of the branches matters: performance pay first, then
// the cases with no product to show, then the unit.
void bruttoErtekeles(BerlapAllapot& a, const JRtype& r, const std::string& kod) {
    const int bermod = JVMrek.bermod;
    const double q = r.szorzo, b = r.sz_alap;
    const bool k1101 = kodKezdete(kod, {"1101"});
    a.ErtekSzoveg.clear();
    a.ErtekSzoveg2.clear();
    const auto N = [](double x) { return TizedesSzoveg(x); };
    // Here the multiplier is a performance ratio. For a 1101 row 1.05 is shown as 105%, and the
    // base is worked back from the worked pay: 315000 / 1.05 = 300000. The test for 0 keeps that
    // division valid.
    if (bermod == 2 && q != 0) {
        if (k1101)
            a.ErtekSzoveg2 = " (" + N(std::nearbyint(100 * q)) + "% X " +
                             OsszegFormaz(6, 0, BJrek.ledolgoz / q) + " Ft)";
        else
            a.ErtekSzoveg2 = " (" + N(q) + "X" + N(b) + " Ft)";
    } else if ((k1101 && bermod == 3) || q == 1 || q == 0) {
        // Because q must exceed 1 here, a multiplier of 0 or 1 leaves both texts empty, and just
        // the 1101 row of mode 3 can get one. The rate is the base over the multiplier, for
        // example 352000 / 176 = 2000.
        if (bermod == 3 && r.szkeres && q > 1 && JVMrek.mkszam == 1)
            a.ErtekSzoveg2 = "(" + N(a.LedolgozottOra) + " óra X " + N(Kerekit(2, b / q)) + " Ft)";
    } else if (r.egyseg == 0) {
        // Mode 4 adds the mean performance to hours and rate. Further down, a 1101 row shows its
        // hours without those worked on a holiday: 176 with 8 holiday hours is shown as 168. Mode
        // 1 with mido 3 is caught before that and shows the full multiplier.
        if (bermod == 4)
            a.ErtekSzoveg = " (" + N(q) + " X " + N(b) + "Ft X" + N(bruttoTeljesitmeny()) + "%)";
        else if (JVMrek.mido == 3 && bermod == 1)
            a.ErtekSzoveg = " (" + N(q) + "X" + N(b) + " Ft)";
        else if (k1101)
            a.ErtekSzoveg = " (" + N(q - UnnepnapiOrak(a.honap, HMIrek)) + "X" + N(b) + " Ft)";
        else
            a.ErtekSzoveg = " (" + N(q) + "X" + N(b) + " Ft)";
    } else if (r.egyseg == 1) {
        // With unit 1, erteke is a percentage of the base: 50 on a base of 2000 shows a rate of
        // 1000.
        a.ErtekSzoveg = " (" + N(q) + "X" + N(Kerekit(2, b * r.erteke / 100)) + " Ft)";
    }
}

// Decides which rows count as gross items. Codes beginning with 85, 86 and 93013 are left to the
// deduction block, which prints them under its own headings, so dropping a prefix here would show
// such a row twice.
bool bruttoKiirando(const JRtype& r, const std::string& kod) {
    return r.sz_ert != 0 && r.mibol == 0 && r.noveli &&
           !kodKezdete(kod, {"81", "82", "85", "86", "93013"});
}

void bruttoTetelSor(BerlapAllapot& a, const JRtype& r, const std::string& kod) {
    a.Elojel = "+";
    // With the breakdown switched off, bruttoAlsorok prints nothing, so the holiday pay must stay
    // inside the item line. Clearing both amounts makes x the full sz_ert.
    if (CONFIGrek.bontastiltasa == 1) a.UnnepiMunkaber = a.NapiBer1141 = 0;
    std::string kodResz = kod + " ";
    double x;
    if (kodKezdete(kod, {"1101"})) {
        // The holiday share moves to its own sub-line: 440000 with 20000 holiday pay prints 420000
        // here and 20000 below.
        x = r.sz_ert - a.UnnepiMunkaber;
    } else if (kodKezdete(kod, {"1141"})) {
        x = r.sz_ert - a.NapiBer1141;
    } else {
        if (r.sz_ert < 0) a.Elojel = "-";
        // The sign is printed from Elojel, so the amount itself is made positive: -5000 becomes
        // "-" and 5000.
        x = std::fabs(r.sz_ert);
        // The asterisk takes the place of the eighth character of the code, so an 8-character code
        // keeps the same width as on the other lines.
        if (Jogcim1803Kezeles(kod) || Jogcim12206Kezeles(kod)) kodResz = kod.substr(0, 7) + "* ";
    }
    NyomtatFile.writeln(a.Margo + kodResz + r.nev.get() + a.Elojel + OsszegFormaz(12, 2, x) +
                        " Ft" + a.ErtekSzoveg);
    ++a.Sorszam;
}

// The captions are padded to one width so that the amounts of the sub-lines stand in a column.
// Keep the trailing spaces when a text changes.
constexpr const char* LEDOLGOZOTT = "        - ebből ledolgozott munkaidőre eső                  ";
constexpr const char* SZABADSAG = "        - fizetett szabadság alapján                        ";
constexpr const char* APA = "        - apák kiegészítő szabadsága alapján                ";
constexpr const char* UNNEP = "        - fizetett ünnepre eső                              ";
constexpr const char* TAVOLLET = "        - fizetett távollétre eső                           ";
constexpr const char* BETEG = "        - betegszabadság alapján fizetett                   ";
constexpr const char* KIEGESZITES = "        - kiegészítés a minimálbérre/gar.bérminimumra       ";
// One character short of the other captions, because the caller appends a.Elojel as the last one.
constexpr const char* MUNKASZUNETI59 =
    "         Munkaszüneti napon végzett munkáért járó munkabér ";
constexpr const char* MUNKASZUNETI60 =
    "         Munkaszüneti napon végzett munkáért járó munkabér  ";

// Day counts copied from the HMIrek counters. bruttoNapok fills them by position, so the order of
// the fields and of its list must change together.
struct BruttoNapok {
    int led, szab, tav, unnep, beteg, tapp, apa;
};

BruttoNapok bruttoNapok() {
    return {bruttoSzamlalo(s::ledolgozott), bruttoSzamlalo(s::fizSzabadsag),
            bruttoSzamlalo(s::fizTavollet), bruttoSzamlalo(s::fizUnnep),
            bruttoSzamlalo(s::betegszab),   bruttoSzamlalo(s::tappenz),
            bruttoSzamlalo(s::apaSzab)};
}

// Day form of a 1141 row.
void bruttoNapiForma1141(BerlapAllapot& a, const JRtype& r, bool K) {
    // A 1141 row with szamol set gets its item line but no breakdown.
    if (r.szamol != 0) return;
    const BruttoNapok n = bruttoNapok();
    const double E = BJrek.EKHOtavol;
    // Sick leave is paid at 70% of the daily amount E and rounded to whole forints, unlike the
    // other shares, which keep two decimals.
    const double beteg = Kerekit(0, n.beteg * 0.7 * E);
    const double szab = Kerekit(2, n.szab * E);
    // The holiday share is split off just when K is true. Otherwise it is 0, its line is dropped
    // and the money stays within the worked share.
    const double unnep = K ? Kerekit(2, berlapHanyados(r.sz_alap, HMIrek.munkanap) * n.unnep) : 0;
    const double tav = Kerekit(2, n.tav * E);
    // The worked share is the remainder, so it absorbs the rounding of the others. With sz_ert
    // 440000, E 20000, two leave days and one sick day it is 440000 - 40000 - 14000 = 386000.
    const double led = r.sz_ert - szab - tav - unnep - beteg;
    if (n.szab + n.tav + n.beteg + n.tapp != 0 || (n.unnep != 0 && K))
        bruttoAlsor(a, LEDOLGOZOTT, led, " Ft " + a.ErtekSzoveg2);
    if (n.szab != 0) bruttoAlsor(a, SZABADSAG, szab);
    if (n.unnep != 0 && unnep != 0) bruttoAlsor(a, UNNEP, unnep);
    if (n.tav != 0) bruttoAlsor(a, TAVOLLET, tav);
    if (n.beteg != 0) bruttoAlsor(a, BETEG, beteg);
    // The joined caption is a temporary that lives until the call ends, which is enough because
    // bruttoAlsor writes the text and doesn't keep the pointer.
    if (a.NapiBer1141 != 0)
        bruttoAlsor(a, (std::string(MUNKASZUNETI59) + a.Elojel).c_str(), a.NapiBer1141);
}

// Day form of a 1101, 1181 or 1182 row.
void bruttoNapiForma(BerlapAllapot& a, const JRtype& r, bool K) {
    const BruttoNapok n = bruttoNapok();
    const double T = BJrek.tavoldij, d = JVMrek.NapiOra;
    // Leave is valued by the hour when a daily hour count exists: 12 hours at a daily 20000 and 8
    // hours a day give 30000. Without it the leave days are multiplied by the daily amount, which
    // also avoids dividing by 0.
    const double szab = d != 0 ? Kerekit(2, a.SzabadsagOra * T / d) : Kerekit(2, n.szab * T);
    const double tav = Kerekit(2, n.tav * T);
    const double beteg = BJrek.betegsz, A = BJrek.ApaSzab;
    const double UM = a.UnnepiMunkaber;
    double unnep = 0, led = 0;
    switch (JVMrek.bermod) {
        case 0:
            // As in the 1141 form, mode 0 separates the holiday share for K alone; otherwise it
            // remains part of the worked amount.
            if (K) {
                unnep = Kerekit(2, n.unnep * T);
                led = r.sz_ert - szab - tav - unnep - beteg - A;
            } else {
                led = r.sz_ert - szab - tav - beteg - A;
            }
            // The holiday work has its own line at the end, so leaving it in the worked amount
            // would show it twice.
            if (UM > 0) led -= UM;
            break;
        case 2:
            unnep = Kerekit(2, n.unnep * T);
            led = r.sz_ert - szab - tav - unnep - beteg - A;
            break;
        default:  // 3, the working-time frame
            // The two cases swap the known value and the remainder. With mkszam 1 the worked pay
            // comes from BJrek and the holiday share is what is left: 440000 - 380000 worked -
            // 40000 leave = 20000. Otherwise the holiday share is calculated and the worked pay is
            // what is left.
            if (JVMrek.mkszam == 1) {
                led = BJrek.ledolgoz - UM;
                unnep = r.sz_ert - r.jovkieg - led - szab - tav - beteg - UM;
            } else {
                unnep = Kerekit(2, n.unnep * T);
                led = r.sz_ert - r.jovkieg - unnep - szab - tav - beteg - UM - A;
            }
            break;
    }
    // A remainder below 1 forint is not worth a line. Leave, absence, sick leave or sick pay days
    // are reason enough to split; father's leave or holidays alone are a reason only when K is
    // true.
    if (led >= 1 && (n.szab + n.tav + n.beteg + n.tapp != 0 ||
                     (n.szab + n.apa + n.tav + n.unnep + n.beteg + n.tapp != 0 && K)))
        bruttoAlsor(a, LEDOLGOZOTT, led, " Ft " + a.ErtekSzoveg2);
    if (n.szab != 0) bruttoAlsor(a, SZABADSAG, szab);
    if (n.apa != 0) bruttoAlsor(a, APA, A);
    if (n.unnep != 0 && unnep != 0) bruttoAlsor(a, UNNEP, unnep);
    if (n.tav != 0) bruttoAlsor(a, TAVOLLET, tav);
    if (n.beteg != 0) bruttoAlsor(a, BETEG, beteg);
    // The top-up is printed from 1 forint upwards, so rounding scraps don't produce a line.
    if (r.jovkieg >= 1) bruttoAlsor(a, KIEGESZITES, r.jovkieg);
    if (UM != 0) bruttoAlsor(a, (std::string(MUNKASZUNETI60) + a.Elojel).c_str(), UM);
}

// Hour form (pay modes 1 and 4).
void bruttoOrasForma(BerlapAllapot& a, const JRtype& r) {
    // Unlike the day forms, no share is a remainder here: worked, father's and sick pay come from
    // BJrek, while leave, holidays and absence are computed from the daily amount T.
    const BruttoNapok n = bruttoNapok();
    const double T = BJrek.tavoldij, d = JVMrek.NapiOra;
    const double UM = a.UnnepiMunkaber;
    if (n.szab + n.apa + n.tav + n.unnep + n.beteg + n.tapp != 0)
        bruttoAlsor(a, LEDOLGOZOTT, BJrek.ledolgoz - UM);
    if (n.szab != 0)
        bruttoAlsor(a, SZABADSAG, d != 0 ? Kerekit(2, a.SzabadsagOra * T / d) : n.szab * T);
    if (n.apa != 0) bruttoAlsor(a, APA, BJrek.ApaSzab);
    if (n.unnep != 0) bruttoAlsor(a, UNNEP, n.unnep * T);
    if (n.tav != 0) bruttoAlsor(a, TAVOLLET, n.tav * T);
    if (n.beteg != 0) bruttoAlsor(a, BETEG, BJrek.betegsz);
    if (r.jovkieg >= 1) bruttoAlsor(a, KIEGESZITES, r.jovkieg);
    if (UM != 0)
        bruttoAlsor(a, (std::string(MUNKASZUNETI59) + a.Elojel).c_str(), UM,
                    " Ft (" + OsszegFormaz(2, 0, UnnepnapiOrak(a.honap, HMIrek)) + "X" +
                        OsszegFormaz(3, 0, r.sz_alap) + " Ft)");
}

// Chooses the breakdown for the base-wage rows by pay mode: 0, 2 and 3 by the day, 1 and 4 by the
// hour. It relies on bruttoUnnepiMunka and bruttoErtekeles having run for the same row.
void bruttoAlsorok(BerlapAllapot& a, const JRtype& r, const std::string& kod) {
    if (CONFIGrek.bontastiltasa == 1) return;
    if (!kodKezdete(kod, {"1101", "1181", "1182", "1141"})) return;
    const BruttoNapok n = bruttoNapok();
    // When the worked days equal munkanap and there is no holiday pay, leave, absence or sick day,
    // a sub-line would just repeat the item line, so none is printed.
    if (!(a.UnnepiMunkaber != 0 || a.NapiBer1141 != 0 || n.led != HMIrek.munkanap ||
          n.szab + n.tav + n.unnep + n.beteg + n.tapp != 0))
        return;
    const bool K = Kozfoglalkoztatott(a.honap);
    switch (JVMrek.bermod) {
        case 0:
        case 2:
        case 3:
            if (kodKezdete(kod, {"1141"}))
                bruttoNapiForma1141(a, r, K);
            else
                bruttoNapiForma(a, r, K);
            break;
        case 1:
        case 4:
            bruttoOrasForma(a, r);
            break;
        default:
            break;
    }
}

}  // namespace brutto_resz

// For each row the holiday pay and the calculation text are prepared first, because the item line
// and its sub-lines read them from a. Run this before BerlapLevonasok, which uses the Levonas2016
// collected here.
void BerlapBrutto(BerlapAllapot& a) {
    using namespace brutto_resz;
    berlapCimSor(a, "Bruttó jövedelem részletezése");
    NyomtatFile.writeln(berlapVonal(a));
    a.Sorszam += 11;
    a.UnnepiMunkaber = a.NapiBer1141 = 0;
    a.ErtekSzoveg.clear();
    a.ErtekSzoveg2.clear();
    for (const JRtype& r : berlapSorok()) {
        const std::string kod = r.kod.get();
        a.ErtekSzoveg2.clear();
        bruttoUnnepiMunka(a, r, kod);
        // Added up before the print filter, so a row that gets no line still counts. The sum is
        // not reset here or in BerlapLevonasok, so its starting value comes from the caller.
        if (kodKezdete(kod, {"2016", "2017", "2018", "2019"})) a.Levonas2016 += r.sz_ert;
        bruttoErtekeles(a, r, kod);
        if (!bruttoKiirando(r, kod)) continue;
        bruttoTetelSor(a, r, kod);
        bruttoAlsorok(a, r, kod);
    }
    NyomtatFile.writeln(berlapVonal(a));
    // The total comes from the payroll record and not from adding up the printed lines, so leaving
    // a row out of the list doesn't change it.
    const double G = BJrek.brutto + BJrek.kifizj + BJrek.EFOejsz + BJrek.EFOdu + BJrek.EFOtulm +
                     BJrek.EFOvas + BJrek.EFOfizun;
    berlapOsszegSor(a, "Bruttó jövedelem összesen:                                 +", G);
    NyomtatFile.writeln();
    a.Sorszam += 3;
}

void BerlapEgyszerusitett(BerlapAllapot& a) {
    using namespace brutto_resz;
    const BJtype& b = BJrek;
    NyomtatFile.writeln(berlapVonal(a));
    berlapOsszegSor(
        a, "Egyszerűsített foglalkoztatás keretében kifizetve:         +",
        b.kifizj + b.EFOdu + b.EFOejsz + b.EFOtulm + b.EFOvas + b.EFOfizun + b.EFOnapidij);
    const auto sor = [&](const char* felirat, double x) {
        NyomtatFile.writeln(a.Margo + felirat + OsszegFormaz(12, 2, x) + " Ft");
    };
    // The base is shown separately only if one of these five supplements was paid: 10000 base and
    // 1500 afternoon supplement give a total of 11500 with two lines under it.
    if (b.EFOejsz != 0 || b.EFOdu != 0 || b.EFOtulm != 0 || b.EFOvas != 0 || b.EFOfizun != 0)
        sor("  -  fenti összegből alapbér:                              +", b.kifizj);
    const struct {
        const char* felirat;
        double x;
    } potlekok[] = {
        {"  -  fenti összegből délutános pótlék:                     +", b.EFOdu},
        {"  -  fenti összegből éjszakás pótlék:                      +", b.EFOejsz},
        {"  -  fenti összegből túlmunka pótlék:                      +", b.EFOtulm},
        {"  -  fenti összegből vasárnapi pótlék:                     +", b.EFOvas},
        {"  -  fenti összegből fizetett ünnepre járó pótlék:         +", b.EFOfizun},
        {"  -  fenti összegből belföldi mentesített napidíj:         +", b.EFOnapidij},
    };
    for (const auto& p : potlekok)
        if (p.x != 0) sor(p.felirat, p.x);
    // Year and zero-padded month, such as "2024.03.", are put before both efkezd and efvege, so
    // the period is printed within the month of the payslip.
    const std::string ho = EvSzam + "." + NullaTolt(std::to_string(a.honap), 2) + ".";
    NyomtatFile.writeln(a.Margo + "Foglalkoztatás időtartama: " + ho + b.efkezd.get() + " - " + ho +
                        b.efvege.get());
    NyomtatFile.writeln(berlapVonal(a));
}

}  // namespace lbx
