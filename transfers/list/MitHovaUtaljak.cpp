// The frame of the transfer list and its state-obligation section (see
// MitHovaUtaljak.h).
#include "transfers/list/MitHovaUtaljak.h"

#include <array>
#include <cstdlib>

#include "core/aev/AevTabla.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Kotelezettseg.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/collect/Munkaszam.h"
#include "reports/host/RiportFutas.h"
#include "transfers/list/UtalasFeed.h"
#include "transfers/list/UtalasListaForras.h"
#include "transfers/list/UtalasListaFutas.h"
#include "transfers/table/TablaFeltoltes.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx {

namespace {

constexpr char UTALAS_LISTA_RACS = 27;  // the character of the reports' rule lines

// True for 3, 6, 9 and 12. The lower bound is needed because 0 is also divisible by 3.
bool negyedevVege(int honap) { return honap % 3 == 0 && honap >= 3 && honap <= 12; }

// The quarterly sums of the flat-rate sole traders active in the year
// (TB contribution, social contribution tax, income tax); false when there
// is none.
bool atalanyadozoNegyedev(int honap, std::array<double, 3>& q) {
    // The sums start from zero on each call, so q is valid, if all zero, even when false comes
    // back.
    q = {0, 0, 0};
    DRnullazas();
    const std::vector<JVtype> jv = protokollRekordok<JVtype>(JOGVISZfile.path(), IOHiba);
    const std::vector<DRtype> dr = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
    std::unordered_map<Integer, const DRtype*> drIndex;
    // emplace keeps the first record of an employee number and ignores later ones.
    for (const DRtype& d : dr) drIndex.emplace(d.ssz, &d);
    // The quarters stand in cells 13 to 16: month 3 gives 13, month 6 gives 14, month 12 gives 16.
    // This holds only for a month that ends a quarter, which the caller checks first.
    const std::size_t cella = 13 + static_cast<std::size_t>(honap / 3 - 1);
    bool van = false;
    for (const JVtype& j : jv) {
        if (!atalanyadozoEV(j)) continue;
        auto d = drIndex.find(j.ssz);
        if (d == drIndex.end()) continue;
        // The global records are set to this person before the table is filled, as the call itself
        // passes only the two numbers. The result lands in the global AEVevesTabla, so it must be
        // added up before the next turn overwrites it.
        JVrek = j;
        DRrek = *d->second;
        bool kesz = false;
        AEVevesTablaFeltoltes(j.ssz, j.jvssz, 12, 0, 0, kesz);
        q[0] += AEVevesTabla.TBfizetendo[cella];
        q[1] += AEVevesTabla.SzocFizetendo[cella];
        q[2] += AEVevesTabla.SzamSZJA[cella];
        van = true;
    }
    return van;
}

// A row's number for the sole-trader rules: its code as a number, "." and
// "," left out.
int sorSzam(const HTUtype& r) {
    // "13." gives 13. A code without a leading digit gives 0, which is outside 12 to 16, so such a
    // row is handled as an ordinary one.
    std::string s;
    for (char c : SzamBeolvas(r.kod.get()))
        if (c != '.' && c != ',') s += c;
    return std::atoi(s.c_str());
}

std::string kerekitesJel(double k) {
    if (k > 0) return "+1";
    if (k < 0) return "-1";
    return "";
}

// Prints the state section for one run. The rows go into three sums: allami_ for ordinary rows,
// evHavi_ for the month's part of the sole-trader rows 12 to 16 and evNegyed_ for their quarterly
// amounts; the totals at the end are built from these. The sums are not reset, so futas is meant
// for one call per object, and the table and the running state must outlive it.
class AllamiResz {
  public:
    AllamiResz(UtalasListaFutas& f, const std::vector<HTUtype>& tabla, bool atalany,
               const std::array<double, 3>& q, double korrekcio)
        : f_(f), tabla_(tabla), atalany_(atalany), q_(q), korrekcio_(korrekcio) {}
    void futas();

  private:
    std::string sor(const HTUtype& r, double osszeg, const std::string& jel) const {
        return "      " + BalraTolt(std::to_string(r.adonem), 3) + " " +
               BalLevagJobbraTolt(r.nev.get(), 46) + " " + JobbraTolt(r.bankszla.get(), 26) + " " +
               OsszegFormaz(10, 0, osszeg) + " " + jel;
    }
    double havi(const HTUtype& r, int m) const { return ertek(r, m, HTU_HAVI); }
    // Takes the row by value because it writes the computed month into it; the table itself stays
    // as it was read.
    void negyedevesSor(HTUtype r, int n);
    void evSor(const HTUtype& r);

    UtalasListaFutas& f_;
    const std::vector<HTUtype>& tabla_;
    bool atalany_;
    std::array<double, 3> q_;
    double korrekcio_;
    double allami_ = 0, evHavi_ = 0, evNegyed_ = 0;
};

// Needs a month that ends a quarter, both for the quarter's name and for the two months before it.
// The stored amounts of those months are taken from the quarter's sum and the rest is due for this
// month: with 90000 for the quarter and 30000 and 25000 stored, 35000 remains.
void AllamiResz::negyedevesSor(HTUtype r, int n) {
    static const char* const negyedek[] = {"I. negyedév  ", "II. negyedév ", "III. negyedév",
                                           "IV. negyedév "};
    const int m = f_.honap;
    const std::string q = negyedek[m / 3 - 1];
    const double Q = n == 12 ? q_[0] : n == 15 ? q_[1] : q_[2];
    const char* mi = n == 12   ? " (negyedéves!) TB járulék"
                     : n == 15 ? " (negyedéves!) Szoc. hozzájárulási adó"
                               : " (negyedéves!) SZJA";
    // Must come before the lines below, which print and add up this month's value from the row.
    ertek(r, m, HTU_HAVI) = Q - havi(r, m - 1) - havi(r, m - 2);
    f_.sorIras("      " + NyKiemelBe + BalraTolt(std::to_string(r.adonem), 3) + " " +
                   BalLevagJobbraTolt(q + mi, 46) + " " + JobbraTolt(r.bankszla.get(), 26) + " " +
                   OsszegFormaz(10, 0, Q) + " " + NyKiemelKi,
               0);
    for (int h : {m - 2, m - 1})
        f_.sorIras("          " + BalLevagJobbraTolt(HonapNev(h), 10) +
                       " tárolt adat   : " + OsszegFormaz(12, 0, havi(r, h)) + " Ft",
                   0);
    f_.sorIras("          " + NyKiemelBe + BalLevagJobbraTolt(HonapNev(m), 10) +
                   " számított adat: " + OsszegFormaz(12, 0, havi(r, m)) +
                   " Ft     TÁRGYHAVI ÖSSZEG" + NyKiemelKi,
               0);
    f_.sorIras("", 0);
    // The five lines above were written with a count of 0 and are counted here in one step.
    f_.sor += 5;
    evHavi_ += havi(r, m) + ertek(r, m, HTU_REVIZIO);
    evNegyed_ += Q;
}

// In rows 12 to 16 HTU_REVIZIO is added as it stands, in forints, unlike the ordinary rows, where
// it is multiplied by 1000.
void AllamiResz::evSor(const HTUtype& r) {
    const double x = havi(r, f_.honap) + ertek(r, f_.honap, HTU_REVIZIO);
    f_.sorIras("      " + BalraTolt(std::to_string(r.adonem), 3) + " " +
               BalLevagJobbraTolt(r.nev.get(), 46) + " " + JobbraTolt(r.bankszla.get(), 26) + " " +
               OsszegFormaz(10, 0, x));
    evHavi_ += x;
}

// Works in a fixed order: column header, a first pass that decides whether a sole-trader part is
// needed, the ordinary rows with their feed lines, the sole-trader part, then the totals.
void AllamiResz::futas() {
    const MHVUertekek& e = f_.e;
    const int m = f_.honap;
    // The header with the rounding column and the closing note belong only to a run for the whole
    // company; the amounts below follow e.CBezerft alone.
    const bool ezer = e.CBezerft && f_.munkaszam.empty();
    if (ezer)
        f_.sorIras(NyElite + NyKiemelBe +
                   "      Kód Megnevezés                                                        "
                   "Utalandó összeg Ft Kor." +
                   NyKiemelKi);
    else
        f_.sorIras(
            NyElite + NyKiemelBe +
            "      Kód Megnevezés                                                            "
            "Havi összeg Ft" +
            NyKiemelKi);
    excelCim(f_.munkaszam, "Utalások");
    const std::string racs = "      " + std::string(88, UTALAS_LISTA_RACS);
    f_.sorIras(ezer ? racs + std::string(5, UTALAS_LISTA_RACS) : racs);
    std::string jel;
    // Only a positive value gets a sign added, since a negative one brings its own. The mark is
    // printed at the end of the closing rule, not here.
    if (ezer && korrekcio_ != 0)
        jel = std::string(" (") + (korrekcio_ >= 0 ? "+" : "") +
              TizedesSzoveg(Kerekit(0, korrekcio_)) + "e)";
    // Opens the section before the loop below adds its transfers to the feed.
    feedSzakasz("[JARULEKOK]");

    bool ev = false;
    for (const HTUtype& r : tabla_) {
        const int n = sorSzam(r);
        if (n >= 12 && n <= 16 && havi(r, m) + ertek(r, m, HTU_REVIZIO) != 0) ev = true;
        // At the end of a quarter the two earlier months count too: in June, a row with nothing
        // for June but 20000 for April still has to be shown, because the quarterly amount covers
        // it.
        if (atalany_ && negyedevVege(m) && n >= 12 && n <= 16 &&
            havi(r, m) + havi(r, m - 1) + havi(r, m - 2) != 0)
            ev = true;
    }
    for (const HTUtype& r : tabla_) {
        const int n = sorSzam(r);
        if (n >= 12 && n <= 16) continue;
        // HTU_UTALANDO and HTU_REVIZIO are in thousands of forints, HTU_HAVI in forints. With 125,
        // 1 and 124600, the thousands layout prints 126000 and the other prints 125600.
        const double utal = ertek(r, m, HTU_UTALANDO) + ertek(r, m, HTU_REVIZIO);
        const double x = e.CBezerft ? utal * 1000 : havi(r, m) + ertek(r, m, HTU_REVIZIO) * 1000;
        const std::string sorJel = e.CBezerft ? kerekitesJel(ertek(r, m, HTU_KEREKITES)) : "";
        f_.sorIras(sor(r, x, sorJel));
        allami_ += x;
        // The feed takes the amount in whole thousands whichever layout is printed, 126000 in the
        // example above. A zero or negative amount gives no feed line.
        const double v = Kerekit(0, utal * 1000);
        if (v > 0) feedUtalas(r.nev.get(), r.bankszla.get(), v);
    }
    // The part below is in forints, so the ordinary rows get a subtotal of their own first.
    if (ev) {
        const std::string vonal94 = "      " + std::string(88, '-');
        f_.sorIras(vonal94, 0);
        f_.sorIras(NyKiemelBe +
                       "      Rész összesen                                                  "
                       "             " +
                       OsszegFormaz(12, 0, allami_) + NyKiemelKi,
                   0);
        f_.sorIras("", 0);
        f_.sorIras(NyKiemelBe +
                       "      Egyéni vállalkozó - a következő adatok forintban                  "
                       "        Havi összeg Ft" +
                       NyKiemelKi,
                   0);
        f_.sorIras(vonal94, 0);
        f_.sor += 5;
        // atalany_ is true only at the end of a quarter, which negyedevesSor relies on. Rows 12,
        // 15 and 16 then get the quarterly breakdown and come first; 13 and 14 follow with their
        // monthly amount.
        if (atalany_) {
            f_.sorIras(NyKiemelBe +
                           "      *   FIGYELEM!! Amennyiben a havi összegeket utalta, a  "
                           "tárgyhavit  kell ebben a hónapban",
                       0);
            f_.sorIras(
                "      *   megfizetnie, ellenkező esetben a teljes negyedéves (első "
                "sorban szereplő) összeget !",
                0);
            f_.sorIras(
                "      Az átalányadózó EV utalás adatait ellenőrizze a külön "
                "nyomtatható átalányadózó táblából!" +
                    NyKiemelKi,
                0);
            f_.sorIras(vonal94, 0);
            f_.sor += 4;
            for (const HTUtype& r : tabla_) {
                const int n = sorSzam(r);
                if (n == 12 || n == 15 || n == 16) negyedevesSor(r, n);
            }
            for (const HTUtype& r : tabla_) {
                const int n = sorSzam(r);
                if (n == 13 || n == 14) evSor(r);
            }
        } else {
            for (const HTUtype& r : tabla_) {
                const int n = sorSzam(r);
                if (n >= 12 && n <= 16) evSor(r);
            }
        }
    }
    f_.sorIras(racs + jel);
    // Writes with a count of 0; each branch below adds its number of lines to f_.sor itself, so a
    // line added there needs that number raised.
    auto kiemelt = [&](const std::string& s) { f_.sorIras(NyKiemelBe + s + NyKiemelKi, 0); };
    // Two grand totals are printed here, one with the quarterly amounts and one with this month's,
    // because the payer may or may not have paid the earlier months already.
    if (ev && atalany_) {
        kiemelt(
            "      EV rész összesen (negyedéves kötelezettség összesen)                  "
            "      " +
            OsszegFormaz(12, 0, evNegyed_));
        kiemelt("      EV rész összesen (tárgyhavi)   " + OsszegFormaz(12, 0, evHavi_) + " Ft");
        f_.sorIras("", 0);
        kiemelt(
            "      Mindösszesen     (negyedéves kötelezettséggel számolva)               "
            "      " +
            OsszegFormaz(12, 0, allami_ + evNegyed_));
        kiemelt("      Mindösszesen     (tárgyhavi)   " + OsszegFormaz(12, 0, allami_ + evHavi_) +
                " Ft");
        f_.sor += 5;
    } else if (ev) {
        kiemelt(
            "      EV rész összesen (tárgyhavi adat)                                     "
            "      " +
            OsszegFormaz(12, 0, evHavi_));
        f_.sorIras("", 0);
        kiemelt(
            "      Mindösszesen                                                          "
            "      " +
            OsszegFormaz(12, 0, allami_ + evHavi_));
        f_.sor += 3;
    } else {
        kiemelt(
            "      Mindösszesen                                                          "
            "      " +
            OsszegFormaz(12, 0, allami_));
        f_.sor += 1;
    }
    if (ezer)
        f_.sorIras("      Amennyiben +/- eFt korrekció történt, azt az utolsó oszlopban jelöltük.");
    f_.sorIras("");
}

// Points a file variable back where it was when the run ends.
struct Visszaallitas {
    RecordFile& f;
    std::string utvonal;
    // Runs on each way out of MitHovaUtaljak, including the early return after TablaFeltoltes. The
    // path is the one given at construction, not one read from the file variable.
    ~Visszaallitas() { f.assign(utvonal); }
};

}  // namespace

void UtalasListaFejlec(const MHVUertekek& e, int& lap, int& sor, const std::string& munkaszam) {
    NyomtFejlec();
    NyomtatFile.writeln(NyKiemelBe + "        Utalások listázása" + NyKiemelKi + "     Dátum: " +
                        MaiDatum + " Időszak: " + EvSzam + "." + std::to_string(e.CBHonap) +
                        " hó " + BalraTolt(std::to_string(lap), 2) + ". lap");
    std::string szukites;
    if (!e.EMHirsz.empty()) szukites = "\"" + e.EMHirsz + "\" irányítószámra";
    // The separator appears only when a postal code came first, so both limits read as one phrase.
    if (!munkaszam.empty())
        szukites += (szukites.empty() ? "" : ", ") + ("\"" + munkaszam + "\" munkaszámra");
    if (!szukites.empty()) {
        NyomtatFile.writeln(NyKiemelBe + Kozepre("    A kimutatás szűkítve " + szukites, 80) +
                            NyKiemelKi);
        ++sor;
    }
    NyomtatFile.writeln(NyElite);
    // Nine lines, or ten with the narrowing line counted above; the page-end test depends on this
    // sum.
    sor += 9;
}

// The source made here lives until the inner call returns, so nothing may keep a reference to it
// afterwards.
bool MitHovaUtaljak(const MHVUertekek& e, const std::string& munkaszam,
                    const std::string& iranyitoszam, int honap, int& lap) {
    return MitHovaUtaljak(e, munkaszam, iranyitoszam, honap, lap,
                          *indexeltUtalasListaForras(honap));
}

bool MitHovaUtaljak(const MHVUertekek& e, const std::string& munkaszam,
                    const std::string& iranyitoszam, int honap, int& lap,
                    UtalasListaForras& forras) {
    std::array<double, 3> q{};
    // The test of the month comes first and guards atalanyadozoNegyedev, whose cell number is
    // right only for months 3, 6, 9 and 12.
    const bool atalany = negyedevVege(honap) && atalanyadozoNegyedev(honap, q);

    // Emptied before the table is built, so a run that stops there leaves no entries of an earlier
    // run behind.
    RecordFile lista(sizeof(UtalasListaTetel));
    lista.assign(dolgozoutalasUtvonal());
    lista.replaceAll(nullptr, 0);
    const Visszaallitas utal{UTALfile,
                             pathJoin({adatEvKonyvtar(EvSzam), "UTAL" + EvSzam + ".DTA"})};
    const Visszaallitas jvm{JOGVMUNKfile, pathJoin({adatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"})};
    // A run for one work number uses a table file of its own, so the amounts of the whole company
    // in the year's table are not replaced by a part of them. The guard above points UTALfile back
    // at the end.
    if (!munkaszam.empty())
        UTALfile.assign(pathJoin({ProgramKonyvtar, CegKonyvtar, "UTAL_MSZ.DTA"}));

    if (!TablaFeltoltes({.honap = honap,
                         .alapra = false,
                         .munkaszam = munkaszam,
                         .iranyitoszam = iranyitoszam}))
        return false;

    // Read through UTALfile.path(), so this is the table just built, for the company or for the
    // work number.
    const std::vector<HTUtype> tabla = protokollRekordok<HTUtype>(UTALfile.path(), IOHiba);
    double korrekcio = 0;
    for (const HTUtype& r : tabla) {
        std::string s = Levag(r.kod.get());
        // "1." becomes "1", the row whose rounding and revision give the correction shown under
        // the state section. Without such a row it stays 0 and no mark is printed. A code that is
        // not a number brings a message, but the row stays in the table and the run goes on.
        s = s.substr(0, s.find('.'));
        if (SzamSzoveg(s)) {
            if (std::atoi(s.c_str()) == 1)
                korrekcio = ertek(r, honap, HTU_KEREKITES) + ertek(r, honap, HTU_REVIZIO);
        } else {
            ui().message("Hiba: " + r.kod.get() + " sor az utalás listában.");
        }
    }

    // The copy is refreshed before the file variable is pointed at it, so the sections below read
    // current work data; the guard turns the variable back to the data folder.
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}), false);
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));

    // Keeps a reference to lap, so the pages opened by the sections raise the caller's page number
    // as well.
    UtalasListaFutas f(e, munkaszam, honap, lap, forras);
    UtalasListaFejlec(e, lap, f.sor, munkaszam);
    // CBcsakLakossag leaves out all three parts here, and CBcsakallami leaves out the retail part;
    // the closing feed section is written either way.
    if (!e.CBcsakLakossag) {
        AllamiResz(f, tabla, atalany, q, korrekcio).futas();
        UtalasListaPenztarak(f);
        UtalasListaLetiltasok(f);
    }
    if (!e.CBcsakallami) UtalasListaLakossagi(f);
    NyomtatFile.writeln();
    feedSzakasz("[VEGE]");
    riportCsik(0, 100);
    return true;
}

// --- The running state ---------------------------------------------------------

UtalasListaFutas::UtalasListaFutas(const MHVUertekek& ertekek, const std::string& msz, int ho,
                                   int& lapszam, UtalasListaForras& forrasa)
    : e(ertekek), munkaszam(msz), honap(ho), lap(lapszam), forras(forrasa) {
    kapacitas = parosKerekites(RiportFutas::lapKapacitas(Betumeret::Elite));
    // The month has two digits, so that year-month texts compare in date order.
    ym = EvSzam + "." + ketJegy(ho);
}

// The callback returns true at the first record, which ends the search. When none is found, jv
// keeps what the caller had in it, so the return value must be checked.
bool UtalasListaFutas::jogviszony(Integer ssz, Integer jvssz, JVtype& jv) {
    bool van = false;
    forras.jogviszonyok(ssz, jvssz, [&](const JVtype& j) {
        jv = j;
        return van = true;
    });
    return van;
}

bool UtalasListaFutas::dolgozo(Integer ssz, DRtype& dr) {
    bool van = false;
    forras.dolgozok(ssz, [&](const DRtype& d) {
        dr = d;
        return van = true;
    });
    return van;
}

// An employee who is not found gives an empty name, not an error.
std::string UtalasListaFutas::nev(Integer ssz) {
    std::string n;
    forras.dolgozok(ssz, [&](const DRtype& d) {
        n = DolgozoNeve(d);
        return true;
    });
    return n;
}

JVMtype UtalasListaFutas::munkaadatDatumra(const JVtype& jv, const std::string& datum) {
    std::vector<JVMtype> sajat;
    // Returning false keeps the search going, so all work data of the employee is collected before
    // JVMdatumra picks the one for the date.
    forras.munkaadatok(jv.ssz, [&](const JVMtype& m) {
        sajat.push_back(m);
        return false;
    });
    return JVMdatumra(sajat.data(), sajat.size(), jv, datum);
}

JVMtype UtalasListaFutas::munkaadatBJhez(const BJtype& b) {
    bool van = false;
    JVMtype w{};
    forras.munkaadatok(b.ssz, [&](const JVMtype& m) {
        if (m.jvssz != b.jvssz || m.JVMssz != b.JVMssz) return false;
        w = m;
        return van = true;
    });
    if (van) return w;
    // With no matching record the result is an emptied one; this also clears the global JVMrek.
    JVMnullazas();
    return JVMrek;
}

bool UtalasListaFutas::iranyitoszamSzur31(Integer ssz, Integer jvssz) {
    if (e.EMHirsz.empty()) return true;
    JVtype jv;
    // Day 31 is used in each month, even a shorter one: as text, "2024.02.31" is not before any
    // day of February, so the state at the month's end is taken. A missing relationship fails the
    // filter.
    return jogviszony(ssz, jvssz, jv) && iranyitoszamSzur(munkaadatDatumra(jv, ym + ".31"));
}

bool UtalasListaFutas::iranyitoszamSzur(const JVMtype& m) const {
    // The filter is a prefix: "10" lets "1051" through, and an empty filter lets everyone through.
    return e.EMHirsz.empty() || m.mhirsz.get().rfind(e.EMHirsz, 0) == 0;
}

// The factor by which a person's amount belongs to the work number: 1 for the whole company, 0
// when no share matches, otherwise the first matching share divided by 100, so 100 gives 1. A
// negative jvssz accepts a share of any relationship.
double UtalasListaFutas::arany(Integer ssz, Integer jvssz) {
    if (munkaszam.empty()) return 1;
    double r = 0;
    forras.reszek(ssz, [&](const MHSZtype& m) {
        if ((jvssz >= 0 && m.jvssz != jvssz) || !MunkaszamEgyezik(m.kod.get(), munkaszam))
            return false;
        r = m.Arany / 100;
        return true;
    });
    return r;
}

void UtalasListaFutas::ujLapHaKell(const std::function<void()>& fejlec, int fejlecSorok) {
    // Zero is what lapVegeHaKell leaves after closing a page, so a new page opens only when
    // something more is to be printed. fejlecSorok is added after fejlec() has run; a fejlec that
    // raised sor itself would be counted twice.
    if (sor != 0) return;
    UtalasListaFejlec(e, lap, sor, munkaszam);
    NyomtatFile.writeln();
    fejlec();
    sor += fejlecSorok;
}

void UtalasListaFutas::lapVegeHaKell() {
    // Looks only at the count reached, so it has to be called after the lines are written and
    // counted; a block counted in one step can pass the capacity by several lines.
    if (sor <= kapacitas) return;
    NyomtatFile.writeln(NyKiemelBe + "      Vége az oldalnak. Folytatás a következőn." +
                        NyKiemelKi);
    NyomtatFile.write(NyPica + NyLapdobas);
    ++lap;
    sor = 0;
}

void UtalasListaFutas::csik(int alap, std::size_t i, std::size_t n) {
    if (n == 0) return;
    // Each section moves the bar over 20 percent from its start: with alap 40 and item 5 of 10,
    // (400 + 100) / 1000 gives 50 percent. An empty section returned above, as its total would be
    // 0.
    riportCsik(static_cast<std::int64_t>(alap) * static_cast<std::int64_t>(n) +
                   20 * static_cast<std::int64_t>(i),
               100 * static_cast<std::int64_t>(n));
}

// A db of 0 writes the line without counting it, for callers that add a whole block to sor
// afterwards.
void UtalasListaFutas::sorIras(const std::string& s, int db) {
    NyomtatFile.writeln(s);
    sor += db;
}

}  // namespace lbx
