// The page head, the month scan, the frame-period sums, the leave figures
// and the daily absence fee text of the payslip.
#include <cmath>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/TaroltRekordok.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/people/Szabadsag.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/Szabadsag.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "payslips/worktime/BerlapMunkaido.h"

namespace lbx {

namespace {

// A date counts as filled only when its text is non-empty and uresDatum does not report it as a
// blank date, so both forms of "no date" are caught.
bool kitoltottDatum(const Datum& d) {
    const std::string s = d.get();
    return !s.empty() && !uresDatum(s);
}

// The 42 cells are six rows of seven days with the weekend last, so cell 12 (12 % 7 = 5) is a
// weekend day and cell 14 (14 % 7 = 0) is not.
bool hetvegeCella(int i) { return i % 7 == 5 || i % 7 == 6; }

// The hours of a cell, or the daily hours when it has none.
double oraVagyNapi(double h, double d) { return h > 0 ? h : d; }

// What every scanned month adds to the period sums.
void idoszakCella(BerlapOrak& o, int k, int b, int i, double h, double d) {
    // k is the recorded day code, b the code of the company's default calendar for the same cell,
    // and d the daily hours, which stand in when the cell has none.
    const double hs = oraVagyNapi(h, d);
    if (k == 2) o.idoszakszabadora += hs;
    if (k == 3) o.idoszakfiznszabora += hs;
    if (k == 4) o.idoszakfiztavora += hs;
    if (k == 6) o.idoszakbetegora += hs;
    // Codes 7 and 12 add hours only where the default calendar has a working day (code 1).
    if ((k == 7 || k == 12) && b == 1) o.idoszaktappenzora += hs;
    if (k > 12 && !hetvegeCella(i)) {
        o.idoszakkiesoora += hs;
        // With the paid-holiday ban on, a default holiday gives back the daily hours: a cell
        // without its own hours adds 8 and then takes off 8, so it nets to zero.
        if (b == 8 && CONFIGrek.keretfizuntiltas == 1) o.idoszakkiesoora -= d;
    }
    if (k == 14) o.idoszakigazolatlanora += hs;
}

void honapVizsgalat(BerlapAllapot& a) {
    BerlapOrak& o = a.orak;
    const double d = JVMrek.NapiOra;
    const bool tiltas = CONFIGrek.keretfizuntiltas == 1;
    const std::string elsoNap = EvSzam + "." + ketJegy(a.honap) + ".01";
    const std::string utolsoNap =
        EvSzam + "." + ketJegy(a.honap) + "." + ketJegy(HonapNapjai(evSzamErtek(), a.honap));
    const std::string belep = JVrek.belep.get(), kilep = JVrek.kilep.get();
    // Zero-padded year.month.day texts sort like dates, so plain string comparison works. An entry
    // on 2024.03.05 is after 2024.03.01 and falls outside; an entry on the first does not. The
    // exit is compared only when it is filled, because an empty text would sort before the last
    // day.
    const bool kivulEsik = belep > elsoNap || (kitoltottDatum(JVrek.kilep) && kilep < utolsoNap);
    for (int i = 0; i < 42; ++i) {
        const int k = HMIrek.nap[i].kod, b = a.alapNaptar.nap[i].kod;
        const double h = HMIrek.ora[i].ora, hs = oraVagyNapi(h, d);
        // Worked hours are taken as recorded, without the daily-hours fallback that the absence
        // codes get: a worked cell with zero hours adds nothing.
        if (k == 1) a.LedolgozottOra += h;
        if (k == 2) a.SzabadsagOra += hs;
        if (k == 6) o.betegOra += hs;
        if ((k == 7 || k == 12) && b == 1) o.tappenzOra += hs;
        if (k == 14) o.igazolatlanOra += hs;
        if (k == 3) o.fiznszabOra += hs;
        if (k == 4) o.fiztavOra += hs;
        if (k > 12 && !hetvegeCella(i)) {
            o.kiesoOra += hs;
            if (b == 8 && tiltas) o.kiesoOra -= d;
        }
        // Code 10 counts only on default working days or holidays, and only when the relationship
        // starts after the first or ends before the last day of this month.
        if (k == 10 && (b == 1 || b == 8) && kivulEsik) {
            ++a.NemJogviszonyNap;
            o.nemalkOra += hs;
        }
        if (k == 8 && !tiltas) o.fizUnnepOra += hs;
        if (k == 9) o.pihenoOra += hs;
        // The default calendar's holiday and rest-day hours are summed next to the recorded ones;
        // MunkaidoKeretSor uses the differences to reduce the unpaid leave.
        if (b == 8 && !tiltas) o.alapUnnepOra += d;
        if (b == 9) o.alapPihenoOra += d;
    }
    // Frame hours plus the holidays from the frame's first month up to this one: a frame of 168
    // hours with one holiday and 8 daily hours gives 176.
    o.teljesmunkaora = JVMrek.mkeret;
    for (int m = JVMrek.mkkezd; m <= a.honap; ++m) o.teljesmunkaora += UnnepnapokSzama(m) * d;
}

void idoszakOsszegek(BerlapAllapot& a) {
    BerlapOrak& o = a.orak;
    // The period sums start from this month's figures, so honapVizsgalat must have filled them
    // before; the earlier months are added below.
    o.osszledolgozott = a.LedolgozottOra;
    o.idoszakszabadora = a.SzabadsagOra;
    o.idoszakbetegora = o.betegOra;
    o.idoszaktappenzora = o.tappenzOra;
    o.idoszakigazolatlanora = o.igazolatlanOra;
    o.idoszakfiztavora = o.fiztavOra;
    o.idoszaknemalkora = o.nemalkOra;
    o.idoszakfiznszabora = o.fiznszabOra;
    o.idoszakkiesoora = o.kiesoOra;
    o.ossznemalkora = o.nemalkOra;
    if (a.honap <= 1) return;
    const double d = JVMrek.NapiOra;
    // A start month below 1 is raised to 1. When the frame starts in the current month the loop
    // does not run and the sums stay those of this month.
    for (int m = std::max(JVMrek.mkkezd, 1); m <= a.honap - 1; ++m) {
        HMImasolatFrissites(m);
        const std::vector<HMItype> recs =
            dolgozoRekordjai<HMItype>(HMIDmasolat(m), HMIrek.ssz, IOHiba);
        const HMItype alap = BerlapAlapNaptar(m);
        for (const HMItype& r : recs) {
            // One employee can have records for several relationships; only those of the
            // relationship on the payslip are summed.
            if (r.jvssz != HMIrek.jvssz) continue;
            for (int i = 0; i < 42; ++i) {
                const int k = r.nap[i].kod, b = alap.nap[i].kod;
                if (k == 1) o.osszledolgozott += r.ora[i].ora;
                // For earlier months code 10 adds the flat daily hours, not the cell's own hours.
                if (k == 10 && (b == 1 || b == 8)) {
                    o.idoszaknemalkora += d;
                    o.ossznemalkora += d;
                }
                idoszakCella(o, k, b, i, r.ora[i].ora, d);
            }
        }
    }
}

void szabadsagAdatok(BerlapAllapot& a) {
    const double d = JVMrek.NapiOra;
    const double eves = Kerekit(0, berlapEvesSzabadsag());  // loads SZABrek
    // lround turns the rounded double into a whole number without truncation, so 24.9999 would
    // still give 25.
    a.EvesSzabadsagNap =
        static_cast<int>(std::lround(eves)) + SZABrek.nyito + SZABrek.kieg + SZABrek.ApasKieg;
    double kivettOra = 0;
    // KivettSzabadsag returns the days and passes the hours back through kivettOra; the use stored
    // in SZABrek is added to both.
    a.KivettSzabadsagNap = KivettSzabadsag(a.honap, kivettOra) + SZABrek.kivettszab;
    a.KivettSzabadsagOra = kivettOra;
    if (SZABrek.kivettOra != 0) a.KivettSzabadsagOra += SZABrek.kivettOra;
    const double alapOra = SZABrek.alapOra + SZABrek.KiegOra;
    // An entitlement kept in hours wins; otherwise it is worked out from the days, for example 25
    // days of 8 hours give 200.
    a.EvesSzabadsagOra = alapOra > 0 ? alapOra : Kerekit(0, a.EvesSzabadsagNap * d);
}

}  // namespace

double berlapEvesSzabadsag() {
    const std::vector<SZABtype> szab =
        dolgozoRekordjai<SZABtype>(CSALSZABfile.path(), DRrek.ssz, IOHiba);
    // Only the employee's first leave record is used, and a null pointer is passed when there is
    // none.
    return EvesSzabadsag(JVrek.TVhataly, szab.empty() ? nullptr : &szab.front());
}

HMItype BerlapAlapNaptar(int honap) {
    // The default calendar is built in the global HMIrek itself, so the record is saved and put
    // back. idoszakOsszegek relies on this, because it goes on comparing with HMIrek.jvssz after
    // the call.
    const HMItype mentes = HMIrek;
    HMInullazas();
    HMIalapraAll(honap);
    const HMItype alap = HMIrek;
    HMIrek = mentes;
    return alap;
}

void BerlapHonapVizsgalat(BerlapAllapot& a) {
    // The order matters: idoszakOsszegek copies the figures that honapVizsgalat sums. That scan
    // adds to the fields of the state without clearing them and reads a.alapNaptar, so the state
    // must arrive zeroed with the calendar already set.
    honapVizsgalat(a);
    idoszakOsszegek(a);
    szabadsagAdatok(a);
}

bool BerlapTavdijSzoveg(BerlapAllapot& a) {
    const auto c = [](int i) { return HMIrek.szamlalo[i]; };
    namespace s = hmiSzamlalo;
    a.NapiTavdijSzoveg.clear();
    a.TavdijErtek.clear();
    const bool egyedi = BJrek.modszer != 0;
    if (egyedi && !(HMIrek.munkanap > 0 && c(s::ledolgozott) > 0)) return false;
    // Worked days are required next to the absence, so a month made up wholly of paid leave shows
    // no daily fee on this ground.
    const bool napok =
        c(s::ledolgozott) > 0 && c(s::fizSzabadsag) + c(s::fizTavollet) + c(s::betegszab) > 0;
    const bool unnep =
        c(s::fizUnnep) > 0 && Kozfoglalkoztatott(a.honap) && CONFIGrek.keretfizuntiltas != 1;
    if (BJrek.tavoldij != 0 && (napok || unnep)) {
        a.TavdijErtek = TizedesSzoveg(Kerekit(3, BJrek.tavoldij));
        a.NapiTavdijSzoveg = "   Napi távolléti díj: " + a.TavdijErtek + " Ft";
    }
    return true;
}

void BerlapFejlec(BerlapAllapot& a) {
    a.Sorszam = 0;
    NyomtFejlec();
    if (a.betekinto)
        NyomtatFile.writeln(NySzelesBe + Kozepre(BERLAP_CIM_BETEKINTO, 40) + NySzelesKi);
    else
        NyomtatFile.writeln(std::string(25, ' ') + NySzelesBe + BERLAP_CIM + NySzelesKi);
    NyomtatFile.writeln();
    // A month outside 1 to 12 prints " egyedi" in place of a month name.
    const std::string nev = a.honap >= 1 && a.honap <= 12 ? HonapNev(a.honap) : " egyedi";
    NyomtatFile.writeln(Kozepre("Számfejtési időszak: " + EvSzam + ". " + nev, 80));
    if (JVrek.jelleg == 4 && kitoltottDatum(JVMrek.FixKezd) && kitoltottDatum(JVMrek.FixVege)) {
        NyomtatFile.writeln(Kozepre(
            "A megbízás érvényessége: " + JVMrek.FixKezd.get() + " - " + JVMrek.FixVege.get(), 80));
        ++a.Sorszam;
    }
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(std::string(10, ' ') + NyKiemelBe + BalLevagJobbraTolt(DolgozoNeve(), 40) +
                        NyKiemelKi + " FEOR: " + BalLevagJobbraTolt(JVMrek.FEOR.get(), 8));
    std::string sor = "          Munkakör: " + BalLevagJobbraTolt(JVMrek.MKor.get(), 30) +
                      NyKiemelKi + " Adóazonosító: " + DRrek.adoazon.get();
    if (!Levag(DRrek.okt_azon.get()).empty()) sor += " Oktatási azonosító: " + DRrek.okt_azon.get();
    NyomtatFile.writeln(sor);
    // The six lines are the title, the blank, the period, the type-size line, the name and the job
    // line. The optional contract and workplace lines and the closing blank add one each, so the
    // head counts 7 to 9.
    a.Sorszam += 6;
    if (CONFIGrek.helynyomt) {
        NyomtatFile.writeln("          Munkahely megnevezése : " + JVMrek.mhnev.get());
        ++a.Sorszam;
    }
    NyomtatFile.writeln();
    ++a.Sorszam;
}

}  // namespace lbx
