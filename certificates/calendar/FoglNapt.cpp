/*
 * Prints a one-page landscape card of the year for the chosen relationships: twelve month
 * calendars with day codes, and beside them the year's totals and the work data. NyomtatGombClick
 * refreshes the monthly files and settles the selection, Rajzol finds the records and opens the
 * pages, EgyNapt lays out one page. The global HMIrek carries a month from honapOsszerakas to
 * EgyHonap, so the two have to run in turn for the same month, and the totals are complete only
 * after the twelfth. Rajzol reads its keys from fixed columns of the lines JVlistaBetoltes builds.
 */
#include "certificates/calendar/FoglNapt.h"

#include <array>

#include "certificates/attendance/JelenletiIv.h"
#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/Nyomtato.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::foglnapt {

namespace {

constexpr int EFO_JELLEG = 48;
// NapKodJel shows this code as "--".
constexpr Integer NINCS_REKORD = 10;  // a day no record of the relationship covers
// NapKodJel has no mark for this code, so the cells of such a month show the day numbers alone.
constexpr Integer NINCS_HONAP = 99;   // every day of a month without a record
constexpr const char* HETNAPOK[7] = {"H", "K", "Sz", "Cs", "P", "Sz", "V"};

std::string masolat(const char* fajl) { return pathJoin({masolatEvKonyvtar(EvSzam), fajl}); }

int kerek(double x) { return static_cast<int>(parosKerekites(x)); }

// Cuts first and pads after, so the result is n characters long for short and long texts alike.
std::string vagottTolt(const std::string& s, int n) {
    return JobbraTolt(utf8Substr(s, 0, static_cast<std::size_t>(n)), n);
}

// The page grid: one unit across is the page width / 285, down the height / 200.
struct Racs {
    double sx, sy;
    int x(double k) const { return kerek(k * sx); }
    int y(double k) const { return kerek(k * sy); }
};

// The year's totals: the counts of the months with records, their working
// days, the days of the months without one, and the hours of the cells.
struct Osszesito {
    // Used for its counters alone, which are summed over the months; it is not a record of any one
    // month.
    HMItype szamlalo{};
    int munkanap = 0;
    int rogzitetlen = 0;
    std::array<double, 100> kodOra{};  // hours by the cell's day code
    double osszOra = 0;                // every day of the month
    double munkanapOra = 0;            // the default calendar's working days
};

// First match, as a pointer into the caller's vector; null when there is none.
const DRtype* dolgozoSzerint(const std::vector<DRtype>& dolgozok, Integer ssz) {
    for (const DRtype& d : dolgozok)
        if (d.ssz == ssz) return &d;
    return nullptr;
}

// The month m of the relationship in JVrek into HMIrek, its totals added.
void honapOsszerakas(int m, Osszesito& o) {
    const std::vector<HMItype> rekordok =
        protokollRekordok<HMItype>(haviFajl(masolatEvKonyvtar(EvSzam), "HMID", m), IOHiba);
    // The default calendar supplies the layout of the month: which of the 42 cells hold a day, and
    // each day's default code. The relationship's own records then replace the codes.
    HMInullazas();
    HaviAlapNaptarBetoltes(m);
    // The default codes are kept because HMIrek loses them below, while the working-day hours are
    // still decided by them.
    std::array<Integer, 42> alap{};
    for (int i = 0; i < 42; ++i) alap[i] = HMIrek.nap[i].kod;
    auto sajat = [](const HMItype& r) {
        return r.ssz == JVrek.ssz && r.jvssz == JVrek.jvssz && r.hanyadik != 0;
    };
    // Whether the relationship has a record at all is settled before any code is changed, as the
    // two cases fill the cells differently. Records with hanyadik 0 do not count as its own.
    bool van = false;
    for (const HMItype& r : rekordok) van = van || sajat(r);
    std::array<double, 42> ora{};
    if (van) {
        // Cells with day 0 lie outside the month and keep their state here and in the loops below.
        for (HMInap& c : HMIrek.nap)
            if (c.nap != 0) c.kod = NINCS_REKORD;
        // Several records can share a month, each leaving the days it does not cover at
        // NINCS_REKORD. One covering days 1-15 and another covering 16-31 fill the month together;
        // where two cover the same day, the later one in the file replaces both code and hours,
        // nothing is added up.
        for (const HMItype& r : rekordok) {
            if (!sajat(r)) continue;
            for (int i = 0; i < 42; ++i)
                if (HMIrek.nap[i].nap != 0 && r.nap[i].kod != NINCS_REKORD) {
                    HMIrek.nap[i].kod = r.nap[i].kod;
                    ora[i] = r.ora[i].ora;
                }
        }
        // Has to follow the merge, so that the counters are those of the final codes.
        HMInapokSzamlalasa();
        for (int k = 0; k < 30; ++k) o.szamlalo.szamlalo[k] += HMIrek.szamlalo[k];
        o.munkanap += HMIrek.munkanap;
        for (int i = 0; i < 42; ++i) {
            if (HMIrek.nap[i].nap == 0) continue;
            const Integer kod = HMIrek.nap[i].kod;
            // The range test protects the array index; hours under a code outside 0-99 still enter
            // the month's total. A day of code 1 with 8 hours adds 8 to kodOra[1] and to osszOra,
            // and to munkanapOra only if the default calendar had it as a working day.
            if (kod >= 0 && kod < 100) o.kodOra[static_cast<std::size_t>(kod)] += ora[i];
            o.osszOra += ora[i];
            if (alap[i] == NAP_LEDOLGOZOTT) o.munkanapOra += ora[i];
        }
    } else {
        for (HMInap& c : HMIrek.nap)
            if (c.nap != 0) c.kod = NINCS_HONAP;
        HMInapokSzamlalasa();
        // A month without a record adds its days here and nowhere else: 31 for March, while the
        // "Naptári nap" row stays as it was.
        o.rogzitetlen += HMIrek.szamlalo[hmiSzamlalo::naptari];
    }
}

std::string oraSzoveg(double x) { return TizedesSzoveg(Kerekit(2, x)); }

// The width is measured in the font set at the time, so the font has to be chosen before the call.
// With the edge at 1000 and a text 60 wide, drawing starts at 940.
void jobbra(PrinterCanvas& v, int jobbSzel, int y, const std::string& s) {
    v.textOut(jobbSzel - v.textWidth(s), y, s);
}

}  // namespace

// The marks are all two characters, with a trailing blank for "D " and "P ". Codes not listed,
// such as 0, 11 or 99, give two blanks.
std::string NapKodJel(int kod) {
    switch (kod) {
        case 1:
            return "D ";
        case 2:
            return "FS";
        case 3:
            return "FN";
        case 4:
            return "FT";
        case 5:
            return "NT";
        case 6:
            return "BS";
        case 7:
            return "TP";
        case 8:
            return "FÜ";
        case 9:
            return "P ";
        case 10:
            return "--";
        case 12:
            return "BT";
        case 13:
            return "CS";
        case 14:
            return "IT";
        case 15:
            return "EL";
        case 16:
            return "SV";
        case 17:
            return "MF";
        case 18:
            return "SS";
        case 19:
            return "TK";
        case 20:
            return "GÁ";
        case 21:
            return "GD";
        case 22:
            return "GS";
        case 23:
            return "GT";
        case 24:
            return "ÁD";
        case 25:
            return "KK";
        case 32:
            return "SZ";
        default:
            return "  ";
    }
}

std::vector<std::string> JVlistaBetoltes() {
    for (const char* f : {"JOGVMUNK.DTA", "JOGVISZ.DTA", "DOLGADAT.DTA"})
        FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), f}), false);
    const std::vector<JVtype> jvk = protokollRekordok<JVtype>(masolat("JOGVISZ.DTA"), IOHiba);
    const std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(masolat("DOLGADAT.DTA"), IOHiba);
    const std::vector<JVMtype> munkaadatok =
        protokollRekordok<JVMtype>(masolat("JOGVMUNK.DTA"), IOHiba);
    std::vector<std::string> sorok;
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        const JVtype& jv = jvk[i];
        if (jv.jelleg == EFO_JELLEG) continue;
        const DRtype dr = jelenleti::ListaDolgozo(dolgozok, jv.ssz);
        // The job title shown is the one valid at the end of the year, also for a relationship
        // that ended earlier.
        const JVMtype m = JVMdatumra(munkaadatok.data(), munkaadatok.size(), jv, EvSzam + ".12.31");
        // Rajzol reads the employee number from characters 0-3 and the relationship number from
        // 5-6, so the widths and the blank between them must not change without it.
        sorok.push_back(BalraTolt(std::to_string(dr.ssz), 4) + " " +
                        BalraTolt(std::to_string(jv.jvssz), 2) + " " +
                        BalLevagJobbraTolt(DolgozoNeve(dr), 25) + " " + jv.belep.get() + " " +
                        jv.kilep.get() + " " + BalLevagJobbraTolt(m.MKor.get(), 30) + " [" +
                        std::to_string(i) + "]");
    }
    return sorok;
}

void NyomtatGombClick(const std::vector<std::string>& sorok, std::vector<bool>& jelolt,
                      int aktualis, const PrinterCanvasFactory& gyar) {
    // honapOsszerakas reads the months from the copy folder, so all twelve are refreshed here,
    // before anything is drawn; Rajzol itself does not do it.
    for (int m = 1; m <= 12; ++m) {
        const std::string fajl = haviFajl(adatEvKonyvtar(EvSzam), "HMID", m);
        protokollNyitas<HMItype>(fajl, IOHiba);
        FileHelyire(fajl, false);
    }
    // Makes the flags match the lines: missing ones become unticked, surplus ones are dropped.
    jelolt.resize(sorok.size(), false);
    bool van = false;
    for (bool j : jelolt) van = van || j;
    // With nothing ticked the current line is taken instead. The tick is set in the caller's
    // vector and stays there even if the printer choice is then cancelled; an `aktualis` of -1
    // selects nothing.
    if (!van && aktualis >= 0 && static_cast<std::size_t>(aktualis) < sorok.size())
        jelolt[static_cast<std::size_t>(aktualis)] = true;
    const std::optional<PrinterChoice> valasztas =
        ui().choosePrinter("Nyomtató beállítása", programNyomtato());
    if (!valasztas) return;
    std::vector<std::string> nyomtatandok;
    for (std::size_t i = 0; i < sorok.size(); ++i)
        if (jelolt[i]) nyomtatandok.push_back(sorok[i]);
    std::unique_ptr<PrinterCanvas> v = gyar(*valasztas);
    if (v) Rajzol(*v, nyomtatandok);
}

void Rajzol(PrinterCanvas& v, const std::vector<std::string>& jeloltSorok) {
    v.setLandscape(true);
    v.setTitle(NYOMTATAS_CIM);
    if (!v.beginDoc()) return;
    v.setFont(BETUTIPUS, 9, false);
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), IOHiba);
    const std::vector<JVtype> jvk =
        protokollRekordok<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"), IOHiba);
    // A new page is started before each card but the first, so no empty page comes at either end.
    bool elso = true;
    for (const std::string& sor : jeloltSorok) {
        // The keys in the line identify the record, not its bracketed index.
        const int ssz = szamResz(sor, 0, 4);
        const int jvssz = szamResz(sor, 5, 2);
        const DRtype* dr = dolgozoSzerint(dolgozok, ssz);
        if (!dr) continue;
        // EgyNapt takes no record as argument; it reads the employee from DRrek and the
        // relationship from JVrek.
        DRrek = *dr;
        for (const JVtype& jv : jvk) {
            if (jv.ssz != ssz || jv.jvssz != jvssz) continue;
            JVrek = jv;
            if (!elso) v.newPage();
            elso = false;
            EgyNapt(v);
        }
    }
    v.endDoc();
    v.setLandscape(false);
}

void EgyNapt(PrinterCanvas& v) {
    // The scale stays a double and rounding comes last: on a page 6000 wide a unit is 21.05, and
    // x(50) gives 1053, not 50 times 21.
    const Racs r{v.pageWidth() / 285.0, v.pageHeight() / 200.0};
    const int X0 = r.x(10);
    int Y0 = r.y(10);
    Osszesito o;
    HMInullazas(o.szamlalo);

    v.setFontSize(14);
    const std::string cim = DolgozoNeve() + " munkaidő kartonja";
    v.textOut(X0, Y0, cim);
    // Measured while the 14-point font is still set, since the calendars start below this title.
    const int h = v.textHeight(cim);

    v.setFontSize(9);
    std::string jelleg = JogviszonyJellegNev();
    // find gives a byte position but utf8Substr counts characters, hence the conversion. The cut
    // keeps the bracket and one character after it: "Ab) cd" has it at 2, so 2 + 2 = 4 characters
    // remain, "Ab) ".
    const std::size_t zar = jelleg.find(')');
    if (zar != std::string::npos)
        jelleg = utf8Substr(jelleg, 0, utf8Length(jelleg.substr(0, zar)) + 2);
    v.textOut(X0 + r.x(110), Y0, jelleg);
    std::string adatok = "Adóazonosító: " + DRrek.adoazon.get() +
                         " Jogviszonykód: " + JVrek.fkod.get() + " Belépés: " + JVrek.belep.get();
    if (!uresDatum(JVrek.kilep.get())) adatok += " Kilépés: " + JVrek.kilep.get();
    v.textOut(X0 + r.x(110), Y0 + v.textHeight(adatok) + 6, adatok);

    Y0 += h + r.y(5);
    for (int sor = 0; sor <= 2; ++sor)
        for (int oszlop = 1; oszlop <= 4; ++oszlop) {
            // Row 2, column 3 gives month 11, drawn 110 units right of and 110 below the first
            // one. The fourth column ends 215 units from X0, which leaves room for the totals at
            // 220.
            const int m = 4 * sor + oszlop;
            honapOsszerakas(m, o);
            EgyHonap(v, m, X0 + r.x(5 * (oszlop - 1)) + r.x(50 * (oszlop - 1)),
                     Y0 + r.y(5 * sor) + r.y(50 * sor), r.x(50), r.y(50));
        }

    const std::vector<JVMtype> munkaadatok =
        protokollRekordok<JVMtype>(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"), IOHiba);
    const JVMtype evVege =
        JVMdatumra(munkaadatok.data(), munkaadatok.size(), JVrek, EvSzam + ".12.31");

    const int X = X0 + r.x(220);
    int Y = Y0;
    const int napOszlop = X + r.x(25) + r.x(10);
    const int oraOszlop = napOszlop + r.x(10);
    // EgyHonap leaves the font at 8 points, so the totals are written and their line step measured
    // in that size.
    const int lepes = v.textHeight("Összesítő adatok") + 4;
    v.setBold(true);
    v.textOut(X, Y, "Összesítő adatok");
    jobbra(v, napOszlop, Y, "Nap");
    jobbra(v, oraOszlop, Y, "Óra");
    Y += 2 * lepes;
    v.setBold(false);
    const Integer* sz = o.szamlalo.szamlalo;
    // Writes one row and moves Y down by a step, so the order of the calls is the order on the
    // page. A null `ora` leaves the hours column empty.
    auto sorIras = [&](const char* cimke, int napok, const double* ora) {
        v.textOut(X, Y, cimke);
        jobbra(v, napOszlop, Y, std::to_string(napok));
        if (ora) jobbra(v, oraOszlop, Y, oraSzoveg(*ora));
        Y += lepes;
    };
    auto kodOra = [&](int kod) { return o.kodOra[static_cast<std::size_t>(kod)]; };
    // Codes 2 and 32 share one row, and their hours are added here just as their two day counters
    // are added in that row.
    const double P = kodOra(9), FU = kodOra(8), D = kodOra(1), FS = kodOra(2) + kodOra(32),
                 FT = kodOra(4), BS = kodOra(6), TP = kodOra(7), NT = kodOra(5);
    sorIras("Naptári nap", sz[hmiSzamlalo::naptari], &o.osszOra);
    sorIras("Nincs rögz. adat", o.rogzitetlen, nullptr);
    sorIras("Pihenőnap (P)", sz[hmiSzamlalo::munkaszunet], &P);
    sorIras("Munkanap", o.munkanap, &o.munkanapOra);
    // The paid holiday row depends on the `bermod` of the work data valid at the year's end; with
    // 0 it is left out and the rows below move up.
    if (evVege.bermod != 0) sorIras("Fizetett ünnep (FÜ)", sz[hmiSzamlalo::fizUnnep], &FU);
    sorIras("Ledolgozott (D)", sz[hmiSzamlalo::ledolgozott], &D);
    sorIras("Fizetett szab. (FS/SZ)", sz[hmiSzamlalo::fizSzabadsag] + sz[hmiSzamlalo::apaSzab],
            &FS);
    sorIras("Fizetett távollét (FT)", sz[hmiSzamlalo::fizTavollet], &FT);
    sorIras("Betegszab. (BS)", sz[hmiSzamlalo::betegszab], &BS);
    sorIras("Táppénz (TP)", sz[hmiSzamlalo::tappenz], &TP);
    sorIras("Fiz.nélk. távollét (NT)", sz[hmiSzamlalo::fnTavollet], &NT);

    Y += lepes;
    v.setBold(true);
    v.textOut(X, Y, "Munkavégzés adatai");
    Y += 2 * lepes;
    v.setBold(false);
    for (const JVMtype& m : munkaadatok) {
        // There is no date test, so work data from other years are listed too, in file order.
        if (m.ssz != JVrek.ssz || m.jvssz != JVrek.jvssz) continue;
        v.textOut(X, Y, vagottTolt(Levag(m.FEOR.get()) + " " + m.MKor.get(), 30));
        Y += lepes;
        std::string vege = m.ErvVege.get();
        // An open end falls back to the end of the relationship; if that is empty too, the text
        // stops at the dash.
        if (uresDatum(vege)) vege = uresDatum(JVrek.JVvege.get()) ? "" : JVrek.JVvege.get();
        v.textOut(X, Y, "Érvényes: " + m.ErvKezd.get() + "-" + vege);
        Y += lepes;
        // A value outside the list gives an empty name instead of reading past its end.
        const std::string bermod =
            m.bermod >= 0 && m.bermod < static_cast<Integer>(bermodLista.size())
                ? bermodLista[static_cast<std::size_t>(m.bermod)]
                : "";
        v.textOut(X, Y, bermod + " / Heti óra: " + TizedesSzoveg(Kerekit(2, m.Hora)));
        Y += 2 * lepes;
    }
}

void EgyHonap(PrinterCanvas& v, int honap, int x, int y, int w, int h) {
    v.rectangle(x, y, x + w, y + h);
    // Eight rows: the title, the weekday names and six weeks. Sizes are rounded once and then
    // multiplied, so a width of 1053 gives columns of 150 and the frame lies 3 units beyond the
    // seventh.
    const int cw = kerek(w / 7.0);
    const int rh = kerek(h / 8.0);
    for (int k = 1; k <= 6; ++k) {
        v.moveTo(x + k * cw, y + rh);
        v.lineTo(x + k * cw, y + h);
    }
    for (int j = 1; j <= 7; ++j) {
        // Just the line under the weekday names is solid.
        v.setDotted(j != 2);
        v.moveTo(x, y + j * rh);
        v.lineTo(x + w, y + j * rh);
    }
    v.setDotted(false);
    v.setFontSize(9);
    const std::string cim = EvSzam + ". " + HonapNev(honap);
    v.textOut(x + kerek((w - v.textWidth(cim)) / 2.0), y + kerek((rh - v.textHeight(cim)) / 2.0),
              cim);
    for (int k = 0; k < 7; ++k) {
        const std::string n = HETNAPOK[k];
        v.textOut(x + k * cw + kerek((cw - v.textWidth(n)) / 2.0),
                  y + rh + kerek((rh - v.textHeight(n)) / 2.0), n);
    }
    v.setFontSize(8);
    for (int het = 0; het <= 5; ++het)
        for (int k = 1; k <= 7; ++k) {
            // The 42 cells run week by week from Monday: the third day of the third row (het 2, k
            // 3) is index 16.
            const HMInap& c = HMIrek.nap[7 * het + k - 1];
            const int bal = x + (k - 1) * cw;
            const int fent = y + 2 * rh + het * rh;
            v.textOut(bal + 8, fent + 8, c.nap != 0 ? BalraTolt(std::to_string(c.nap), 2) : "  ");
            const std::string jel = NapKodJel(c.kod);
            // Placed from the lower right corner by the mark's own size, opposite the day number
            // in the upper left.
            v.textOut(bal + cw - v.textWidth(jel) - 8, fent + rh - v.textHeight(jel) - 8, jel);
        }
}

}  // namespace lbx::foglnapt
