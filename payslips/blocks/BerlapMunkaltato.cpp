// The end of the payslip: the employer's charges with the NFA support lines,
// the monthly information on the allowances, the flat-rate sole trader's
// quarter table or notice, the company's closing text and the customer's
// notice of unjustified absences.
#include <chrono>
#include <fstream>
#include <thread>

#include "core/aev/AevTabla.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogcimek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/Szabadsag.h"
#include "payslips/blocks/BerlapBlokkok.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

// File-local helpers, in a namespace of their own (unity builds batch files).
namespace munkaltato_resz {

constexpr const char* MUNKALTATOI_CIM = "Dolgozó után a munkáltató által fizetési kötelezettség";

// Prints the title and a rule, and adds both lines to Sorszam. munkaltatoiBlokk starts with it and
// munkaltatoiLaptest repeats it after a page check that returns true, so the printed lines and the
// count must be changed together.
void munkaltatoiCim(BerlapAllapot& a) {
    berlapCimSor(a, MUNKALTATOI_CIM);
    NyomtatFile.writeln(berlapVonal(a));
    a.Sorszam += 2;
}

// Takes the place of a bare BerlapLaptest while charge rows are printed: when the check returns
// true the title is printed again, so the rows that follow still stand under a heading.
void munkaltatoiLaptest(BerlapAllapot& a) {
    if (BerlapLaptest(a, 0)) munkaltatoiCim(a);
}

// yyyy.mm.dd with a month and day that can be.
bool ervenyesDatum(const std::string& d) {
    // The length is tested first so that the index reads stay inside the string; the digit loop
    // that follows ensures that stoi gets digits in all three pieces and cannot throw.
    if (d.size() != 10 || d[4] != '.' || d[7] != '.') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    const int ev = std::stoi(d.substr(0, 4)), ho = std::stoi(d.substr(5, 2)),
              nap = std::stoi(d.substr(8, 2));
    if (ho < 1 || ho > 12 || nap < 1) return false;
    // February is entered with 29 days, and the last line of the function refuses that day in
    // years not divisible by four: 2024.02.29 passes, 2023.02.29 does not.
    static constexpr int napok[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nap > napok[ho - 1]) return false;
    return !(ho == 2 && nap == 29 && ev % 4 != 0);
}

// Prints the support under a 3121 row: a line for share A, a second one if B is not zero, then
// what is left of szErt. With szErt 31000, osszegA 10000 and osszegB 15750 the last line shows
// 5250. The lines are counted here, but the page check is left to the caller.
void nfaSorok(BerlapAllapot& a, const NFAtamogatas& t, double szErt) {
    const std::string behuz = a.Margo + std::string(9, ' ');
    const auto sor = [&](double rata, const std::string& nap, double x) {
        NyomtatFile.writeln(
            behuz +
            BalLevagJobbraTolt("Ebből NFA támogatás " + OsszegFormaz(3, 0, rata * 100) + "% " + nap,
                               50) +
            " " + OsszegFormaz(12, 2, x) + " Ft (-)");
        ++a.Sorszam;
    };
    sor(t.A, t.napA, t.osszegA);
    if (t.B != 0) sor(t.B, t.napB, t.osszegB);
    NyomtatFile.writeln(behuz + BalLevagJobbraTolt("Ténylegesen fizetendő", 50) + " " +
                        OsszegFormaz(12, 2, szErt - t.osszegA - t.osszegB) + " Ft");
    ++a.Sorszam;
}

// Walks the month's pay items and changes the caller's osszes through the reference. A row is
// handled by the first branch that fits: an employer charge is added, a 44 row is subtracted, a
// 2121 row brings in the stored BJrek.SzocAdo, and the rest are passed over without a line or a
// page check.
void munkaltatoiTetelek(BerlapAllapot& a, double& osszes) {
    double csokkentes = 0;
    for (const JRtype& r : berlapSorok()) {
        const std::string kod = r.kod.get();
        const std::string megj = berlapSzorzoMegjegyzes(r);
        // Codes 44 and 2121 are excluded here because they have branches of their own below.
        // Without that, a 44 row with foglalk set would be added to the total instead of
        // subtracted. The other listed prefixes fall through to the continue.
        if (r.sz_ert != 0 && r.foglalk && !r.noveli &&
            !kodKezdete(kod, {"85", "2203", "3201", "2121", "430", "44", "45"})) {
            NyomtatFile.writeln(a.Margo + kod + " " + r.nev.get() + " " +
                                OsszegFormaz(12, 2, r.sz_ert) + " Ft" + megj);
            NFAtamogatas t;
            // The tests run from left to right, so NFAszamitas is reached just for a 3121 row with
            // jelleg 55 and TamNFA 1. If it returns false, the full amount goes into the total; if
            // true, the amount less both support parts.
            if (JVrek.jelleg == 55 && kodKezdete(kod, {"3121"}) && JVMrek.TamNFA == 1 &&
                NFAszamitas(a.honap, r.sz_ert, t)) {
                nfaSorok(a, t, r.sz_ert);
                osszes += r.sz_ert - t.osszegA - t.osszegB;
            } else {
                osszes += r.sz_ert;
            }
        } else if (r.sz_ert != 0 && kodKezdete(kod, {"44"})) {
            NyomtatFile.writeln(a.Margo + kod + " " + BalLevagJobbraTolt(r.nev.get(), 48) + " - " +
                                OsszegFormaz(12, 2, r.sz_ert) + " Ft" + megj);
            osszes -= r.sz_ert;
            csokkentes += r.sz_ert;
        } else if (kodKezdete(kod, {"2121"}) && (r.sz_alap != 0 || r.sz_ert != 0)) {
            // The amount printed and added is BJrek.SzocAdo, not the row's own sz_ert. The row
            // decides whether the line appears, and a nonzero sz_alap is enough for that.
            NyomtatFile.writeln(a.Margo + kod + " " + r.nev.get() + " " +
                                OsszegFormaz(12, 2, BJrek.SzocAdo) + " Ft" + megj);
            osszes += BJrek.SzocAdo;
        } else {
            continue;
        }
        ++a.Sorszam;
        munkaltatoiLaptest(a);
    }
    // This line informs and leaves osszes alone, because the loop has already put the 2121 amount
    // in and taken the 44 rows out. SzocAdo 13000 with 44 rows of 3000 in all prints 10000.
    if (CONFIGrek.tenylegesszocho && csokkentes != 0) {
        NyomtatFile.writeln(berlapVonal(a));
        NyomtatFile.writeln(a.Margo + std::string(9, ' ') +
                            JobbraTolt("Ténylegesen fizetendő szoc.hozzájárulási adó", 48) + " = " +
                            OsszegFormaz(12, 2, BJrek.SzocAdo - csokkentes) + " Ft");
        a.Sorszam += 2;
    }
    if (CONFIGrek.cafszja) {
        // A zero amount returns before printing, so that it takes up neither a line nor a count in
        // Sorszam.
        const auto sor = [&](const char* felirat, double x) {
            if (x == 0) return;
            NyomtatFile.writeln(a.Margo + std::string(9, ' ') + BalLevagJobbraTolt(felirat, 50) +
                                " " + OsszegFormaz(12, 2, x) + " Ft");
            osszes += x;
            ++a.Sorszam;
        };
        sor("Cafeteria elemek SZJA-ja", BJrek.BerenKivSZJA + BJrek.EgyesMeghatSZJA);
        sor("Cafeteria elemek Szocho-ja",
            BJrek.BerenKivSzocho + BJrek.EgyesMeghatSzocho - BJrek.COVcafetKedvSzocho);
    }
}

// Fills osszes by one of two routes: with efjell set it is the single amount BJrek.kozteher and no
// pay item is read, otherwise munkaltatoiTetelek builds it row by row. The closing rule, total and
// blank line are common to both and make up the 3 added to Sorszam.
void munkaltatoiBlokk(BerlapAllapot& a) {
    munkaltatoiCim(a);
    double osszes = 0;
    if (BJrek.efjell != 0) {
        NyomtatFile.writeln(NyKiemelBe + a.Margo +
                            JobbraTolt("Egyszerűsített foglalkoztatás közteher", 59) + "+" +
                            OsszegFormaz(12, 2, BJrek.kozteher) + " Ft" + NyKiemelKi);
        ++a.Sorszam;
        osszes = BJrek.kozteher;
    } else {
        munkaltatoiTetelek(a, osszes);
    }
    NyomtatFile.writeln(berlapVonal(a));
    NyomtatFile.writeln(NyKiemelBe + a.Margo +
                        JobbraTolt("Dolgozó után fizetési kötelezettség összesen:", 60) +
                        OsszegFormaz(12, 2, osszes) + " Ft" + NyKiemelKi);
    NyomtatFile.writeln();
    a.Sorszam += 3;
    BerlapLaptest(a, 0);
}

// Prints nothing, not even the title, when all seven allowance fields are zero. Otherwise the
// local ki prints and counts a line for each condition that holds, and the tax base less csalkedv
// follows in every case.
void tajekoztatoAdatok(BerlapAllapot& a) {
    const BJtype& b = BJrek;
    if (b.anya4a == 0 && b.SZJA25 == 0 && b.SZJA30a == 0 && b.szemkedva == 0 && b.EHkedv == 0 &&
        b.csalkedv == 0 && b.csalkedvjar_t == 0)
        return;
    berlapCimSor(a, "Tájékoztató adatok (havi)");
    ++a.Sorszam;
    const auto sor = [&](const char* felirat, double x) {
        return JobbraTolt(felirat, 65) + OsszegFormaz(10, 0, x);
    };
    const auto ki = [&](const char* felirat, double x, bool feltetel) {
        if (!feltetel) return;
        NyomtatFile.writeln(a.Margo + sor(felirat, x));
        ++a.Sorszam;
    };
    // One field, anya4a, serves two labels; SZJAKtA4A is compared with the mark for three children
    // to choose between them, and any other value gets the label for four or more.
    ki(b.SZJAKtA4A == AnyakKedvezmenyJelzo(3)
           ? "Figyelembe vett 3 gyermekes anya kedvezmény alap:"
           : "Figyelembe vett 4 vagy több gyermekes anya kedvezmény alap:",
       b.anya4a, b.anya4a != 0);
    ki("Figyelembe vett \"25 év alattiak kedvezménye\" alap:", b.SZJA25, b.SZJA25 != 0);
    ki("Figyelembe vett \"30 év alatti anyák kedvezménye\" alap:", b.SZJA30a, b.SZJA30a != 0);
    ki("Figyelembe vett személyi kedvezmény :", b.szemkedva, b.szemkedva != 0);
    ki("Figyelembe vett első házas kedvezmény:", b.EHkedv, b.EHkedv != 0);
    // The contribution allowance alone is enough to show this line, so it can appear with a zero
    // amount when csalkedv is 0 and csalkedvjar_t is not.
    ki("Az adóalap számításnál figyelembe vett családi kedvezmény :", b.csalkedv,
       b.csalkedv != 0 || b.csalkedvjar_t != 0);
    NyomtatFile.writeln(a.Margo + sor("Adóelőleg számításnál ténylegesen figyelembe vett adóalap :",
                                      b.adoalap - b.csalkedv));
    a.Sorszam += 3;
    const bool forint = CONFIGrek.csalkedvftra == 1;
    if (forint) {
        double kedvezmeny = 0;
        // The 15% tax is rounded for each allowance separately and then summed. Taking off 0.1
        // first makes an exact half go down: a base of 99990 gives 14998.5, then 14998.4, which
        // rounds to 14998.
        for (double alap : {b.anya4a, b.SZJA25, b.SZJA30a, b.EHkedv, b.szemkedva, b.csalkedv})
            kedvezmeny += Kerekit(0, alap * 15 / 100 - 0.1);
        NyomtatFile.writeln(a.Margo + NyKiemelBe +
                            sor("Igénybe vett személyi jövedelemadó kedvezmény :", kedvezmeny) +
                            NyKiemelKi);
        ++a.Sorszam;
    }
    if (b.csalkedvjar_t != 0) {
        const std::string s =
            a.Margo + sor("Igénybe vett családi járulék kedvezmény :", b.csalkedvjar_t);
        if (forint) {
            NyomtatFile.writeln(NyKiemelBe + s);
            NyomtatFile.write(NyKiemelKi);  // at the start of the next line
        } else {
            NyomtatFile.writeln(s);
        }
        ++a.Sorszam;
    }
}

// For a flat-rate sole trader the month decides the form: one that does not close a quarter gets a
// four-line notice that the figures are informative, while months 3, 6, 9 and 12 get the quarter
// table.
void atalanyadozoBlokk(BerlapAllapot& a) {
    if (!EgyeniVallalkozo() || JVrek.atalanyadozo != 1) return;
    const std::string& M = a.Margo;
    if (a.honap % 3 != 0) {
        for (const char* s :
             {"Felhívjuk figyelmét, hogy átalányadózó E.V. esetében  a  szoc. hozzájárulási",
              "adó, annak kedvezménye, a TB járulék és családi kedvezménye, illetve az SZJA",
              "és annak kedvezménye tájékoztató adat, a tényleges kötelezettség a  negyedév",
              "utolsó számfejtésekor válik elérhetővé."})
            NyomtatFile.writeln(M + s);
        a.Sorszam += 4;
        return;
    }
    bool kesz = false;
    // Fills the global AEVevesTabla for this relationship. It must run before the rows below are
    // printed, since they read that table through references and hold no figures of their own.
    AEVevesTablaFeltoltes(JVrek.ssz, JVrek.jvssz, 12, 0, 0, kesz);
    // Each table row is indexed by month from 1 to 12, with the quarter sums after them. For June
    // h is 6, so the columns are 4, 5 and 6, and Q is 12 + 2 = 14.
    const int h = a.honap, Q = 12 + h / 3;
    const std::string vonal = M + KarakterIsmetles(U'\x1b', 76);
    NyomtatFile.writeln();
    NyomtatFile.writeln(M + NyKiemelBe + "Átalányadózó egyéni vállalkozó negyedéves elszámolás" +
                        NyKiemelKi);
    NyomtatFile.writeln(vonal);
    NyomtatFile.writeln(M + std::string(18, ' ') + BalraTolt(HonapNev(h - 2), 12) + " " +
                        BalraTolt(HonapNev(h - 1), 12) + " " + BalraTolt(HonapNev(h), 12) +
                        NyKiemelBe + "   Negyedéves összeg" + NyKiemelKi);
    const AEVevesTablaTipus& t = AEVevesTabla;
    const struct {
        const char* felirat;
        const AEVsor& sor;
    } sorok[] = {
        {"Adónem SZJA       ", t.SzamSZJA},      {"       TB alap    ", t.BevallottTBalap},
        {"       TB járulék ", t.TBfizetendo},   {"       Szocadó al.", t.BevallottSzocAlap},
        {"       Szocadó    ", t.SzocFizetendo},
    };
    for (const auto& s : sorok)
        NyomtatFile.writeln(
            M + NyKiemelBe + s.felirat + NyKiemelKi + OsszegFormaz(12, 0, s.sor[h - 2]) + " " +
            OsszegFormaz(12, 0, s.sor[h - 1]) + " " + OsszegFormaz(12, 0, s.sor[h]) + " " +
            NyKiemelBe + OsszegFormaz(16, 0, s.sor[Q]) + " Ft" + NyKiemelKi);
    NyomtatFile.writeln(vonal);
    NyomtatFile.writeln(M + NyKiemelBe +
                        "A számítás (alapok és adók) ellenőrizhető az éves átalányadózó táblán." +
                        NyKiemelKi);
    a.Sorszam += 8;
}

// The company's closing text, zaradek.txt of the company folder. A file that
// does not open is reported and left out; the payslip goes on.
void zaradek(BerlapAllapot& a) {
    const std::string utvonal = findPath(pathJoin({MunkaKonyvtar, CegKonyvtar, "zaradek.txt"}));
    if (!fileExists(utvonal)) return;
    std::ifstream f;
    // Tries the file up to nyitasKiserletek times and waits nyitasSzunetMs before each retry, but
    // not before the first attempt. The blank line comes after a successful open, so a failed one
    // leaves no gap on the payslip.
    for (int i = 0; i < nyitasKiserletek && !f.is_open(); ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
        f.open(utvonal, std::ios::binary);
    }
    if (!f.is_open()) {
        ui().message(IOError(IOEredmeny::Megtagadva, utvonal).what());
        return;
    }
    NyomtatFile.writeln();
    ++a.Sorszam;
    BerlapLaptest(a, 0);
    std::string sor;
    while (std::getline(f, sor)) {
        // The file is opened in binary mode, so a CR LF line end leaves the CR on the line; it is
        // removed before the text is converted and printed.
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        NyomtatFile.writeln(a.Margo + toUtf8(sor));
        ++a.Sorszam;
        BerlapLaptest(a, 0);
    }
}

// Two conditions must hold: the customer code is in the setting, and the company's tax number
// equals the configured one after Levag on both sides. An empty configured number prints nothing,
// so it cannot match a company whose own number is blank.
void igazolatlanErtesito(const BerlapAllapot& a) {
    if (!ugyfelKodBeallitasban(setting::IgazolatlanErtesitoUgyfelKodok)) return;
    const std::string adoszam = Levag(installSettings().get(setting::IgazolatlanErtesitoAdoszam));
    if (adoszam.empty() || Levag(ZorqYrek.adosz.get()) != adoszam) return;
    for (const std::string& s : IgazolatlanErtesitoSorok(IgazolatlanNapokSzama(DRrek.ssz)))
        NyomtatFile.writeln(a.Margo + s);
}

// Replaces each occurrence and goes on searching after the inserted text, so a replacement that
// contains the searched text cannot cause an endless loop. The searched text must not be empty.
std::string csere(std::string s, const std::string& mit, const std::string& mire) {
    for (std::size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + mire.size()))
        s.replace(p, mit.size(), mire);
    return s;
}

}  // namespace munkaltato_resz

// Takes the notice from the settings, or the built-in wording if the setting is empty, fills in
// the year and the day count, and cuts the result at the | signs. A configured text has to use the
// same two placeholders and the same separator.
std::vector<std::string> IgazolatlanErtesitoSorok(int napok) {
    using namespace munkaltato_resz;
    std::string szoveg = installSettings().get(setting::IgazolatlanErtesitoSzoveg);
    if (szoveg.empty())
        szoveg =
            "Felhívjuk  figyelmét, hogy amennyiben orvosi  igazolás  vagy  ésszerrű  magyarázat  "
            "hiányában|nem jelenik meg munkára alkalmas állapotban - az Varnholt  Fabrications  "
            "Limited  Mo-i  Fiók-|telepének munkahelyén - a munkahelyi szabályzat értelmében "
            "igazolatlan  hiányzásnak  minősül.|Önnek *?EVSZAM. január 01-től *?NAPOK igazolatlan "
            "napja van. A  harmadik  ilyen  figyelmeztetés  után,|amely egy 52 hetes periódusban "
            "beköketkezik a munkahelyi szabályzat értelmében elbocsájtható.";
    szoveg =
        csere(csere(szoveg, "*?EVSZAM", EvSzam), "*?NAPOK", BalraTolt(std::to_string(napok), 2));
    std::vector<std::string> sorok;
    std::size_t p = 0;
    // There is one more line than there are separators: "a|b|" gives "a", "b" and an empty line.
    // Text without a separator comes back as one line.
    for (;;) {
        const std::size_t q = szoveg.find('|', p);
        sorok.push_back(szoveg.substr(p, q == std::string::npos ? std::string::npos : q - p));
        if (q == std::string::npos) break;
        p = q + 1;
    }
    return sorok;
}

// Works out the support for one month of a 3121 charge. The share falls from 100% to 75, 50, 25
// and 0 at four yearly change dates counted from TamKezd. It returns false, with t cleared, when
// TamKezd is not a valid date; a true result can still carry zero support.
bool NFAszamitas(int honap, double szErt, NFAtamogatas& t) {
    using namespace munkaltato_resz;
    t = NFAtamogatas{};
    const std::string S = JVMrek.TamKezd.get();
    if (!ervenyesDatum(S)) return false;
    const int Y = std::stoi(S.substr(0, 4));
    std::string T[5];
    // T[1] to T[4] are the change dates, built from the start date's month and day in the next
    // four years and advanced by 1; T[0] is unused. Dates are yyyy.mm.dd strings, so the plain
    // string comparisons below follow the calendar.
    for (int k = 1; k <= 4; ++k) T[k] = DatumNoveles(std::to_string(Y + k) + S.substr(4, 6), 1);
    const std::string ho = EvSzam + "." + NullaTolt(std::to_string(honap), 2);
    const std::string belep = JVrek.belep.get(), kilep = JVrek.kilep.get();
    // P0 and P1 bound the part of the month covered by the relationship: the entry date if it is
    // not before this month, otherwise the first day, and the leaving date if it is not after this
    // month, otherwise the last day.
    const std::string P0 = evHonap(belep) >= ho ? belep : ho + ".01";
    const bool vanKilepes = !Levag(kilep).empty() && !uresDatum(kilep);
    const std::string P1 = vanKilepes && evHonap(kilep) <= ho
                               ? kilep
                               : ho + "." + ketJegy(HonapNapjai(evSzamErtek(), honap));
    // The tests run in date order and a later match overwrites an earlier one. A change date
    // inside the period sets B and W; otherwise A alone applies. If P0 equals T[1], two tests
    // hold: A becomes 0.75 while B and W stay, and the split has zero days before W.
    double A = 0, B = 0;
    std::string W;
    if (P1 < T[1]) A = 1;
    if (P0 <= T[1] && T[1] <= P1) A = 1, B = 0.75, W = T[1];
    if (P0 >= T[1] && P1 < T[2]) A = 0.75;
    if (P0 <= T[2] && T[2] <= P1) A = 0.75, B = 0.5, W = T[2];
    if (P0 >= T[2] && P1 < T[3]) A = 0.5;
    if (P0 <= T[3] && T[3] <= P1) A = 0.5, B = 0.25, W = T[3];
    if (P0 >= T[3] && P1 < T[4]) A = 0.25;
    // The tiny B stands for a zero share but is not zero, so the month is still split and nfaSorok
    // prints the second line. On a charge of 31000 it comes to at most 0.031, which rounds to 0.
    if (P0 <= T[4] && T[4] <= P1) A = 0.25, B = 0.000001, W = T[4];
    if (P0 >= T[4]) A = 0;
    t.A = A;
    t.B = B;
    if (B == 0) {
        t.osszegA = Kerekit(0, szErt * A);
        return true;
    }
    // The shares are the relationship's days of the month before and from
    // the change date, so that a relationship starting or ending inside the
    // month is not charged for days outside it.
    const int elotte = IdoszakNapjai(P0, W) - 1;
    // W belongs to the days after the change, hence the 1 taken off the count before it. For a
    // full May with W = 2024.05.11 this gives 10 and 21 days; a charge of 31000 then yields 10000
    // at 100% and 15750 at 75%.
    const int utana = IdoszakNapjai(W, P1);
    const int osszesen = elotte + utana;
    t.napA = "(" + std::to_string(elotte) + " nap)";
    t.napB = "(" + std::to_string(utana) + " nap)";
    t.osszegA = Kerekit(0, berlapHanyados(elotte, osszesen) * szErt * A);
    t.osszegB = Kerekit(0, berlapHanyados(utana, osszesen) * szErt * B);
    return true;
}

// The calls follow the order of the printed page. The allowance information is left out for
// simplified employment, where efjell is not zero; the other blocks decide for themselves whether
// they print.
void BerlapMunkaltatoi(BerlapAllapot& a) {
    using namespace munkaltato_resz;
    munkaltatoiBlokk(a);
    if (BJrek.efjell == 0) tajekoztatoAdatok(a);
    atalanyadozoBlokk(a);
    zaradek(a);
    igazolatlanErtesito(a);
}

}  // namespace lbx
