// The NYENYI pension-insurance record sheet of one relationship (see
// Dokumentumok.h).
#include <algorithm>
#include <vector>

#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "core/legal/BJmuveletek.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/legal/Kodszovegek.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/ABEVadozo.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/Szabadsag.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/documents/Dokumentumok.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

// The records of the relationship in JVrek in the read copy of a month file,
// opened by its opener (a missing copy is created empty).
template <class T>
std::vector<T> sajatRekordok(RecordFile& f, void (*nyitas)(), const char* tove, int m) {
    // The opener works on the file variable, so the path has to be assigned before it is called;
    // the guard below then covers the reading.
    f.assign(haviFajl(masolatEvKonyvtar(EvSzam), tove, m));
    nyitas();
    ZarasVegen zaras(f);
    std::vector<T> r = f.template readAll<T>();
    // The file holds the whole company's records, and only those matching both numbers of JVrek
    // are kept.
    std::erase_if(r, [](const T& x) { return x.ssz != JVrek.ssz || x.jvssz != JVrek.jvssz; });
    return r;
}

// The relationships for which no proportional service time is given. It is asked twice, once to
// make the number of days 0 and once to leave out its line, so the two stay in step.
bool aranyosNelkul() { return JVrek.jelleg == 6 || JVrek.jelleg == 1 || EgyeniVallalkozo(); }

std::string vonal(int n) { return KarakterIsmetles(27, n); }
const std::string F = "\x14";  // a vertical line

std::string cimSor() { return NySzelesBe + "                NYENYI " + EvSzam + NySzelesKi; }
std::string nev40() { return BalLevagJobbraTolt(DolgozoNeve(), 40); }

// The contribution table of the year's sum S with the bonus J and the paid
// contribution items Z.
void jarulekTabla(const BJtype& s, double j, double z) {
    // Adds the margin to every line of the table, so the pieces below contain the frame alone.
    auto ki = [](const std::string& t) { NyomtatFile.writeln("  " + t); };
    ki("\x1e" + vonal(28) + "\x19" + vonal(23) + "\x19" + vonal(28) + "\x16");
    ki(F + "   Társ.b.járulék köteles   " + F + "    Társ.b. járulék    " + F +
       " Szociális hozzájárulási adó" + F);
    ki(F + "   jövedelem      jutalom   " + F + "   levont   befizetett " + F +
       "     alapja     bef.összege " + F);
    ki("\x1a" + vonal(14) + "\x19" + vonal(13) + "\x1c" + vonal(11) + "\x19" + vonal(11) + "\x1c" +
       vonal(14) + "\x19" + vonal(13) + "\x15");
    std::string t = F;
    // A cell is a blank, the amount in `w` characters, a blank and the separator. The frame
    // segments are therefore each `w` + 2 long: 12 needs 14, 11 needs 13 and 9 needs 11.
    auto cella = [&t](double x, int w) { t += " " + OsszegFormaz(w, 0, x) + " " + F; };
    // The bonus has its own column and is taken out of the income here: a base of 3,000,000 with a
    // bonus of 200,000 prints as 2,800,000 and 200,000.
    cella(s.TBalapUj - j, 12);
    cella(j, 11);
    cella(s.TBjarUj, 9);
    // The paid column starts from the deducted contribution and adds `nyugdd` and the separately
    // collected paid items.
    cella(s.TBjarUj + s.nyugdd + z, 9);
    // The base is shown only where there is tax on it. The test uses the tax before the allowance,
    // so a tax fully covered by the allowance still shows its base, beside a 0.
    cella(s.SzocAdo == 0 ? 0 : s.SzocAlap, 12);
    cella(s.SzocAdo - s.SzocKedv, 11);
    ki(t);
    ki("\x17" + vonal(14) + "\x18" + vonal(13) + "\x18" + vonal(11) + "\x18" + vonal(11) + "\x18" +
       vonal(14) + "\x18" + vonal(13) + "\x1d");
}

// The first mandatory pension-fund membership of the employee that is valid
// at the date.
bool magannyugdijpenztar(const std::string& datum, NYPtype& talalt) {
    DOLGNYPfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}));
    DOLGNYPnyitas();
    ZarasVegen zaras(DOLGNYPfile);
    for (const NYPtype& r : DOLGNYPfile.readAll<NYPtype>()) {
        // The search goes by the employee in DRrek, not by the relationship, and passes over kinds
        // other than 0.
        if (r.ssz != DRrek.ssz || r.jelleg != 0) continue;
        const std::string vege = r.vege.raw();
        // The dates compare as text in year, month, day order. An empty end means the membership
        // is still open, which the plain comparison can't tell, so it is tested separately.
        if (r.kezd.raw() <= datum && (vege >= datum || uresDatum(vege))) {
            talalt = r;
            return true;
        }
    }
    return false;
}

}  // namespace

int NYENYIaranyosNapok(const std::string& kezd, const std::string& vege) {
    // Both dates are cut up and compared as text below, so they must be well formed before the
    // loop starts.
    if (!DatumEllenorzes(kezd) || !DatumEllenorzes(vege)) {
        ui().message("Hibás dátum: " + kezd + "-" + vege + " Dolgozó: " + Levag(DolgozoNeve()));
        return 0;
    }
    const int n = szamResz(vege, 5, 2);
    const int ev = evSzamErtek();
    // Gathered over the months: `d` the days, `mm` the minimum wage, `g` the gross pay and `e` the
    // days counted in full whatever the pay was.
    double d = 0, mm = 0, g = 0, e = 0;
    for (int m = 1; m <= n; ++m) {
        d += HonapHossza(m);
        const std::string eleje = EvSzam + "." + ketJegy(m) + ".01";
        const std::string vegeHo = EvSzam + "." + ketJegy(m) + "." + ketJegy(HonapNapjai(ev, m));
        // A month that the period covers only in part counts with a thirtieth of the minimum wage
        // per day: at 300,000 and 16 days it adds 160,000 instead of 300,000.
        if (kezd > eleje || vege < vegeHo)
            mm += parosKerekites(Minimalber(m) / 30 *
                                 IdoszakNapjai(std::max(kezd, eleje), std::min(vege, vegeHo)));
        else
            mm += Minimalber(m);
        for (const BJtype& b : sajatRekordok<BJtype>(BERJfile, BERJnyitas, "BERJ", m))
            g += b.brutto;
        for (const HMItype& h : sajatRekordok<HMItype>(HMIDfile, HMIDnyitas, "HMID", m)) {
            // Sick leave and sick pay come from the month's counters, and the days with the listed
            // codes are added one by one from the daily entries.
            e += h.szamlalo[hmiSzamlalo::betegszab] + h.szamlalo[hmiSzamlalo::tappenz];
            for (const HMInap& c : h.nap)
                if (c.kod == 12 || c.kod == 13 || (c.kod >= 18 && c.kod <= 24)) ++e;
        }
    }
    // Pay above the minimum wage earns no extra days, so the ratio below is at most 1.
    g = std::min(g, mm);
    // With 365 days, pay of 1,200,000 against a minimum of 3,000,000 and 4 full days, the result
    // is 146 + 4 = 150. A zero minimum would divide by zero, so then the full days alone count.
    double r = mm == 0 ? e : parosKerekites(d * g / mm) + e;
    if (FejlesztoiKornyezet())
        ui().message("Arányos napok (" + kezd + "-" + vege +
                     ") NYENYI: ossz min: " + TizedesSzoveg(mm) +
                     " ossz brutto: " + TizedesSzoveg(g) + " napszam: " + TizedesSzoveg(d) +
                     " plusznapok: " + TizedesSzoveg(e) + " arányos napok: " + TizedesSzoveg(r));
    // Set after the developer message, which therefore shows the computed value even for these
    // relationships.
    if (aranyosNelkul()) r = 0;
    // The full days are also contained in `d`, so the sum can pass the length of the period; 365 +
    // 4 is cut back to 365.
    return static_cast<int>(std::min<double>(r, IdoszakNapjai(kezd, vege)));
}

void NYENYIkiesoIdok(int& oldal, int& sorok) {
    // Must come before the file is opened, since it fills KIESOMUN.DTA with the runs read below.
    KiesoIdoGyujtes(JVrek.ssz, JVrek.jvssz, true);
    KIESOMUNnyitas();
    std::vector<KIESOtype> futamok;
    {
        ZarasVegen zaras(KIESOMUNfile);
        futamok = KIESOMUNfile.readAll<KIESOtype>();
    }
    const double lapSorok = NYCONFrek.maxsor;
    for (const KIESOtype& k : futamok) {
        // Of the codes up to 10 only 3, 5 and 7 are listed; above 10 all are, except 32. Runs with
        // other codes are skipped without taking a line.
        if (k.kod != 32 && (k.kod == 3 || k.kod == 5 || k.kod == 7 || k.kod > 10)) {
            NyomtatFile.writeln("  " + k.tol.raw() + " - " + k.ig.raw() + " " + NapKodNev(k.kod));
            ++sorok;
        }
        // Tested after the line is written: with 60 lines per page and a start at 39, the 22nd
        // printed period brings the counter to 61 and the page is thrown after it.
        if (sorok > lapSorok) {
            sorok = 0;
            ++oldal;
            NyomtatFile.write(NyLapdobas);
            NyomtFejlec();
            NyomtatFile.writeln(cimSor());
            NyomtatFile.writeln("");
            NyomtatFile.writeln("  Foglalkoztató neve    : " + ZorqYrek.nev.get());
            NyomtatFile.writeln("  Foglalkoztató címe    : " + ZorqYrek.cim.get());
            NyomtatFile.writeln("  Név                   : " + nev40());
            NyomtatFile.writeln(
                "  Adóazonosító          : " + BalLevagJobbraTolt(DRrek.adoazon.get(), 10) +
                " TAJ: " + DRrek.tajszam.get());
            // The six lines of the continuation head just written; a line added to that head has
            // to be counted here.
            sorok = 6;
        }
    }
}

bool NYENYIadoszamEllenorzes() {
    // The question appears only when the number is missing, because the second half isn't
    // evaluated otherwise.
    return !ABEVadoszamHianyzik(ABEVCONFrek) || ui().ask(NYENYI_ADOSZAM_KERDES);
}

void NYENYIlapNyomtatas(const std::string& datuma) {
    // The year's sum S, the last month L with a result, the bonus J and the
    // paid contribution items Z.
    BJtype s;
    // The sum is cleared first, as BJosszeadas adds each month's result to what it already holds.
    BJnullazas(s);
    int l = 0;
    double j = 0, z = 0;
    for (int m = 1; m <= 12; ++m) {
        const std::vector<BJtype> eredmenyek =
            sajatRekordok<BJtype>(BERJfile, BERJnyitas, "BERJ", m);
        for (const BJtype& b : eredmenyek) {
            BJosszeadas(s, b);
            // Months are read in rising order, so the last assignment leaves the latest month that
            // has a result.
            l = m;
        }
        // Only rows that a result of the same month carries are counted, so the bonus and paid
        // items rest on the same months as the sum.
        for (const JRtype& r :
             eredmenyesSorok(sajatRekordok<JRtype>(BERDfile, BERDnyitas, "BERD", m), eredmenyek)) {
            const std::string kod = r.kod.get();
            // Matched by the beginning of the code, so every longer code under "1153" counts as
            // bonus, and likewise under "214" as a paid item.
            if (kod.rfind("1153", 0) == 0) j += r.sz_ert;
            if (kod.rfind("214", 0) == 0) z += r.sz_ert;
        }
    }
    const std::string jan1 = EvSzam + ".01.01", dec31 = EvSzam + ".12.31";
    const std::string belep = JVrek.belep.raw(), kilep = JVrek.kilep.raw();
    const bool kilepett = !uresDatum(kilep);
    // Without a result in the year the period runs to the exit or the year's end.
    std::string p =
        l == 0 ? dec31 : EvSzam + "." + ketJegy(l) + "." + ketJegy(HonapNapjai(evSzamErtek(), l));
    if (kilepett && kilep < p) p = kilep;
    // The period is kept within the year: an entry in an earlier year starts it on January 1.
    const std::string kezd = belep > jan1 ? belep : jan1;
    // An exit before December 31 decides the end even if results stop earlier. With March as the
    // last month with a result the end is March 31, but with an exit on May 15 it is May 15.
    const std::string vege = kilepett && kilep < dec31 ? kilep : p;
    const int napok = IdoszakNapjai(kezd, vege);
    // Here `ev` tells whether the person is self-employed; in NYENYIaranyosNapok the same name
    // holds the year.
    const bool ev = EgyeniVallalkozo();

    auto ki = [](const std::string& t) { NyomtatFile.writeln(t); };
    NyomtFejlec();
    ki(cimSor());
    ki("");
    ki("  Folyószámlaszám       : " + ABEVCONFrek.torzs_sz.get());
    ki("  Foglalkoztató adószáma: " + ABEVCONFrek.adoszam.get());
    ki("  Foglalkoztató neve    : " + ZorqYrek.nev.get());
    ki("  Foglalkoztató címe    : " + Levag(ZorqYrek.irsz.get()) + " " +
       Levag(ZorqYrek.varos.get()) + " " + Levag(ZorqYrek.cim.get()));
    ki(std::string("  TB kifizetőhely       : ") + (CONFIGrek.kifizetohely ? "IGEN" : "NEM"));
    ki(std::string("  Családtám.kifiz.hely  : ") + (CONFIGrek.kifmod == 2 ? "IGEN" : "NEM"));
    ki("");
    // Any stored value other than 1 and 2 leaves the field blank; working time below is handled
    // the same way.
    ki("  Név             : " + nev40() + " Neme: " +
       (DRrek.neme == 1   ? "Férfi"
        : DRrek.neme == 2 ? "Nő"
                          : ""));
    ki("  Születési név   : " + SzuletesiNev());
    ki("  Előző név       : " + ElozoNev());
    ki("  Cím             : " + AllandoLakcim());
    ki("  TAJ             : " + DRrek.tajszam.get());
    ki("  Adóazonosító    : " + DRrek.adoazon.get());
    ki("  Szül. dátum/hely: " + JobbraTolt(DRrek.szulido.raw(), 10) + "  " + DRrek.szulhely.get());
    ki("  Állampolgárság  : " + DRrek.allamp.get());
    ki("  Anyja neve      : " + Levag(DRrek.avez_nev.get()) + " " + Levag(DRrek.aker_nev.get()));
    ki("");
    std::string kod;
    // Fills `kod` through its parameter, so it has to run before the line that prints the code and
    // its name.
    JogviszonyTipusKod(kod);
    ki("  Foglalkoztatás jellege   : " + kod + "   " + BiztositasiKodNev(kod));
    ki("  Biztosításban töltött idő: " + kezd + " - " + vege +
       " Naptári napok: " + std::to_string(napok) + " nap");
    const int r = NYENYIaranyosNapok(kezd, vege);
    // The line is dropped when the relationship covers 365 days and all of them count. A part of
    // the year, such as 90 of 90 days, still prints it.
    if (!(napok == 365 && r == 365) && !aranyosNelkul())
        ki("  Arányos szolgálati idő   : " + std::to_string(r) + " nap");
    ki("");
    jarulekTabla(s, j, z);
    ki("");
    ki(ev ? "  Munkakör, foglalkozás    TEÁOR    Megnevezése"
          : "  Munkakör, foglalkozás    FEOR     Megnevezése");
    // Both forms are 8 wide, so the description starts in the same column under either heading.
    const std::string feor =
        ev ? JobbraTolt(JVMrek.FEOR.get(), 8) : BalLevagJobbraTolt(JVMrek.FEOR.get(), 8);
    ki("  " + kezd + " - " + vege + "  " + feor + " " + JVMrek.MKor.get());
    ki("");
    ki("  Munkaidő " + kezd + "-" + vege + " Heti " + FixpontosSzoveg(JVMrek.Hora, 5, 2) +
       " óra, " +
       (JVMrek.mido == 1   ? "teljes munkaidő"
        : JVMrek.mido == 2 ? "rész munkaidős"
                           : ""));
    ki("");
    // Valid at the end of the insured period, so an active member's open
    // membership counts too.
    NYPtype nyp;
    if (magannyugdijpenztar(vege, nyp)) {
        ki("  Magánnyugdíjpénztár: " + nyp.kod.get() + " " + JobbLevag(nyp.nev.get()));
        ki("  Tagsági viszony    : " + nyp.kezd.raw() + "-" + nyp.vege.raw());
    } else {
        // The placeholders take two lines like the real data, so the line count used below holds
        // in both cases.
        ki("  Magánnyugdíjpénztár: ----");
        ki("  Tagsági viszony    : ----");
    }
    ki("");
    ki("  Biztosítás szüneteltetése, munkabérrel ellátatlanság");
    // 39 is the number of lines written since the title, counting the title and the proportional
    // service line. Adding or removing a line above means changing it, or the page break in
    // NYENYIkiesoIdok comes at the wrong place.
    int oldal = 1, sorok = 39;
    NYENYIkiesoIdok(oldal, sorok);
    ki("");
    ki("  Megjegyzés: ");
    ki("");
    ki("");
    ki("     " + JobbraTolt(Levag(ZorqYrek.varos.get()) + ", " + datuma, 35) +
       " A munkáltató aláírása:  __________________");
    ki("");
    ki("");
    ki("     Az adatlapot átvettem.                 A dolgozó aláírása:  __________________");
    NyomtatFile.write(NyLapdobas);
}

}  // namespace lbx
