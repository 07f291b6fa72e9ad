// The day and hour layouts of the payslip's working time ("Napok+órák",
// "Napokban", "Órákban"), the other lost times, the leave use and the
// base-wage line.
#include <cstdio>
#include <vector>

#include "core/legal/Jogviszonyok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payslips/worktime/BerlapMunkaido.h"

namespace lbx {

std::string egeszSzam(long long n, int w) { return BalraTolt(std::to_string(n), w); }

std::string tizedesSzam(double x, int w, int p) {
    char buf[64];
    // The width is a minimum: 12.5 with width 5 and one decimal gives " 12,5" after the comma
    // swap, and a longer number widens the field and shifts what follows.
    std::snprintf(buf, sizeof buf, "%*.*f", w, p, x);
    std::string s = buf;
    // A small negative such as -0.04 with one decimal prints as "-0.0". A text without any digit
    // from 1 to 9 is a zero, so it is formatted again from a plain 0.0.
    if (s.find_first_of("123456789") == std::string::npos) {  // no "-0"
        std::snprintf(buf, sizeof buf, "%*.*f", w, p, 0.0);
        s = buf;
    }
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

void BerlapAlapberSor(const BerlapAllapot& a) {
    if (!CONFIGrek.besor) return;
    const int m = JVMrek.bermod;
    // A pay mode outside the list prints an empty name instead of indexing past its end.
    const std::string mod =
        m >= 0 && m < static_cast<int>(bermodLista.size()) ? bermodLista[m] : "";
    NyomtatFile.writeln(a.Margo + "A dolgozó besorolási bére : " +
                        OsszegFormaz(8, 0, a.AlapberErteke) + " Ft  Számfejtés módja: " + mod);
}

namespace {

int hmiSzamlaloErtek(int i) { return HMIrek.szamlalo[i]; }

void felkover(const BerlapAllapot& a, const std::string& cim) {
    NyomtatFile.writeln(NyKiemelBe + a.Margo + cim + NyKiemelKi);
}

// The name of a special day code as the list shows it.
std::string speciNev(int kod) {
    // The code is not range-checked here; egyebKiesoIdok passes codes from ELSO_SPECIALIS_NAPTIPUS
    // to 32.
    std::string nev = napTipusNevek[kod];
    // The length is measured on the ANSI text, where an accented letter is one character and not
    // two UTF-8 bytes. Longer names become 29 characters plus three dots, 32 in all.
    if (ansiSzoveg(nev).size() > 32) nev = BalLevagJobbraTolt(nev, 29) + "...";
    return nev;
}

void napiSorok(const BerlapAllapot& a, int elrendezes, bool csoportA, int D) {
    namespace s = hmiSzamlalo;
    const double d = JVMrek.NapiOra;
    // Turns a day count into whole hours: 21 days of 8 hours print as 168.
    const auto K = [d](double n) { return Kerekit(0, n * d); };
    const auto n2 = [](int n) { return egeszSzam(n, 2); };
    const auto k4 = [&](int n) { return tizedesSzam(K(n), 4, 0); };
    const std::string& M = a.Margo;
    const int munkanap = HMIrek.munkanap;
    // The employee's own working days are shown only when they differ from the month's, for
    // example 12 against 21 after an entry in mid-month.
    const bool dolgNap = D != 0 && D != munkanap;
    // Worked and leave hours come from the cells summed by the month scan; the other hour figures
    // here are day counts times the daily hours.
    const std::string led = tizedesSzam(a.LedolgozottOra, 5, 1);
    const std::string szab = tizedesSzam(Kerekit(0, a.SzabadsagOra), 5, 1);
    auto ki = [](const std::string& sor) { NyomtatFile.writeln(sor); };

    if (elrendezes == 2) {
        felkover(a, "Munkaidő adatok (órában)");
        // Group A, chosen by Kozfoglalkoztatott in MunkaidoBlokk, gets a paid-holiday figure. The
        // other group has no such column: it may show its own working days, and its rest time
        // moves to the second line.
        if (csoportA) {
            ki(M + "Naptári napok    : " + k4(hmiSzamlaloErtek(s::naptari)) +
               "    Munkanap+fiz.ün. :" + k4(munkanap) +
               "   Pihenőidő         :" + k4(hmiSzamlaloErtek(s::munkaszunet)));
            ki(M + "Ledolgozott idő  : " + led + "   Fiz.szabadság    :" + szab +
               "  Fizetett ünnep    :" + tizedesSzam(K(hmiSzamlaloErtek(s::fizUnnep)), 5, 1));
            ki(M + "Fizetett távollét: " + k4(hmiSzamlaloErtek(s::fizTavollet)) +
               "    Fiz.nélk.távollét:" + k4(hmiSzamlaloErtek(s::fnTavollet)) +
               "   Fiz. nélküli szab.:" + k4(hmiSzamlaloErtek(s::fnSzabadsag)));
        } else {
            ki(M + "Naptári napok    : " + k4(hmiSzamlaloErtek(s::naptari)) +
               "    Havi munkanap    :" + k4(munkanap) +
               (dolgNap ? "    Dolg.munkanapjai  : " + k4(D) : ""));
            ki(M + "Ledolgozott idő  : " + led + "   Fiz.szabadság    :" + szab +
               "   Pihenőidő         :" + k4(hmiSzamlaloErtek(s::munkaszunet)));
            ki(M + "Fizetett távollét: " + k4(hmiSzamlaloErtek(s::fizTavollet)) +
               "    Távollét         :" + k4(hmiSzamlaloErtek(s::fnTavollet)) +
               "   Fiz. nélküli szab.:" + k4(hmiSzamlaloErtek(s::fnSzabadsag)));
        }
        ki(M + "Betegszabadság   : " + k4(hmiSzamlaloErtek(s::betegszab)) +
           "    Táppénz          :" + k4(hmiSzamlaloErtek(s::tappenz)) + a.NapiTavdijSzoveg);
        return;
    }

    // Layout 0 adds a bracketed line of hours under the day counts; layout 1 prints the days
    // alone.
    const bool orak = elrendezes == 0;
    felkover(a, orak ? "Munkaidő adatok (napokban és órában)" : "Munkaidő adatok (napokban)");
    // The counters fizSzabadsag and apaSzab are printed as one paid-leave figure.
    const std::string fizSzab =
        n2(hmiSzamlaloErtek(s::fizSzabadsag) + hmiSzamlaloErtek(s::apaSzab));
    if (csoportA) {
        ki(M + "Naptári nap      : " + n2(hmiSzamlaloErtek(s::naptari)) + "    Havi  munkanap : " +
           n2(munkanap) + "    Pihenőnap         : " + n2(hmiSzamlaloErtek(s::munkaszunet)));
        ki(M + "Ledolgozott      : " + n2(hmiSzamlaloErtek(s::ledolgozott)) +
           "    Fizetett szab. : " + fizSzab +
           "    Fizetett ünnep    : " + n2(hmiSzamlaloErtek(s::fizUnnep)));
        if (orak)
            ki(M + "(Ledolgozott óra :" + led + "  Fiz.szab.óra   :" + szab +
               "  Fiz. ünnep óra    :" + tizedesSzam(K(hmiSzamlaloErtek(s::fizUnnep)), 5, 1) + ")");
    } else {
        const std::string dn = dolgNap ? "    Dolg.munkanapjai  : " + n2(D) : "";
        if (orak)
            ki(M + "Havi naptári nap : " + n2(hmiSzamlaloErtek(s::naptari)) +
               "    Havi munkanapok: " + n2(munkanap) + dn);
        else
            ki(M + "Naptári nap      : " + n2(hmiSzamlaloErtek(s::naptari)) +
               "    Havi  munkanap : " + n2(munkanap) + dn);
        ki(M + "Ledolgozott      : " + n2(hmiSzamlaloErtek(s::ledolgozott)) +
           "    Fizetett szab. : " + fizSzab +
           "    Pihenőnap         : " + n2(hmiSzamlaloErtek(s::munkaszunet)));
        if (orak) ki(M + "(Ledolgozott óra :" + led + "  Fiz.szab.óra   :" + szab + ")");
    }
    ki(M + "Fizetett távollét: " + n2(hmiSzamlaloErtek(s::fizTavollet)) +
       "    Távollét       : " + n2(hmiSzamlaloErtek(s::fnTavollet)) +
       (orak ? "    Fiz. nélküli szab.: " : "    Fiz.nélküli szab. : ") +
       n2(hmiSzamlaloErtek(s::fnSzabadsag)));
    ki(M + "Betegszabadság   : " + n2(hmiSzamlaloErtek(s::betegszab)) +
       "    Táppénzes napok: " + n2(hmiSzamlaloErtek(s::tappenz)) + " " + a.NapiTavdijSzoveg);
}

void egyebKiesoIdok(const BerlapAllapot& a, int elrendezes) {
    namespace s = hmiSzamlalo;
    const int mkkieso = CONFIGrek.mkkieso;
    // Unpaid leave and sick pay have their own places in the lines above, so they are taken out of
    // the lost days here.
    const int X = hmiSzamlaloErtek(s::kieso) - hmiSzamlaloErtek(s::fnSzabadsag) -
                  hmiSzamlaloErtek(s::tappenz);
    const int Y = X - a.NemJogviszonyNap;
    // Setting 2 leaves the days outside the relationship out of this block. With 10 lost days, 3
    // of them on sick pay and 7 outside, X is 7 and Y is 0: the block appears under the other
    // settings and is dropped under setting 2.
    if (!((X != 0 && mkkieso != 2) || (Y != 0 && mkkieso == 2))) return;
    felkover(a, "Egyéb kieső idők");
    const double d = JVMrek.NapiOra;
    std::string sor;
    int aSoron = 0;
    // Collects the items two to a line, each padded to 35 characters; the first gets the margin
    // and the second two spaces. The line is written as soon as it holds two.
    auto tetel = [&](const std::string& t) {
        sor += (aSoron == 0 ? a.Margo : std::string("  ")) + BalLevagJobbraTolt(t, 35);
        if (++aSoron == 2) {
            NyomtatFile.writeln(sor);
            sor.clear();
            aSoron = 0;
        }
    };
    if (a.NemJogviszonyNap > 0 && mkkieso != 2) {
        const std::string nap = BalraTolt(TizedesSzoveg(a.NemJogviszonyNap), 2);
        const std::string ora = BalraTolt(TizedesSzoveg(a.orak.nemalkOra), 4);
        const std::string t = "Nem állt jogv.ban: ";
        if (elrendezes == 0)
            tetel(t + nap + " (" + ora + " óra)");
        else if (elrendezes == 1)
            tetel(t + nap);
        else
            tetel(t + ora);
    }
    for (int c = ELSO_SPECIALIS_NAPTIPUS; c <= 32; ++c) {
        int db = 0;
        // Cells with day number 0 lie outside the month and are skipped, whatever code they hold.
        for (const HMInap& n : HMIrek.nap)
            if (n.nap != 0 && n.kod == c) ++db;
        if (db > 0) {
            if (elrendezes == 2)
                tetel(speciNev(c) + ":" + BalraTolt(TizedesSzoveg(Kerekit(0, db * d)), 4));
            else
                tetel(speciNev(c) + ":" + BalraTolt(std::to_string(db), 2));
        }
    }
    // Writes out a last item left without a pair. After an even number of items sor is empty, so
    // this prints a blank line.
    NyomtatFile.writeln(sor);
}

void szabadsagFelhasznalas(const BerlapAllapot& a, int elrendezes) {
    std::string sor = a.Margo + NyKiemelBe + "Szabadság felhasználás" + NyKiemelKi;
    // Layout 2 gives the leave in hours, the other two in days, and layout 0 adds the used hours
    // in brackets.
    if (elrendezes == 2) {
        sor += "     Éves szabadság   : " + BalraTolt(TizedesSzoveg(a.EvesSzabadsagOra), 3) +
               "   Kiadott szabadság :" + BalraTolt(TizedesSzoveg(a.KivettSzabadsagOra), 4);
    } else {
        sor += "   Éves szabadság : " + BalraTolt(std::to_string(a.EvesSzabadsagNap), 2) +
               "    Kiadott szabadság : " + BalraTolt(std::to_string(a.KivettSzabadsagNap), 2);
        if (elrendezes == 0)
            sor += " (" + Levag(OsszegFormazElvalaszto(0, U' ', a.KivettSzabadsagOra)) + " óra)";
    }
    NyomtatFile.writeln(sor);
}

}  // namespace

void MunkaidoBlokk(BerlapAllapot& a) {
    int D = 0;
    // D counts the days that the default calendar marks as working (code 1) and the employee's
    // record does not mark with code 10. Both calendars use the same cell positions, so one index
    // serves both.
    for (int i = 0; i < 42; ++i)
        if (HMIrek.nap[i].nap != 0 && HMIrek.nap[i].kod != 10 && a.alapNaptar.nap[i].kod == 1) ++D;
    const int elrendezes = CONFIGrek.midomod;
    if (elrendezes >= 0 && elrendezes <= 2) {
        // These three only write lines and take the state as const; the figures must already be
        // there from BerlapHonapVizsgalat, and the daily fee text from BerlapTavdijSzoveg.
        napiSorok(a, elrendezes, Kozfoglalkoztatott(a.honap), D);
        egyebKiesoIdok(a, elrendezes);
        szabadsagFelhasznalas(a, elrendezes);
    }
    BerlapAlapberSor(a);
}

}  // namespace lbx
