/*
 * Works out and prints the certificate used to claim job-seeker's benefits. From the exit date in
 * JVrek it takes the start of the reference period, then gathers the contribution base and the
 * months covered from last year's and this year's month files, and reads the contractual pay from
 * the wage table. MNL2010Kitoltes bundles these into one set of texts. The printing path opens the
 * form, copies MNL2010mezok once it closes with ok, and writes the page as many times as asked.
 * The selected employee, relationship and work data must already stand in DRrek, JVrek and JVMrek,
 * since both the calculation and the page read them.
 */
#include "certificates/termination/Allaskeresesi.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/JarulekAlap.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Bevitel.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"
#include "core/records/Config.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

// Shared with the form: MNL2010Dialogus returns a copy of whatever these fields hold when the form
// closes with ok, and that copy is what gets printed.
MNL2010Adatok MNL2010mezok;

namespace {

AlaphelyzetResz mnl2010Reset(Reteg::reports, "mnl2010", [] { MNL2010mezok = {}; });

// A text SzamErtek throws on becomes 0, so callers cannot tell a wrong entry from a real zero.
double mnlSzam(const std::string& s) {
    try {
        return SzamErtek(s);
    } catch (...) {
        return 0;
    }
}

// Takes the month from characters 6 and 7 of the date: "2024.07.01" gives 7. A shorter text or a
// non-numeric month gives 0, which JarulekalapotKeres treats as January of last year.
int kezdoHonap(const std::string& kezdonap) {
    long long ho = 0;
    if (kezdonap.size() < 7 || !EgeszSzam(SzamBeolvas(kezdonap.substr(5, 2)), ho)) return 0;
    return static_cast<int>(ho);
}

// Compares the year as text, which works because both sides are four digits. A blank entry date
// sorts before digits and so counts as an earlier start.
bool tavalyKezdodott() { return JVrek.belep.raw().substr(0, 4) < EvSzam; }

// The employee in the previous year's employee file (same tax identifier
// and birth date).
bool tavalyiDolgozo(const std::string& y1) {
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(pathJoin({adatEvKonyvtar(y1), "DOLGADAT.DTA"}), IOHiba);
    // The tax identifier is compared trimmed, the birth date exactly as stored; the first employee
    // matching on both ends the search.
    for (const DRtype& d : dolgozok)
        if (Levag(d.adoazon.get()) == Levag(DRrek.adoazon.get()) &&
            d.szulido.get() == DRrek.szulido.get())
            return true;
    return false;
}

// The share of a month a working-time record covers: the calendar days
// less the lost days over the calendar days, rounded to 2 decimals.
double honapResz(const HMItype& h) {
    // The calendar days are the divisor, so they must not be 0. The cast keeps the division from
    // being done in integers: 30 calendar days with 10 lost give 20 / 30 = 0.67.
    const int naptari = h.szamlalo[hmiSzamlalo::naptari];
    return Kerekit(2, double(naptari - h.szamlalo[hmiSzamlalo::kieso]) / naptari);
}

// All four keys must agree, so a working-time record is credited to the one payroll result it was
// made for and not to another result of the same relationship.
bool ugyanaz(const HMItype& h, const BJtype& r) {
    return h.ssz == r.ssz && h.jvssz == r.jvssz && h.JVMssz == r.JVMssz && h.hanyadik == r.hanyadik;
}

}  // namespace

std::string KezdonapKereses() { return ReferenciaIdoszakKezdete(JVrek.kilep.get()); }

// With a minimum wage of 200,000 the threshold is 60,000: a base of 50,000 counts only if TBjarUj
// is not zero. A modszer other than 0 excludes the result whatever its amounts.
bool JarulekalapbaSzamit(const BJtype& r, int honap) {
    return r.modszer == 0 && (r.TBalapUj >= 0.3 * Minimalber(honap) || r.TBjarUj != 0);
}

// Covers four quarters in two parts: last year from the starting month to December, then this year
// up to the month before the starting month. A start in July takes July to December and then
// January to June. Only the month of EKezdonap is used; the years come from the working year.
JarulekalapEredmeny JarulekalapotKeres(const std::string& EKezdonap) {
    const int kezdo = kezdoHonap(EKezdonap);
    const std::string y1 = std::to_string(evSzamErtek() - 1);
    const std::string tavalyMappa = adatEvKonyvtar(y1);
    if (!folderExists(findPath(tavalyMappa))) {
        // The error_code overload keeps a failed creation from throwing, so the calculation goes
        // on to the reads either way.
        std::error_code hiba;
        std::filesystem::create_directories(normalizePath(tavalyMappa), hiba);
    }
    JarulekalapEredmeny e;
    const bool megvan = tavalyiDolgozo(y1);
    // Only a relationship begun before this year needs last year's figures, so only then is the
    // missing employee reported. The run continues, and the result then holds this year's months
    // alone.
    if (!megvan && tavalyKezdodott())
        ui().message("Nem tudtam beazonosítani a tavalyi jogviszonyát a dolgozónak!");
    EgybeJVmegnyitas();
    // The guard lives until the function returns, so it spans both month loops and their
    // relationship checks.
    ZarasVegen egybe(EGYBEJVfile);
    // A calendar month counts at most once, however many results and
    // working-time records of the selection it holds.
    if (megvan && tavalyKezdodott()) {
        // A starting month of 0, from an unreadable date, is raised to 1, so the whole of last
        // year is read.
        for (int ho = std::max(kezdo, 1); ho <= 12; ++ho) {
            const std::vector<BJtype> berj =
                protokollRekordok<BJtype>(haviFajl(tavalyMappa, "BERJ", ho), IOHiba);
            const std::string hmidUt = haviFajl(tavalyMappa, "HMID", ho);
            const std::vector<HMItype> hmid = protokollRekordok<HMItype>(hmidUt, IOHiba);
            double honap = 0;
            for (const BJtype& r : berj) {
                if (!JarulekalapbaSzamit(r, ho) || !JVhezTartozikBJrekord(r)) continue;
                // The base is added in full for each qualifying result, without the monthly cap
                // used for the month count. A result with no matching working-time record still
                // adds its base but no month share.
                e.alap += jarulekAlap(r);
                for (const HMItype& h : hmid) {
                    if (!ugyanaz(h, r)) continue;
                    // Zero calendar days would make honapResz divide by zero, so the record is
                    // reported and adds nothing to the month.
                    if (h.szamlalo[hmiSzamlalo::naptari] == 0)
                        ui().message("HIBA! " + hmidUt + " naptári nap=0!");
                    else
                        honap += honapResz(h);
                }
            }
            // Shares of 0.67 and 0.50 in the same month add up to 1.17 and are counted as 1.
            e.honapok += std::min(honap, 1.0);
        }
    }
    // A period starting in January lies wholly in last year, so nothing is taken from this year;
    // the next quarter start is month 4.
    if (kezdo >= 4) {
        for (int ho = 1; ho < kezdo; ++ho) {
            // Both month files go through FileHelyire before haviMasolat reads the same month;
            // keep that order.
            FileHelyire(haviFajl(adatEvKonyvtar(EvSzam), "HMID", ho), false);
            FileHelyire(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", ho), false);
            const std::vector<HMItype> hmid =
                haviMasolat<HMItype>(HMIDfile, "HMID", ho, HMIDnyitas);
            const std::vector<BJtype> berj = haviMasolat<BJtype>(BERJfile, "BERJ", ho, BERJnyitas);
            double honap = 0;
            for (const BJtype& r : berj) {
                // JVhezTartozikBJ takes no argument, so the result under test must be put into the
                // global BJrek first. BJrek is left holding the last result read.
                BJrek = r;
                if (!JarulekalapbaSzamit(r, ho) || !JVhezTartozikBJ()) continue;
                e.alap += jarulekAlap(r);
                for (const HMItype& h : hmid) {
                    if (!ugyanaz(h, r)) continue;
                    // Without lost days the record counts as a full month and no division is done.
                    honap += h.szamlalo[hmiSzamlalo::kieso] == 0 ? 1 : honapResz(h);
                }
            }
            e.honapok += std::min(honap, 1.0);
        }
    }
    // The totals leave as texts because the form fields are texts; mnlOsszeg turns them back into
    // numbers when the page is printed.
    e.EJarAlap = TizedesSzoveg(e.alap);
    e.Ehonapszam = OsszegFormaz(4, 2, e.honapok);
    return e;
}

// Returns the pay from the first wage table row that fits the selection and has one of the listed
// code prefixes. A zero jvssz or JVMssz in the selection means that key does not narrow the
// search. With no fitting row the answer is zero.
std::string AlapbertKeres() {
    double alapber = 0;
    const std::vector<JRtype> sorok =
        protokollRekordok<JRtype>(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), IOHiba);
    for (const JRtype& r : sorok) {
        const std::string kod = r.kod.get();
        if (r.ssz != JVrek.ssz || (JVrek.jvssz != 0 && r.jvssz != JVrek.jvssz) ||
            (JVMrek.JVMssz != 0 && r.JVMssz != JVMrek.JVMssz))
            continue;
        if (!kod.starts_with("1101") && !kod.starts_with("1201") && !kod.starts_with("1202") &&
            !kod.starts_with("1181") && !kod.starts_with("1182"))
            continue;
        // For bermod 0, 2 and 3 the value is taken as it stands. For 1 it is converted: 2,000 with
        // a NapiOra of 4 gives 2,000 * 174 * 4 / 8 = 174,000. Any other bermod leaves 0.
        if (JVMrek.bermod == 0 || JVMrek.bermod == 2 || JVMrek.bermod == 3)
            alapber = r.erteke;
        else if (JVMrek.bermod == 1)
            alapber = Kerekit(0, r.erteke * 174 * JVMrek.NapiOra / 8);
        // The first fitting row decides, even if its bermod gave no amount; later rows are not
        // looked at.
        break;
    }
    // Shown for every bermod but 0, whether or not a row was found, so the user checks the monthly
    // amount.
    if (JVMrek.bermod != 0)
        ui().message("Kérem ellenőrizze a havi szerződés szerinti bér értékét!");
    return TizedesSzoveg(alapber);
}

// EKezdonap has to be set before JarulekalapotKeres is called, because the months to add up follow
// from it. The calls may show messages to the user, so this is more than a plain read of the
// records.
MNL2010Adatok MNL2010Kitoltes() {
    MNL2010Adatok a;
    a.E6honap = Levag(JVMrek.MKor.get());
    a.E6FEOR = JVMrek.FEOR.get();
    a.MaskEdit.fill(URES_DATUM);
    a.EKezdonap = KezdonapKereses();
    JarulekalapEredmeny j = JarulekalapotKeres(a.EKezdonap);
    a.EJarAlap = j.EJarAlap;
    a.Ehonapszam = j.Ehonapszam;
    a.Ealapber = AlapbertKeres();
    return a;
}

// Text comparison gives date order because dates are written year first: 2023.11.15 is before
// 2024.01.01, while 2024.01.01 itself is not.
bool KezdonapUtanUjraszamol() { return JVrek.belep.get() < EvSzam + ".01.01"; }

// Answering yes to the question means going back to correct the pay, so the result is false;
// answering no accepts the zero. A text that cannot be converted counts as zero and brings up the
// same question.
bool MNL2010Elfogadhato(const std::string& Ealapber) {
    if (mnlSzam(Ealapber) != 0) return true;
    return !ui().ask("Nem adott meg szerződés szerinti alapbért! Javítsuk?");
}

// An empty result means the form was not closed with ok; callers must then print nothing.
std::optional<MNL2010Adatok> MNL2010Dialogus() {
    if (!UrlapMegnyitas("TMNL2010Form").ok) return std::nullopt;
    return MNL2010mezok;
}

double MNL2010Szam(const std::string& szoveg) { return mnlSzam(SzamBeolvas(szoveg)); }

// The placeholder is ten characters wide, the same as a full date, so the columns of item 19 stay
// aligned.
std::string FizNelkuliDatum(const std::string& datum) {
    return uresDatumSzoveg(datum) ? "    --    " : datum;
}

}  // namespace lbx

namespace lbx {

namespace {

void mnlKiemelt(const std::string& eleje, const std::string& ertek) {
    nyomtSor(eleje + NyKiemelBe + ertek + NyKiemelKi);
}

std::string mnlPont(int n, const std::string& szoveg) {
    return "     " + BalraTolt(std::to_string(n), 2) + szoveg;
}

// Reformats a form text to the given width and decimals; text that does not convert is printed as
// 0.
std::string mnlOsszeg(int w, int d, const std::string& szoveg) {
    return OsszegFormaz(w, d, mnlSzam(SzamBeolvas(szoveg)));
}

// Item 12 with every work-data record of the relationship listed.
void mnlMunkakorok() {
    const std::vector<JVMtype> munkak =
        protokollRekordok<JVMtype>(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}), IOHiba);
    for (const JVMtype& m : munkak) {
        // JVMssz is deliberately not compared: matching on employee and relationship alone is what
        // brings in all the work-data records.
        if (m.ssz != JVMrek.ssz || m.jvssz != JVMrek.jvssz) continue;
        nyomtSor("         " + NyKiemelBe + JobbraTolt(Levag(m.MKor.get()), 30) + NyKiemelKi);
        nyomtSor(KarakterIsmetles(U' ', 50) + NyKiemelBe +
                 BalLevagJobbraTolt(Levag(m.FEOR.get()), 4) + " " + BalraTolt(m.ErvKezd.get(), 10) +
                 "-" + BalraTolt(m.ErvVege.get(), 10) + NyKiemelKi);
    }
}

// Prints one full copy from the current records and the texts in `a`, calculating nothing anew, so
// corrections made in the form reach the page unchanged apart from number formatting.
void mnlPeldany(const Kiallitas& k, bool CBosszesJVM, const MNL2010Adatok& a) {
    for (int i = 0; i < 3; ++i) nyomtSor();
    nyomtSor(NyPica + "                                    Igazolólap");
    nyomtSor("      az álláskeresési járadék és az álláskeresési segély megállapításához");
    nyomtSor(NyElite);
    nyomtSor(NyKiemelBe + "    I. Munkáltató adatai" + NyKiemelKi);
    nyomtSor("       1. Neve:       " + ZorqYrek.nev.get());
    nyomtSor("       2. Címe:       " + CegCim());
    nyomtSor("       3. Adószáma:   " + ZorqYrek.adosz.get());
    nyomtSor("       4. TEÁOR szám: " + CONFIGrek.teaor.get());
    nyomtSor();
    nyomtSor(NyKiemelBe + "    II. Munkavállaló adatai" + NyKiemelKi);
    nyomtSor("       5. Neve:              " + DolgozoNeve());
    nyomtSor("       6. Születési neve:    " + Levag(DRrek.vez_nev3.get()) + " " +
             Levag(DRrek.ker_nev3.get()));
    nyomtSor("       7. Anyja neve:        " + Levag(DRrek.avez_nev.get()) + " " +
             Levag(DRrek.aker_nev.get()));
    nyomtSor("       8. Szül.hely, idő:    " + DRrek.szulhely.get() + "; " + DRrek.szulido.get());
    nyomtSor("       9. TAJ szám:          " + DRrek.tajszam.get());
    nyomtSor("      10. Állandó lakóhelye: " + AllandoLakcim());
    nyomtSor("      11. Tartózkod. helye:  " + TartozkodasiHely());
    // This extra line carries no item number, so leaving it out does not disturb the numbering of
    // the page.
    if (!Levag(DRrek.okt_azon.get()).empty())
        nyomtSor("         Oktatási azonosító:" + Levag(DRrek.okt_azon.get()));
    nyomtSor();
    nyomtSor("    " + NyKiemelBe +
             "III. A munkaviszonyra, a megbízási jogviszonyra vonatkozó adatok *" + NyKiemelKi);
    nyomtSor();
    const std::string f12 = "     12. Munkaköre (FEOR szerinti besorolásban):* ";
    // With the flag set, the heading stands alone and the jobs follow on their own lines;
    // otherwise the single job in JVMrek is fitted into 54 characters on the same line.
    if (CBosszesJVM) {
        nyomtSor(f12);
        mnlMunkakorok();
    } else {
        mnlKiemelt(
            f12, BalLevagJobbraTolt(Levag(JVMrek.FEOR.get()) + " " + Levag(JVMrek.MKor.get()), 54));
    }
    mnlKiemelt("     13. Munkaviszony, megbízási jogviszony kezdete: ", JVrek.belep.get());
    mnlKiemelt("     14. Munkaviszony, megbízási jogviszony vége:    ", JVrek.kilep.get());
    nyomtSor(
        mnlPont(15, ". A munkaviszony, a megbízási jogviszony megszűnésének időpontját megelőző"));
    mnlKiemelt(
        "         négy naptári negyedév kezdőnapja ( az időszak kezdete):                          "
        " ",
        a.EKezdonap);
    nyomtSor(
        mnlPont(16, ". A munkaviszony, a megbízási jogviszony  megszűnésének,  a  mezőgazdasági"));
    nyomtSor("         őstermelői igazolvány visszaadásának időpontját megelőző négy naptári");
    nyomtSor("         negyedév kezdő napjától számított négy naptári negyedévben elért");
    nyomtSor(
        "         társadalombiztosítási járulékalap, nyugdíjjárulék-alap, egészségbiztosítási");
    nyomtSor("         járulékalap összege, ill. a 2020.06.30-ig elért jövedelmek  tekintetében");
    mnlKiemelt(
        "         a munkaerő-piaci járulékalap összege                                        ",
        mnlOsszeg(13, 0, a.EJarAlap) + " Ft");
    nyomtSor(
        mnlPont(17, ". A munkaviszony, a megbízási jogviszony, a mezőgazdasági őstermelői  iga-"));
    nyomtSor("         zolvány visszaadásának időpontját megelőző négy naptári negyedév kezdő");
    nyomtSor("         napjától számított négy naptári negyedévben azon hónapok száma,");
    nyomtSor("         amelyekben a munkavállalónak, megbízottnak, mezőgazdasági őstermelőnek");
    mnlKiemelt(
        "         amelyekben volt járulékalap (az érintett hónapok száma):                    ",
        mnlOsszeg(16, 2, a.Ehonapszam));
    nyomtSor(
        mnlPont(18, ". A munkaviszony fennállása alatt az utolsó, legalább 6 hónapig  betöltött"));
    // The job title alone decides: if it is blank, dashes are printed for both title and FEOR,
    // even when E6FEOR has a value.
    if (!Levag(a.E6honap).empty())
        mnlKiemelt("         munkakör (FEOR szerint): ",
                   BalLevagJobbraTolt(a.E6FEOR, 4) + " " + BalLevagJobbraTolt(a.E6honap, 50));
    else
        nyomtSor("         megnevezése:     ------------------------------ FEOR: ----");
    nyomtSor(mnlPont(
        19, ". A munkaviszony időtartama alatt igénybe vett 30 napot meghaladó mértékű fizetés"));
    nyomtSor("         nélküli szabadság időtartama: ");
    const char* betuk[3] = {"a", "b", "c"};
    // MaskEdit holds start and end dates in pairs, so row b uses entries 2 and 3, and the three
    // rows need six entries.
    for (int i = 0; i < 3; ++i)
        nyomtSor(std::string("         ") + betuk[i] +
                 ") A fizetés nélküli szabadság kezdő napja: " +
                 BalraTolt(FizNelkuliDatum(a.MaskEdit[2 * i]), 10) + " utolsó napja " +
                 FizNelkuliDatum(a.MaskEdit[2 * i + 1]));
    nyomtSor();
    nyomtSor(mnlPont(20, ". A jogviszony megszüntetésének/megszűnésének módja:* ") +
             JVrek.mszmod.get());
    nyomtSor(
        mnlPont(21, ". Jelen Igazolólapon munkaviszonyként felsorolt jogviszonyok, megbízási"));
    nyomtSor("         jogviszony, mezőgazdasági őstermelői tevékenység esetén a munkaviszony,");
    nyomtSor(
        "         megbízási jogviszony megszűnésekor, megszüntetésekor, őstermelői igazolvány");
    nyomtSor("         visszaadásakor irányadó, szerződésben megállapított");
    nyomtSor("         alapbér/illetmény/megbízási díj/bevétel/díjazás összege (Ft.):***");
    mnlKiemelt(
        "         Az összeg bruttó / nettó:*                                                   ",
        mnlOsszeg(12, 0, a.Ealapber) + " Ft");
    nyomtSor();
    nyomtSor(KeltSor(k, 4));
    nyomtSor();
    nyomtSor();
    CegszeruAlairasSorok();
    nyomtSor(NyPica + NySuritBe + "*   lásd: Kitöltési útmutató");
    nyomtSor("**  A munkaviszonyban töltött idő, a járulékalap és a hónapok száma a munkáltatónál");
    nyomtSor("    fennállt jogviszonyok együttes adatai alapján.");
    nyomtSor("*** Havi összegben kifejezve; részmunkaidő esetén a részmunkaidőre járó összeg,");
    nyomtSor("    teljesítménybér esetén az utolsó hat hónapban kifizetett átlag.");
    // The condensed type switched on for the footnotes is switched off before the page break, so
    // the next copy does not inherit it.
    NyomtatFile.write(NySuritKi + NyLapdobas);
}

}  // namespace

// Prints without opening the form, for callers that already have the values. A count of zero or
// less prints nothing.
void AllaskeresesiNyomtatas(int peldany, const Kiallitas& k, bool CBosszesJVM,
                            const MNL2010Adatok& a) {
    for (int i = 0; i < peldany; ++i) mnlPeldany(k, CBosszesJVM, a);
}

// The form is opened once, before the copies, so all of them carry the same values; leaving it
// without ok prints nothing.
void AllaskeresesiNyomt(int peldany, const Kiallitas& k, bool CBosszesJVM) {
    const std::optional<MNL2010Adatok> a = MNL2010Dialogus();
    if (!a) return;
    AllaskeresesiNyomtatas(peldany, k, CBosszesJVM, *a);
}

}  // namespace lbx
