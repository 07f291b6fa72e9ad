/*
 * Selects the simplified-employment results that touch an interval, sorts them and turns them into
 * list lines, certificates and a control table. ListaBetoltes reads month and master copies, puts
 * full dates on the results and leaves records and lines in EFOidoszakiLista. EFOigNyomt sends the
 * checked lines through IdoszakiEFOnyomtatas and then the same records through EFOkontrollTabla,
 * so both rely on the order and dates the load has left. The person, relationship and work data in
 * hand travel in the global buffers DRrek, JVrek and JVMrek, which Torzs fills.
 */
#include "certificates/simplified/EFOidoszaki.h"

#include "certificates/common/IgazolasKeret.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "shell/ceg/ZorqY.h"

namespace lbx::efoidoszak {

namespace {

std::string szokoz(int n) { return KarakterIsmetles(U' ', n); }
std::string vonal(int behuzas, int n) { return szokoz(behuzas) + KarakterIsmetles(U'\x1b', n); }
std::string of(int w, double x) { return OsszegFormaz(w, 0, x); }
std::string szam(long long n, int w) { return BalraTolt(std::to_string(n), w); }
std::string felkover(const std::string& s) { return NyKiemelBe + s + NyKiemelKi; }

std::string masolat(const char* fajl) { return pathJoin({masolatEvKonyvtar(EvSzam), fajl}); }

// The month at offset 5 of yyyy.mm.dd is forced into 1 to 12, so month 00 becomes 1 and month 13
// becomes 12.
int honapKorlat(const std::string& datum) {
    const int m = szamResz(datum, 5, 2);
    return m < 1 ? 1 : m > 12 ? 12 : m;
}

// The read copies of the master files, looked up by their keys, first match.
struct Torzs {
    // The files are read whole when a Torzs is constructed, so one object made before a loop
    // serves all its lookups with the state of that moment.
    std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(masolat("DOLGADAT.DTA"), IOHiba);
    std::vector<JVtype> jvk = protokollRekordok<JVtype>(masolat("JOGVISZ.DTA"), IOHiba);
    std::vector<JVMtype> jvmk = protokollRekordok<JVMtype>(masolat("JOGVMUNK.DTA"), IOHiba);

    // DRrek, JVrek and JVMrek from the keys; a missing one reset.
    void betoltes(Integer ssz, Integer jvssz, Integer JVMssz) const {
        // Without the reset a key that is not found would leave the previous person's data in the
        // global buffer, to be printed under the next one.
        DRnullazas();
        for (const DRtype& d : dolgozok)
            if (d.ssz == ssz) {
                DRrek = d;
                break;
            }
        JVnullazas();
        for (const JVtype& j : jvk)
            if (j.ssz == ssz && j.jvssz == jvssz) {
                JVrek = j;
                break;
            }
        JVMnullazas();
        for (const JVMtype& m : jvmk)
            if (m.ssz == ssz && m.jvssz == jvssz && m.JVMssz == JVMssz) {
                JVMrek = m;
                break;
            }
    }
};

double kifizetes(const BJtype& b) { return EFOkifizetes(b); }

// Needs JVMrek loaded for the same triple, because a result without hours takes them from there:
// EFOora 0 with NapiOra 8 counts as 8 hours a day.
double napiOra(const BJtype& b) { return b.EFOora == 0 ? JVMrek.NapiOra : b.EFOora; }

std::string idoszakSor(const std::string& kezd, const std::string& vege) {
    return Kozepre(EvSzam + ". év, " + HonapNev(szamResz(kezd, 5, 2)) + " " + resz(kezd, 8, 2) +
                       " - " + HonapNev(szamResz(vege, 5, 2)) + " " + resz(vege, 8, 2) + " dátumra",
                   80);
}

void datumOldalSor(const std::string& datum, int lap) {
    nyomtSor(NyPica + "    Dátum: " + datum + szokoz(50) + " Oldal: " + szam(lap, 2));
}

void adatSor(const std::string& cimke, const std::string& ertek) {
    nyomtSor(JobbraTolt(cimke, 39) + felkover(ertek));
}

void munkaltatoSorok() {
    nyomtSor(felkover(JobbraTolt("    Munkáltató  neve, megnevezése:", 39) + ZorqYrek.nev.get()));
    adatSor("       székhelye, lakóhelye:",
            Levag(ZorqYrek.irsz.get()) + " " + Levag(ZorqYrek.varos.get()) + " ");
    adatSor("", ZorqYrek.cim.get());
    adatSor("       adószáma:", ZorqYrek.adosz.get());
}

struct Osszeg {
    double napok = 0, orak = 0, fizetes = 0, kozteher = 0, mentes = 0;
};

// The page state of one certificate and its blocks.
struct Igazolas {
    // The caller's page state, held by reference: l.sor counts the lines used, and 0 means that
    // the current page has no heading yet.
    EFOlap& l;
    const std::string &datum, &kezd, &vege;
    int lapSor() const { return NYCONFrek.maxsor; }

    void fej() {
        NyomtFejlec();
        datumOldalSor(datum, l.lap);
        nyomtSor();
        nyomtSor(NySzelesBe + Kozepre("EGYSZERŰSÍTETT FOGLALKOZTATÁS IGAZOLÁSA", 42) + NySzelesKi);
        nyomtSor();
        nyomtSor(idoszakSor(kezd, vege));
        nyomtSor();
        munkaltatoSorok();
        nyomtSor(NyKiemelKi);
        nyomtSor(NyKiemelBe + JobbraTolt("    Munkavállaló  neve:", 39) + felkover(DolgozoNeve()));
        adatSor("      születési neve:",
                Levag(DRrek.vez_nev3.get()) + " " + Levag(DRrek.ker_nev3.get()));
        adatSor("      születési helye, ideje:",
                Levag(DRrek.szulhely.get()) + " " + Levag(DRrek.szulido.get()));
        adatSor("      anyja születési neve:",
                Levag(DRrek.avez_nev.get()) + " " + Levag(DRrek.aker_nev.get()));
        adatSor("      lakóhelye:", AllandoLakcim());
        adatSor("      TAJ-száma:", DRrek.tajszam.get());
        adatSor("      adóazonosító jele:", DRrek.adoazon.get());
        nyomtSor(NyKiemelKi);
        nyomtSor(vonal(2, 84));
        nyomtSor(felkover(
            "    Dátum    Ledolg.óra Kifizetés összege Megfizetett közteher Munka jellege"));
        nyomtSor(felkover(
            "                     A munkavégzés szakképzettséget  Mentesített keretösszeg"));
        nyomtSor(vonal(2, 84));
        // The heading is charged as a fixed 20 lines; later page checks go by this figure, and
        // being non-zero it also marks the heading as done.
        l.sor += 20;
    }
    void fejHaKell() {
        if (l.sor == 0) fej();
    }
    // Ends the page but leaves the next heading to fejHaKell, so a page is headed only once
    // something is about to be printed on it.
    void folytatas() {
        nyomtSor(vonal(2, 84));
        nyomtSor(Kozepre("Vége a lapnak, folytatás a következőn!", 90));
        NyomtatFile.write(NyPica + NyLapdobas);
        ++l.lap;
        l.sor = 0;
    }
    // Prints the month in o and empties it, so the caller can add the next month to the same
    // object. With a limit of 60 and 58 lines used the page is turned first, since 58 + 2 reaches
    // the limit.
    void haviSor(int ho, Osszeg& o) {
        if (l.sor + 2 >= lapSor()) folytatas();
        fejHaKell();
        nyomtSor(vonal(2, 84));
        nyomtSor(felkover("  " + szam(ho, 2) + ".hó " + szam(static_cast<long long>(o.napok), 2) +
                          " nap " + FixpontosSzoveg(o.orak, 7, 1) + "  " + of(12, o.fizetes) +
                          " Ft          " + of(6, o.kozteher) + " Ft     " + of(10, o.mentes) +
                          " Ft"));
        l.sor += 2;
        o = Osszeg{};
    }
    void osszesen(const Osszeg& o) {
        nyomtSor(vonal(2, 84));
        nyomtSor(felkover(
            "  IDŐSZAK ÖSSZ.  Ledolg.óra  Kifizetés összege  Megfizetett közteher  Ment. összeg"));
        nyomtSor(vonal(2, 84));
        nyomtSor(felkover(szokoz(5) + szam(static_cast<long long>(o.napok), 2) + " nap      " +
                          FixpontosSzoveg(o.orak, 7, 1) + "  " + of(12, o.fizetes) +
                          " Ft           " + of(6, o.kozteher) + " Ft          " +
                          of(8, o.mentes)));
        nyomtSor();
        nyomtSor();
        nyomtSor("             _____________________          _____________________");
        nyomtSor("                  munkáltató                    munkavállaló");
    }
};

// The first two texts are both 11 characters wide to keep the columns after them in line. The
// third is compared word for word in napSorok, so a change must be made in both places.
std::string vegzettseg(Integer v) {
    if (v == 1) return "nem igényel";
    if (v == 2) return "  igényel  ";
    return "NINCS BEÁLLÍTVA!";
}

std::string jelleg(Integer efjell) {
    return efjell >= 0 && efjell < static_cast<Integer>(efjellLista.size())
               ? efjellLista[static_cast<std::size_t>(efjell)]
               : std::string();
}

// Prints two lines for one day. The run's amounts are shared evenly, so 30000 over 3 days shows
// 10000 on each; with d of 0 or less question marks are printed and no division is made. Zero
// hours are set in bold and get an error word.
void napSorok(const std::string& nap, int d, double h, double fizetes, const BJtype& b) {
    const bool hiba = h == 0;
    const std::string hb = hiba ? NyKiemelBe : "", he = hiba ? NyKiemelKi : "";
    const std::string hibaSzoveg = hiba ? "HIBA!" : "";
    std::string elso = "  " + BalraTolt(nap, 10) + szokoz(5) + hb + FixpontosSzoveg(h, 5, 1) + he;
    if (d > 0)
        elso += "  " + of(12, fizetes / d) + " Ft          " + of(6, b.kozteher / d) + " Ft     ";
    else
        elso += "             ? Ft               ? Ft     ";
    nyomtSor(elso + NyElite + jelleg(b.efjell) + NyPica);
    const std::string q = vegzettseg(JVMrek.vegzIgeny);
    std::string masodik = q == "NINCS BEÁLLÍTVA!" ? felkover(szokoz(24) + q) : szokoz(29) + q;
    if (d > 0)
        masodik += szokoz(21) + of(12, b.EFOment / d) + " Ft " + felkover(hibaSzoveg);
    else
        masodik += " " + felkover(hibaSzoveg);
    nyomtSor(masodik);
}

// The three numbers of a list line: columns 1-4, 6-8 and 10-12.
struct Harmas {
    Integer ssz = 0, jvssz = 0, JVMssz = 0;
    bool operator==(const Harmas&) const = default;
};
// The offsets must match the widths 4, 3 and 3 with single blanks between them that ListaBetoltes
// writes at the start of a line.
Harmas sorHarmas(const std::string& sor) {
    return {szamResz(sor, 0, 4), szamResz(sor, 5, 3), szamResz(sor, 9, 3)};
}
Harmas rekordHarmas(const BJtype& b) { return {b.ssz, b.jvssz, b.JVMssz}; }

}  // namespace

void MasolatFrissites() {
    for (const char* f : {"JOGVISZ.DTA", "DOLGADAT.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), f}), false);
    for (int m = 1; m <= 12; ++m) {
        // Opened before it is copied because the opening makes a missing month file, which the
        // copy needs.
        const std::string fajl = haviFajl(adatEvKonyvtar(EvSzam), "BERJ", m);
        BERJfile.assign(fajl);
        BERJnyitas();
        BERJfile.close();
        FileHelyire(fajl, false);
    }
}

// Zero padding makes text order equal number order: employee 12, relationship 1 and work data 2
// give 000120102, followed by the date. ervkezd must already hold the full date. Results of one
// triple end up side by side, which the list and the control table depend on.
std::string BjmunkaKulcs(const BJtype& b) {
    return NullaTolt(std::to_string(b.ssz), 5) + NullaTolt(std::to_string(b.jvssz), 2) +
           NullaTolt(std::to_string(b.JVMssz), 2) + b.ervkezd.get();
}

EFOidoszakiLista ListaBetoltes(const std::string& EKezd, const std::string& EVege) {
    EFOidoszakiLista lista;
    const int kezdo = honapKorlat(EKezd), utolso = honapKorlat(EVege);
    const Torzs t;
    for (int m = kezdo; m <= utolso; ++m) {
        const std::vector<BJtype> berj = haviMasolat<BJtype>(BERJfile, "BERJ", m, BERJnyitas);
        for (BJtype b : berj) {
            if (b.efjell == 0) continue;
            // efkezd and efvege hold only the day; year and month are put before it to give full
            // dates that can be compared as text.
            const std::string elotag = EvSzam + "." + ketJegy(m) + ".";
            b.ervkezd.set(elotag + b.efkezd.get());
            b.ervvege.set(elotag + b.efvege.get());
            // For an interval from the 10th to the 20th a run from the 8th to the 12th is kept,
            // because it ends on or after the 10th and starts by the 20th.
            if (b.ervvege.get() >= EKezd && b.ervkezd.get() <= EVege) lista.rekordok.push_back(b);
        }
    }
    quicksortRendezes(lista.rekordok, BjmunkaKulcs);
    Harmas utolsoSor{-1, -1, -1};
    for (const BJtype& b : lista.rekordok) {
        t.betoltes(b.ssz, b.jvssz, b.JVMssz);
        // The triple comes from the buffers and not from b, so the line shows what was found in
        // the master files. Comparing it with the last line is enough to drop repeats, because the
        // sort has put them together.
        const Harmas h{DRrek.ssz, JVrek.jvssz, JVMrek.JVMssz};
        if (DRrek.ssz == 0 || h == utolsoSor) continue;
        utolsoSor = h;
        lista.sorok.push_back(szam(h.ssz, 4) + " " + szam(h.jvssz, 3) + " " + szam(h.JVMssz, 3) +
                              " " + BalLevagJobbraTolt(DolgozoNeve(), 40) + " " +
                              BalLevagJobbraTolt(JVMrek.FEOR.get(), 4) + " " +
                              BalLevagJobbraTolt(JVMrek.MKor.get(), 10) + " " +
                              BalLevagJobbraTolt(DRrek.adoazon.get(), 12) + " ");
    }
    return lista;
}

void IdoszakiEFOnyomtatas(EFOlap& l, const std::string& datum, const std::string& kezd,
                          const std::string& vege, const std::string& sor,
                          const std::vector<BJtype>& rekordok) {
    const Harmas v = sorHarmas(sor);
    Torzs().betoltes(v.ssz, v.jvssz, v.JVMssz);
    const Harmas sajat{JVMrek.ssz, JVMrek.jvssz, JVMrek.JVMssz};
    Igazolas ig{l, datum, kezd, vege};
    Osszeg honap, idoszak;
    int ho = szamResz(kezd, 5, 2);
    std::string hoSzoveg = resz(kezd, 5, 2);
    // Printed before the search, so a line with no matching result still gets a headed page with
    // zero totals.
    ig.fej();
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        BJtype b = rekordok[i];
        if (!(rekordHarmas(b) == sajat)) continue;
        const std::string ervkezd = b.ervkezd.get(), ervvege = b.ervvege.get();
        // A month's subtotal is due when the first result of another month arrives, and must be
        // printed before ho changes, as it still names the old month.
        if (honap.napok != 0 && resz(ervkezd, 5, 2) != hoSzoveg) ig.haviSor(ho, honap);
        ho = szamResz(ervkezd, 5, 2);
        hoSzoveg = resz(ervkezd, 5, 2);
        ig.fejHaKell();
        const int d = NapokSzama(ervkezd, ervvege);
        const double fizetes = kifizetes(b);
        b.EFOora = napiOra(b);
        // The totals take the run's whole amounts and not the rounded shares of its day lines; 3
        // days of 8 hours add 24 hours.
        for (Osszeg* o : {&honap, &idoszak}) {
            o->napok += d;
            o->fizetes += fizetes;
            o->kozteher += b.kozteher;
            o->orak += d * b.EFOora;
            o->mentes += b.EFOment;
        }
        for (std::string nap = ervkezd; nap <= ervvege;) {
            ig.fejHaKell();
            napSorok(nap, d, b.EFOora, fizetes, b);
            l.sor += 2;
            const std::string kovetkezo = DatumNoveles(nap, 1);
            if (l.sor >= ig.lapSor()) ig.folytatas();
            // A date that is no day steps back to 1980: its run ends here.
            if (kovetkezo <= nap) break;
            nap = kovetkezo;
        }
        if (l.sor >= ig.lapSor() && i + 1 < rekordok.size()) ig.folytatas();
    }
    if (honap.napok != 0) ig.haviSor(ho, honap);
    // Ten lines are kept free so that the totals and the signatures stay on one page.
    if (l.sor + 10 >= ig.lapSor()) ig.folytatas();
    ig.fejHaKell();
    ig.osszesen(idoszak);
    NyomtatFile.write(NyPica + NyLapdobas);
    ++l.lap;
    l.sor = 0;
}

void EFOkontrollTabla(const std::string& datum, const std::string& kezd, const std::string& vege,
                      const std::vector<BJtype>& rekordok,
                      const std::vector<std::string>& jeloltek) {
    const Torzs t;
    int lap = 1, sor = 0;
    Osszeg ossz;
    Harmas utolso;
    const int lapSor = NYCONFrek.maxsor;
    auto fej = [&] {
        NyomtFejlec();
        datumOldalSor(datum, lap);
        nyomtSor();
        nyomtSor(NySzelesBe + Kozepre("EFO kontroll tábla", 42) + NySzelesKi);
        nyomtSor();
        nyomtSor(idoszakSor(kezd, vege));
        nyomtSor();
        munkaltatoSorok();
        nyomtSor(NyKiemelKi);
        nyomtSor("    SSz. JV. JVM Dolgozó neve                   Nap     Óra Kifizetés Közteher");
        nyomtSor(vonal(4, 74));
        sor += 14;
    };
    auto szamok = [](const Osszeg& o) {
        return szam(static_cast<long long>(o.napok), 3) + " " + FixpontosSzoveg(o.orak, 7, 1) +
               " " + FixpontosSzoveg(o.fizetes, 9, 0) + " " + FixpontosSzoveg(o.kozteher, 8, 0);
    };
    // The body advances i itself: one pass consumes a whole group of equal triples, which works
    // only while rekordok keeps the order of ListaBetoltes.
    for (std::size_t i = 0; i < rekordok.size();) {
        const BJtype& elso = rekordok[i];
        if (elso.ssz == 0 || elso.efjell <= 0 || rekordHarmas(elso) == utolso) {
            ++i;
            continue;
        }
        utolso = rekordHarmas(elso);
        // Must come before hozzaad, whose hours may fall back on JVMrek; the name in the row
        // depends on it too.
        t.betoltes(elso.ssz, elso.jvssz, elso.JVMssz);
        Osszeg csoport;
        auto hozzaad = [&](const BJtype& b) {
            const int d = NapokSzama(b.ervkezd.get(), b.ervvege.get());
            csoport.napok += d;
            csoport.orak += d * napiOra(b);
            csoport.fizetes += kifizetes(b);
            csoport.kozteher += b.kozteher;
        };
        hozzaad(elso);
        if (sor == 0) fej();
        for (++i; i < rekordok.size() && rekordHarmas(rekordok[i]) == utolso; ++i)
            hozzaad(rekordok[i]);
        // An unchecked group is summed and stepped over, but adds neither a row nor anything to
        // the totals.
        bool jelolt = false;
        for (const std::string& s : jeloltek) jelolt = jelolt || sorHarmas(s) == utolso;
        if (jelolt) {
            nyomtSor(szokoz(4) + szam(utolso.ssz, 4) + " " + szam(utolso.jvssz, 3) + " " +
                     szam(utolso.JVMssz, 3) + " " + BalLevagJobbraTolt(DolgozoNeve(), 30) + " " +
                     szamok(csoport));
            ++sor;
            ossz.napok += csoport.napok;
            ossz.orak += csoport.orak;
            ossz.fizetes += csoport.fizetes;
            ossz.kozteher += csoport.kozteher;
        }
        // Stands outside the check above, so the last page is closed even when the final group was
        // not selected. ossz is not cleared here, so a page's total line includes the pages before
        // it.
        if (sor >= lapSor || i >= rekordok.size()) {
            nyomtSor(NyPica + vonal(4, 74));
            nyomtSor("    Mindösszesen " + szokoz(30) + " " + szamok(ossz));
            NyomtatFile.write(NyLapdobas);
            ++lap;
            sor = 0;
        }
    }
}

void EFOigNyomt(const EFOidoszakiLista& lista, const std::vector<std::string>& jeloltek,
                const EFOidoszakiBeallitas& b) {
    RiportFutas futas(false);
    for (const std::string& sor : jeloltek) {
        // A fresh page state for each certificate, so no line count or page number carries over
        // from the one before.
        EFOlap l;
        IdoszakiEFOnyomtatas(l, b.EDatum, b.EKezd, b.EVege, sor, lista.rekordok);
    }
    EFOkontrollTabla(b.EDatum, b.EKezd, b.EVege, lista.rekordok, jeloltek);
    futas.vege();
}

}  // namespace lbx::efoidoszak
