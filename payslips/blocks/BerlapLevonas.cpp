// The deductions of the payslip: the tax-base modifiers, the items added to
// net, the fringe benefits, the list of deductions with the obligations of
// the month, the transfers to the employee's bank accounts, the totals down
// to the net pay, the signature lines and the page test before the employer
// charges.
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogcimek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/relations/Ervenyesseg.h"
#include "core/text/Szovegek.h"
#include "payslips/blocks/BerlapBlokkok.h"
#include "platform/Codepage.h"

namespace lbx {

// File-local helpers, in a namespace of their own (unity builds batch files).
namespace levonas_resz {

// The totals' abbreviations over BJrek.
struct LevonasOsszegek {
    // C and S are net of csalkedvjar_t and szjakem. F is the paid amount with its supplements and
    // daily allowance, and G already contains F, so the two must not be added together.
    double C, S, K, O, N, G, F, KJ;
};

// Reads KulonSZJA and KifizetettJogcimOsszeg from a at the moment of the call, so both have to be
// set before the deduction block starts.
LevonasOsszegek levonasOsszegek(const BerlapAllapot& a) {
    const BJtype& b = BJrek;
    LevonasOsszegek o{};
    o.C = b.TBjarUj + b.nyugdd + b.egbiztd - b.csalkedvjar_t + b.MNYP + b.MEPJD + b.LevSzocho;
    o.S = b.szjam - b.szjakem;
    o.K = a.KulonSZJA;
    o.O = b.egyeble;
    o.N = b.nettohoz;
    o.F = b.kifizj + b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas + b.EFOfizun + b.EFOnapidij;
    // Needs F to be set already, as it builds on it.
    o.G = b.brutto + o.F;
    o.KJ = a.KifizetettJogcimOsszeg;
    return o;
}

// Prints whatever sign stands in a.Elojel, so the caller sets it before each call. The amount is a
// separate argument so that a caller can turn a negative stored value positive.
void levonasTetelSor(BerlapAllapot& a, const JRtype& r, double x, const std::string& elotte = {}) {
    NyomtatFile.writeln(a.Margo + elotte + r.kod.get() + " " + r.nev.get() + a.Elojel +
                        OsszegFormaz(12, 2, x) + " Ft" + berlapSzorzoMegjegyzes(r));
    ++a.Sorszam;
}

// Lets a block give up before it has written its heading.
bool vanSor(const std::vector<JRtype>& sorok, const char* elotag) {
    for (const JRtype& r : sorok)
        if (kodKezdete(r.kod.get(), {elotag}) && r.sz_ert != 0) return true;
    return false;
}

void adoalapModositok(BerlapAllapot& a, const std::vector<JRtype>& sorok) {
    if (!vanSor(sorok, "86")) return;
    berlapCimSor(a, "Adó- és járulékalapot módosító tételek");
    NyomtatFile.writeln(berlapVonal(a));
    a.Sorszam += 2;
    double osszeg = 0;
    for (const JRtype& r : sorok) {
        if (!kodKezdete(r.kod.get(), {"86"}) || r.sz_ert == 0 || !r.noveli) continue;
        a.Elojel = "+";
        levonasTetelSor(a, r, r.sz_ert, std::string(6, ' '));
        // Summed along with the printed lines, so rows skipped above are missing from the total as
        // well.
        osszeg += r.sz_ert;
    }
    NyomtatFile.writeln(berlapVonal(a));
    berlapOsszegSor(a, "Összesen :                                                 +", osszeg);
    NyomtatFile.writeln();
    a.Sorszam += 3;
}

void nettohozAdandok(BerlapAllapot& a, const std::vector<JRtype>& sorok, const LevonasOsszegek& o) {
    // The items counted in KulonJogcimOsszeg are not part of this block: with 30000 to add and
    // 10000 of it separate, the total below is 20000. If nothing remains, the whole block is left
    // out.
    if (o.N - a.KulonJogcimOsszeg == 0) return;
    berlapCimSor(a, "Nettóhoz adandó tételek");
    NyomtatFile.writeln(berlapVonal(a));
    a.Sorszam += 2;
    for (const JRtype& r : sorok) {
        const std::string kod = r.kod.get();
        if (r.sz_ert == 0 || r.mibol != 1 || !r.noveli || kodKezdete(kod, {"81", "82", "85"}))
            continue;
        a.Elojel = "+";
        levonasTetelSor(a, r, r.sz_ert);
        // The printed codes join any already in the list. nettoAttekintes later shows the list in
        // brackets beside the sum to be added, so this block has to run first.
        if (!a.KulonJogcimLista.empty()) a.KulonJogcimLista += ", ";
        a.KulonJogcimLista += Levag(kod);
    }
    NyomtatFile.writeln(berlapVonal(a));
    berlapOsszegSor(a, "Nettóhoz adandók összesen:                                 +",
                    o.N - a.KulonJogcimOsszeg);
    NyomtatFile.writeln();
    a.Sorszam += 3;
}

void berenKivuliJuttatasok(BerlapAllapot& a, const std::vector<JRtype>& sorok) {
    if (!vanSor(sorok, "85")) return;
    berlapCimSor(a, "Béren kívüli juttatások");
    NyomtatFile.writeln(berlapVonal(a));
    a.Sorszam += 2;
    double osszeg = 0;
    for (const JRtype& r : sorok) {
        if (!kodKezdete(r.kod.get(), {"85"}) || r.sz_ert == 0) continue;
        a.Elojel = "+";
        levonasTetelSor(a, r, r.sz_ert);
        // This sum is shown under the list and goes no further: it has no part in the net pay
        // worked out later.
        osszeg += r.sz_ert;
    }
    NyomtatFile.writeln(berlapVonal(a));
    berlapOsszegSor(a, "Összesen :                                                 +", osszeg);
    NyomtatFile.writeln();
    a.Sorszam += 3;
}

void levonasokReszletezese(BerlapAllapot& a, const std::vector<JRtype>& sorok) {
    berlapCimSor(a, "Levonások részletezése");
    NyomtatFile.writeln(berlapVonal(a));
    a.Sorszam += 2;
    for (const JRtype& r : sorok) {
        const std::string kod = r.kod.get();
        // For deduction rows the sign follows mibol. Rows with mibol 1 get a sign here but are
        // missing from the alap test below, since nettobolLevonasok lists them after the
        // obligations.
        if (!r.noveli) {
            // A deduction from the pension contribution (11) is a deduction too.
            if (r.mibol == 0 || r.mibol == 1 || r.mibol == 11) a.Elojel = "-";
            if (r.mibol == 2) a.Elojel = "+";
            if (r.mibol == 3) a.Elojel = " ";
        }
        const bool k63 = kodKezdete(kod, {"63"});
        // Rows starting with 63 are shown with a plus whatever their mibol, and the print test
        // lets them through without looking at noveli.
        if (k63) a.Elojel = "+";
        // Collected from all 214 rows, printed or not. nettoAttekintes takes the sum off the net
        // income line when CONFIGrek.netto is set.
        if (kodKezdete(kod, {"214"})) a.Levonas214 += r.sz_ert;
        const bool alap = r.mibol == 0 || r.mibol == 2 || r.mibol == 3 || r.mibol == 11;
        if (r.sz_ert != 0 && (k63 || (!r.noveli && !r.foglalk && alap)))
            levonasTetelSor(a, r, r.sz_ert);
    }
}

// The obligations deducted in this payroll (TKMID.DTA), with the beneficiary
// of each from TARTASIKOT.DTA.
void tartasiKotelezettsegek(BerlapAllapot& a, const LevonasOsszegek& o) {
    const std::vector<TKMtype> mozgasok =
        protokollRekordok<TKMtype>(szintUtvonal(Szint::P, "TKMID.DTA"), IOHiba);
    const std::vector<TKtype> kotelezettsegek = berlapKotelezettsegek(DRrek.ssz);
    const bool egyszerusitett = BJrek.efjell != 0;
    bool cim = false;
    for (const TKMtype& m : mozgasok) {
        if (m.ssz != DRrek.ssz || m.honap != a.honap || m.ev != evSzamErtek()) continue;
        // A jvssz or hanyadik of 0 on the movement means it isn't tied to one employment or one
        // payroll, so it matches whichever is being printed.
        if (m.jvssz != BJrek.jvssz && m.jvssz != 0) continue;
        if (m.hanyadik != BJrek.hanyadik && m.hanyadik != 0) continue;
        std::string nev;
        // The first obligation with the same employee and number supplies the name. Without a
        // match the name stays empty, but the amount is still printed.
        for (const TKtype& tk : kotelezettsegek)
            if (tk.ssz == m.ssz && tk.hatsz.raw() == m.hatsz.raw()) {
                nev = tk.kedvn.get();
                break;
            }
        // Simplified employment skips the list of deductions and its heading, so this block needs
        // its own, written at the first matching row. No matching row means no heading and no
        // closing lines.
        if (egyszerusitett && !cim) {
            berlapCimSor(a, "Tartási kötelezettségek / Letiltások");
            NyomtatFile.writeln(a.Margo + KarakterIsmetles(U'\x1b', 75));
            cim = true;
        }
        const std::string szoveg = JobbraTolt(Levag(m.hatsz.get()), 7) + " " + nev;
        NyomtatFile.writeln(a.Margo + BalLevagJobbraTolt(szoveg, 58) + " -" +
                            OsszegFormaz(12, 2, m.osszeg) + " Ft *");
        ++a.Sorszam;
    }
    // Closes the frame opened above. nettoAttekintes doesn't run for simplified employment, so the
    // payable amount is given here: 50000 paid less 12000 deducted is 38000.
    if (cim) {
        NyomtatFile.writeln(a.Margo + KarakterIsmetles(U'\x1b', 75));
        NyomtatFile.writeln(NyKiemelBe + a.Margo + "Kifizetendő:" + std::string(48, ' ') +
                            OsszegFormaz(12, 2, o.F - o.O) + " Ft" + NyKiemelKi);
    }
}

// Two passes over the same rows keep the 93013 lines ahead of the other deductions from net pay,
// whatever their order in the work file.
void nettobolLevonasok(BerlapAllapot& a, const std::vector<JRtype>& sorok) {
    for (const JRtype& r : sorok)
        if (kodKezdete(r.kod.get(), {"93013"})) {
            a.Elojel = "-";
            // The amount is negated because the minus is printed from Elojel: a stored -3000
            // appears as "-" and 3000.
            levonasTetelSor(a, r, -r.sz_ert);
        }
    for (const JRtype& r : sorok)
        if (r.sz_ert != 0 && !r.noveli && !r.foglalk && r.mibol == 1) {
            a.Elojel = "-";
            levonasTetelSor(a, r, r.sz_ert);
        }
}

// An account number counts as empty when it is blank or holds just the dashes of its three groups.
// The transfer line then shows the IBAN instead.
bool szamlaszamUres(const std::string& szla) {
    return Levag(szla).empty() || szla == "        -        -        ";
}

// The transfers to the employee's accounts used in this month.
void utalasok(BerlapAllapot& a) {
    const std::vector<DBtype> szamlak = berlapBankszamlak(BJrek.ssz);
    const std::string ho = EvSzam + "." + ketJegy(a.honap);
    // The last day of the month, for example 2024.04.30, is the day on which an account must be
    // valid unless the employee leaves in this month.
    const std::string honapVege = ho + "." + ketJegy(HonapNapjai(evSzamErtek(), a.honap));
    const std::string kilep = JVrek.kilep.get();
    const bool nincsKilepes = Levag(kilep).empty() || uresDatum(kilep);
    const bool tervezett = !uresDatum(a.TervUtalasNap) && !Levag(a.TervUtalasNap).empty();
    double adott = 0;
    for (const DBtype& db : szamlak) {
        // With banktilt set on the employment, no account is used and UtaltOsszeg stays 0, so the
        // full amount is left in the net payable.
        if (JVrek.banktilt) continue;
        // BankszamlaErvenyes is given just a date, so the account to be tested has to stand in
        // DBrek before the calls below.
        DBrek = db;
        // A planned transfer day is an extra condition; the month-end or leaving-day test below
        // must hold too.
        if (tervezett && !BankszamlaErvenyes(a.TervUtalasNap, true)) continue;
        // Year and zero-padded month compare correctly as text. An employee staying beyond the
        // month is tested at its end, one leaving on 2024.04.15 on that day in April, and one who
        // left in an earlier month gets no transfer.
        const bool hasznalt =
            (BankszamlaErvenyes(honapVege, true) && (nincsKilepes || evHonap(kilep) > ho)) ||
            (!nincsKilepes && evHonap(kilep) == ho && BankszamlaErvenyes(kilep, true));
        if (!hasznalt) continue;
        // A percentage is taken of the whole payable amount, not of what earlier accounts left;
        // without a percentage the fixed sum applies. Both are rounded to whole forints.
        double x = db.szaz != 0 ? Kerekit(0, db.szaz * a.Kifizetendo / 100) : Kerekit(0, db.fixft);
        // The cap keeps the transfers within the payable amount, so the order of the accounts
        // matters. Of 300000, a fixed 200000 goes first; a following 50% would be 150000 but gets
        // the remaining 100000.
        if (x > a.Kifizetendo - adott) x = a.Kifizetendo - adott;
        a.UtaltOsszeg += x;
        adott += x;
        // An account reached after the money has run out gets no line.
        if (x == 0) continue;
        const std::string szla = db.szla.get();
        if (!szamlaszamUres(szla))
            NyomtatFile.writeln(a.Margo +
                                utf8Substr("         Utalás bankszámlára (" + szla, 0, 56) +
                                ")  -" + OsszegFormaz(12, 2, x) + " Ft");
        else
            NyomtatFile.writeln(a.Margo + "         Utalás    (" +
                                BalLevagJobbraTolt(db.iban.get(), 36) + ")  -" +
                                OsszegFormaz(12, 2, x) + " Ft");
        ++a.Sorszam;
    }
}

// Prints the totals down to the net payable amount and stores it in a.NettoKifizetendo. It needs
// the finished UtaltOsszeg, so the transfers must be worked out before it.
void nettoAttekintes(BerlapAllapot& a, const LevonasOsszegek& o) {
    const double levonasok = o.C + o.S + o.K + o.O + a.Levonas2016;
    NyomtatFile.writeln(berlapVonal(a));
    berlapOsszegSor(a, "Levonások összesen:                                        -",
                    levonasok + a.UtaltOsszeg + o.KJ);
    NyomtatFile.writeln();
    a.Sorszam += 3;
    berlapOsszegSor(a, "Bruttó jövedelem összesen:                                 +", o.G);
    ++a.Sorszam;
    const std::string szjaSor = a.Margo + "- ebből összevont SZJA:   " + berlapF102(o.S) +
                                " különadózó SZJA: " + berlapF102(o.K);
    // Both layouts use this line but pass different sums: the one with a net income line takes off
    // KJ first, the other shows the sum in full.
    const auto nettohozSor = [&](double x) {
        NyomtatFile.writeln(NyKiemelBe + a.Margo + "Nettóhoz adandó összesen : " +
                            BalLevagJobbraTolt("(" + a.KulonJogcimLista + ")", 30) + "  +" +
                            OsszegFormaz(12, 2, x) + " Ft" + NyKiemelKi);
        ++a.Sorszam;
    };
    // This layout separates tax and contributions from the other deductions so that a net income
    // can be shown between them. The other gives a single deduction total that includes the
    // transfers.
    if (CONFIGrek.netto) {
        berlapOsszegSor(a, "Bruttóból vonandók:                                        -",
                        o.C + o.S + o.K + a.Levonas2016);
        NyomtatFile.writeln(szjaSor);
        berlapOsszegSor(a, "Nettó jövedelem:                                            ",
                        o.G - (o.C + a.Levonas214 + o.S + o.K + a.Levonas2016));
        a.Sorszam += 3;
        if (o.O != 0) {
            berlapOsszegSor(a, "Egyéb levonás összesen:                                    -", o.O);
            ++a.Sorszam;
        }
        if (o.N + a.CafeteriaKifizetes != 0) nettohozSor(o.N + a.CafeteriaKifizetes - o.KJ);
    } else {
        if (o.N + a.CafeteriaKifizetes != 0) nettohozSor(o.N + a.CafeteriaKifizetes);
        berlapOsszegSor(a, "Levonások összesen:                                        -",
                        levonasok + a.UtaltOsszeg);
        NyomtatFile.writeln(szjaSor);
        a.Sorszam += 2;
    }
    NyomtatFile.writeln(berlapVonal(a));
    ++a.Sorszam;
    if (a.CafeteriaKifizetes != 0) {
        berlapOsszegSor(a, "Nettóhoz adandó cafeteria kifizetés:                       +",
                        a.CafeteriaKifizetes);
        ++a.Sorszam;
    }
    // What is left after the transfers, the same in both layouts. With G 400000, N 10000,
    // deductions of 130000, 200000 transferred and the rest 0, it is 80000.
    a.NettoKifizetendo = (o.N + o.G + a.CafeteriaKifizetes) - (levonasok + a.UtaltOsszeg) - o.KJ;
    berlapOsszegSor(
        a, "Nettó kifizetendő összesen:                                 ", a.NettoKifizetendo);
    ++a.Sorszam;
}

// Uses the NettoKifizetendo left by nettoAttekintes: the employee signs for money received only if
// a positive amount remains after the transfers.
void alairas(BerlapAllapot& a) {
    NyomtatFile.writeln();
    ++a.Sorszam;
    // Without a signature, the blank line above is all that is written.
    if (CONFIGrek.alairtilt == 1) return;
    NyomtatFile.writeln(a.Margo +
                        (a.NettoKifizetendo > 0
                             ? "Bérszámfejtés egy példányát és kifizetendő összeget átvettem:"
                             : "Bérszámfejtés egy példányát átvettem:"));
    NyomtatFile.writeln();
    NyomtatFile.writeln(a.Margo + std::string(50, ' ') + std::string(22, '.'));
    NyomtatFile.writeln();
    a.Sorszam += 4;
}

}  // namespace levonas_resz

// Runs the deduction blocks in the order they are printed, which is also the order their data
// needs. The lists fill Levonas214 and KulonJogcimLista, the transfers use Kifizetendo and fill
// UtaltOsszeg, and the summary reads them all. Simplified employment gets neither the deduction
// lists nor the transfers and summary.
void BerlapLevonasok(BerlapAllapot& a) {
    using namespace levonas_resz;
    const std::vector<JRtype> sorok = berlapSorok();
    const LevonasOsszegek o0 = levonasOsszegek(a);
    // Clears what this block adds up itself. Levonas2016 is not among them because BerlapBrutto
    // has already filled it.
    a.Levonas214 = a.CafeteriaKifizetes = a.Kifizetendo = a.UtaltOsszeg = a.NettoKifizetendo = 0;
    adoalapModositok(a, sorok);
    nettohozAdandok(a, sorok, o0);
    berenKivuliJuttatasok(a, sorok);
    const bool egyszerusitett = BJrek.efjell != 0;
    if (!egyszerusitett) levonasokReszletezese(a, sorok);
    tartasiKotelezettsegek(a, o0);
    if (!egyszerusitett) nettobolLevonasok(a, sorok);
    if (o0.KJ != 0) {
        berlapOsszegSor(a, "       * Külön elszámolt, vagy kifizetett összeg           -", o0.KJ);
        ++a.Sorszam;
    }
    if (!egyszerusitett) {
        const LevonasOsszegek& o = o0;
        // The amount available for transfers is rounded to whole forints and reduced by KJ, never
        // going below 0. With 410000 income, 130000 deductions and KJ 30000 it is 250000; with KJ
        // 300000 it is 0 and no transfer line appears.
        const double r = Kerekit(0, (o.N + o.G) - (o.C + o.S + o.K + o.O + a.Levonas2016));
        a.Kifizetendo = r > o.KJ ? r - o.KJ : 0;
        utalasok(a);
        nettoAttekintes(a, o);
    }
    alairas(a);
    // Comes last so that the line count in a already includes the signature lines.
    BerlapLaptest(a, 7);
}

}  // namespace lbx
