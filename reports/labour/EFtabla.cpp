// The simplified-employment query (see EFtabla.h).
#include "reports/labour/EFtabla.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/MunkaidoTablaKozos.h"
#include "reports/labour/MunkaugyiHonapok.h"

namespace lbx::eftabla {

namespace {

// Builds a table of daily payments, exempt amounts and public burdens for relationships of kinds
// 47 and 48, then prints it for one month or for the whole year. EFtablaFuttatas refreshes the
// read copies and picks the table. Each table first has EFtablaFeltoltes write egysztab.dta from
// those copies, then reads the file back and prints it. A page counter and a line counter travel
// by reference through the heading and page-end helpers. A line count of 0 means that the next
// record must print a heading first.
const std::string EF_MARGO(4, ' ');

// The margin comes on top of n, so efSzabaly(145) writes 149 characters.
std::string efSzabaly(int n) { return EF_MARGO + std::string(static_cast<std::size_t>(n), '\x1b'); }

std::string efSzam(long long x, int w) { return BalraTolt(std::to_string(x), w); }

// Cutting before padding keeps the field exactly n wide, so a long name cannot push the later
// columns to the right.
std::string efMezo(const std::string& s, int n) {
    return JobbraTolt(utf8Substr(s, 0, static_cast<std::size_t>(n)), n);
}

std::string efFejlecCim(const EFtablaErtekek& e, int oldal) {
    return "      Dátum: " + e.ENyomtDatum + NyKiemelBe +
           Kozepre("Egyszerűsített foglalkoztatás munkanap összesítő tábla", 86) + NyKiemelKi +
           " Oldal: " + efSzam(oldal, 2);
}

// Reads the whole work file, so EFtablaFeltoltes must have run for the wanted months before this
// is called.
std::vector<EGYSZTABtype> efMunkafajl() {
    return protokollRekordok<EGYSZTABtype>(egysztabUtvonal(), IOHiba);
}

// Only reports the result by its employee and relationship numbers. Leaving it out is up to the
// caller, which goes on with the next one.
void efHiba(const std::string& mi, const BJtype& b) {
    ui().message("Súlyos hiba!\n" + mi + ": dolgozó=" + std::to_string(b.ssz) +
                 " jogviszony=" + std::to_string(b.jvssz));
}

// Adds the five lines written here to sorok, which also stops the heading from being printed again
// before the page ends.
void EFhaviFejlec(const EFtablaErtekek& e, int oldal, int& sorok) {
    NyomtFejlec();
    NyomtatFile.writeln(efFejlecCim(e, oldal));
    // The header allows -1 for no selection, so the month name is looked up only for 0 to 12;
    // otherwise the line shows just the year.
    const int m = e.CBHonap;
    NyomtatFile.writeln(Kozepre(
        "Legyűjtött időszak: " + EvSzam + ". " + (m >= 0 && m <= 12 ? HONAP_VALASZTO[m] : ""),
        128));
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(
        "    SSz. JV Dolgozó neve          1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 "
        "20 21 22 23 24 25 26 27 28 29 30 31 Nap  Összes Ft Közteher");
    NyomtatFile.writeln(efSzabaly(145));
    sorok += 5;
}

// The yearly heading has seven lines, because every relationship takes two lines and each of them
// needs its own column titles.
void EFevesFejlec(const EFtablaErtekek& e, int oldal, int& sorok) {
    NyomtFejlec();
    NyomtatFile.writeln(efFejlecCim(e, oldal));
    NyomtatFile.writeln(Kozepre("Legyűjtött időszak: " + EvSzam + ". év", 128));
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(
        "    SSz. JV Dolgozó neve                             Adóazonosító            Kifizetés "
        "Napok száma  Mentesített    Jövedelem");
    NyomtatFile.writeln(
        "         Január     Február    Március    Április    Május      Június     Július    "
        "Augusztus Szeptember   Október   November   December    Összesen  ");
    // Each month title is 11 characters wide, the same as a month cell in the rows: two digits, a
    // colon, seven for the amount and a blank.
    std::string fej = "      ";
    for (int m = 0; m < 12; ++m) fej += " nap összeg";
    NyomtatFile.writeln(fej + "  Nap  összeg");
    NyomtatFile.writeln(efSzabaly(147));
    sorok += 7;
}

// Setting sorok to 0 is what makes the table loops print a heading before the next record. After
// the last record no heading follows, so no empty page is started.
void efLapdobas(int& oldal, int& sorok) {
    NyomtatFile.write(NyPica);
    NyomtatFile.write(NyLapdobas);
    ++oldal;
    sorok = 0;
}

}  // namespace

// CBmelyik still has its default EF_VALASSZON here, so EFmelyikValtozas sets CBHonap to -1.
EFtablaErtekek EFtablaAlapertekek() {
    EFtablaErtekek e;
    e.ENyomtDatum = MaiDatum;
    EFmelyikValtozas(e);
    return e;
}

bool EFmelyikValtozas(EFtablaErtekek& e) {
    const bool havi = e.CBmelyik == EF_HAVI;
    if (havi) {
        // The month is taken from positions 5 and 6 of the working date, so "2024.03.15" gives 3.
        e.CBHonap = szamResz(MaiDatum, 5, 2);
        e.CBlapdobas = false;
    } else {
        e.CBHonap = -1;
    }
    return havi;
}

std::string egysztabUtvonal() { return pathJoin({ProgramKonyvtar, CegKonyvtar, "egysztab.dta"}); }

// Works in three steps: an empty row for each matching relationship, the monthly results added
// into the day cells, then the totals taken from the cells. It reads only the read copies, so they
// must be refreshed beforehand. The rows keep the order of JOGVISZ.DTA, and the printed tables
// follow it.
void EFtablaFeltoltes(int elso, int utolso, const std::function<void(int)>& csik) {
    const std::string p = masolatEvKonyvtar(EvSzam);
    const auto jvk = protokollRekordok<JVtype>(pathJoin({p, "JOGVISZ.DTA"}), IOHiba);
    const auto drk = protokollRekordok<DRtype>(pathJoin({p, "DOLGADAT.DTA"}), IOHiba);
    // The map holds pointers into drk, so drk must not change while the map is in use. If an
    // employee number occurs twice, the first record counts.
    std::unordered_map<Integer, const DRtype*> dolgozo;
    for (const DRtype& d : drk) dolgozo.try_emplace(d.ssz, &d);

    std::vector<EGYSZTABtype> tabla;
    std::unordered_map<std::uint64_t, std::size_t> hely;
    for (const JVtype& jv : jvk) {
        if (jv.jelleg != 47 && jv.jelleg != 48) continue;
        // The cells and totals are only ever added to, so the row has to start from zeros.
        EGYSZTABtype r{};
        r.ssz = jv.ssz;
        r.jvssz = jv.jvssz;
        // A relationship without an employee record still gets its row, only with no name and tax
        // number filled in.
        if (auto d = dolgozo.find(jv.ssz); d != dolgozo.end()) {
            r.nev.set(utf8Substr(DolgozoNeve(*d->second), 0, 40));
            r.adoazon = d->second->adoazon;
        }
        // The size before push_back is the index of the new row. An index stays valid when the
        // vector grows, where a pointer would not. If a relationship is stored twice, the first
        // row receives the amounts, and the second keeps 0 days and is not printed.
        hely.try_emplace(tablaKulcs(r.ssz, r.jvssz), tabla.size());
        tabla.push_back(r);
    }

    const int ev = evSzamErtek();
    // Number of months, used for the bar: with months 1 to 12, the bar stands at 25 after month 3.
    const int k = utolso - elso + 1;
    for (int m = elso; m <= utolso; ++m) {
        const std::vector<BJtype> bjk = haviMasolat<BJtype>("BERJ", m);
        for (const BJtype& b : bjk) {
            if (b.efjell == 0) continue;
            // Only the first two characters of the stored start and end are used, as day numbers
            // within month m.
            const int kezd = szamResz(b.efkezd.raw(), 0, 2);
            const int vege = szamResz(b.efvege.raw(), 0, 2);
            // Days outside the month (or an end before the start) have no cells
            // to go into: the result is reported and left out.
            if (kezd < 1 || vege > HonapNapjai(ev, m) || vege < kezd) {
                efHiba("EFO számfejtéshez hibás dátum van tárolva", b);
                continue;
            }
            // Only kinds 47 and 48 have a row, so a result belonging to a relationship of another
            // kind is reported here too.
            auto it = hely.find(tablaKulcs(b.ssz, b.jvssz));
            if (it == hely.end()) {
                efHiba("EFO számfejtéshez nem találtam jogviszonyt", b);
                continue;
            }
            EGYSZTABtype& r = tabla[it->second];
            // Both end days count: days 10 to 12 give n = 3. The check above has ruled out an end
            // before the start, so n is at least 1 and the divisions below never divide by zero.
            const double n = vege - kezd + 1;
            // The payment is spread evenly over the days: 30000 for days 10 to 12 puts 10000 into
            // each of three cells. Each share is rounded on its own, so the cells may add up to
            // slightly more or less than the stored result.
            const double fiz = Kerekit(
                2, (b.kifizj + b.EFOnapidij + b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas +
                    b.EFOfizun + b.EFOpotl2 + b.EFOpotl3 + b.EFOpotl4 + b.EFOpotl5 + b.EFOpotl6) /
                       n);
            const double ment = Kerekit(2, b.EFOment / n);
            const double teher = Kerekit(2, b.kozteher / n);
            for (int d = kezd; d <= vege; ++d) {
                // Added rather than assigned, because several results of one relationship may
                // cover the same day.
                r.kifizetes[m - 1][d - 1] += fiz;
                r.mentes[m - 1][d - 1] += ment;
                r.kozteher[m - 1][d - 1] += teher;
            }
        }
        if (csik) csik(static_cast<int>(std::lround(100.0 * (m - elso + 1) / k)));
    }
    // The totals come from the finished cells, so two results on one day count as one day. Months
    // that were not requested are still zero and add nothing. An exempt amount alone does not make
    // a day count.
    for (EGYSZTABtype& r : tabla)
        for (int m = 0; m < 12; ++m)
            for (int d = 0; d < 31; ++d) {
                if (r.kifizetes[m][d] != 0 || r.kozteher[m][d] != 0) ++r.napok;
                r.kifizetesOssz += r.kifizetes[m][d];
                r.kozteherOssz += r.kozteher[m][d];
            }
    RecordFile f(sizeof(EGYSZTABtype));
    f.setWorkFile(true);
    f.assign(egysztabUtvonal());
    // Declared after f, so it is destroyed before f when the function ends, also if replaceAll
    // throws.
    ZarasVegen z(f);
    f.replaceAll(tabla);
}

// CBHonap must be 1 to 12 here, since m - 1 indexes the grids; EFtablaFuttatas turns away anything
// lower. If the work file has no rows, no heading or total is printed.
void EFhaviOssz(const EFtablaErtekek& e, const std::function<void(int)>& csik) {
    const int m = e.CBHonap;
    EFtablaFeltoltes(m, m, csik);
    RiportFutas futas(true);
    const std::vector<EGYSZTABtype> rekordok = efMunkafajl();
    int oldal = 1;
    int sorok = 0;
    // These sums are not reset at a page end, so the "Összesen" line of each page covers all pages
    // so far.
    double fizetes = 0, teher = 0;
    std::array<int, 31> terhes{};
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        const EGYSZTABtype& r = rekordok[i];
        if (sorok == 0) EFhaviFejlec(e, oldal, sorok);
        if (r.napok != 0) {
            std::string s = EF_MARGO + efSzam(r.ssz, 4) + " " + efSzam(r.jvssz, 2) + " " +
                            BalLevagJobbraTolt(r.nev.get(), 20) + " ";
            for (int d = 0; d < 31; ++d) {
                const double f = r.kifizetes[m - 1][d], t = r.kozteher[m - 1][d];
                // A day with a payment shows "*", a day with only a burden "!". The text is three
                // characters per day, like the day numbers in the heading and the counts in the
                // total line.
                s += (f != 0 ? " *" : t != 0 ? " !" : "  ") + std::string(" ");
                fizetes += f;
                teher += t;
                // Counts the relationships with a burden on that day, so a payment without a
                // burden shows "*" but is not counted here.
                if (t != 0) ++terhes[d];
            }
            NyomtatFile.writeln(s + efSzam(r.napok, 3) + " " +
                                OsszegFormaz(10, 0, r.kifizetesOssz) + " " +
                                OsszegFormaz(8, 0, r.kozteherOssz));
            ++sorok;
        }
        // The heading counts 5 lines, so a page ends after 42 rows, when sorok reaches 47. The
        // last record closes the page even if it printed no row itself, otherwise the totals would
        // be lost.
        if (sorok > EF_LAPSOR || i + 1 == rekordok.size()) {
            NyomtatFile.writeln(efSzabaly(145));
            // 28 is the width of the number, relationship and name columns with their blanks
            // (4+1+2+1+20), so the counts stand under their days.
            std::string s = EF_MARGO + JobbraTolt("Összesen", 28) + " ";
            int osszes = 0;
            for (int d = 0; d < 31; ++d) {
                s += efSzam(terhes[d], 2) + " ";
                osszes += terhes[d];
            }
            NyomtatFile.writeln(s + efSzam(osszes, 3) + " " + OsszegFormaz(10, 0, fizetes) + " " +
                                OsszegFormaz(8, 0, teher));
            efLapdobas(oldal, sorok);
        }
    }
    futas.vege();
    if (csik) csik(0);
}

// Prints two lines per relationship: a bold one with the yearly sums and one with the twelve
// months. The month and year totals run on from page to page unless CBlapdobas is set.
void EFevesOssz(const EFtablaErtekek& e, const std::function<void(int)>& csik) {
    EFtablaFeltoltes(1, 12, csik);
    RiportFutas futas(true);
    const std::vector<EGYSZTABtype> rekordok = efMunkafajl();
    int oldal = 1;
    int sorok = 0;
    std::array<int, 12> hoNap{};
    std::array<double, 12> hoFiz{};
    long long evNap = 0;
    double evFiz = 0;
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        const EGYSZTABtype& r = rekordok[i];
        if (sorok == 0) EFevesFejlec(e, oldal, sorok);
        const bool volt = r.napok != 0;
        if (volt) {
            std::array<int, 12> napok{};
            std::array<double, 12> fiz{};
            int osszNap = 0;
            double osszFiz = 0, osszMent = 0;
            for (int m = 0; m < 12; ++m) {
                double ment = 0;
                for (int d = 0; d < 31; ++d) {
                    if (r.kifizetes[m][d] > 0 || r.kozteher[m][d] > 0) ++napok[m];
                    fiz[m] += r.kifizetes[m][d];
                    ment += r.mentes[m][d];
                }
                osszNap += napok[m];
                osszFiz += fiz[m];
                osszMent += ment;
            }
            // The exempt amount is capped at the payment, so the last column cannot go negative:
            // 12000 exempt of 10000 paid prints 10000 and 0.
            if (osszMent > osszFiz) osszMent = osszFiz;
            NyomtatFile.writeln(NyKiemelBe + EF_MARGO + efSzam(r.ssz, 4) + " " +
                                efSzam(r.jvssz, 2) + " " + efMezo(r.nev.get(), 40) + " " +
                                efMezo(r.adoazon.get(), 20) + " " + OsszegFormaz(12, 0, osszFiz) +
                                "     " + efSzam(osszNap, 3) + "     " +
                                OsszegFormaz(12, 0, osszMent) + " " +
                                OsszegFormaz(12, 0, osszFiz - osszMent) + NyKiemelKi);
            std::string s(7, ' ');
            for (int m = 0; m < 12; ++m) {
                s += efSzam(napok[m], 2) + ":" + OsszegFormaz(7, 0, fiz[m]) + " ";
                if (napok[m] != 0) hoNap[m] += napok[m];
                hoFiz[m] += fiz[m];
            }
            NyomtatFile.writeln(s + efSzam(r.napok, 3) + ":" + OsszegFormaz(8, 0, r.kifizetesOssz));
            // With 7 heading lines and 2 per relationship, sorok reaches 47 after 20
            // relationships, and the page ends there.
            sorok += 2;
            evNap += r.napok;
            evFiz += r.kifizetesOssz;
        }
        // With CBlapdobas, only a relationship that printed something ends the page, so those
        // without days do not each produce an empty page.
        if (sorok > EF_LAPSOR || i + 1 == rekordok.size() || (e.CBlapdobas && volt)) {
            NyomtatFile.writeln(efSzabaly(147));
            // Day counts and amounts go on two lines, both stepping 11 characters per month (3+8
            // and 10+1), in line with the month cells above.
            std::string n(6, ' '), f(7, ' ');
            for (int m = 0; m < 12; ++m) {
                n += efSzam(hoNap[m], 3) + std::string(8, ' ');
                f += OsszegFormaz(10, 0, hoFiz[m]) + " ";
            }
            NyomtatFile.writeln(n + efSzam(evNap, 4));
            NyomtatFile.writeln(f + OsszegFormaz(12, 0, evFiz));
            efLapdobas(oldal, sorok);
            // Each relationship on its own pages, with its own totals.
            if (e.CBlapdobas) {
                // Must follow efLapdobas, which has just raised the page number; each relationship
                // starts again at page 1.
                oldal = 1;
                hoNap.fill(0);
                hoFiz.fill(0);
                evNap = 0;
                evFiz = 0;
            }
        }
    }
    futas.vege();
    if (csik) csik(0);
}

void EFtablaFuttatas(const EFtablaErtekek& e, const std::function<void(int)>& csik) {
    if (e.CBmelyik == EF_VALASSZON) return;
    // Both 0 and -1 are passed on as 0, so a missing selection is refused in the same way as the
    // "Válasszon hónapot!" item.
    if (e.CBmelyik == EF_HAVI && HonapNullaTiltas(e.CBHonap < 1 ? 0 : e.CBHonap)) return;
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA"}) FileHelyire(pathJoin({y, nev}), true);
    // All twelve months are prepared even for the monthly table. This has to come before the
    // tables, which read the months from the copies.
    munkaugyiHonapokElokeszitese(1, 12, {"BERJ"});
    if (e.CBmelyik == EF_HAVI)
        EFhaviOssz(e, csik);
    else
        EFevesOssz(e, csik);
}

}  // namespace lbx::eftabla
