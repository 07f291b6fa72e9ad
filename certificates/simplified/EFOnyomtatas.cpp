/*
 * Prints the single documents of simplified employment (payment list, certificate, contract,
 * occasional papers) and the summary certificate over a span of months. The single documents work
 * on the result standing in BJrek with the data in DRrek, JVrek and JVMrek, which the caller must
 * have loaded; their days are checked before a print run is opened. The monthly, yearly and weekly
 * certificates only choose months and date limits and go through efoOsszesitoFutas to
 * EFOnyomtatas. That one reads the month files itself, moves each matching result into the buffers
 * and keeps its page position in EFOlap.
 */
#include "certificates/simplified/EFOnyomtatas.h"

#include <vector>

#include "certificates/termination/Adatlap.h"
#include "certificates/termination/KilepoNyomtatas.h"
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
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

std::string efoSzokoz(int n) { return KarakterIsmetles(U' ', n); }
std::string efoVonalak(int n) { return KarakterIsmetles(U'\x1b', n); }
std::string efoOf(int w, double x) { return OsszegFormaz(w, 0, x); }

// A label of 39 characters and its bold value; `felkover`: the label too.
void efoAdatSor(int behuzas, const std::string& cimke, const std::string& ertek,
                bool felkover = false) {
    const std::string c = JobbraTolt(efoSzokoz(behuzas) + cimke, 39);
    nyomtSor(felkover ? NyKiemelBe + c + ertek + NyKiemelKi : c + NyKiemelBe + ertek + NyKiemelKi);
}

std::string efoKetNev(const std::string& a, const std::string& b) {
    return Levag(a) + " " + Levag(b);
}

void efoMunkaltatoBlokk() {
    efoAdatSor(4, "Munkáltató  neve, megnevezése:", ZorqYrek.nev.get(), true);
    efoAdatSor(7, "székhelye, lakóhelye:",
               Levag(ZorqYrek.irsz.get()) + " " + Levag(ZorqYrek.varos.get()) + " ");
    efoAdatSor(0, "", ZorqYrek.cim.get());
    efoAdatSor(7, "adószáma:", ZorqYrek.adosz.get());
    nyomtSor(NyKiemelKi);
}

// The person comes from the employee buffer. For the contract two labels get an asterisk that
// points to the first footnote EFOszerzodes prints at the bottom.
void efoMunkavallaloBlokk(bool szerzodes) {
    efoAdatSor(4, "Munkavállaló  neve:", DolgozoNeve(), true);
    efoAdatSor(6, "születési neve:", efoKetNev(DRrek.vez_nev3.get(), DRrek.ker_nev3.get()));
    efoAdatSor(6, "születési helye, ideje:", efoKetNev(DRrek.szulhely.get(), DRrek.szulido.get()));
    efoAdatSor(6, "anyja születési neve:", efoKetNev(DRrek.avez_nev.get(), DRrek.aker_nev.get()));
    efoAdatSor(6, "lakóhelye:", AllandoLakcim());
    efoAdatSor(6, szerzodes ? "TAJ-száma: *" : "TAJ-száma:", DRrek.tajszam.get());
    efoAdatSor(6, szerzodes ? "adóazonosító jele: *" : "adóazonosító jele:", DRrek.adoazon.get());
}

std::string efoJellegSzoveg(Integer efjell) {
    return efjell >= 0 && efjell < static_cast<Integer>(efjellLista.size()) ? efjellLista[efjell]
                                                                            : std::string();
}

void efoJellegSor() {
    efoAdatSor(4, "Egyszerűsített munka jellege:", efoJellegSzoveg(BJrek.efjell), true);
}

void efoVonalSor() { nyomtSor(efoSzokoz(4) + efoVonalak(74)); }

void efoAlairasBlokk(bool szerzodes) {
    nyomtSor("             _____________________          _____________________");
    nyomtSor(szerzodes ? "                   munkáltató                    munkavállaló"
                       : "                  munkáltató                    munkavállaló");
}

// The payment list's and the certificate's head and day lines; false (and
// nothing printed) for wrong days.
struct efoAdatok {
    // Days in the run; at least 1 once efoElokeszites has succeeded, so the divisions by it need
    // no further test.
    int N = 0;
    double P = 0;
};

void efoFejEsNapok(const efoAdatok& a, bool igazolas) {
    NyomtFejlec();
    nyomtSor();
    nyomtSor();
    if (igazolas)
        nyomtSor(NySzelesBe + Kozepre("EGYSZERŰSÍTETT FOGLALKOZTATÁS IGAZOLÁSA", 42) + NySzelesKi);
    else
        nyomtSor(NyKiemelBe + Kozepre("EGYSZERŰSÍTETT FOGLALKOZTATÁS KIFIZETÉSI JEGYZÉK", 80) +
                 NyKiemelKi);
    nyomtSor();
    nyomtSor();
    efoJellegSor();
    efoVonalSor();
    efoMunkaltatoBlokk();
    efoMunkavallaloBlokk(false);
    nyomtSor();
    efoAdatSor(4, "Munkavégzési hely:", JVMrek.mhnev.get(), true);
    nyomtSor();
    efoVonalSor();
    nyomtSor(NyKiemelBe +
             "            Dátum    Ledolg.óra Kifizetés összege Megfizetett közteher Napidíj" +
             NyKiemelKi);
    efoVonalSor();
    const BJtype& b = BJrek;
    std::string d = JVrek.belep.get();
    const std::string vege = JVrek.kilep.get();
    // Day lines start at belep and stop after N days, or after kilep if that comes earlier. Each
    // shows an equal share: a payment of 45000 for 3 days prints 15000 per line.
    for (int i = 0; i < a.N && d <= vege; ++i, d = DatumNoveles(d, 1))
        nyomtSor(efoSzokoz(10) + JobbraTolt(d, 10) + efoSzokoz(6) +
                 FixpontosSzoveg(b.EFOora, 0, 0) + efoSzokoz(5) + efoOf(12, a.P / a.N) +
                 " Ft          " + efoOf(6, b.kozteher / a.N) + " Ft " +
                 efoOf(igazolas ? 7 : 8, b.EFOnapidij / a.N) + " Ft");
    efoVonalSor();
    nyomtSor(NyKiemelBe + "    Összesen: " + BalraTolt(std::to_string(a.N), 2) + " nap     " +
             efoOf(2, a.N * b.EFOora) + efoSzokoz(5) + efoOf(12, a.P) + " Ft          " +
             efoOf(6, b.kozteher) + (igazolas ? " Ft" : " Ft ") + efoOf(8, b.EFOnapidij) + " Ft" +
             NyKiemelKi);
}

// The order matters: bad days end with a message and false before anything is changed. Then
// missing hours are filled in BJrek itself, so the blocks printed later see them, and the payment
// is put in P.
bool efoElokeszites(int honap, efoAdatok& a) {
    if (!EFOnapokEllenorzott(BJrek, honap, a.N)) return false;
    EFOoraAlapertek(BJrek);
    a.P = EFOkifizetes(BJrek);
    return true;
}

void efoLevonasok(int honap, double P) {
    const std::string mozgas = szintUtvonal(Szint::C, "TARTKOTMOZG.DTA");
    FileHelyire(mozgas, false);
    const std::vector<TKMtype> mozgasok = protokollRekordok<TKMtype>(
        pathJoin({ProgramKonyvtar, CegKonyvtar, "TARTKOTMOZG.DTA"}), IOHiba);
    const std::vector<TKtype> kotelezettsegek =
        protokollRekordok<TKtype>(szintUtvonal(Szint::C, "TARTASIKOT.DTA"), IOHiba);
    bool volt = false;
    for (const TKMtype& m : mozgasok) {
        if (m.ssz != BJrek.ssz || m.honap != honap || m.ev != evSzamErtek()) continue;
        // A 0 in jvssz or hanyadik lets the movement apply to any relationship or any result of
        // the employee; another number must match BJrek.
        if (m.jvssz != BJrek.jvssz && m.jvssz != 0) continue;
        if (m.hanyadik != BJrek.hanyadik && m.hanyadik != 0) continue;
        // The heading waits for the first matching movement, and volt also decides on the closing
        // amount, so without deductions this section prints nothing.
        if (!volt) {
            nyomtSor(NyKiemelBe + "    Tartási kötelezettségek / Letiltások" + NyKiemelKi);
            efoVonalSor();
            volt = true;
        }
        const std::string hatsz = Levag(m.hatsz.get());
        std::string nev;
        for (const TKtype& k : kotelezettsegek)
            if (k.ssz == m.ssz && Levag(k.hatsz.get()) == hatsz) {
                nev = k.kedvn.get();
                break;
            }
        nyomtSor(efoSzokoz(4) + BalLevagJobbraTolt(hatsz + " " + nev, 58) + " -" +
                 efoOf(11, m.osszeg) + " Ft");
    }
    if (volt) {
        efoVonalSor();
        // The amount to pay is P less egyeble of the result, not less the sum of the lines printed
        // above.
        nyomtSor(NyKiemelBe + "    Kifizetendő:" + efoSzokoz(35) + efoOf(12, P - BJrek.egyeble) +
                 " Ft" + NyKiemelKi);
    }
}

// --- Summary certificate --------------------------------------------------

void efoOsszVonal() { nyomtSor(efoSzokoz(2) + efoVonalak(80)); }

struct efoOsszeg {
    double napok = 0, orak = 0, fizetes = 0, kozteher = 0, mentes = 0, napidij = 0;
    // napidij is left out of the test because it is printed on a line of its own, under its own
    // condition.
    bool van() const {
        return napok != 0 || orak != 0 || fizetes != 0 || kozteher != 0 || mentes != 0;
    }
};

std::string efoVegzettseg(Integer v) {
    if (v == 1) return "nem igényel";
    if (v == 2) return "  igényel  ";
    return "NINCS BEÁLLÍTVA!";
}

struct efoFutas {
    EFOlap& l;
    std::string datum, tol, ig;
    int kezdoHo, vegeHo;
    int lapSor() const { return NYCONFrek.maxsor; }
    // The argument order differs from the order of the members: the heading takes the end before
    // the start, for the dates and for the months.
    void fejlec() { EFOosszesitoFejlec(l, datum, ig, tol, vegeHo, kezdoHo); }
    // Prints the next heading at once, so l.sor is 20 after a turn. In the summary a 0 therefore
    // means that nothing has been printed yet or that the certificate is closed.
    void lapdobas() {
        nyomtSor(Kozepre("Vége a lapnak, folytatás a következőn!", 90));
        NyomtatFile.write(NyPica + NyLapdobas);
        ++l.lap;
        l.sor = 0;
        fejlec();
    }
    void felkover(const std::string& s) {
        nyomtSor(NyKiemelBe + s + NyKiemelKi);
        ++l.sor;
    }
};

std::string efoHoSzam(int ho) { return BalraTolt(std::to_string(ho), 2); }
std::string efoNapSzam(double n) { return BalraTolt(TizedesSzoveg(n), 2); }
std::string efoOra(int w, double x) { return OsszegFormaz(w, 1, x); }

void efoNapidijSor(efoFutas& f, double x) { f.felkover(efoSzokoz(12) + efoOf(7, x) + " Ft"); }

void efoLezaras(const char* fejlec) {
    efoOsszVonal();
    nyomtSor(NyKiemelBe + std::string(fejlec) + NyKiemelKi);
    efoOsszVonal();
}

// Setting l.sor to 0 after the page is ended also tells EFOnyomtatas that the closing part is
// done.
void efoVegeBlokk(efoFutas& f) {
    nyomtSor();
    nyomtSor();
    efoAlairasBlokk(false);
    NyomtatFile.write(NyPica + NyLapdobas);
    ++f.l.lap;
    f.l.sor = 0;
}

}  // namespace

// Both end days count, so 5 to 7 gives 3. The days must be whole numbers within the month of the
// open year, the start not after the end; a 30 in February fails. On false napok keeps its old
// value.
bool EFOnapok(const BJtype& b, int honap, int& napok) {
    long long k = 0, v = 0;
    if (!EgeszSzam(SzamBeolvas(b.efkezd.get()), k) || !EgeszSzam(SzamBeolvas(b.efvege.get()), v))
        return false;
    const int hossz = HonapNapjai(evSzamErtek(), honap);
    if (k < 1 || v > hossz || v < k) return false;
    napok = static_cast<int>(v - k + 1);
    return true;
}

bool EFOnapokEllenorzott(const BJtype& b, int honap, int& napok) {
    if (EFOnapok(b, honap, napok)) return true;
    ui().message("Súlyos hiba!\nEFO számfejtéshez hibás dátum van tárolva: dolgozó=" +
                 std::to_string(b.ssz) + " jogviszony=" + std::to_string(b.jvssz));
    return false;
}

// EFOnapidij and kozteher are not part of the sum and are printed apart. The periodic certificates
// use this figure too. EFOszerzodes adds up the same supplements once more for its question, so a
// new one has to be entered in both places.
double EFOkifizetes(const BJtype& b) {
    return b.kifizj + b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas + b.EFOfizun;
}

// Hours are filled in only where something was paid; a result with neither keeps 0. JVMrek must
// hold the work data belonging to b.
void EFOoraAlapertek(BJtype& b) {
    if (b.EFOora == 0 && EFOkifizetes(b) != 0) b.EFOora = JVMrek.NapiOra;
}

// Walks the 42 cells of HMIrek, six rows of seven, and moves the date along with the cell. If the
// month starts in cell 3 and kezd is the 8th, the walk goes from cell 3 to cell 10 and on to cell
// 14, which gives the 12th. A start text shorter than 10 characters counts as day 0 and yields the
// end of the first week. In the month's last week the date can run on into the next month.
std::string HetVegeDatum(const std::string& kezd, int honap) {
    auto cella = [](int i) { return HMIrek.nap[i - 1].nap; };
    long long nap = 0;
    if (kezd.size() >= 10) EgeszSzam(SzamBeolvas(kezd.substr(8, 2)), nap);
    std::string d = EvSzam + "." + ketJegy(honap) + ".01";
    int i = 1;
    while (i < 42 && cella(i) == 0) ++i;
    while (i < 42 && cella(i) < nap) {
        d = DatumNoveles(d, 1);
        ++i;
    }
    while (i < 42 && i % 7 != 0) {
        d = DatumNoveles(d, 1);
        ++i;
    }
    return d;
}

bool HetiKezdetJo(const std::string& kezd, int honap) {
    long long ho = 0;
    // The length test has to come first, because substr throws when it starts beyond the end of
    // the text.
    return kezd.size() >= 7 && kezd.substr(0, 4) == EvSzam &&
           EgeszSzam(SzamBeolvas(kezd.substr(5, 2)), ho) && ho == honap;
}

void EFOkifizetesiJegyzek(int honap) {
    const bool atvettem =
        ui().ask("\"A kifizetendő összeget átvettem\" szöveget nyomtassuk a jegyzékre?");
    efoAdatok a;
    // The run is opened only after the days are accepted, so a bad result leaves no empty print
    // job.
    if (!efoElokeszites(honap, a)) return;
    RiportFutas futas(false);
    efoFejEsNapok(a, false);
    nyomtSor();
    efoLevonasok(honap, a.P);
    if (atvettem) nyomtSor(efoSzokoz(44) + "A kifizetendő összeget átvettem.");
    nyomtSor();
    efoAlairasBlokk(false);
    nyomtSor();
    NyomtatFile.write(NyLapdobas);
    futas.vege();
}

void EFOigazolas(int honap) {
    efoAdatok a;
    if (!efoElokeszites(honap, a)) return;
    RiportFutas futas(false);
    efoFejEsNapok(a, true);
    nyomtSor();
    nyomtSor();
    efoAlairasBlokk(false);
    nyomtSor();
    NyomtatFile.write(NyLapdobas);
    futas.vege();
}

void EFOszerzodes(int honap, const Kiallitas& k) {
    // A reference to BJrek and not a copy, so the hours that efoElokeszites fills in are seen
    // through b further down.
    const BJtype& b = BJrek;
    const bool potlekkal = b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas + b.EFOfizun != 0 &&
                           ui().ask("A szerződés összege a pótlékkal növelt összeg legyen?");
    efoAdatok a;
    if (!efoElokeszites(honap, a)) return;
    // With 30000 in kifizj, 6000 in supplements and 3 days, a yes makes the contract 36000, or
    // 12000 a day; a no makes it 30000, or 10000 a day. Without supplements the question is not
    // asked and kifizj stands.
    const double A = potlekkal ? a.P : b.kifizj;
    RiportFutas futas(false);
    nyomtSor();
    nyomtSor();
    nyomtSor(NySzelesBe + Kozepre("EGYSZERŰSÍTETT MUNKASZERZŐDÉS", 42) + NySzelesKi);
    nyomtSor();
    nyomtSor();
    efoMunkaltatoBlokk();
    efoMunkavallaloBlokk(true);
    efoJellegSor();
    efoAdatSor(4, "Munkakör:", JVMrek.MKor.get());
    efoAdatSor(4, "Munkaviszony kezdete:", JVrek.belep.get());
    efoAdatSor(4, "Munkaviszony vége:", JVrek.kilep.get());
    nyomtSor("    Alkalmi munka esetén a ledolgozott");
    // Still 0 after the default means that the work data has no hours or nothing was paid; blanks
    // are then printed to be filled in by hand.
    if (b.EFOora == 0) {
        nyomtSor();
        nyomtSor("    munkaórák száma (naponként):**     " + NyKiemelBe + "___ óra/nap" +
                 NyKiemelKi);
        nyomtSor();
        nyomtSor("    Rendes munkaidő:                   " + NyKiemelBe + "___ óra/nap" +
                 NyKiemelKi);
    } else {
        nyomtSor("    munkaórák száma (naponként):**     " + NyKiemelBe + efoOra(3, b.EFOora) +
                 " óra/nap" + NyKiemelKi);
        // The normal working time comes from the work data first, so it can differ from the hours
        // of the line above when the result has its own.
        const double rendes = JVMrek.NapiOra != 0 ? JVMrek.NapiOra : b.EFOora;
        nyomtSor("    Rendes munkaidő:                   " + NyKiemelBe + efoOra(3, rendes) +
                 " óra/nap" + NyKiemelKi);
    }
    efoAdatSor(4,
               "Személyi alapbér (bruttó):", OsszegFormazElvalaszto(0, U'\'', A / a.N) + " Ft/nap");
    if (a.N > 1)
        efoAdatSor(
            4, "Személyi alapbér (bruttó összesen):", OsszegFormazElvalaszto(0, U'\'', A) + " Ft");
    if (b.EFOnapidij != 0) {
        if (a.N > 1)
            efoAdatSor(4, "Kiküldetés napidíj:",
                       OsszegFormazElvalaszto(0, U'\'', b.EFOnapidij / a.N) + " Ft/nap");
        efoAdatSor(4, "Kiküldetés összes napidíj:",
                   OsszegFormazElvalaszto(0, U'\'', b.EFOnapidij) + " Ft");
    }
    efoAdatSor(4, "Munkavégzési hely: ***", JVMrek.mhnev.get());
    nyomtSor();
    const std::string d = k.kelte;
    long long ho = 0;
    if (d.size() >= 10) EgeszSzam(SzamBeolvas(d.substr(5, 2)), ho);
    nyomtSor("    Kelt: " + k.helyseg + ", " + d.substr(0, 4) + " év " +
             HonapNev(static_cast<int>(ho)) + " hó " + (d.size() >= 10 ? d.substr(8, 2) : "") +
             ".nap");
    nyomtSor();
    nyomtSor();
    efoAlairasBlokk(true);
    nyomtSor();
    // The condensed print opened here stays on over the four footnote lines and is closed at the
    // end of the last one.
    nyomtSor(NySuritBe +
             "  * Legkésőbb a bejelentési kötelezettség teljesítésekor kell kitölteni.");
    nyomtSor("  ** Legkésőbb a munkaviszony megszűnésekor kell kitölteni.");
    nyomtSor(
        "  *** A munkáltató székhelye, telephelye, vagy a tényleges munkavégzés helyének címe,");
    nyomtSor("      cím hiányában a munkavégzés helyének egyéb megjelölése." + NySuritKi);
    NyomtatFile.write(NyLapdobas);
    futas.vege();
}

void EFOesetiIgazolasok(int honap, const Kiallitas& k) {
    int napok = 0;
    if (!EFOnapokEllenorzott(BJrek, honap, napok)) return;
    RiportFutas futas(false);
    AdatlapNyomt({1, k, BJrek});
    if (JVrek.jelleg != 3) {
        KilepoBeallitasok b;
        b.Ekelt = k.kelte;
        b.EHelyseg = k.helyseg;
        // The employer's certificate and the maintenance-obligation sheet of
        // the termination run, where they are available.
        for (KilepoDok d : {KilepoDok::Munkaltatoi, KilepoDok::TartasiKot})
            if (KilepoRutin r = kilepoRutin(d)) r(1, b);
    }
    futas.vege();
}

void EFOosszesitoFejlec(EFOlap& l, const std::string& datum, const std::string& ig,
                        const std::string& tol, int vegeHo, int kezdoHo) {
    NyomtFejlec();
    nyomtSor(NyPica + "    Dátum: " + datum + efoSzokoz(50) +
             " Oldal: " + BalraTolt(std::to_string(l.lap), 2));
    nyomtSor();
    nyomtSor(NySzelesBe + Kozepre("EGYSZERŰSÍTETT FOGLALKOZTATÁS IGAZOLÁSA", 42) + NySzelesKi);
    nyomtSor();
    std::string idoszak = EvSzam + ". év, " + HonapNev(kezdoHo) + " - " + HonapNev(vegeHo);
    // The monthly and yearly certificates pass 0000.00.00 to mean no filter, so only a real
    // interval appears in the heading.
    if (tol != "0000.00.00") idoszak += " Szűrés: " + tol + "-" + ig + " dátumra";
    nyomtSor(Kozepre(idoszak, 80));
    nyomtSor();
    efoMunkaltatoBlokk();
    efoMunkavallaloBlokk(false);
    nyomtSor(NyKiemelKi);
    efoOsszVonal();
    nyomtSor(NyKiemelBe +
             "    Dátum    Ledolg.óra Kifizetés összege Megfizetett közteher Munka jellege" +
             NyKiemelKi);
    nyomtSor(NyKiemelBe +
             "             Napidíj A munkavégzés szakképzettséget  Mentesített keretösszeg" +
             NyKiemelKi);
    efoOsszVonal();
    // A fixed 20 stands for the whole heading; the page limits tested in EFOnyomtatas count from
    // it.
    l.sor += 20;
}

void EFOnyomtatas(int kezdoHo, int vegeHo, EFOlap& l, const std::string& tol, const std::string& ig,
                  const std::string& datum) {
    // Both buffers are overwritten for matching results and put back at the end, so the caller
    // finds its own records again. The person is chosen by ssz and jvssz of JVrek, while its belep
    // and kilep take the dates of the run in hand.
    const BJtype mentBJ = BJrek;
    const JVMtype mentJVM = JVMrek;
    efoFutas f{l, datum, tol, ig, kezdoHo, vegeHo};
    efoOsszeg ossz;
    JOGVMUNKfile.seek(0);
    const std::vector<JVMtype> munkaadatok = JOGVMUNKfile.readAll<JVMtype>();
    for (int m = kezdoHo; m <= vegeHo; ++m) {
        FileHelyire(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", m), false);
        const std::vector<BJtype> rekordok = haviMasolat<BJtype>(BERJfile, "BERJ", m, BERJnyitas);
        efoOsszeg ho;
        for (std::size_t ri = 0; ri < rekordok.size(); ++ri) {
            BJtype R = rekordok[ri];
            const bool utolso = ri + 1 == rekordok.size();
            bool kijelolt = R.ssz == JVrek.ssz && R.jvssz == JVrek.jvssz && R.efjell != 0;
            if (kijelolt) {
                const std::string elotag = EvSzam + "." + ketJegy(m) + ".";
                JVrek.belep.set(elotag + R.efkezd.get());
                JVrek.kilep.set(elotag + R.efvege.get());
                // The run has to lie wholly inside tol to ig, unlike the overlap accepted by the
                // periodic list: with tol on the 10th a run from the 8th to the 12th is left out.
                kijelolt = JVrek.belep.get() >= tol && JVrek.kilep.get() <= ig;
            }
            int N = 0;
            // A run with bad days brings up the message and is then skipped, so N is at least 1 in
            // the divisions below.
            if (kijelolt && !EFOnapokEllenorzott(R, m, N)) kijelolt = false;
            if (kijelolt) {
                JVMnullazas();
                for (const JVMtype& j : munkaadatok)
                    if (j.ssz == R.ssz && j.jvssz == R.jvssz && j.JVMssz == R.JVMssz) {
                        JVMrek = j;
                        break;
                    }
                BJrek = R;  // the blocks and the hours rule read the buffers
                if (l.sor == 0) f.fejlec();
                // Has to follow the lookup above, since the default hours come from JVMrek.
                EFOoraAlapertek(R);
                const double P = EFOkifizetes(R);
                for (efoOsszeg* o : {&ho, &ossz}) {
                    o->napok += N;
                    o->orak += N * R.EFOora;
                    o->fizetes += P;
                    o->kozteher += R.kozteher;
                    o->mentes += R.EFOment;
                    o->napidij += R.EFOnapidij;
                }
                const std::string szakk = efoVegzettseg(JVMrek.vegzIgeny);
                std::string d = JVrek.belep.get();
                for (int i = 0; i < N; ++i, d = DatumNoveles(d, 1)) {
                    if (l.sor == 0) f.fejlec();
                    nyomtSor(efoSzokoz(2) + JobbraTolt(d, 10) + efoSzokoz(4) + efoOra(4, R.EFOora) +
                             efoSzokoz(4) + efoOf(12, P / N) + " Ft          " +
                             efoOf(6, R.kozteher / N) + " Ft     " + efoJellegSzoveg(R.efjell));
                    std::string masodik =
                        efoSzokoz(12) +
                        (R.EFOnapidij == 0 ? efoSzokoz(7) : efoOf(7, R.EFOnapidij / N)) +
                        efoSzokoz(10);
                    const std::string tobbi = efoSzokoz(21) + efoOf(12, R.EFOment / N) + " Ft";
                    if (szakk.rfind("NINCS", 0) == 0)
                        nyomtSor(NyKiemelBe + masodik + szakk + NyKiemelKi + tobbi);
                    else
                        nyomtSor(masodik + szakk + tobbi);
                    l.sor += 2;
                    if (l.sor >= f.lapSor() || (utolso && i + 1 == N && l.sor >= f.lapSor() - 9))
                        f.lapdobas();
                }
            }
            // The last record of the last month closes the certificate whoever it belongs to,
            // provided something has been printed. efoVegeBlokk then sets l.sor to 0, so the month
            // subtotal and the closing part further down are passed over.
            if (l.sor != 0 && utolso && m == vegeHo) {
                if (l.sor >= f.lapSor() - 9) f.lapdobas();
                efoOsszVonal();
                if (ho.van())
                    f.felkover(efoSzokoz(2) + efoHoSzam(m) + ".hó " + efoNapSzam(ho.napok) +
                               " nap " + efoOra(5, ho.orak) + " óra  " + efoOf(10, ho.fizetes) +
                               " Ft          " + efoOf(6, ho.kozteher) + " Ft     " +
                               efoOf(10, ho.mentes) + " Ft");
                if (ho.napidij != 0) efoNapidijSor(f, ho.napidij);
                nyomtSor();
                efoLezaras(
                    "  IDŐSZAK ÖSSZ.  Ledolg.óra  Kifizetés összege  Megfizetett közteher  "
                    "Ment. összeg");
                nyomtSor(NyKiemelBe + efoSzokoz(5) + efoNapSzam(ossz.napok) + " nap      " +
                         efoOra(6, ossz.orak) + " óra " + efoOf(11, ossz.fizetes) +
                         " Ft           " + efoOf(6, ossz.kozteher) + " Ft        " +
                         efoOf(7, ossz.mentes) + " Ft" + NyKiemelKi);
                if (ossz.napidij != 0) efoNapidijSor(f, ossz.napidij);
                efoVegeBlokk(f);
            }
        }
        // Takes effect only for months before the last one, whose subtotal is printed in the
        // closing part above.
        if (l.sor != 0 && (ho.napok != 0 || ho.fizetes != 0 || ho.napidij != 0)) {
            efoOsszVonal();
            f.felkover(efoSzokoz(2) + efoHoSzam(m) + ".hó " + efoNapSzam(ho.napok) + " nap " +
                       efoOra(6, ho.orak) + efoSzokoz(3) + efoOf(12, ho.fizetes) + " Ft          " +
                       efoOf(6, ho.kozteher) + " Ft     " + efoOf(10, ho.mentes) + " Ft");
            if (ho.napidij != 0) efoNapidijSor(f, ho.napidij);
        }
    }
    // Lines are still open here only when the last month's file has no records at all, because
    // then the closing inside the loop never ran. If l.sor came in as 0 and no result matched, no
    // page is printed.
    if (l.sor != 0) {
        if (l.sor >= f.lapSor() - 9) f.lapdobas();
        efoLezaras(
            "  ÉVES ÖSSZESEN  Ledolg.óra  Kifizetés összege  Megfizetett közteher  "
            "Ment. összeg");
        nyomtSor(NyKiemelBe + efoSzokoz(5) + efoNapSzam(ossz.napok) + " nap       " +
                 efoOra(6, ossz.orak) + efoSzokoz(2) + efoOf(12, ossz.fizetes) + " Ft           " +
                 efoOf(6, ossz.kozteher) + " Ft          " + efoOf(8, ossz.mentes) + NyKiemelKi);
        if (ossz.napidij != 0) efoNapidijSor(f, ossz.napidij);
        efoVegeBlokk(f);
    }
    BJrek = mentBJ;
    JVMrek = mentJVM;
}

namespace {

void efoOsszesitoFutas(int kezdoHo, int vegeHo, const std::string& tol, const std::string& ig,
                       const std::string& datum) {
    RiportFutas futas(false);
    const std::string munka = pathJoin({adatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"});
    FileHelyire(munka, false);
    // EFOnyomtatas reads the work data through JOGVMUNKfile, so this is pointed at the fresh copy
    // before it is opened. The function handed to vegen points it back to the file of the data
    // folder.
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    futas.vegen([] { JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA")); });
    futas.fajl(JOGVMUNKfile);
    JOGVMUNKnyitas();
    EFOlap l;
    EFOnyomtatas(kezdoHo, vegeHo, l, tol, ig, datum);
    futas.vege();
}

}  // namespace

void EFOhaviIgazolas(int honap, const std::string& datum) {
    // The two limits compare as text below and above any real date, so all runs of the month pass.
    efoOsszesitoFutas(honap, honap, "0000.00.00", "9999.99.99", datum);
}

void EFOevesIgazolas(const std::string& datum) {
    // A year before the current one is printed in full. For the current year or a later one the
    // month of datum is the last: a date in May gives months 1 to 5. A month outside 1 to 12 falls
    // back to 12.
    long long ho = 12;
    if (EvSzam >= MaiDatum.substr(0, 4) && datum.size() >= 7)
        EgeszSzam(SzamBeolvas(datum.substr(5, 2)), ho);
    if (ho < 1 || ho > 12) ho = 12;
    efoOsszesitoFutas(1, static_cast<int>(ho), "0000.00.00", "9999.99.99", datum);
}

void EFOhetiIgazolas(const std::string& kezd, const std::string& vege, const std::string& datum) {
    long long k = 0, v = 0;
    // With k at least 1, v at most 12 and v not below k both are valid months; otherwise nothing
    // is printed. An interval from month 3 into month 4 reads both files, and the full dates then
    // filter the runs.
    if (kezd.size() < 7 || vege.size() < 7 || !EgeszSzam(SzamBeolvas(kezd.substr(5, 2)), k) ||
        !EgeszSzam(SzamBeolvas(vege.substr(5, 2)), v) || k < 1 || v > 12 || v < k)
        return;
    efoOsszesitoFutas(static_cast<int>(k), static_cast<int>(v), kezd, vege, datum);
}

}  // namespace lbx
