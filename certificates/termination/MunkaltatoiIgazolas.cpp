/*
 * Prints the employer's certificate from record globals and two kinds of data file. The sick-leave
 * days are summed once from the twelve monthly working-time files; each copy then reads the
 * obligations afresh and walks through them one record at a time, starting a new page with a full
 * heading when the table is full. Employee, employer, job and relationship are taken from DRrek,
 * ZorqYrek, JVMrek and JVrek, so these must be loaded before the call.
 */
#include "certificates/termination/MunkaltatoiIgazolas.h"

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Masolas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "masterdata/obligations/TKlap.h"
#include "platform/Codepage.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

// Counts obligations, not printed lines: each one takes three lines, so a full table body is 7 x 3
// = 21 lines.
constexpr int SOROK_OLDALANKENT = 7;
// Inner column widths. The literals in tablaFej and tablaSor are laid out to the same numbers, so
// a change here has to be made there too. With six verticals and the indent of three, a table line
// is 105 + 6 + 3 = 114 characters.
constexpr int OSZLOPOK[5] = {22, 16, 14, 25, 28};

std::string vonal(int n) { return KarakterIsmetles(U'\x1b', n); }
std::string ures(int n) { return KarakterIsmetles(U' ', n); }
const std::string F = "\x14";  // the vertical line

// Left, the five column widths of rule joined by `kozep`, right.
std::string keret(char bal, char kozep, char jobb) {
    std::string s = "   " + std::string(1, bal);
    for (int i = 0; i < 5; ++i) s += vonal(OSZLOPOK[i]) + (i < 4 ? std::string(1, kozep) : "");
    return s + std::string(1, jobb);
}
std::string uresSor() {
    std::string s = "   " + F;
    for (int w : OSZLOPOK) s += ures(w) + F;
    return s;
}
void alsoKeret() { nyomtSor(keret('\x17', '\x18', '\x1d')); }

// The first n characters of the text (code page 1250 characters).
std::string eleje(const std::string& s, std::size_t n) { return toUtf8(fromUtf8(s).substr(0, n)); }

// The code indexes TK_FAJTAK directly, hence the check at both ends; a code outside the table
// leaves the column blank.
std::string fajtaSzoveg(Integer fajta) {
    return fajta >= 0 && fajta < static_cast<Integer>(TK_FAJTAK.size()) ? TK_FAJTAK[fajta] : "";
}

void tablaFej() {
    // The middle heading spans three columns and the two rules between them: 16 + 1 + 14 + 1 + 25
    // = 57.
    nyomtSor("   \x1e" + vonal(22) + "\x19" + vonal(57) + "\x19" + vonal(28) + "\x16");
    nyomtSor("   " + F + "      A határozat     " + F +
             "                      A tartozás                         " + F +
             "    A jogosult neve és      " + F);
    nyomtSor("   " + F + "       száma  és      \x1a" + vonal(16) + "\x19" + vonal(14) + "\x19" +
             vonal(25) + "\x15" + "     az átutalás címe       " + F);
    nyomtSor("   " + F + "        kiadója       " + F + "     Jogcíme    " + F + "  Hátralékos  " +
             F + "     Havi részlete       " + F + "    vagy bankszámlaszám     " + F);
    nyomtSor("   " + F + ures(22) + F + ures(16) + F + "    összege   " + F +
             "       Ft vagy %         " + F + ures(28) + F);
    nyomtSor(keret('\x1a', '\x1c', '\x15'));
    nyomtSor(uresSor());
}

// Writes one obligation as two text lines and an empty one. The page filler in munkaltatoiPeldany
// relies on this height of three.
void tablaSor(const TKtype& t) {
    // Both variants are 13 characters long. With the space before them, the 7 of the amount and
    // the 4 of " Ft " they fill the column of 25.
    const std::string levonas =
        t.hszaz != 0 ? OsszegFormaz(5, 1, t.hszaz) + "%, min. " : " Fix összegű ";
    nyomtSor("   " + F + " " + JobbraTolt(t.hatsz.get(), 20) + " " + F + " " +
             BalLevagJobbraTolt(fajtaSzoveg(t.fajta), 14) + " " + F + " " +
             OsszegFormaz(12, 0, t.hatra) + " " + F + " " + levonas + OsszegFormaz(7, 0, t.hmin) +
             " Ft " + F + " " + BalLevagJobbraTolt(t.kedvn.get(), 26) + " " + F);
    const std::string szamla = t.banksz.get();
    // The bank account number has precedence; the postal address is printed when the account field
    // equals the empty pattern. The text is then cut by characters, not bytes, so an accented
    // letter is not split and the column stays 28 wide.
    const std::string cim =
        szamla != URES_SZAMLASZAM ? szamla : t.kirsz.get() + eleje(t.kcim.get(), 21);
    nyomtSor("   " + F + " " + BalLevagJobbraTolt(t.megj.get(), 20) + " " + F + ures(16) + F +
             ures(14) + F + ures(25) + F + " " + JobbraTolt(eleje(cim, 26), 26) + " " + F);
    nyomtSor(uresSor());
}

std::string cimke(const char* c, int n) { return JobbraTolt(c, n); }

// Repeats the whole heading on every page, down to the opened table, so that rows can follow at
// once; alsoKeret has to close the table.
void oldalFejlec(int oldal) {
    nyomtSor(NyPica + "Oldal: " + BalraTolt(std::to_string(oldal), 2) + NyKiemelBe + ures(36) +
             "Munkáltató adatai " + NyKiemelKi);
    nyomtSor();
    const std::string b = ures(45);
    nyomtSor(b + cimke("Neve:", 11) + ZorqYrek.nev.get());
    nyomtSor(b + cimke("Címe:", 11) + Levag(ZorqYrek.irsz.get()) + " " +
             Levag(ZorqYrek.varos.get()));
    nyomtSor(ures(56) + Levag(ZorqYrek.cim.get()));
    nyomtSor(b + cimke("Adószám:", 11) + ZorqYrek.adosz.get());
    nyomtSor(b + cimke("Ügyintéző:", 11));
    nyomtSor(b + cimke("Telefon:", 11));
    nyomtSor();
    nyomtSor(NyKiemelBe + ures(16) + "Munkáltatói igazolás a munkaviszony megszűnésekor" +
             NyKiemelKi);
    nyomtSor();
    nyomtSor(cimke("Név:", 19) + DolgozoNeve());
    nyomtSor(cimke("Születési név:", 19) + SzuletesiNev());
    nyomtSor(cimke("Anyja neve:", 19) + AnyjaNeve());
    nyomtSor(cimke("Szül.hely, idő:", 19) + DRrek.szulhely.get() + "; " + DRrek.szulido.get());
    nyomtSor(cimke("TAJ szám:", 19) + DRrek.tajszam.get());
    nyomtSor(cimke("Állandó lakóhelye:", 19) + AllandoLakcim());
    nyomtSor(cimke("Tartózkod. helye:", 19) + TartozkodasiHely());
    // The line is left out when the identifier is blank, so the heading is one line shorter then.
    const std::string okt = Levag(DRrek.okt_azon.get());
    if (!okt.empty()) nyomtSor("         Oktatási azonosító:" + okt);
    nyomtSor("Munkaköre (FEOR) : (" + JVMrek.FEOR.get() + ") " + JVMrek.MKor.get());
    nyomtSor("Munkaviszony időtartama: " + JVrek.belep.get() + " - " + JVrek.kilep.get() +
             "  Heti munkaidő: " + TizedesSzoveg(Kerekit(2, JVMrek.Hora)) + " óra");
    nyomtSor("* A munkavállaló munkabéréből jogerős határozat vagy jogszabály");
    nyomtSor("  alapján levonandó tartozás nem áll fenn");
    nyomtSor();
    nyomtSor("* A munkavállaló munkabérét terhelő tartozások:");
    nyomtSor("\\\\FONTSIZE=08\\ ");
    tablaFej();
}

// An obligation with a total of 0 has no fixed end and stays listed even when nothing is
// outstanding. With a total of 100000 and 0 left it is paid off and drops out.
bool listazando(const TKtype& t) {
    return t.ssz == DRrek.ssz && t.aktiv && (t.hatra > 0 || t.ossz == 0);
}

void munkaltatoiAlairas() {
    if (MegadottCegnevAlairas()) {
        nyomtSor("   _________________________" + ures(37) + KarakterIsmetles(U'_', 18));
        nyomtSor(JobbraTolt("    A magánszemély aláírása", 64) + AlairoCegnev(20));
        nyomtSor();
    } else {
        nyomtSor("   .........................                    .......................");
        nyomtSor("     munkavállaló aláírása                        munkáltató aláírása");
    }
}

// The heading is requested through fejlecKell and printed at the start of the next pass, after the
// page feed.
void munkaltatoiPeldany(const Kiallitas& k, const std::vector<TKtype>& tk, int napok) {
    int oldal = 1;
    int sorok = 0;
    bool fejlecKell = true;
    std::size_t i = 0;
    // The body runs at least once, so a copy without obligation records still gets its heading and
    // an empty table.
    do {
        if (fejlecKell) {
            oldalFejlec(oldal);
            fejlecKell = false;
        }
        if (i < tk.size()) {
            const TKtype& t = tk[i++];
            if (listazando(t)) {
                tablaSor(t);
                ++sorok;
            }
        }
        // i already points past the record just handled, so a page is closed only if records
        // remain. What remains is not tested for being listable.
        if (sorok == SOROK_OLDALANKENT && i < tk.size()) {
            alsoKeret();
            nyomtSor("Vége az oldalnak. Folytatás a következőn.");
            ++oldal;
            NyomtatFile.write(NyLapdobas);
            sorok = 0;
            fejlecKell = true;
        }
    } while (i < tk.size());
    // Pads the last page to its full height: with 2 obligations on it, (7 - 2) x 3 = 15 empty
    // lines follow.
    for (; sorok < SOROK_OLDALANKENT; ++sorok)
        for (int j = 0; j < 3; ++j) nyomtSor(uresSor());
    alsoKeret();
    nyomtSor();
    nyomtSor(NyPica + "Tárgyévben igénybevett betegszabadság orvosi igazolással: " +
             std::to_string(napok) + " nap");
    nyomtSor();
    MagannyugdijpenztarSorok("", DRrek.ssz, JVrek.kilep.get());
    nyomtSor();
    nyomtSor("Önkéntes nyugdíjpénztári tagsága " + KarakterIsmetles(U'_', 45));
    nyomtSor("* Az adatlap és a munkanélküli járadék megállapításához szükséges");
    nyomtSor("  igazolás mellékelve");
    nyomtSor();
    nyomtSor(KeltSor(k, 4));
    nyomtSor();
    nyomtSor("    Átvettem:");
    nyomtSor(ures(37) + "P.H.");
    nyomtSor();
    munkaltatoiAlairas();
    nyomtSor("A csillaggal jelölt sorokban a megfelelő aláhúzandó");
    NyomtatFile.write(NyLapdobas);
}

}  // namespace

// EGYBEJV is opened before the records are tested and stays open over all twelve months; the guard
// closes it on return.
int BetegszabadsagNapok() {
    int napok = 0;
    EgybeJVmegnyitas();
    ZarasVegen egybe(EGYBEJVfile);
    for (int ho = 1; ho <= 12; ++ho) {
        FileHelyire(haviFajl(adatEvKonyvtar(EvSzam), "HMID", ho), false);
        for (const HMItype& h : haviMasolat<HMItype>(HMIDfile, "HMID", ho, HMIDnyitas)) {
            // JVhezTartozikHMI takes no argument, so the record has to be in HMIrek before the
            // call.
            HMIrek = h;
            if (JVhezTartozikHMI()) napok += h.szamlalo[hmiSzamlalo::betegszab];
        }
    }
    return napok;
}

void MunkaltatoiNyomt(int peldany, const Kiallitas& k) {
    // Counted before the loop, since the result is the same for every copy.
    const int napok = BetegszabadsagNapok();
    for (int p = 0; p < peldany; ++p) {
        TARTASIKOTfile.assign(szintUtvonal(Szint::C, "TARTASIKOT.DTA"));
        TARTASIKOTnyitas();
        std::vector<TKtype> tk;
        {
            // The inner block closes the obligations file before printing starts; the copy works
            // from the vector.
            ZarasVegen zaras(TARTASIKOTfile);
            tk = TARTASIKOTfile.readAll<TKtype>();
        }
        munkaltatoiPeldany(k, tk, napok);
    }
}

}  // namespace lbx
