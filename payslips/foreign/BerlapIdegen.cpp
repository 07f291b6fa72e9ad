// The German and English payslips: the pay items' foreign names from the
// company's pay-item list, then the head, working days, gross income,
// modifiers, items added to net, fringe benefits, deductions with the
// obligations, transfers and net pay, signature, employer charges and
// information, in one layout for both languages.
#include "payslips/foreign/BerlapIdegen.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogcimek.h"
#include "core/people/Nevek.h"
#include "core/people/Szabadsag.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/relations/Ervenyesseg.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/Szabadsag.h"
#include "payslips/blocks/BerlapBlokkok.h"
#include "payslips/worktime/BerlapMunkaido.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"

namespace lbx {

// File-local helpers, in a namespace of their own (unity builds batch files).
namespace idegen_resz {

namespace s = hmiSzamlalo;

const std::string IMARGO(10, ' ');

// HMIrek and the open work files are given back however the payslip ends.
struct IdegenVisszaallitas {
    // The copy is taken when the guard is built, so the guard must exist before any step that may
    // change HMIrek.
    HMItype mentett = HMIrek;
    // Held by reference, so the file must outlive the guard; IdegenBerlap declares it first, and
    // locals are destroyed in reverse order.
    RecordFile& jogc;
    explicit IdegenVisszaallitas(RecordFile& j) : jogc(j) {}
    ~IdegenVisszaallitas() {
        HMIrek = mentett;
        JRMUNKAfile.close();
        jogc.close();
    }
};

// Reads a day counter from the global HMIrek, so the employee's month must already be loaded there
// when the payslip is started.
int isz(int i) { return HMIrek.szamlalo[i]; }
std::string I2(long long n) { return BalraTolt(std::to_string(n), 2); }
std::string osszeg(double x) { return OsszegFormaz(12, 2, x) + " Ft"; }
void felkover(const std::string& t) { NyomtatFile.writeln(NyKiemelBe + t + NyKiemelKi); }
void vonal() { NyomtatFile.writeln(IMARGO + std::string(75, '-')); }

// Carries one payslip's figures between the printing steps. IdegenBerlap fills the rows and totals
// first; utalasok then adds UtaltOsszeg and levonasBlokk derives NettoKifizetendo from it. The
// labels are a reference and must outlive this object.
struct IdegenAllapot {
    const IdegenFeliratok& f;
    int honap;
    std::vector<JRtype> sorok;
    std::string Elojel = "+";
    int EvesSzabadsagNap = 0, KivettSzabadsagNap = 0;
    double KifizetettJogcimOsszeg = 0;
    double Levonas2016 = 0;
    double brutto = 0, egyszerusitett = 0, levonasok = 0;
    double Kifizetendo = 0, UtaltOsszeg = 0, NettoKifizetendo = 0;

    std::string nev(const JRtype& r) const {
        return f.nemet ? r.idegennev1.get() : r.idegennev2.get();
    }
    // Prints one pay item with the sign currently in Elojel. The sign stays from row to row, so a
    // caller has to set it before the call.
    void tetelSor(const JRtype& r, double x, const std::string& ertek,
                  const std::string& margo = IMARGO) const {
        NyomtatFile.writeln(margo + r.kod.get() + " " + BalLevagJobbraTolt(nev(r), 50) + Elojel +
                            OsszegFormaz(12, 2, x) + " Ft" + ertek);
    }
};

// The foreign names of the rows from the company's list, written back into
// the work file.
void idegenNevek(IdegenAllapot& a, const std::vector<JRtype>& lista) {
    // Reads the month's rows, gives each a name in the payslip's language and stores the changed
    // ones. Later steps use a.sorok, so this must run before the sums and the printing.
    JRMUNKAnyitas();
    a.sorok = JRMUNKAfile.readAll<JRtype>();
    for (std::size_t i = 0; i < a.sorok.size(); ++i) {
        JRtype& r = a.sorok[i];
        bool irando = false;
        for (const JRtype& l : lista) {
            // Codes are compared in raw stored form. The first list entry with the same code
            // decides, because the break below ends the search even if that entry has no usable
            // name.
            if (l.kod.raw() != r.kod.raw()) continue;
            if (a.f.nemet) {
                if (!Levag(l.idegennev1.get()).empty()) {
                    r.idegennev1 = l.idegennev1;
                    irando = true;
                }
            } else if (!Levag(l.idegennev2.get()).empty()) {
                r.idegennev2 = l.idegennev2;
                irando = true;
            } else if (!Levag(l.idegennev1.get()).empty()) {
                // The English payslip falls back to the first foreign name when the list has no
                // second one; the German payslip has no such step.
                r.idegennev2.setRaw(l.idegennev1.raw());
                irando = true;
            }
            break;
        }
        // If the field is still empty after the list has been searched, the row's own nev is used,
        // so a missing translation does not leave a nameless row.
        Szoveg<64>& mezo = a.f.nemet ? r.idegennev1 : r.idegennev2;
        if (mezo.empty()) {
            mezo.setRaw(r.nev.raw());
            irando = true;
        }
        if (irando) {
            // The loop index is also the record number in the file, so a.sorok must keep the order
            // in which it was read. Sorting or filtering it before this point would write names
            // over other rows.
            JRMUNKAfile.seek(static_cast<std::int64_t>(i));
            JRMUNKAfile.write(&r);
        }
    }
    if (!a.sorok.empty()) JRrek = a.sorok.back();
}

// Prints the title, the month and the person's data. With efjell set the month line is left out,
// and egyszerusitettBlokk prints the days of the employment instead.
void fej(const IdegenAllapot& a) {
    const IdegenFeliratok& f = a.f;
    NyomtFejlec();
    NyomtatFile.writeln(std::string(f.cimBehuzas, ' ') + NySzelesBe + f.T1 + NySzelesKi);
    NyomtatFile.writeln();
    if (BJrek.efjell == 0) {
        // Months count from 1 and the array from 0, so March reads honapok[2]. A month outside 1
        // to 12 gets the fixed word instead of an index outside the array.
        const std::string ho = a.honap >= 1 && a.honap <= 12 ? f.honapok[a.honap - 1] : " egyedi";
        NyomtatFile.writeln(Kozepre(f.T2 + EvSzam + ". " + ho, 80));
        NyomtatFile.writeln(NyElite);
    }
    // Highlighting is switched on here and off in the middle of the next line, so the two writes
    // belong together.
    NyomtatFile.writeln(IMARGO + NyKiemelBe + BalLevagJobbraTolt(DolgozoNeve(), f.nevSzelesseg) +
                        f.H1 + BalLevagJobbraTolt(JVMrek.FEOR.get(), 8));
    NyomtatFile.writeln(f.H2 + BalLevagJobbraTolt(JVMrek.MKor.get(), f.munkakorSzelesseg) +
                        NyKiemelKi + f.H3 + DRrek.adoazon.get());
}

void munkaido(const IdegenAllapot& a) {
    const IdegenFeliratok& f = a.f;
    const int led = isz(s::ledolgozott);
    // The day table is printed when modszer is 0, or when the month has both working days and
    // worked days. Otherwise just the blank line at the end is written.
    if (BJrek.modszer == 0 || (HMIrek.munkanap != 0 && led != 0)) {
        // Stays empty unless there are worked days, at least one paid or sick absence day and a
        // nonzero tavoldij; it is then appended to the W6 line.
        std::string tavdij;
        if (led != 0 &&
            isz(s::fizSzabadsag) + isz(s::fizUnnep) + isz(s::fizTavollet) + isz(s::betegszab) !=
                0 &&
            BJrek.tavoldij != 0)
            tavdij = f.W0 + TizedesSzoveg(BJrek.tavoldij) + " Ft";
        felkover(f.W1);
        NyomtatFile.writeln(f.W2a + I2(isz(s::naptari)) + f.W2b + I2(HMIrek.munkanap) + f.W2c +
                            I2(isz(s::munkaszunet)));
        NyomtatFile.writeln(f.W3a + I2(led) + f.W3b + I2(isz(s::fizSzabadsag)) + f.W3c +
                            I2(isz(s::fnSzabadsag)));
        NyomtatFile.writeln(f.W4a + I2(isz(s::fizTavollet)) + f.W4b + I2(isz(s::fnTavollet)));
        NyomtatFile.writeln(f.W5a + I2(isz(s::fizUnnep)) + f.W5b + I2(isz(s::betegszab)));
        NyomtatFile.writeln(f.W6 + I2(isz(s::tappenz)) + tavdij);
        // What remains of the kieso days once the two kinds with lines of their own are taken off:
        // 8 days with 3 fnSzabadsag and 4 tappenz leave 1. A zero remainder prints no line.
        const int egyeb = isz(s::kieso) - isz(s::fnSzabadsag) - isz(s::tappenz);
        if (egyeb != 0) NyomtatFile.writeln(f.W7 + I2(egyeb));
        const std::string cim = f.nemet ? NySuritBe + NyKiemelBe + f.W8a + NyKiemelKi + NySuritKi
                                        : NyKiemelBe + f.W8a + NyKiemelKi;
        NyomtatFile.writeln(IMARGO + cim + NyElite + f.W8b +
                            BalraTolt(std::to_string(a.EvesSzabadsagNap), 2) + f.W8c +
                            BalraTolt(std::to_string(a.KivettSzabadsagNap), 2));
    }
    NyomtatFile.writeln();
}

// Prints the gross rows and, under a base pay row, how the amount divides between work and
// absences. The closing total is a.brutto, worked out in IdegenBerlap, and not a sum of the
// printed rows.
void bruttoBlokk(IdegenAllapot& a) {
    const IdegenFeliratok& f = a.f;
    const int bermod = JVMrek.bermod;
    const double T = BJrek.tavoldij;
    felkover(f.G1);
    vonal();
    for (const JRtype& r : a.sorok) {
        const std::string kod = r.kod.get();
        const double q = r.szorzo;
        std::string ertek, ertek2;
        // With bermod 2 the multiplier is shown as a percentage of a full base worked back from
        // the pay: ledolgoz 190000 and q 0.95 give 95% X 200000. The note goes on the G2 line, not
        // on the item's row, and a zero q is skipped to avoid the division.
        if (bermod == 2) {
            if (q != 0)
                ertek2 = " (" + TizedesSzoveg(std::nearbyint(100 * q)) + "% X " +
                         OsszegFormaz(6, 0, BJrek.ledolgoz / q) + " Ft)";
        } else if (q > 1) {
            // The base shown is sz_alap itself when egyseg is 0, otherwise its erteke percent
            // rounded to two decimals: 2000 with erteke 50 shows 1000.
            ertek =
                " (" + TizedesSzoveg(q) + "X" +
                TizedesSzoveg(r.egyseg == 0 ? r.sz_alap : Kerekit(2, r.sz_alap * r.erteke / 100)) +
                " Ft)";
        }
        // Leaves for modositoEsNettohoz what belongs there: rows with mibol 1 and codes 85 and 86.
        // Printing them here too would show the same amount twice.
        if (!(r.sz_ert != 0 && r.mibol == 0 && r.noveli &&
              !kodKezdete(kod, {"81", "82", "85", "86"})))
            continue;
        a.Elojel = "+";
        a.tetelSor(r, r.sz_ert, ertek);
        // Codes 1181 and 1182 count as base pay in any month, 1101 just when the worked days
        // differ from the month's working days. A full month on 1101 therefore gets no breakdown.
        const bool alapber = kodKezdete(kod, {"1181", "1182"}) ||
                             (kodKezdete(kod, {"1101"}) && isz(s::ledolgozott) != HMIrek.munkanap);
        if (alapber && bermod >= 0 && bermod <= 2) {
            const bool tavol = isz(s::fizSzabadsag) + isz(s::fizTavollet) + isz(s::fizUnnep) +
                                   isz(s::betegszab) + isz(s::tappenz) !=
                               0;
            // With bermod 1 the pay for worked days is printed with its decimals. With 0 or 2 it
            // is shown in whole forints with a fixed .00, and ertek2 adds text just for bermod 2.
            if (tavol && bermod == 1)
                NyomtatFile.writeln(f.G2 + osszeg(BJrek.ledolgoz));
            else if (tavol)
                NyomtatFile.writeln(f.G2 + OsszegFormaz(9, 0, BJrek.ledolgoz) + ".00 Ft " + ertek2);
            if (isz(s::fizSzabadsag) != 0)
                NyomtatFile.writeln(f.G3 + osszeg(isz(s::fizSzabadsag) * T));
            // The English payslip leaves this line out when bermod is 0; the German one prints it
            // for all three values.
            if (isz(s::fizUnnep) != 0 && (f.nemet || bermod != 0))
                NyomtatFile.writeln(f.G4 + osszeg(isz(s::fizUnnep) * T));
            if (isz(s::fizTavollet) != 0)
                NyomtatFile.writeln(f.G5 + osszeg(isz(s::fizTavollet) * T));
        }
        // Sick pay stands outside the breakdown above because it has its own list of codes, and so
        // it also appears under 1201 and 1202 and in a full month on 1101.
        if (BJrek.betegsz != 0 && kodKezdete(kod, {"1101", "1181", "1182", "1201", "1202"}))
            NyomtatFile.writeln(f.G6 + osszeg(BJrek.betegsz));
    }
    vonal();
    felkover(f.G7 + osszeg(a.brutto));
    NyomtatFile.writeln();
}

void egyszerusitettBlokk(const IdegenAllapot& a) {
    vonal();
    felkover(a.f.E1 + osszeg(a.egyszerusitett));
    // efkezd and efvege are appended to this year and month prefix, so both ends of the period are
    // printed within the payslip's month.
    const std::string ho = EvSzam + "." + NullaTolt(std::to_string(a.honap), 2) + ".";
    NyomtatFile.writeln(a.f.E2 + ho + BJrek.efkezd.get() + " - " + ho + BJrek.efvege.get());
    vonal();
}

// Asks for a nonzero amount as well as the code, so that rows with a zero amount do not bring up a
// heading.
bool vanKod(const IdegenAllapot& a, const char* elotag) {
    for (const JRtype& r : a.sorok)
        if (kodKezdete(r.kod.get(), {elotag}) && r.sz_ert != 0) return true;
    return false;
}

// Prints up to three separate blocks: modifiers (86), items added to net, and fringe benefits
// (85). The first and third total their own printed rows, while the middle one appears and is
// totalled by the stored BJrek.nettohoz.
void modositoEsNettohoz(IdegenAllapot& a) {
    const IdegenFeliratok& f = a.f;
    if (vanKod(a, "86")) {
        felkover(f.M1);
        vonal();
        double sum = 0;
        for (const JRtype& r : a.sorok)
            if (kodKezdete(r.kod.get(), {"86"}) && r.sz_ert != 0 && r.noveli) {
                a.Elojel = "+";
                a.tetelSor(r, r.sz_ert, berlapSzorzoMegjegyzes(r), std::string(16, ' '));
                sum += r.sz_ert;
            }
        vonal();
        felkover(f.M2 + osszeg(sum));
        NyomtatFile.writeln();
    }
    if (BJrek.nettohoz != 0) {
        felkover(f.N1);
        vonal();
        for (const JRtype& r : a.sorok)
            if (r.sz_ert != 0 && r.mibol == 1 && r.noveli &&
                !kodKezdete(r.kod.get(), {"81", "82", "85"})) {
                a.Elojel = "+";
                a.tetelSor(r, r.sz_ert, berlapSzorzoMegjegyzes(r));
            }
        vonal();
        felkover(f.N2 + osszeg(BJrek.nettohoz));
        NyomtatFile.writeln();
    }
    if (vanKod(a, "85")) {
        felkover(f.B1);
        vonal();
        double sum = 0;
        for (const JRtype& r : a.sorok)
            if (kodKezdete(r.kod.get(), {"85"}) && r.sz_ert != 0) {
                a.Elojel = "+";
                a.tetelSor(r, r.sz_ert, berlapSzorzoMegjegyzes(r));
                sum += r.sz_ert;
            }
        vonal();
        felkover(f.B2 + osszeg(sum));
        NyomtatFile.writeln();
    }
}

// Lists the month's movements on the employee's obligations. It prints and adds to no total; the
// state is passed as const.
void kotelezettsegek(const IdegenAllapot& a) {
    const std::vector<TKMtype> mozgasok =
        protokollRekordok<TKMtype>(szintUtvonal(Szint::P, "TKMID.DTA"), IOHiba);
    const std::vector<TKtype> kot = berlapKotelezettsegek(DRrek.ssz);
    for (const TKMtype& m : mozgasok) {
        if (m.ssz != DRrek.ssz || m.honap != a.honap || m.ev != evSzamErtek()) continue;
        // A zero jvssz or hanyadik in the movement means it is not tied to one relationship or one
        // payment, so it passes for each of them. A nonzero value must equal the one in BJrek.
        if ((m.jvssz != BJrek.jvssz && m.jvssz != 0) ||
            (m.hanyadik != BJrek.hanyadik && m.hanyadik != 0))
            continue;
        // Stays empty when no obligation has the same hatsz; the movement is then printed with its
        // number and amount alone.
        std::string nev;
        for (const TKtype& tk : kot)
            if (tk.ssz == m.ssz && tk.hatsz.raw() == m.hatsz.raw()) {
                nev = tk.kedvn.get();
                break;
            }
        NyomtatFile.writeln(
            IMARGO + BalLevagJobbraTolt(JobbraTolt(Levag(m.hatsz.get()), 7) + " " + nev, 58) +
            " -" + OsszegFormaz(12, 2, m.osszeg) + " Ft *");
    }
}

// Shares Kifizetendo among the bank accounts in stored order and collects the sum in UtaltOsszeg.
// Kifizetendo must be ready beforehand, and an account has to be valid on the last day of the
// month.
void utalasok(IdegenAllapot& a) {
    const std::vector<DBtype> szamlak = berlapBankszamlak(BJrek.ssz);
    const std::string honapVege = EvSzam + "." + NullaTolt(std::to_string(a.honap), 2) + "." +
                                  ketJegy(HonapNapjai(evSzamErtek(), a.honap));
    double adott = 0;
    for (const DBtype& db : szamlak) {
        if (JVrek.banktilt) continue;
        // BankszamlaErvenyes is given no account, so the one to be tested has to be placed in the
        // global DBrek first.
        DBrek = db;
        if (!BankszamlaErvenyes(honapVege, true)) continue;
        // A percentage is taken of the whole Kifizetendo, not of what earlier accounts left; with
        // szaz 0 the fixed amount applies.
        double x = db.szaz != 0 ? Kerekit(0, db.szaz * a.Kifizetendo / 100) : Kerekit(0, db.fixft);
        // Caps the transfer at what is left. From 300000, a 50% account gets 150000, a fixed
        // 200000 is cut to 150000, and a third account gets 0 and no line.
        if (x > a.Kifizetendo - adott) x = a.Kifizetendo - adott;
        adott += x;
        a.UtaltOsszeg += x;
        if (x == 0) continue;
        // The label with the account number is cut to szamlaHatar before D4 is added, so a long
        // number cannot push D4 off the line; the whole is then limited to 70. utf8Substr is used
        // so that accented letters are not split.
        const std::string szoveg =
            utf8Substr(utf8Substr(a.f.D3 + db.szla.get(), 0, a.f.szamlaHatar) + a.f.D4, 0, 70);
        NyomtatFile.writeln(szoveg + osszeg(x));
    }
}

// Prints deductions in a fixed order: ordinary rows, obligations, rows with mibol 1, amounts
// already paid, transfers, then the summary. With efjell set just the obligations and the paid
// amounts appear, and NettoKifizetendo stays 0.
void levonasBlokk(IdegenAllapot& a) {
    const IdegenFeliratok& f = a.f;
    const bool egyszerusitett = BJrek.efjell != 0;
    if (!egyszerusitett) {
        felkover(f.D1);
        vonal();
        for (const JRtype& r : a.sorok) {
            // Rows with noveli set, or with another mibol, keep the sign of an earlier row. That
            // does not show, because the print test below lets neither through.
            if (!r.noveli) {
                // A deduction from the pension contribution (11) is a deduction too.
                if (r.mibol == 0 || r.mibol == 1 || r.mibol == 11) a.Elojel = "-";
                if (r.mibol == 2) a.Elojel = "+";
                if (r.mibol == 3) a.Elojel = " ";
            }
            if (r.sz_ert != 0 && !r.noveli && !r.foglalk && r.mibol != 1 &&
                (r.mibol < 4 || r.mibol == 11))
                a.tetelSor(r, r.sz_ert, berlapSzorzoMegjegyzes(r));
        }
    }
    kotelezettsegek(a);
    // The rows with mibol 1 were held back by the first loop so that they come after the
    // obligations; both loops leave foglalk rows to munkaltatoiBlokk.
    if (!egyszerusitett) {
        for (const JRtype& r : a.sorok)
            if (r.sz_ert != 0 && !r.noveli && !r.foglalk && r.mibol == 1) {
                a.Elojel = "-";
                a.tetelSor(r, r.sz_ert, berlapSzorzoMegjegyzes(r));
            }
    }
    if (a.KifizetettJogcimOsszeg != 0) felkover(f.D2 + osszeg(a.KifizetettJogcimOsszeg));
    if (egyszerusitett) return;
    // Must come before the subtraction below, which needs UtaltOsszeg. With 10000 added to net,
    // gross 400000, deductions 134000, transfers 200000 and nothing already paid, 76000 remains to
    // be paid.
    utalasok(a);
    const BJtype& b = BJrek;
    a.NettoKifizetendo =
        b.nettohoz + a.brutto - a.levonasok - a.UtaltOsszeg - a.KifizetettJogcimOsszeg;
    vonal();
    felkover(f.D5 + osszeg(a.levonasok + a.UtaltOsszeg + a.KifizetettJogcimOsszeg));
    NyomtatFile.writeln();
    felkover(f.D6 + osszeg(a.brutto));
    // Deductions without egyeble, so that the netto layout can show net pay before the other
    // deductions. Using the figures above with egyeble 20000, this is 114000 and the S4 line shows
    // 296000.
    const double egyebNelkul = a.levonasok - b.egyeble;
    if (CONFIGrek.netto) {
        felkover(f.S1 + osszeg(egyebNelkul));
        NyomtatFile.writeln(f.S2 + berlapF102(b.szjam - b.szjakem) + f.S3 +
                            berlapF102(b.szjak - b.szjakek));
        felkover(f.S4 + osszeg(b.nettohoz + a.brutto - egyebNelkul));
        if (b.egyeble != 0) felkover(f.S5 + osszeg(b.egyeble));
        if (b.nettohoz != 0) felkover(f.S6 + osszeg(b.nettohoz));
    } else {
        if (b.nettohoz != 0) felkover(f.L1 + osszeg(b.nettohoz));
        felkover(f.L2 + osszeg(a.levonasok + a.UtaltOsszeg));
        NyomtatFile.writeln(f.L3 + berlapF102(b.szjam - b.szjakem));
        NyomtatFile.writeln(f.L4 + berlapF102(b.szjak - b.szjakek));
    }
    vonal();
    felkover(f.P1 + osszeg(a.NettoKifizetendo));
}

// Prints the employer's charges in the payslip's language from the rows already in a.sorok. With
// efjell set, one line with kozteher takes the place of the list and is also the total.
void munkaltatoiBlokk(const IdegenAllapot& a) {
    const IdegenFeliratok& f = a.f;
    felkover(f.K1);
    vonal();
    double osszes = 0;
    if (BJrek.efjell == 0) {
        for (const JRtype& r : a.sorok) {
            const std::string kod = r.kod.get();
            if (r.sz_ert == 0 || !r.foglalk || r.noveli || kodKezdete(kod, {"85", "2203", "3201"}))
                continue;
            // A 44 row lowers the employer's burden, so its sign is turned before both printing
            // and adding: charges of 13000 and a 44 row of 3000 total 10000.
            const double x = kodKezdete(kod, {"44"}) ? -r.sz_ert : r.sz_ert;
            NyomtatFile.writeln(IMARGO + kod + " " + BalLevagJobbraTolt(a.nev(r), 50) + " " +
                                osszeg(x) + berlapSzorzoMegjegyzes(r));
            osszes += x;
        }
        if (CONFIGrek.cafszja) {
            const auto sor = [&](const char* felirat, double x) {
                if (x == 0) return;
                NyomtatFile.writeln(std::string(19, ' ') + BalLevagJobbraTolt(felirat, 50) + " " +
                                    osszeg(x));
                osszes += x;
            };
            sor(f.K2, BJrek.BerenKivSZJA + BJrek.EgyesMeghatSZJA);
            sor(f.K3, BJrek.BerenKivSzocho + BJrek.EgyesMeghatSzocho);
        }
    } else {
        felkover(f.K4 + osszeg(BJrek.kozteher));
        osszes = BJrek.kozteher;
    }
    vonal();
    if (f.nemet)
        NyomtatFile.writeln(NyKiemelBe + IMARGO + NySuritBe + f.K5 + NyElite + "    " +
                            osszeg(osszes) + NyKiemelKi);
    else
        NyomtatFile.writeln(NyKiemelBe + f.K5 + NyElite + "    " + osszeg(osszes) + NyKiemelKi);
    NyomtatFile.writeln();
}

// The two languages differ here. German gives the family allowance block if there is one and then
// the I5 line in every case, and returns; English also covers EHkedv and the contribution
// allowance, and takes both csalkedv and EHkedv off the tax base.
void tajekoztato(const IdegenAllapot& a) {
    if (BJrek.efjell != 0) return;
    const IdegenFeliratok& f = a.f;
    const BJtype& b = BJrek;
    const auto sor = [](const char* felirat, double x) {
        NyomtatFile.writeln(felirat + OsszegFormaz(10, 0, x));
    };
    if (f.nemet) {
        if (b.csalkedv != 0) {
            felkover(f.I1);
            sor(f.I2, b.csalkedv);
            sor(f.I4, b.adoalap - b.csalkedv);
        }
        sor(f.I5, b.szjakem + b.szjakek);
        return;
    }
    if (b.csalkedv != 0 || b.csalkedvjar_t != 0 || b.EHkedv != 0) {
        felkover(f.I1);
        sor(f.I2, b.csalkedv);
        sor(f.I3, b.EHkedv);
        sor(f.I4, b.adoalap - b.csalkedv - b.EHkedv);
    }
    if (b.csalkedvjar_t != 0) {
        const bool felk = CONFIGrek.csalkedvftra == 1;
        // Switched on without a line end, so the highlight covers the line that sor prints next.
        if (felk) NyomtatFile.write(NyKiemelBe);
        sor(f.I6, b.csalkedvjar_t);
        if (felk) NyomtatFile.write(NyKiemelKi);  // at the start of the next line
    }
}

}  // namespace idegen_resz

// Prepares everything before the first line is printed: leave days, translated rows, then totals.
// The blocks read these from the shared state and from the global records, so a figure moved after
// its block would print as zero or out of date.
void IdegenBerlap(const IdegenFeliratok& f, int honap) {
    using namespace idegen_resz;
    RecordFile jogc(sizeof(JRtype));
    jogc.assign(pathJoin({MunkaKonyvtar, CegKonyvtar, EvSzam, "JOGC" + EvSzam + ".DTA"}));
    nyitasProtokoll(jogc, IOHiba);  // bounded retries, then the I/O error
    // Built right after the open, so that from here on an exception also closes both files and
    // restores HMIrek.
    IdegenVisszaallitas visszaallitas(jogc);
    const std::vector<JRtype> lista = jogc.readAll<JRtype>();

    IdegenAllapot a{f, honap, {}};
    const double eves = Kerekit(0, berlapEvesSzabadsag());  // loads SZABrek
    // Yearly entitlement in whole days: the rounded yearly leave plus the opening and extra days.
    // SZABrek is used again for the days taken, so berlapEvesSzabadsag has to stay ahead of both.
    a.EvesSzabadsagNap = static_cast<int>(std::lround(eves)) + SZABrek.nyito + SZABrek.kieg;
    double kivettOra = 0;
    const int kivett = KivettSzabadsag(honap, kivettOra);
    a.KivettSzabadsagNap = kivett + SZABrek.kivettszab;
    // Fills a.sorok; the loop below and the printing blocks would find no rows without it.
    idegenNevek(a, lista);

    const BJtype& b = BJrek;
    // Collects two sums by code: items already paid out, which lower the amount left for transfer,
    // and the 2016 to 2019 rows, which join the deductions.
    for (const JRtype& r : a.sorok) {
        const std::string kod = r.kod.get();
        if (Jogcim1803Kezeles(kod) || Jogcim12206Kezeles(kod)) a.KifizetettJogcimOsszeg += r.sz_ert;
        if (kodKezdete(kod, {"2016", "2017", "2018", "2019"})) a.Levonas2016 += r.sz_ert;
    }
    a.egyszerusitett =
        b.kifizj + b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas + b.EFOfizun + b.EFOnapidij;
    a.brutto = b.brutto + a.egyszerusitett;
    // The 2016-2019 rows printed among the deductions are deducted, as on the
    // Hungarian payslip, so that the three payslips give one net pay.
    a.levonasok = b.TBjarUj + b.nyugdd + b.egbiztd - b.csalkedvjar_t + b.MNYP + b.szjam + b.szjak -
                  b.szjakem - b.szjakek + b.MEPJD + b.egyeble + b.LevSzocho + a.Levonas2016;
    // Net pay before transfers, rounded to whole forints, less what was already paid out. If
    // 160000 was paid and the net is 150000, Kifizetendo is 0 and not negative, so utalasok has
    // nothing to share out.
    const double r = Kerekit(0, b.nettohoz + a.brutto - a.levonasok);
    a.Kifizetendo = r > a.KifizetettJogcimOsszeg ? r - a.KifizetettJogcimOsszeg : 0;

    fej(a);
    if (b.efjell == 0) {
        munkaido(a);
        bruttoBlokk(a);
    } else {
        egyszerusitettBlokk(a);
    }
    // From here on the blocks run for both kinds of employment and test efjell themselves where it
    // matters.
    modositoEsNettohoz(a);
    levonasBlokk(a);
    NyomtatFile.writeln();
    NyomtatFile.writeln(f.C1);
    NyomtatFile.writeln();
    NyomtatFile.writeln(f.C2);
    NyomtatFile.writeln();
    munkaltatoiBlokk(a);
    tajekoztato(a);
    NyomtatFile.writeln(NyPica);
    NyomtatFile.write(NyLapdobas);
}

void BerszamfejtoLapNemet(int honap) { IdegenBerlap(nemetFeliratok(), honap); }
void BerszamfejtoLapAngol(int honap) { IdegenBerlap(angolFeliratok(), honap); }

}  // namespace lbx
