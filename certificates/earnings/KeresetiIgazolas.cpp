/*
 * Prints two income certificates for the relationship in JVrek, working from monthly payroll
 * files. Both build a table of the twelve months before the print date, but one runs from oldest
 * to newest and the other from newest to oldest, so their indexes must not be mixed. The earnings
 * certificate takes monthly net amounts from KeresetGyujtes and either averages or lists them; the
 * other adds up BERJ and BERD rows itself. IgazolasEvElokeszites has to run first, as the month
 * files and read copies of the open and the previous year are prepared there. The records JVrek,
 * DRrek, JVMrek and ZorqYrek are shared state that the printing reads directly.
 */
#include "certificates/earnings/KeresetiIgazolas.h"

#include <filesystem>
#include <system_error>

#include "certificates/common/IgazolasKeret.h"
#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "shell/ceg/ZorqY.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/Nyomt.h"

namespace lbx {

namespace {

const std::string M4 = "    ";

// The read-copy folder of a year under the program folder, made when missing
// (it is the program's own cache, so nobody is asked).
void masolatMappa(const std::string& ev) {
    // Without a separate folder for read copies there is nothing to create.
    if (!KulonMasolatKonyvtar()) return;
    std::error_code hiba;
    // The error code overload keeps a failed creation from throwing; the result is not reported
    // here.
    std::filesystem::create_directories(normalizePath(masolatEvKonyvtar(ev)), hiba);
}

// The month files of one month of a year's data folder made sure of and
// their read copies refreshed.
void honapElokeszites(const std::string& ev, int ho) {
    // The copy folder has to exist before FileHelyire puts copies into it at the end.
    masolatMappa(ev);
    const std::string mappa = adatEvKonyvtar(ev);
    // The global file variables are reused for each month, so after the call they stay assigned to
    // the month prepared last, closed.
    for (auto [f, tove] : {std::pair<RecordFile*, const char*>{&HMIDfile, "HMID"},
                           {&BERDfile, "BERD"},
                           {&BERJfile, "BERJ"}}) {
        f->assign(haviFajl(mappa, tove, ho));
        nyitasProtokoll(*f, IOHiba);
        f->close();
    }
    // Copying starts only after all three files have been opened and closed, so a month file that
    // was missing exists by then.
    for (const char* tove : {"HMID", "BERD", "BERJ"}) FileHelyire(haviFajl(mappa, tove, ho), false);
}

// A pure test by path that creates nothing, which lets the callers skip years the company has no
// data for.
bool vanEvMappa(const std::string& ev) { return folderExists(findPath(adatEvKonyvtar(ev))); }

std::string ketNev(const Szoveg<40>& a, const Szoveg<40>& b) {
    return Levag(a.get()) + " " + Levag(b.get());
}

}  // namespace

void IgazolasEvElokeszites() {
    // The previous year is counted from the open year EvSzam, not from today's date or the print
    // date.
    const std::string elozo = std::to_string(evSzamErtek() - 1);
    if (!vanEvMappa(elozo)) {
        const std::string ceg = findPath(szintKonyvtar(Szint::C));
        std::error_code hiba;
        // create_directory makes a single level, so the company's folder must already be there; if
        // it is not, the creation is not attempted and the message appears.
        bool kesz = folderExists(ceg) &&
                    std::filesystem::create_directory(pathJoin({ceg, elozo}), hiba) && !hiba;
        if (!kesz) ui().message("Nem tudtam az előző évi könyvtárt létrehozni!");
    }
    for (const std::string& ev : {elozo, EvSzam}) {
        // After a failed creation the previous year is skipped and the open year is still
        // prepared.
        if (!vanEvMappa(ev)) continue;
        for (int ho = 1; ho <= 12; ++ho) honapElokeszites(ev, ho);
    }
}

// --- Earnings certificate -------------------------------------------------

std::array<KerIgHonap, 12> KerIgHonapTabla(const std::string& datum) {
    int ev = szamResz(datum, 0, 4);
    // Offsets count from 0 in a date written like 2024.03.15, so the month is at 5; taking 1 off
    // gives the month before, here 2.
    int ho = szamResz(datum, 5, 2) - 1;
    // A print date after the open year would point at months with no data yet, so the table is
    // pulled back to end in December of the open year. This test comes before the January one:
    // with 2024 open, 2025.01.10 ends at 2024 December by this branch.
    if (ev > evSzamErtek()) {
        ev = evSzamErtek();
        ho = 12;
    } else if (ho < 1) {
        ho = 12;
        --ev;
    }
    std::array<KerIgHonap, 12> t;
    // Filled backwards from the reference month: for 2024.03.15 index 11 is February 2024, index
    // 10 January 2024, index 9 December 2023 and index 0 March 2023.
    for (int i = 11; i >= 0; --i) {
        t[static_cast<std::size_t>(i)] = {ev, ho, HonapNev(ho)};
        if (--ho < 1) {
            ho = 12;
            --ev;
        }
    }
    return t;
}

// The period runs from the returned entry to 12, so 12 means one month, 10 three, 7 six and 1 all
// twelve. An unknown item falls back to one month, matching the title KerIg chooses for it.
int KerIgElsoBejegyzes(int fajta) {
    switch (fajta) {
        case 1:
            return 10;
        case 2:
            return 7;
        case 3:
            return 1;
        default:
            return 12;
    }
}

bool KerIgSzamit(const KerIgHonap& h) {
    // Both sides are year and month as text with a two-digit month, so text order is time order. A
    // start on 2024.02.20 counts February 2024 as a whole month; the day plays no part.
    return evHonap(JVrek.belep.raw()) <= std::to_string(h.ev) + "." + ketJegy(h.honap);
}

double KerIgHaviKereset(const KerIgHonap& h, const KerIgBeallitasok& b) {
    const std::string ev = std::to_string(h.ev);
    // Leaving here keeps honapElokeszites from being run for a year without a folder.
    if (!vanEvMappa(ev)) return 0;
    // The open and the previous year were prepared by IgazolasEvElokeszites; an older year,
    // reached when the print date lies further back, is prepared month by month on demand.
    if (h.ev != evSzamErtek() && h.ev != evSzamErtek() - 1) honapElokeszites(ev, h.honap);
    return KeresetGyujtes(h.ev, h.honap, b.CBegyedi, b.CBegyeblevonasis, b.CB9299hozza);
}

std::string KerIgAtlag(const KerIgBeallitasok& b) {
    const std::array<KerIgHonap, 12> t = KerIgHonapTabla(b.EDatum);
    double osszes = 0;
    int db = 0;
    for (int i = KerIgElsoBejegyzes(b.CBfajta); i <= 12; ++i) {
        // Entries are numbered from 1 and the array from 0.
        const KerIgHonap& h = t[static_cast<std::size_t>(i - 1)];
        if (!KerIgSzamit(h)) continue;
        osszes += KerIgHaviKereset(h, b);
        // Each month from the start of the relationship counts in the divisor, even one that
        // earned 0: amounts of 300000, 0 and 300000 average 200000. Months before the start are
        // left out of both sum and divisor, so a newcomer's average is not pulled down.
        ++db;
    }
    // This happens when the relationship started after the reference month; it also guards the
    // division below.
    if (db == 0) {
        ui().message("Az időszakban nincs figyelembe vehető hónap.");
        return "0";
    }
    return FixpontosSzoveg(parosKerekites(osszes / db), 0, 0);
}

void KerIgElokeszites() {
    IgazolasEvElokeszites();
    JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
    JOGVMUNKnyitas();
    // Closes the file when the function returns, after the work data has been read into JVMrek.
    ZarasVegen zaras(JOGVMUNKfile);
    JVMbetoltesDatumra(EvSzam + ".12.31");
}

void KerIg(const KerIgBeallitasok& b) {
    static const char* const CIMEK[] = {"Havi nettó jövedelem", "Utolsó három havi nettó jövedelem",
                                        "Utolsó hat havi nettó jövedelem",
                                        "Elmúlt tizenkét havi nettó jövedelem"};
    // Built from the same date and rules as in KerIgAtlag, so the detailed list shows the same
    // months that the average was made of.
    const std::array<KerIgHonap, 12> t = KerIgHonapTabla(b.EDatum);
    // The print run has to begin before the first line is written and is ended by vege() at the
    // bottom.
    RiportFutas futas(false);
    NyomtFejlec();
    nyomtSor();
    nyomtSor(NySzelesBe + "            Kereseti igazolás" + NySzelesKi);
    nyomtSor();
    // A choice outside the four titles takes the first one instead of indexing past the array.
    nyomtSor(Kozepre(CIMEK[b.CBfajta >= 0 && b.CBfajta <= 3 ? b.CBfajta : 0], 80));
    nyomtSor();
    nyomtSor();
    nyomtSor(M4 + "Munkáltató neve : " + ZorqYrek.nev.get());
    nyomtSor(M4 + "Munkáltató címe : " + CegCim());
    nyomtSor(M4 + "Munk. adószáma  : " + ZorqYrek.adosz.get());
    nyomtSor();
    nyomtSor(M4 + "Dolgozó neve    : " + DolgozoNeve());
    nyomtSor(M4 + "Születési neve  : " + ketNev(DRrek.vez_nev3, DRrek.ker_nev3));
    nyomtSor(M4 + "Anyja neve      : " + ketNev(DRrek.avez_nev, DRrek.aker_nev));
    nyomtSor(M4 + "Szül.idő és hely: " + DRrek.szulido.get() + " " + DRrek.szulhely.get());
    nyomtSor(M4 + "Szem.ig.szám    : " + DRrek.szigszam.get());
    nyomtSor(M4 + "Állandó lakhely : " + AllandoLakcim());
    nyomtSor();
    nyomtSor(M4 + "Beosztása (FEOR): " + JVMrek.FEOR.get() + " " + JVMrek.MKor.get());
    nyomtSor(M4 + "Munkavisz. kezd.: " + JVrek.belep.get());
    // JVMrek has to be filled by KerIgElokeszites beforehand; the position printed above comes
    // from the same record.
    if (b.CBoraszam) nyomtSor(M4 + "Heti óraszám    : " + FixpontosSzoveg(JVMrek.Hora, 2, 0));
    nyomtSor();
    if (b.CBreszletes) {
        for (int i = KerIgElsoBejegyzes(b.CBfajta); i <= 12; ++i) {
            const KerIgHonap& h = t[static_cast<std::size_t>(i - 1)];
            // Months before the start get no line, so fewer lines than the title suggests may
            // appear: with a start in January 2024 and the date 2024.03.15, the three-month list
            // shows January and February only.
            if (!KerIgSzamit(h)) continue;
            nyomtSor(M4 + BalraTolt(std::to_string(h.ev), 4) + ". " + JobbraTolt(h.nev, 15) +
                     " havi átlagkeresete: " + OsszegFormaz(12, 0, KerIgHaviKereset(h, b)) + " Ft");
        }
    } else {
        // The amount is printed as it stands in the settings and not worked out again, so a caller
        // that changes the date or the options must refresh it with KerIgAtlag first.
        nyomtSor(M4 + "Egyhavi nettó átlagkeresete : " + b.Edit1 + " Ft");
    }
    nyomtSor();
    // The reason, amount and end date are used only when a deduction is marked; otherwise their
    // contents do not reach the page.
    if (!b.CheckBox3) {
        nyomtSor(M4 + "Munkabérét levonás nem terheli.");
    } else {
        nyomtSor(M4 + "Munkabérét " + b.Edit4 + " miatt");
        nyomtSor(std::string(15, ' ') + b.Edit2 + " Ft levonás terheli " + b.MaskEdit1 + "-ig.");
    }
    nyomtSor();
    if (b.CheckBox1) {
        nyomtSor(
            M4 + NyElite +
            "Alulírott munkáltató kijelentem, hogy a dolgozó foglalkoztatása a közalkalmazotti");
        nyomtSor(NyPica + M4 + NyElite + "illetve a köztisztviselői törvény hatálya alá tartozik." +
                 NyPica);
        nyomtSor();
    }
    if (b.CheckBox2) {
        nyomtSor(
            M4 + NyElite +
            "Alulírott munkáltató kijelentem, hogy cégünk ellen a csődtörvény alapján eljárás");
        nyomtSor(NyPica + M4 + NyElite + "nem indult. " + NyPica);
        const std::string kilep = JVrek.kilep.get();
        std::string allitas;
        // The raw field is tested for emptiness before the dates are compared, because an empty
        // leaving date means the employment goes on.
        if (uresDatum(JVrek.kilep.raw()))
            allitas = "Igazoljuk, hogy nevezett dolgozónk nincs felmondás alatt.";
        else if (b.EDatum >= kilep)
            allitas = "A dolgozó jogviszonya " + kilep + ". dátummal megszűnt.";
        else
            allitas = "A dolgozó jogviszonya " + kilep + ". dátummal megszűnik.";
        nyomtSor(NyPica + M4 + NyElite + allitas + NyPica);
        nyomtSor();
    }
    nyomtSor(NyPica);
    nyomtSor();
    nyomtSor("   Kelt: " + BalLevagJobbraTolt(Levag(ZorqYrek.varos.get()) + ", " + b.EDatum, 50) +
             " _____________________");
    nyomtSor(std::string(60, ' ') + "A munkáltató aláírása");
    NyomtatFile.write(NyLapdobas);
    // The form gets its title before the run is ended.
    UrlapBeallitas<szerzodes::Nyomt>({.Label1 = "Kereseti igazolás"});
    futas.vege();
}

// --- Other income certificate -------------------------------------------

std::array<JovIgHonap, 12> JovIgHonapTabla(const std::string& datum) {
    int ev = szamResz(datum, 0, 4);
    int ho = szamResz(datum, 5, 2);
    std::array<JovIgHonap, 12> t;
    for (JovIgHonap& h : t) {
        // Stepping back comes before storing, so the month of the date itself is left out:
        // 2024.03.15 gives February 2024 at index 0, December 2023 at index 2 and March 2023 at
        // index 11.
        if (--ho < 1) {
            ho = 12;
            --ev;
        }
        // Year and month are kept as zero-filled text, since the year is used for the folder and
        // both are printed as they are.
        h.ev = NullaTolt(std::to_string(ev), 4);
        h.honap = ketJegy(ho);
    }
    return t;
}

int JovIgHonapokSzama(int CBidoszak) {
    static const int HONAPOK[] = {0, 1, 3, 6, 12};
    // An unknown period gives 0, which JovIgRendben treats like no choice made.
    return CBidoszak >= 0 && CBidoszak <= 4 ? HONAPOK[CBidoszak] : 0;
}

// All twelve months are gathered whatever period is chosen; JovedelemNyomtatas then picks the ones
// to print.
std::array<JovIgHonap, 12> JovIgGyujtes(const JovIgBeallitasok& b) {
    std::array<JovIgHonap, 12> t = JovIgHonapTabla(b.EDatum);
    for (JovIgHonap& h : t) {
        // The month keeps its zero amounts, and the files below are not opened in a folder that
        // does not exist.
        if (!vanEvMappa(h.ev)) continue;
        const std::string mappa = adatEvKonyvtar(h.ev);
        const int ho = szamResz(h.honap, 0, 2);
        for (const BJtype& r : protokollRekordok<BJtype>(haviFajl(mappa, "BERJ", ho), IOHiba)) {
            // Employee number and relationship number must both match, so another relationship of
            // the same person is not mixed in. Several matching rows in a month add up.
            if (r.ssz != JVrek.ssz || r.jvssz != JVrek.jvssz) continue;
            h.brutto += r.brutto + r.kifizj;
            // The subtracted fields lower the deduction and thereby raise what netto() returns, as
            // it takes szja, jarulek, nyugdij and mepj off the gross.
            h.szja += r.szjam + r.szjak - r.szjakem - r.szjakek;
            h.jarulek += r.egbiztd - r.cskj_tegb - r.cskj_pegb + r.TBjarUj - r.csalkedvjar_t;
            h.nyugdij += r.nyugdd - r.cskj_nyj;
            h.mepj += r.MEPJD;
        }
        for (const JRtype& r : protokollRekordok<JRtype>(haviFajl(mappa, "BERD", ho), IOHiba)) {
            if (r.ssz != JVrek.ssz || r.jvssz != JVrek.jvssz) continue;
            const std::string kod = r.kod.raw();
            // True when the code begins with the given text, so longer codes sharing the prefix
            // are caught too.
            auto kezdodik = [&](const char* e) { return kod.rfind(e, 0) == 0; };
            // These rows come on top of the BERJ sums above. A code fits one branch at most, and
            // rows with other prefixes are ignored, as are 9299 rows when the option is off.
            if (kezdodik("2016"))
                h.szja += r.sz_ert;
            else if (kezdodik("2017"))
                h.nyugdij += r.sz_ert;
            else if (kezdodik("2018") || kezdodik("2019") || kezdodik("214"))
                h.jarulek += r.sz_ert;
            else if (kezdodik("9299") && b.CB9299is)
                h.brutto += r.sz_ert;
        }
    }
    return t;
}

void JovedelemNyomtatas(const JovIgBeallitasok& b, const std::string& tabs) {
    const std::array<JovIgHonap, 12> t = JovIgGyujtes(b);
    const std::string vonal = tabs + KarakterIsmetles(U'\x1b', 77);
    nyomtSor(tabs +
             "Év / hó Bruttó jövedelem     SZJA  EGB/TB jár. Nyugd.jár.     MEPJ      Nettó");
    nyomtSor(vonal);
    // Index 0 is the newest month, so counting down prints the oldest first: period 2 means three
    // months, printed from indexes 2, 1 and 0. With no period chosen only the heading and the two
    // rules are written.
    for (int i = JovIgHonapokSzama(b.CBidoszak) - 1; i >= 0; --i) {
        const JovIgHonap& h = t[static_cast<std::size_t>(i)];
        nyomtSor(tabs + BalraTolt(h.ev, 4) + " " + BalraTolt(h.honap, 2) + " " +
                 OsszegFormaz(16, 0, h.brutto) + " " + OsszegFormaz(8, 0, h.szja) + " " +
                 OsszegFormaz(12, 0, h.jarulek) + " " + OsszegFormaz(10, 0, h.nyugdij) + " " +
                 OsszegFormaz(8, 0, h.mepj) + " " + OsszegFormaz(10, 0, h.netto()));
    }
    nyomtSor(vonal);
}

void JovIgNyomt(const JovIgBeallitasok& b) {
    const std::string& t = M4;
    // Highlighting is switched on for the value alone and off again before the line ends, so it
    // does not run into the next label.
    auto kiemelt = [&](const std::string& cimke, const std::string& ertek) {
        nyomtSor(t + cimke + NyKiemelBe + ertek + NyKiemelKi);
    };
    RiportFutas futas(false);
    NyomtFejlec();
    nyomtSor(NySzelesBe + Kozepre("Jövedelem igazolás", 40) + NySzelesKi);
    nyomtSor();
    nyomtSor();
    kiemelt("A munkáltató, kifizető neve:  ", BalLevagJobbraTolt(ZorqYrek.nev.get(), 69));
    kiemelt("                       címe:  ", BalLevagJobbraTolt(CegCim(), 69));
    kiemelt("                   adószáma:  ", BalLevagJobbraTolt(ZorqYrek.adosz.get(), 69));
    nyomtSor(t + NyKiemelKi);
    nyomtSor(t + "Alulírott, a munkáltató/foglalkoztató képviseletében igazolom, hogy" +
             NyKiemelKi);
    nyomtSor(t + NyKiemelKi);
    kiemelt("A magánszemély neve   : ", BalLevagJobbraTolt(DolgozoNeve(), 75));
    kiemelt("  születési neve      : ",
            BalLevagJobbraTolt(ketNev(DRrek.vez_nev3, DRrek.ker_nev3), 75));
    kiemelt("  anyja születési neve: ",
            BalLevagJobbraTolt(ketNev(DRrek.avez_nev, DRrek.aker_nev), 75));
    // Two values share this line, so highlighting is turned off for the label between them and on
    // again for the second; the identity document line below works the same way.
    kiemelt("  születési ideje     : ",
            BalLevagJobbraTolt(JobbraTolt(DRrek.szulido.get(), 10) + NyKiemelKi +
                                   " születési helye: " + NyKiemelBe + DRrek.szulhely.get(),
                               75));
    kiemelt("  címe                : ", BalLevagJobbraTolt(AllandoLakcim(), 77));
    kiemelt("  tartózkodási helye  : ", BalLevagJobbraTolt(TartozkodasiHely(), 77));
    kiemelt("  adóazonosító jele   : ", BalLevagJobbraTolt(DRrek.adoazon.get(), 75));
    // The stored kind is checked against the two list entries before it is used as an index;
    // otherwise the name stays empty and only the number is printed.
    const std::string okmany =
        DRrek.szigfajta >= 0 && DRrek.szigfajta < 2 ? SZIGFAJTA_LISTA[DRrek.szigfajta] : "";
    kiemelt("  igazoló okmány jell.: ",
            BalLevagJobbraTolt(
                okmany + NyKiemelKi + " és száma: " + NyKiemelBe + DRrek.szigszam.get(), 75));
    kiemelt("  állampolgársága     : ", BalLevagJobbraTolt(DRrek.allamp.get(), 75));
    nyomtSor();
    nyomtSor(t + "az alábbi jövedelemre tett szert:");
    nyomtSor();
    JovedelemNyomtatas(b, t);
    nyomtSor();
    const std::string cel = Levag(b.CBfajta);
    // JovIgRendben refuses an empty purpose, but a direct call can still arrive here without one,
    // and then the sentence is dropped.
    if (!cel.empty()) {
        nyomtSor(t + "Ezen igazolást " + cel + " állítottuk ki.");
        nyomtSor();
    }
    // The date is taken apart by position, so 2024.03.15 gives the year 2024, the month name for 3
    // and the day 15.
    nyomtSor(t + "Kelt: " + resz(b.EDatum, 0, 4) + ". év " + HonapNev(szamResz(b.EDatum, 5, 2)) +
             " hó " + resz(b.EDatum, 8, 2) + ". nap");
    nyomtSor();
    nyomtSor(t + std::string(57, ' ') + KarakterIsmetles(U'\x1b', 20));
    NyomtatFile.write(NyLapdobas);
    futas.vege();
}

// The period is checked first, so when both choices are missing only the message about the period
// appears.
bool JovIgRendben(const JovIgBeallitasok& b) {
    if (JovIgHonapokSzama(b.CBidoszak) == 0) {
        ui().message("Válassza ki a nyomtatandó időszakot!");
        return false;
    }
    if (Levag(b.CBfajta).empty()) {
        ui().message("Válassza ki vagy írja be az igazolás célját!");
        return false;
    }
    JovIgNyomt(b);
    return true;
}

}  // namespace lbx
