/*
 * Gathers the income figures of the selected relationship for the open year and the year before,
 * then prints them as a certificate. Gathering fills one EgbiztAdatok: monthly results are added
 * up, non-regular pay items are deducted from them and later listed singly, and absence periods
 * pass through the work file KIESOMUN. Printing takes the figures from that structure and the
 * personal and company data from record globals, so any number of copies can follow one gathering.
 * Dates are handled as year-first text with two-digit months and days, which makes plain string
 * comparison follow the calendar.
 */
#include "certificates/termination/UjEgbiztIgazolas.h"

#include <string>
#include <vector>

#include "certificates/termination/Allaskeresesi.h"
#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/legal/Kodszovegek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaido.h"
#include "core/text/Bevitel.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/cards/Keret.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

using namespace keret;

// Every caller uses this as text, both in folder names and in date comparisons.
std::string egbElozoEv() { return std::to_string(evSzamErtek() - 1); }

// The days of the month in that very year (February 29 in a leap year).
int egbHonapHossz(int ev, int ho) {
    // HonapNapjai is used for the other months; February is worked out here by the Gregorian rule:
    // 2024 and 2000 give 29, 2023 and 1900 give 28.
    if (ho != 2) return HonapNapjai(ev, ho);
    const bool szokoev = (ev % 4 == 0 && ev % 100 != 0) || ev % 400 == 0;
    return szokoev ? 29 : 28;
}

std::string egbHonapEleje(const std::string& ev, int ho) { return ev + "." + ketJegy(ho) + ".01"; }

std::string egbHonapVege(const std::string& ev, int ho) {
    return ev + "." + ketJegy(ho) + "." + ketJegy(egbHonapHossz(std::stoi(ev), ho));
}

// The month file's records through its file variable and opener.
template <class T>
std::vector<T> egbHaviRekordok(RecordFile& f, const std::string& path, void (*nyitas)()) {
    // The path has to be assigned before the opener runs, and nyitas must be the opener that
    // belongs to f. The guard closes the file once the records have been read.
    f.assign(path);
    nyitas();
    ZarasVegen zaras(f);
    return f.readAll<T>();
}

// A base whose contribution is 0 counts as 0.
void egbNullaJarulekNullaAlap(BJtype& r) {
    if (r.egbiztd == 0) r.aegbiztd = 0;
    if (r.TBjarUj == 0) r.TBalapUj = 0;
    if (r.nyugdd == 0) r.anyugdd = 0;
    if (r.SzocAdo == 0) r.SzocAlap = 0;
}

// The month is rounded in two parts, the total is not rounded at all. With 1000.4 and 2000.4 the
// month grows by 1000 + 2000 = 3000 and the total by 3000.8, so the printed total can differ from
// the sum of the printed months.
void egbRendszeres(const BJtype& r, double& honap, double& osszesen) {
    honap += Kerekit(0, r.COVDegbAlapKedv) + Kerekit(0, r.aegbiztd + r.TBalapUj);
    osszesen += r.COVDegbAlapKedv + r.aegbiztd + r.TBalapUj;
}

// EGBalap is a percentage: an item of 200000 with 50 counts as 100000.
double egbNemRendszeresResz(const JRtype& p) { return p.sz_ert * p.EGBalap / 100; }

bool egbNemRendszeres(const JRtype& p) { return p.jovtip != 0 && p.noveli; }

// Takes a non-regular item back out of the regular base. The same rounded amount leaves both the
// month and the total, so the deduction adds no further difference between them.
void egbLevonas(const JRtype& p, double& honap, double& osszesen) {
    if (!egbNemRendszeres(p)) return;
    const double x = Kerekit(0, egbNemRendszeresResz(p));
    honap -= x;
    osszesen -= x;
}

// Items whose share is zero are skipped, as they would deduct nothing and add nothing to the list.
bool egbListazando(const JRtype& p) {
    return p.sz_ert != 0 && p.EGBalap != 0 && egbNemRendszeres(p);
}

// Builds the monthly columns in two steps per month and year: bases from the BERJ results are
// added, then the non-regular BERD items are deducted. Without a relationship in the previous
// year, that column keeps its initial zeros.
void egbRegularis(EgbiztAdatok& a, bool tavaly) {
    const std::string y1 = egbElozoEv();
    for (int ho = 1; ho <= 12; ++ho) {
        const int i = ho - 1;
        if (tavaly) {
            // Taken by value because the next step changes the record; BJrek2 then receives the
            // adjusted one.
            for (BJtype r :
                 protokollRekordok<BJtype>(haviFajl(adatEvKonyvtar(y1), "BERJ", ho), IOHiba)) {
                egbNullaJarulekNullaAlap(r);
                BJrek2 = r;
                if (JVhezTartozikBJrekord(r)) egbRendszeres(r, a.tavalyi[i], a.tavalyiOsszesen);
            }
        }
        for (const BJtype& r : egbHaviRekordok<BJtype>(
                 BERJfile, haviFajl(adatEvKonyvtar(EvSzam), "BERJ", ho), BERJnyitas)) {
            BJrek = r;
            // The adjustment is made on the global, since JVhezTartozikBJ has no argument and the
            // sums are taken from BJrek as well.
            egbNullaJarulekNullaAlap(BJrek);
            if (JVhezTartozikBJ()) egbRendszeres(BJrek, a.idei[i], a.ideiOsszesen);
        }
        if (tavaly)
            for (const JRtype& p :
                 protokollRekordok<JRtype>(haviFajl(adatEvKonyvtar(y1), "BERD", ho), IOHiba))
                if (JVhezTartozikJRrekord(p)) egbLevonas(p, a.tavalyi[i], a.tavalyiOsszesen);
        // This year's items come through the read copies, which the caller must have refreshed.
        for (const JRtype& p : haviMasolat<JRtype>(BERDfile, "BERD", ho, BERDnyitas)) {
            JRrek = p;
            if (JVhezTartozikBERD()) egbLevonas(p, a.idei[i], a.ideiOsszesen);
        }
    }
}

bool egbKiesoKod(Integer kod) {
    // Accepts 3, 7 and everything above 10 apart from 17 and 32; so 12 passes, while 10 and 17 do
    // not.
    return kod == 3 || kod == 7 || (kod > 10 && kod != 17 && kod != 32);
}

// "from-to name", kept to 60 characters, without the return code.
std::string egbKiesoSor(const KIESOtype& k) {
    std::string sor =
        JobbLevag(BalLevagJobbraTolt(k.tol.get() + "-" + k.ig.get() + " " + NapKodNev(k.kod), 60));
    const std::string kod = " (" + NapKodAbev(k.kod) + ")";
    // The code is removed only if it stands complete at the end; after the cut to 60 characters a
    // long name may have lost part of it, and the text then stays as it is.
    if (sor.ends_with(kod)) sor.erase(sor.size() - kod.size());
    return sor;
}

void egbKiesoIdok(EgbiztAdatok& a, bool tavaly) {
    KIESOMUNnyitas();
    // Emptied first, because everything found in the file afterwards is taken as this
    // certificate's absences; runs left from an earlier use would be printed too. It is closed
    // before the gathering calls and opened again to read their result.
    KIESOMUNfile.seek(0);
    KIESOMUNfile.truncate();
    KIESOMUNfile.close();
    // The previous year is gathered first, so its periods precede this year's.
    if (tavaly) KiesoIdoGyujtesEgybe(JVrek.ssz, JVrek.jvssz);
    KiesoIdoGyujtesEgybeHozzafuz(JVrek.ssz, JVrek.jvssz, false);
    KIESOMUNnyitas();
    std::vector<KIESOtype> futasok;
    {
        ZarasVegen zaras(KIESOMUNfile);
        futasok = KIESOMUNfile.readAll<KIESOtype>();
    }
    bool tobb = false;
    for (const KIESOtype& k : futasok) {
        if (!egbKiesoKod(k.kod)) continue;
        if (a.kiesoSorok.size() < EGBIZT_KIESO_MAX)
            a.kiesoSorok.push_back(egbKiesoSor(k));
        else
            tobb = true;
    }
    if (tobb) ui().message("Nem tudom megjeleníteni az összes kieső időt!");
}

// A period limit of a pay-item row: its own date when given (for the
// previous year only one not after that year), else the month's default;
// then kept within the relationship.
std::string egbIdoszak(const Datum& d, const std::string& ev, bool evProba,
                       const std::string& alap) {
    const std::string s = d.get();
    // With ev "2023" an item dated 2024.01.15 falls back to the default. In the open year a later
    // date is accepted.
    if (uresDatumSzoveg(s) || (evProba && s.substr(0, 4) > ev)) return alap;
    return s;
}

void egbHatarok(EgbiztNemRendszeres& n) {
    const std::string belep = JVrek.belep.get();
    const std::string kilep = JVrek.kilep.get();
    // A month default of 2024.03.01 becomes 2024.03.10 when the relationship began on that day. An
    // empty end date sets no upper limit.
    if (n.kezdete < belep) n.kezdete = belep;
    if (!uresDatumSzoveg(kilep) && n.vege > kilep) n.vege = kilep;
}

// The period is first chosen and then limited to the relationship, so the month defaults are
// limited as well. The amount is stored unrounded, unlike the deduction made in egbLevonas.
void egbListaSor(EgbiztAdatok& a, const JRtype& p, const std::string& ev, int ho, bool tavaly,
                 const BJtype& eredmeny) {
    EgbiztNemRendszeres n;
    n.kifizetes = eredmeny.kifizdat.get();
    n.kezdete = egbIdoszak(p.idkezd, ev, tavaly, egbHonapEleje(ev, ho));
    n.vege = egbIdoszak(p.idvege, ev, tavaly, egbHonapVege(ev, ho));
    egbHatarok(n);
    n.nev = p.nev.get();
    n.osszeg = egbNemRendszeresResz(p);
    a.nemRendszeresOsszesen += n.osszeg;
    a.nemRendszeres.push_back(n);
}

// Lists the items that egbRegularis deducted, the previous year's first. Each item is paired with
// the first result record of its month that belongs to the selection, which supplies the payment
// date.
void egbNemRendszeresLista(EgbiztAdatok& a, bool tavaly) {
    if (tavaly) {
        const std::string y1 = egbElozoEv();
        const std::string adat = adatEvKonyvtar(y1);
        const std::string masolat = masolatEvKonyvtar(y1);
        for (int ho = 1; ho <= 12; ++ho) {
            // The previous year's copies are refreshed first, so that the rows
            // deducted above from the data folder's files are the ones listed.
            for (const char* tove : {"BERD", "BERJ"}) FileHelyire(haviFajl(adat, tove, ho), false);
            const std::vector<JRtype> sorok =
                protokollRekordok<JRtype>(haviFajl(masolat, "BERD", ho), IOHiba);
            const std::vector<BJtype> eredmenyek =
                protokollRekordok<BJtype>(haviFajl(masolat, "BERJ", ho), IOHiba);
            for (const JRtype& p : sorok) {
                if (!JVhezTartozikJRrekord(p) || !egbListazando(p)) continue;
                // Cleared for each item, so that a month without a matching result does not show
                // the payment date of an earlier one.
                BJnullazas(BJrek2);
                for (const BJtype& r : eredmenyek)
                    if (JVhezTartozikBJrekord(r)) {
                        BJrek2 = r;
                        break;
                    }
                egbListaSor(a, p, y1, ho, true, BJrek2);
            }
        }
    }
    for (int ho = 1; ho <= 12; ++ho) {
        const std::vector<JRtype> sorok = haviMasolat<JRtype>(BERDfile, "BERD", ho, BERDnyitas);
        const std::vector<BJtype> eredmenyek =
            haviMasolat<BJtype>(BERJfile, "BERJ", ho, BERJnyitas);
        for (const JRtype& p : sorok) {
            // The test reads the global JRrek, so the item is copied there before the check.
            JRrek = p;
            if (!JVhezTartozikBERD() || !egbListazando(p)) continue;
            BJnullazas();
            for (const BJtype& r : eredmenyek) {
                BJrek = r;
                if (JVhezTartozikBJ()) break;
                // A record that does not match is wiped at once; after the last miss BJrek would
                // otherwise still carry someone else's payment date.
                BJnullazas();
            }
            egbListaSor(a, p, EvSzam, ho, false, BJrek);
        }
    }
}

// Zero in the dialog field means not yet known. The looked-up pay is written back to the field, so
// a later call finds it there; if the lookup gives 0 as well, 0 is returned.
double egbAlapber() {
    double x = MNL2010Szam(MNL2010mezok.Ealapber);
    if (x == 0) {
        MNL2010mezok.Ealapber = AlapbertKeres();
        x = MNL2010Szam(MNL2010mezok.Ealapber);
    }
    return x;
}

// --- The printout -----------------------------------------------------------

const char* const EGB_HONAPOK[12] = {" Január         ", " Február        ", " Március        ",
                                     " Április        ", " Május          ", " Június         ",
                                     " Július         ", " Augusztus      ", " Szeptember     ",
                                     " Október        ", " November       ", " December       "};

void egbTabla(const std::string& s) { nyomtSor("    " + s); }

// Twelve wide: one added space makes the 13 of the previous year's column, two make the 14 of this
// year's.
std::string egbSzam(double x) { return FixpontosSzoveg(x, 12, 0); }

std::string egbKiesoCella(const EgbiztAdatok& a, std::size_t i) {
    // An index past the last period gives a blank cell of the same width, 1 + 50 = 51.
    return " " + BalLevagJobbraTolt(i < a.kiesoSorok.size() ? a.kiesoSorok[i] : "", 50);
}

void egbElvalaszto() {
    egbTabla(BAL_T + vonal(16) + KERESZT + vonal(13) + KERESZT + vonal(14) + KERESZT + vonal(51) +
             JOBB_T);
}

void egbFejlec() {
    const std::string u16(16, ' ');
    const std::string u51(51, ' ');
    // The income heading covers both year columns and the rule between them: 13 + 1 + 14 = 28.
    egbTabla(BAL_FELSO + vonal(16) + FELSO_T + vonal(28) + FELSO_T + vonal(51) + JOBB_FELSO);
    egbTabla(FUGG + u16 + FUGG + "  1. rendszeres jövedelem   " + FUGG +
             "      2. Jövedelemmel el nem látott időszakok      " + FUGG);
    egbTabla(FUGG + u16 + FUGG + " " + BalraTolt(egbElozoEv(), 4) + " évben  " + FUGG + "  " +
             BalraTolt(EvSzam, 4) + " évben  " + FUGG +
             "    Időintervallum               Oka               " + FUGG);
    egbTabla(FUGG + u16 + FUGG + " " + "18,5" + " TB já- " + FUGG + " " + "18,5%" + " TB já- " +
             FUGG + u51 + FUGG);
    egbTabla(FUGG + " Hónap          " + FUGG + " rulék alap  " + FUGG + "  rulék alap  " + FUGG +
             u51 + FUGG);
    egbElvalaszto();
}

void egbTablazat(const EgbiztAdatok& a) {
    egbFejlec();
    // Absence periods fill the last column from the top simply to save space; a period has no
    // connection with the month printed beside it.
    for (std::size_t i = 0; i < 12; ++i)
        egbTabla(FUGG + EGB_HONAPOK[i] + FUGG + egbSzam(a.tavalyi[i]) + " " + FUGG + " " +
                 egbSzam(a.idei[i]) + " " + FUGG + egbKiesoCella(a, i) + FUGG);
    // Periods beyond the twelfth get rows with empty month and amount cells: 15 periods need 3
    // more rows, and the limit of 36 allows 24.
    for (std::size_t i = 12; i < a.kiesoSorok.size(); ++i)
        egbTabla(FUGG + std::string(16, ' ') + FUGG + std::string(13, ' ') + FUGG +
                 std::string(14, ' ') + FUGG + egbKiesoCella(a, i) + FUGG);
    egbElvalaszto();
    egbTabla(FUGG + " Összesen       " + FUGG + egbSzam(a.tavalyiOsszesen) + " " + FUGG + " " +
             egbSzam(a.ideiOsszesen) + " " + FUGG + std::string(51, ' ') + FUGG);
    egbTabla(BAL_ALSO + vonal(16) + ALSO_T + vonal(13) + ALSO_T + vonal(14) + ALSO_T + vonal(51) +
             JOBB_ALSO);
}

// With a company-name signature the name goes under the line; otherwise a caption stands before
// it.
void egbAlairas(const Kiallitas& k) {
    const std::string t = k.helyseg + ", " + k.kelte;
    if (!MegadottCegnevAlairas()) {
        nyomtSor("     " + JobbraTolt(t, 40) + " A munkáltató aláírása:  __________________");
    } else {
        nyomtSor("     " + JobbraTolt(t, 65) + "__________________");
        nyomtSor(std::string(69, ' ') + AlairoCegnev(20));
    }
}

// Prints one copy, changing neither the figures nor the record globals, so it can be repeated
// freely.
void egbPeldany(const Kiallitas& k, const EgbiztAdatok& a) {
    nyomtSor();
    NyomtFejlec();
    nyomtSor();
    nyomtSor(NyKiemelBe +
             "         Jövedelemigazolás egészségbiztosítási ellátás megállapításához" +
             NyKiemelKi);
    nyomtSor();
    nyomtSor("    A kiállító neve   : " + ZorqYrek.nev.get());
    nyomtSor("    Címe              : " + CegCim());
    nyomtSor("    Adószáma          : " + BalraTolt(ZorqYrek.adosz.get(), 13) +
             "     Törzsszáma: ");
    nyomtSor(std::string("    TB kifizetőhely   : ") + (CONFIGrek.kifizetohely ? "IGEN" : "NEM"));
    nyomtSor();
    nyomtSor("    A biztosított neve: " + DolgozoNeve());
    nyomtSor("    TAJ száma         : " + BalraTolt(DRrek.tajszam.get(), 9) +
             " Szül. idő és hely: " + DRrek.szulido.get() + " " + DRrek.szulhely.get());
    nyomtSor("    Születési neve    : " + Levag(DRrek.vez_nev3.get()) + " " +
             Levag(DRrek.ker_nev3.get()));
    nyomtSor("    Anyja neve        : " + Levag(DRrek.avez_nev.get()) + " " +
             Levag(DRrek.aker_nev.get()));
    nyomtSor("    Jogviszony kezdete: " + JVrek.belep.get() +
             " Jogviszony vége : " + JVrek.kilep.get());
    nyomtSor();
    nyomtSor(NyElite + NyKiemelBe +
             "    Az igénylés évében és az azt megelőző évben elért rendszeres jövedelmek" +
             NyKiemelKi);
    egbTablazat(a);
    nyomtSor(NyKiemelBe +
             "    Nem rendszeres pénzbeli egészségbiztosítási járulékalapot képező jövedelmek" +
             NyKiemelKi);
    nyomtSor(
        "    Kifizetés időpontja Figyelembe vehető időszak Kifizetés jogcíme               Összeg "
        "[Ft]");
    // The rule matches the width of the rows below: 20 + 1 + 10 + 3 + 10 + 2 + 30 + 1 + 12 = 89.
    nyomtSor("    " + vonal(89));
    for (const EgbiztNemRendszeres& n : a.nemRendszeres)
        nyomtSor("    " + JobbraTolt(n.kifizetes, 20) + " " + BalraTolt(n.kezdete, 10) + " - " +
                 BalraTolt(n.vege, 10) + "  " + BalLevagJobbraTolt(n.nev, 30) + " " +
                 OsszegFormaz(12, 0, n.osszeg));
    nyomtSor("    " + vonal(89));
    nyomtSor("    A kifizetett nem rendszeres jövedelmek összege:                            " +
             OsszegFormaz(14, 0, a.nemRendszeresOsszesen));
    nyomtSor();
    nyomtSor("    A jogviszony megszűnésekor érvényes szerződés szerinti havi jövedelem: " +
             OsszegFormaz(14, 0, a.alapber) + " Ft");
    nyomtSor();
    nyomtSor(
        "    Felelősségem tudatában kijelentem, hogy a közölt adatok a valóságnak megfelelnek.");
    for (int i = 0; i < 3; ++i) nyomtSor();
    egbAlairas(k);
    for (int i = 0; i < 3; ++i) nyomtSor();
    nyomtSor(
        "     A jövedelemigazolást átvettem                                    "
        "__________________");
    nyomtSor("                                                                            aláírás");
    // Switches back from the elite type set before the table, so that the next copy starts as this
    // one did.
    nyomtSor(NyPica);
    NyomtatFile.write(NyLapdobas);
}

}  // namespace

// Looks at the entry date alone. With 2024 open, an entry on 2023.12.31 counts as previous year
// and one on 2024.01.01 does not.
bool EgbiztTavalyiJogviszony() { return JVrek.belep.get() <= egbElozoEv() + ".12.31"; }

EgbiztAdatok EgbiztGyujtes() {
    const std::string y1 = egbElozoEv();
    // Both folders are checked before any file of the previous year is read; the file name merely
    // completes the path.
    KonyvtarEllenorzes(pathJoin({adatEvKonyvtar(y1), "akarmi.dta"}), true);
    KonyvtarEllenorzes(pathJoin({masolatEvKonyvtar(y1), "akarmi.dta"}), true);
    EgybeJVmegnyitas();
    // Keeps EGYBEJV open for all the steps below, which test records against the selection, and
    // closes it on return.
    ZarasVegen egybe(EGYBEJVfile);
    const bool tavaly = EgbiztTavalyiJogviszony();
    EgbiztAdatok a;
    egbRegularis(a, tavaly);
    egbKiesoIdok(a, tavaly);
    a.alapber = egbAlapber();
    egbNemRendszeresLista(a, tavaly);
    return a;
}

// A count of 0 or less prints nothing.
void EgbiztNyomtatas(int peldany, const Kiallitas& k, const EgbiztAdatok& a) {
    for (int i = 0; i < peldany; ++i) egbPeldany(k, a);
}

void UjEgbiztIgazolas(int peldany, const Kiallitas& k) {
    // Runs even when no copy is asked for, so KIESOMUN is rewritten and messages may appear in
    // that case too.
    const EgbiztAdatok a = EgbiztGyujtes();
    EgbiztNyomtatas(peldany, k, a);
}

}  // namespace lbx
