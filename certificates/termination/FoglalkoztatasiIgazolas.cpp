/*
 * Prints the employment certificate of a leaver and, after it, a one-page declaration of unpaid
 * leave over 30 days. The year's sums are gathered first, then the job-seeker dialog supplies the
 * reference period, contribution base and base pay, and printing starts only once that dialog is
 * confirmed. Personal and relationship data are read directly from the global records, which must
 * already stand on the right person. Page breaks rest on a line count in FoglIgOldal that is
 * raised by hand beside the printing code, so whoever adds or removes printed lines has to adjust
 * the count too.
 */
#include "certificates/termination/FoglalkoztatasiIgazolas.h"

#include <array>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

std::string foglFt(double x) { return OsszegFormazElvalaszto(0, U'\'', x) + " Ft"; }

void foglKiemelt(const std::string& s) { nyomtSor(NyKiemelBe + s + NyKiemelKi); }

// Counts UTF-8 characters rather than bytes by skipping continuation bytes (binary 10xxxxxx): "őr"
// is three bytes but counts as 2.
std::size_t karakterSzam(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Lines that fit on a page in elite, scaled from 62 pica lines by the two configured values; an
// unset (0) value falls back to 11 or 9, which also avoids dividing by zero. With the fallbacks it
// is 62 * 11 / 9 = 75.8, so a count of 75 still fits and 76 does not.
double kapacitas() {
    const double pica = NYCONFrek.pica ? NYCONFrek.pica : 11;
    const double elite = NYCONFrek.elite ? NYCONFrek.elite : 9;
    return 62 * pica / elite;
}

// The order matters: closing the page raises the page number and clears the count, and the heading
// then prints that number and counts its own lines.
void oldaltores(FoglIgOldal& o) {
    FoglIgOldalVege(o);
    FoglIgOldalFejlec(o);
}

// Looks back, not ahead: it breaks only when the count has already passed the capacity. Callers
// put it between items, so that an item is not cut in two.
void toresProba(FoglIgOldal& o) {
    if (o.sor > kapacitas()) oldaltores(o);
}

// Returns the obligations of all employees; callers have to filter them with sajatJelentendo.
std::vector<TKtype> kotelezettsegek() {
    return protokollRekordok<TKtype>(szintUtvonal(Szint::C, "TARTASIKOT.DTA"), IOHiba);
}

bool sajatJelentendo(const TKtype& t) { return t.ssz == DRrek.ssz && JelentendoKotelezettseg(t); }

// Shared by the certificate and the declaration, so a change here shows on both.
void munkavallalo(const std::string& beh) {
    nyomtSor(beh + "6. Neve:              " + DolgozoNeve());
    nyomtSor(beh + "7. Születési neve:    " + Levag(DRrek.vez_nev3.get()) + " " +
             Levag(DRrek.ker_nev3.get()));
    nyomtSor(beh + "8. Anyja neve:        " + Levag(DRrek.avez_nev.get()) + " " +
             Levag(DRrek.aker_nev.get()));
    nyomtSor(beh + "9. Szül.hely, idő:    " + Levag(DRrek.szulhely.get()) + "; " +
             DRrek.szulido.get());
    // One blank less than the lines above, so that the two-digit number keeps the values in line.
    // `beh` must not be empty, or substr(1) throws.
    nyomtSor(beh.substr(1) + "10. TAJ szám:          " + DRrek.tajszam.get());
}

void munkakorok(FoglIgOldal& o, bool CBosszesJVM) {
    const std::string f = "     13. Munkaköre (FEOR szerinti besorolásban):     ";
    // Without the flag only the job in JVMrek is printed, beside the label. With it the label
    // stands alone and every stored job of the same person and relationship follows, two lines
    // each, with its validity dates.
    if (!CBosszesJVM) {
        nyomtSor(f +
                 JobbraTolt(Levag(Levag(JVMrek.FEOR.get()) + " " + Levag(JVMrek.MKor.get())), 54));
        o.sor += 1;
        return;
    }
    nyomtSor(f);
    o.sor += 1;
    for (const JVMtype& m : protokollRekordok<JVMtype>(
             pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}), IOHiba)) {
        // Both numbers are compared with JVMrek, not with JVrek, so JVMrek selects the
        // relationship even when the whole list is printed.
        if (m.ssz != JVMrek.ssz || m.jvssz != JVMrek.jvssz) continue;
        nyomtSor(std::string(9, ' ') + JobbraTolt(Levag(m.MKor.get()), 30));
        nyomtSor(std::string(50, ' ') + Levag(m.FEOR.raw().substr(0, 4)) + " " + m.ErvKezd.get() +
                 "-" + m.ErvVege.get());
        o.sor += 2;
    }
}

void tartozasok(FoglIgOldal& o) {
    const std::vector<TKtype> tk = kotelezettsegek();
    // A first pass over the records, because the wording of items 20 and 21 depends on whether
    // there is any obligation to report before the first one is printed.
    bool van = false;
    for (const TKtype& t : tk) van = van || sajatJelentendo(t);
    if (!van) {
        nyomtSor("     20. Fenti jogviszony megszűnésekor munkabérét " + NyKiemelBe +
                 "tartozás nem terheli." + NyKiemelKi);
        nyomtSor("     21. Tartozás esetén annak jogosultja:");
        return;
    }
    nyomtSor("     20. A munkabérből határozat vagy jogszabály alapján " + NyKiemelBe +
             "levonandó tartozása van." + NyKiemelKi);
    nyomtSor("     21. " + NyKiemelBe + "Tartozás esetén annak jogosultja:" + NyKiemelKi);
    int n = 0;
    for (std::size_t i = 0; i < tk.size(); ++i) {
        const TKtype& t = tk[i];
        if (sajatJelentendo(t)) {
            // `n` rises only for printed entries, so the numbering has no gaps where other
            // employees' or settled records were passed over.
            nyomtSor(std::string(9, ' ') + BalraTolt(std::to_string(++n), 2) + ". Határozatszám: " +
                     JobbraTolt(t.hatsz.get(), 20) + " Határozat kiadója: " + t.megj.get());
            if (!Levag(t.vhugysz.get()).empty())
                nyomtSor("             VH. ügyszám:               " + t.vhugysz.get());
            // A zero amount prints as a blank rule instead of 0 Ft. Because of the test in
            // JelentendoKotelezettseg, a blank remainder can occur only together with a blank
            // total.
            const std::string ures = "____________ Ft";
            nyomtSor("             A megítélt teljes összeg:  " +
                     (t.ossz == 0 ? ures : OsszegFormaz(12, 0, t.ossz) + " Ft"));
            nyomtSor("             Fizetési hátralék összege: " +
                     (t.hatra == 0 ? ures : OsszegFormaz(12, 0, t.hatra) + " Ft"));
            nyomtSor("             Kedvezményezett neve:      " + t.kedvn.get());
            nyomtSor("             Címe:                      " +
                     Levag(t.kirsz.get() + " " + t.kcim.get()).substr(0, 45));
            nyomtSor("             Bankszámla száma:          " + t.banksz.get());
            nyomtSor();
            o.sor += 7;
        }
        // Besides a page already over capacity, this breaks early when another record follows and
        // fewer than 9 lines are left for it. With a capacity of 75.8, a count of 66 stays on the
        // page (75) and 67 breaks (76).
        if (o.sor > kapacitas() || (i + 1 < tk.size() && o.sor + 9 > kapacitas())) oldaltores(o);
    }
}

void igazolas(FoglIgOldal& o, const Kiallitas& k, bool CBosszesJVM, const FoglIgAdatok& f,
              const MNL2010Adatok& a) {
    nyomtSor();
    nyomtSor();
    nyomtSor();
    nyomtSor(NyPica + std::string(30, ' ') + NyKiemelBe + "Foglalkoztatási igazolás" + NyKiemelKi);
    nyomtSor(NyElite);
    foglKiemelt("    Munkaadó adatai");
    nyomtSor("      1. Neve:       " + ZorqYrek.nev.get());
    nyomtSor("      2. Címe:       " + CegCim());
    nyomtSor("      3. Adószáma:   " + ZorqYrek.adosz.get());
    nyomtSor("      4. TEÁOR szám: " + CONFIGrek.teaor.get());
    foglKiemelt("      5. Jogállásváltás esetén a jogelőd munkáltató adatai");
    nyomtSor("      5.1. Neve:       ");
    nyomtSor("      5.2. Címe:       ");
    nyomtSor("      5.3. Adószáma:   ");
    nyomtSor(
        "      5.4. A munkavállaló által munkaviszonyban töltött idő idatartama:     év    "
        "hónap    nap");
    nyomtSor("      5.5. A munkavállaló foglalkoztatási jogviszonyának megjelölése:");
    nyomtSor();
    foglKiemelt("    Munkavállaló adatai");
    munkavallalo("      ");
    nyomtSor("     11. Adóazonosító jel:  " + DRrek.adoazon.get());
    nyomtSor();
    nyomtSor("    " + NyKiemelBe + "A munkaviszonyra vonatkozó adatok" + NyKiemelKi);
    const Integer tipus = JVrek.JVtipus;
    // Only types 1 and 2 are looked up in the list; any other value prints both words, for the
    // right one to be underlined by hand.
    nyomtSor(
        "     12. A munkavállaló munkaviszonyának típusa:     " +
        std::string(tipus == 1 || tipus == 2 ? JVTIPUS_LISTA[tipus] : "határozott - határozatlan"));
    // Assigned, not added: it stands for the fixed block above and starts the count afresh for
    // each copy, since all copies share the same FoglIgOldal.
    o.sor = 26;
    munkakorok(o, CBosszesJVM);
    nyomtSor("     14. Munkaviszony kezdete:                       " + JVrek.belep.get());
    nyomtSor("     15. Munkaviszony vége:                          " + JVrek.kilep.get());
    nyomtSor("     16. A munkaadónál munkaviszonyban töltött időtartam:");
    nyomtSor("     a)  A munkaviszony megszűnésének időpontját megelőző négy naptári negyedév");
    nyomtSor("         kezdő napja, az időszak kezdete:            " + a.EKezdonap);
    nyomtSor("     b)  A munkaviszony megszűnésének időpontját megelőző négy naptári negyedév");
    nyomtSor(
        "         kezdő napjától számított négy naptári negyedévben elért társadalombiztosítási");
    nyomtSor("         járulékalap összege forintban meghatározva: " +
             foglFt(MNL2010Szam(a.EJarAlap)));
    nyomtSor("     17. Azon hónapok száma, amelyekben a munkavállalónak volt járulékalapja ");
    nyomtSor("         (érintett hónapok száma):                   " +
             OsszegFormazElvalaszto(2, U'\'', MNL2010Szam(a.Ehonapszam)));
    nyomtSor();
    nyomtSor("     18. A munkavállalónak a munkaviszony megszűnésekor, megszüntetésekor irányadó ");
    nyomtSor("         munkabére (Ft):                             " +
             foglFt(MNL2010Szam(a.Ealapber)));
    nyomtSor(std::string(53, ' ') + NyKiemelBe + "A közölt béradat bruttó." + NyKiemelKi);
    // Covers the lines from item 14 to the remark that the pay is gross.
    o.sor += 14;
    nyomtSor(
        "     19. Egyéb járandóságai, távolléti díja, a munkavállalót megillető végkielégítés ");
    nyomtSor("         összege, ha arra jogosult volt              " + foglFt(f.egyeb));
    o.sor += 2;
    // The two parts are shown only when they are not zero. They add up to the total above: a
    // severance of 600000 and a leave redemption of 80000 give 680000 in item 19.
    if (f.vegkielegites != 0) {
        nyomtSor("         - ebből az összegből végkielégítés összege: " + foglFt(f.vegkielegites));
        o.sor += 1;
    }
    if (f.szabMegvaltas != 0) {
        nyomtSor("         - ebből az összegből szabadságmegváltás:    " + foglFt(f.szabMegvaltas));
        o.sor += 1;
    }
    tartozasok(o);
    const std::string mod = JVrek.mszmod.get();
    const std::string f22 = "     22. A munkaviszony megszüntetésének vagy megszűnésének jogcíme: ";
    // A reason of up to 20 characters stays beside the label and a longer one gets its own line.
    // The length is taken in characters, so accented letters do not push a short reason down.
    if (karakterSzam(Levag(mod)) <= 20) {
        nyomtSor(f22 + mod);
    } else {
        nyomtSor(f22);
        nyomtSor(std::string(9, ' ') + mod);
    }
    toresProba(o);
    nyomtSor(
        "     23. A munkaadó által a munkavállaló részére kiadott apasági szabadság vagy szülői");
    nyomtSor(
        "         szabadság tartama, feltüntetve a korábbi munkaadó által kiadott apasági sza-");
    nyomtSor("         badság tartamát is:                                         " +
             TizedesSzoveg(f.apasagi));
    o.sor += 3;
    toresProba(o);
    nyomtSor("     24. A tárgyévben fennállt biztosítási idő kezdetének időpontja: " +
             JVrek.belep.get());
    nyomtSor("     25. A tárgyévben fennállt biztosítási idő végének időpontja:    " +
             JVrek.kilep.get());
    toresProba(o);
    nyomtSor("     26. A tárgyévre, illetve a tárgyévtől eltérő időre levont járulékok összege: ");
    nyomtSor(std::string(69, ' ') + foglFt(f.jarulekok));
    toresProba(o);
    nyomtSor("     27. Az egyes járulékokból érvényesített családi járulékkedvezmény összege: ");
    nyomtSor(std::string(69, ' ') + foglFt(f.csaladi));
    toresProba(o);
    nyomtSor("     28. A munkaadó által az adóévben kifizetett jövedelem összesen: " +
             foglFt(f.jovedelem));
    toresProba(o);
    nyomtSor("     29. A levont adóelőlegek összege összesen:                      " +
             foglFt(f.adoelolegek));
    // Looks ahead, unlike toresProba: item 30, the date and the signature need about 12 lines and
    // should stay on one page. With a capacity of 75.8 this breaks from a count of 64.
    if (o.sor + 12 > kapacitas()) oldaltores(o);
    nyomtSor(
        "     30. A társadalombiztosítási kifizetőhellyel rendelkező munkaadó esetén a bizto-");
    nyomtSor(
        "         sított részére a tárgyévben folyósított pénzbeli egészségbiztosítási ellátás,");
    nyomtSor("         baleseti táppénz, a folyósítás időtartama, a táppénz esetén a táppénzes");
    nyomtSor("         napok száma:");
    nyomtSor();
    nyomtSor();
    nyomtSor();
    nyomtSor(KeltSor(k, 4));
    nyomtSor();
    nyomtSor();
    CegszeruAlairasSorok();
    // Restores the pitch and throws the page, so that the next copy or the declaration begins on a
    // fresh sheet with normal settings.
    NyomtatFile.write(NyPica + NySuritKi + NyLapdobas);
}

// Expects the six dates ready for printing, as start and end pairs: period b, for instance, is
// d[2] and d[3].
void nyilatkozat(const Kiallitas& k, const std::array<std::string, 6>& d) {
    nyomtSor();
    nyomtSor();
    nyomtSor();
    nyomtSor(NyPica + "    " + NyKiemelBe + Kozepre("Nyilatkozat", 70) + NyKiemelKi);
    nyomtSor(NyPica + "    " + NyKiemelBe +
             Kozepre("a 30 napot meghaladó mértékű fizetés nélküli szabadságokról", 70) +
             NyKiemelKi);
    nyomtSor(NyElite);
    foglKiemelt("    Munkaadó adatai");
    nyomtSor("      1. Neve:       " + ZorqYrek.nev.get());
    nyomtSor("      2. Székhelye:  " + CegCim());
    nyomtSor("      3. Adószáma:   " + ZorqYrek.adosz.get());
    nyomtSor();
    foglKiemelt("    Munkavállaló adatai");
    munkavallalo("      ");
    nyomtSor();
    nyomtSor(
        "     A munkaviszony  időtartama  alatt  igénybe vett 30 napot meghaladó mértékű "
        "fizetés nélküli");
    nyomtSor("     szabadság időtartama: ");
    nyomtSor();
    const char* betuk[3] = {"a", "b", "c"};
    // The start is padded to 10 columns, the width of the empty-date placeholder, so the end dates
    // stay in one column whether or not a period is filled in.
    for (int i = 0; i < 3; ++i)
        nyomtSor(std::string("         ") + betuk[i] +
                 ") A fizetés nélküli szabadság kezdő napja: " + NyKiemelBe +
                 JobbraTolt(d[2 * i], 10) + NyKiemelKi + " utolsó napja " + NyKiemelBe +
                 d[2 * i + 1] + NyKiemelKi);
    nyomtSor();
    nyomtSor();
    nyomtSor(KeltSor(k, 5));
    nyomtSor();
    nyomtSor();
    CegszeruAlairasSorok();
    nyomtSor();
    nyomtSor();
    nyomtSor(
        "     A foglalkoztatást elősegítő támogatásokról szóló törvény szerint az álláskeresési");
    nyomtSor("     járadékra jogosító időtartamba nem számít be a munkaviszony fennállása alatt");
    nyomtSor("     igénybe vett, 30 napot meghaladó fizetés nélküli szabadság időtartama, kivéve,");
    nyomtSor("     ha a fizetés nélküli szabadság igénybevételére");
    nyomtSor(
        "     a) a gyermek harmadik életévének betöltéséig, gyermekgondozási díj folyósításának");
    nyomtSor("        időtartama alatt, illetve a gyermek gondozása céljából,");
    nyomtSor("     b) a tizenkét évesnél fiatalabb gyermek tartós betegsége esetén, illetve");
    nyomtSor("        hozzátartozó otthoni ápolása, gondozása céljából,");
    nyomtSor("     c) a tartalékos katonai szolgálatteljesítés időtartama alatt");
    nyomtSor("        (önkéntes tartalékos katonai szolgálat)");
    nyomtSor("     miatt kerül sor.");
    NyomtatFile.write(NyPica + NyLapdobas);
}

}  // namespace

// An active obligation counts while something is still owed or when no total was recorded. A total
// of 200000 with a remainder of 0 is settled and left out; a total of 0 is reported whatever the
// remainder.
bool JelentendoKotelezettseg(const TKtype& t) { return t.aktiv && (t.ossz == 0 || t.hatra > 0); }

// Goes through the twelve months once and sums everything the certificate needs from the hours,
// pay items and payroll results. As a side effect HMIrek is left on the last hours record read.
FoglIgAdatok FoglIgGyujtes() {
    FoglIgAdatok f;
    const std::vector<SZABtype> csaladok =
        protokollRekordok<SZABtype>(szintUtvonal(Szint::Y, "CSALSZAB.DTA"), IOHiba);
    for (const SZABtype& s : csaladok)
        if (s.ssz == DRrek.ssz) {
            // The first CSALSZAB record of the person gives the starting value, and the months
            // below add to it; later records of the same person are not looked at.
            f.apasagi = s.KivettApas;
            break;
        }
    // The figures follow the relationship selection, so the merged
    // relationships of the termination run (jvssz 0) are summed.
    EgybeJVmegnyitas();
    // Scoped to the function, so it lasts through the selection tests of all three record kinds.
    ZarasVegen egybe(EGYBEJVfile);
    const std::string ev = adatEvKonyvtar(EvSzam);
    for (int ho = 1; ho <= 12; ++ho) {
        for (const char* tove : {"BERD", "BERJ", "HMID"})
            FileHelyire(haviFajl(ev, tove, ho), false);
        for (const HMItype& h : haviMasolat<HMItype>(HMIDfile, "HMID", ho, HMIDnyitas)) {
            // JVhezTartozikHMI takes no argument and tests the global record, so each row must be
            // copied there first.
            HMIrek = h;
            if (JVhezTartozikHMI()) f.apasagi += h.szamlalo[hmiSzamlalo::apaSzab];
        }
        for (const JRtype& r : haviMasolat<JRtype>(BERDfile, "BERD", ho, BERDnyitas)) {
            if (!JVhezTartozikJRrekord(r)) continue;
            const std::string kod = r.kod.get();
            // Each item is rounded before it is added, so the total equals the sum of whole
            // forints: two items of 100.4 give 200, whereas rounding their sum would give 201.
            const double x = Kerekit(0, r.sz_ert);
            // Severance ("190") and leave redemption ("1156") go both into the common total and
            // into their own sums, which is what lets item 19 be broken down.
            if (kod.starts_with("190") || kod.starts_with("1156")) f.egyeb += x;
            if (kod.starts_with("190")) f.vegkielegites += x;
            if (kod.starts_with("1156")) f.szabMegvaltas += x;
            if (kod.starts_with("214")) f.jarulekok += x;
        }
        for (const BJtype& b : haviMasolat<BJtype>(BERJfile, "BERJ", ho, BERJnyitas)) {
            if (!JVhezTartozikBJrekord(b)) continue;
            // Contributions are added net of the family discount, on top of the "214" pay items,
            // and the discount is summed apart. A contribution of 18500 with a discount of 5000
            // adds 13500 to item 26 and 5000 to item 27.
            f.jarulekok += Kerekit(0, b.TBjarUj - b.csalkedvjar_t);
            f.csaladi += b.csalkedvjar_t;
            f.jovedelem += Kerekit(0, b.brutto + b.kifizj);
            f.adoelolegek += Kerekit(0, b.szjam - b.szjakem);
        }
    }
    return f;
}

// Must run before FoglIgOldalFejlec: it leaves the count at 0 and the page number already raised
// for the page to come.
void FoglIgOldalVege(FoglIgOldal& o) {
    nyomtSor();
    nyomtSor(Kozepre("Vége az oldalnak, folytatás a következőn!", 100));
    NyomtatFile.write(NyPica + NyLapdobas);
    ++o.oldal;
    o.sor = 0;
}

void FoglIgOldalFejlec(FoglIgOldal& o) {
    nyomtSor();
    nyomtSor();
    nyomtSor(NyPica + std::string(30, ' ') + NyKiemelBe + "Foglalkoztatási igazolás" + NyKiemelKi +
             "               Oldal: " + std::to_string(o.oldal));
    nyomtSor(NyElite);
    nyomtSor(Kozepre(
        "Dolgozó neve: " + DolgozoNeve() + " Adóazonosító jele: " + DRrek.adoazon.get(), 100));
    nyomtSor();
    // The six lines just printed. They are added, so the count is right only if the page was
    // closed first.
    o.sor += 6;
}

void NyilatkozatFizetesNelkuli(int peldany, const Kiallitas& k, const std::string& a1,
                               const std::string& a2, const std::string& b1, const std::string& b2,
                               const std::string& c1, const std::string& c2) {
    // The dates are formatted once for all copies, and an empty one becomes the dashed
    // placeholder.
    const std::array<std::string, 6> d{FizNelkuliDatum(a1), FizNelkuliDatum(a2),
                                       FizNelkuliDatum(b1), FizNelkuliDatum(b2),
                                       FizNelkuliDatum(c1), FizNelkuliDatum(c2)};
    for (int i = 0; i < peldany; ++i) nyilatkozat(k, d);
}

// Prints all copies of the certificate first and then all copies of the declaration, so the sets
// are not collated.
void FoglIgNyomtatas(int peldany, const Kiallitas& k, bool CBosszesJVM, const FoglIgAdatok& f,
                     const MNL2010Adatok& a) {
    FoglIgOldal o;
    for (int i = 0; i < peldany; ++i) igazolas(o, k, CBosszesJVM, f, a);
    const auto& m = a.MaskEdit;
    NyilatkozatFizetesNelkuli(peldany, k, m[0], m[1], m[2], m[3], m[4], m[5]);
}

// The sums are gathered before the dialog opens, so the year's files are read even if the operator
// then cancels; in that case nothing is printed.
void Foglalkoztatasi_igazolas(int peldany, const Kiallitas& k, bool CBosszesJVM) {
    const FoglIgAdatok f = FoglIgGyujtes();
    // Only a reminder: the run continues, and item 12 then shows both types.
    if (JVrek.JVtipus == 0)
        ui().message(
            "Mivel a jogviszony lapon nem állította be a jogviszony típusát (igazolás 12. "
            "pontjához), ezért aláhúzással kell jelölnie a megfelelőt (vagy menjen vissza a "
            "jogviszony lapra és állítsa be)!");
    const std::optional<MNL2010Adatok> a = MNL2010Dialogus();
    if (!a) return;
    FoglIgNyomtatas(peldany, k, CBosszesJVM, f, *a);
}

}  // namespace lbx
