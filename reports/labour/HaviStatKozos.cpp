// The shared parts of the monthly labour reports (see HaviStatKozos.h).
#include "reports/labour/HaviStatKozos.h"

#include <cctype>
#include <cstring>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"

namespace lbx {

namespace {

// Reads a whole file from the copy folder into memory and closes it at once, so the same
// RecordFile can be pointed elsewhere afterwards.
template <class T>
std::vector<T> hsMasolatRekordjai(RecordFile& f, const std::string& utvonal) {
    f.assign(utvonal);
    letezoNyitas(f);
    std::vector<T> r = f.readAll<T>();
    f.close();
    return r;
}

// The counterpart for files in the data folder. The opening function takes no argument and works
// on its own global file, so f must be that very file, as with HMIDfile and HMIDnyitas; otherwise
// the path is assigned to one file and another is opened.
template <class T>
std::vector<T> hsAdatRekordjai(RecordFile& f, const std::string& utvonal, void (*nyitas)()) {
    f.assign(utvonal);
    nyitas();
    std::vector<T> r = f.readAll<T>();
    f.close();
    return r;
}

// Line-drawing codes of the print file.
const std::string hsF = KarakterIsmetles(20, 1);   // │
const std::string hsJE = KarakterIsmetles(21, 1);  // ┤
const std::string hsJF = KarakterIsmetles(22, 1);  // ┐
const std::string hsBA = KarakterIsmetles(23, 1);  // └
const std::string hsLE = KarakterIsmetles(24, 1);  // ┴
const std::string hsFE = KarakterIsmetles(25, 1);  // ┬
const std::string hsBE = KarakterIsmetles(26, 1);  // ├
const std::string hsKE = KarakterIsmetles(28, 1);  // ┼
const std::string hsJA = KarakterIsmetles(29, 1);  // ┘
const std::string hsBF = KarakterIsmetles(30, 1);  // ┌
std::string hsV(int n) { return KarakterIsmetles(27, n); }
// Left margin that hsSor puts before each line of both boxes.
const std::string hsBAL = "     ";

// A rule across the four number columns with the given joints.
std::string hsSzamVonal(const std::string& kozep, const std::string& vege) {
    // The widths 9, 17, 14 and 17 are those of the number cells. With the 36-character label and
    // four separators the inside of the box is 97 wide, the same as 69 + 1 + 27 in the hours
    // table, so the two boxes line up. Change a width here only together with the cells and the
    // headings.
    return hsV(9) + kozep + hsV(17) + kozep + hsV(14) + kozep + hsV(17) + vege;
}

void hsSor(const std::string& s) { NyomtatFile.writeln(hsBAL + s); }

void hsTeljesVonal() { hsSor(hsBE + hsV(36) + hsKE + hsSzamVonal(hsKE, hsJE)); }
// Leaves the label column open and rules only the number columns, for rows that belong under the
// label above.
void hsFelVonal() { hsSor(hsF + std::string(36, ' ') + hsBE + hsSzamVonal(hsKE, hsJE)); }
// The label must be 20 characters long: with the 16 of the rule it fills the 36 of the label
// column.
void hsReszVonal(const char* cimke) {
    hsSor(hsF + cimke + hsV(16) + hsKE + hsSzamVonal(hsKE, hsJE));
}

// Adds only the separators and pads nothing, so callers must hand over texts of exactly 36, 9, 17,
// 14 and 17 characters.
void hsCellak(const std::string& cimke, const std::string& a, const std::string& b,
              const std::string& c, const std::string& d) {
    hsSor(hsF + cimke + hsF + a + hsF + b + hsF + c + hsF + d + hsF);
}
// First line of a two-line row: the label starts here with empty cells, and the figures follow on
// the next line through hsAdat.
void hsUrese(const std::string& cimke) {
    hsCellak(cimke, std::string(9, ' '), std::string(17, ' '), std::string(14, ' '),
             std::string(17, ' '));
}
// The four formatters bring a figure to its column width: 8 + 1 = 9, 16 + 1 = 17, 1 + 12 + 1 = 14
// and 1 + 16 = 17. Only the headcount has a decimal.
std::string hsACella(double x) { return OsszegFormaz(8, 1, x) + " "; }
std::string hsBCella(double x) { return OsszegFormaz(16, 0, x) + " "; }
std::string hsCCella(double x) { return " " + OsszegFormaz(12, 0, x) + " "; }
std::string hsDCella(double x) { return " " + OsszegFormaz(16, 0, x); }
void hsAdat(const std::string& cimke, const std::array<double, 4>& r) {
    hsCellak(cimke, hsACella(r[0]), hsBCella(r[1]), hsCCella(r[2]), hsDCella(r[3]));
}

void hsOraVonal(const std::string& bal, const std::string& kozep, const std::string& jobb) {
    hsSor(bal + hsV(69) + kozep + hsV(27) + jobb);
}
void hsOraSor(const std::string& cimke, const std::string& ertek) {
    hsSor(hsF + cimke + hsF + ertek + hsF);
}
// 14 blanks, 8 characters of number and the 5 of the unit give the 27 of the value column.
std::string hsOraCella(double x) {
    return std::string(14, ' ') + FixpontosSzoveg(x, 8, 1) + " óra ";
}

}  // namespace

std::int64_t HaviStatAdatok::munkaidoSzama() { return static_cast<std::int64_t>(munkaidok.size()); }
// The position is not checked; it must lie between 0 and munkaidoSzama() - 1.
const HMItype& HaviStatAdatok::munkaido(std::int64_t i) {
    return munkaidok[static_cast<std::size_t>(i)];
}
// Null when there is no such employee. The pointer leads into dolgozok, so it holds only while
// this object lives and the vector is unchanged; the two lookups below work alike.
const DRtype* HaviStatAdatok::dolgozoja(Integer ssz) {
    auto it = dolgozo.find(ssz);
    return it == dolgozo.end() ? nullptr : &dolgozok[it->second];
}
const JVtype* HaviStatAdatok::jogviszonya(Integer ssz, Integer jvssz) {
    // The key has three parts, and a relationship needs two; the third is 0 here and must be 0
    // where haviStatBeolvasas fills the map.
    auto it = jogviszony.find({ssz, jvssz, 0});
    return it == jogviszony.end() ? nullptr : &jogviszonyok[it->second];
}
const JVMtype* HaviStatAdatok::munkaadata(Integer ssz, Integer jvssz, Integer JVMssz) {
    auto it = munkaadat.find({ssz, jvssz, JVMssz});
    return it == munkaadat.end() ? nullptr : &munkaadatok[it->second];
}
// Copies the matching results into ki in file order, emptying it first so that the caller can
// reuse one vector. JVMssz is not part of the key, so results of other work data of the
// relationship come too, and a caller wanting only its own must filter them.
void HaviStatAdatok::eredmenyei(const HMItype& h, std::vector<BJtype>& ki) {
    ki.clear();
    if (auto it = eredmeny.find({h.ssz, h.jvssz, h.hanyadik}); it != eredmeny.end())
        for (std::size_t i : it->second) ki.push_back(eredmenyek[i]);
}
void HaviStatAdatok::tetelei(const BJtype& b, std::vector<JRtype>& ki) {
    ki.clear();
    if (auto it = tetel.find({b.ssz, b.jvssz, b.hanyadik}); it != tetel.end())
        for (std::size_t i : it->second) ki.push_back(tetelek[i]);
}

// Brings the copies up to date before anything is read from them. BERJ is copied only with msz, as
// haviStatBeolvasas reads it from the data folder.
void haviStatElokeszites(RiportFutas& futas, int m, bool msz) {
    const std::string y = adatEvKonyvtar(EvSzam);
    if (msz) {
        MSZHfile.assign(haviFajl(y, "MSZH", m));
        MSZHnyitas();
        MSZHfile.close();
        FileHelyire(haviFajl(y, "MSZH", m), false);
        FileHelyire(haviFajl(y, "BERJ", m), false);
    }
    FileHelyire(haviFajl(y, "BERD", m), false);
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({y, nev}), false);
    // JOGVMUNKfile is global and the next line points it at the copy, so its return to the
    // company-year path is registered with the run first.
    futas.vegen([] { JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA")); });
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
}

HaviStatAdatok haviStatBeolvasas(RiportFutas& futas, int m, bool msz) {
    const std::string y = adatEvKonyvtar(EvSzam), p = masolatEvKonyvtar(EvSzam);
    haviStatElokeszites(futas, m, msz);
    futas.fajl(HMIDfile);
    futas.fajl(BERJfile);
    futas.fajl(BERDfile);
    futas.fajl(JOGVMUNKfile);

    HaviStatAdatok a;
    // Working time and results come from the data folder y, everything after them from the copies
    // in p.
    a.munkaidok = hsAdatRekordjai<HMItype>(HMIDfile, haviFajl(y, "HMID", m), &HMIDnyitas);
    a.eredmenyek = hsAdatRekordjai<BJtype>(BERJfile, haviFajl(y, "BERJ", m), &BERJnyitas);
    a.tetelek = hsMasolatRekordjai<JRtype>(BERDfile, haviFajl(p, "BERD", m));
    // Local file objects, so reading the employees and relationships leaves any global file for
    // them untouched.
    RecordFile dolgozoFajl(sizeof(DRtype)), jvFajl(sizeof(JVtype));
    a.dolgozok = hsMasolatRekordjai<DRtype>(dolgozoFajl, pathJoin({p, "DOLGADAT.DTA"}));
    a.jogviszonyok = hsMasolatRekordjai<JVtype>(jvFajl, pathJoin({p, "JOGVISZ.DTA"}));
    a.munkaadatok = hsMasolatRekordjai<JVMtype>(JOGVMUNKfile, pathJoin({p, "JOGVMUNK.DTA"}));

    // The maps store positions, not pointers, so they stay valid when the structure is returned.
    // try_emplace keeps the first record of a repeated key and ignores later ones.
    for (std::size_t i = 0; i < a.dolgozok.size(); ++i) a.dolgozo.try_emplace(a.dolgozok[i].ssz, i);
    for (std::size_t i = 0; i < a.jogviszonyok.size(); ++i)
        a.jogviszony.try_emplace({a.jogviszonyok[i].ssz, a.jogviszonyok[i].jvssz, 0}, i);
    for (std::size_t i = 0; i < a.munkaadatok.size(); ++i) {
        const JVMtype& r = a.munkaadatok[i];
        a.munkaadat.try_emplace({r.ssz, r.jvssz, r.JVMssz}, i);
    }
    // Several results may share this key, so all positions are kept, in file order; the pay items
    // below are handled the same way.
    for (std::size_t i = 0; i < a.eredmenyek.size(); ++i) {
        const BJtype& r = a.eredmenyek[i];
        a.eredmeny[{r.ssz, r.jvssz, r.hanyadik}].push_back(i);
    }
    for (std::size_t i = 0; i < a.tetelek.size(); ++i) {
        const JRtype& r = a.tetelek[i];
        a.tetel[{r.ssz, r.jvssz, r.hanyadik}].push_back(i);
    }
    return a;
}

// Only reports; skipping the record is up to the caller. The reason is set in mid-sentence, so it
// must end with a blank.
void haviStatSzamfejtesNelkul(Integer ssz, const char* ok) {
    ui().message(std::string("HIBA! Havi munkaidő adat van rögzítve \"") + std::to_string(ssz) +
                 "\" kódú dolgozóhoz, amihez " + ok +
                 "A kimutatások lekérése előtt ezt törölje vagy tároljon hozzá számfejtést!");
}

bool kodKezdet(const std::string& kod, const char* elotag) {
    // A code shorter than the prefix does not match: "115" fails against "1153", while "11530"
    // passes.
    return kod.compare(0, std::strlen(elotag), elotag) == 0;
}

// Only the first two characters count. With nagybetus "hu" is accepted as well, without it only
// "HU"; an empty field is not Hungarian either way, so the employee goes among the foreigners.
bool magyarAllampolgar(const DRtype& dr, bool nagybetus) {
    std::string a = dr.allamp.get();
    if (nagybetus)
        for (char& c : a)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return a.compare(0, 2, "HU") == 0;
}

// Gives -1 unless the stored birth date starts with four digits, which also keeps std::stoi from
// throwing.
int hsSzuletesiEv(const DRtype& dr) {
    const std::string s = dr.szulido.raw().substr(0, 4);
    if (s.size() != 4) return -1;
    // The cast is needed because std::isdigit is undefined for negative char values, which
    // accented letters can have.
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoi(s);
}

bool hsKorcsoport(const DRtype& dr, int ev) {
    const int szev = hsSzuletesiEv(dr);
    // Goes by calendar year alone, limits included: for 2024 it takes those born in 1999 or later
    // and in 1969 or earlier. The test for a negative year comes first, otherwise an unknown birth
    // year of -1 would pass as over 55.
    return szev >= 0 && (szev >= ev - 25 || szev <= ev - 55);
}

// Turns the sums of the walk into the final table, and the order matters: averages first, then the
// totals built on them, and thousands last. It must run only once on a table, since it overwrites
// its own input.
void haviStatZaras(HaviStatTabla& t, const HaviStatNapok& napok, int m, bool kor,
                   double (*kerekites)(double), bool ezerFt) {
    const int n = HonapNapjai(evSzamErtek(), m);
    // Divides by the calendar days of the month: two people counted on 15 days each of a 30-day
    // month give 30 / 30 = 1. A month length of 0 leaves the sum undivided and unrounded.
    auto atlag = [&](double osszeg) { return n != 0 ? kerekites(osszeg / n) : osszeg; };
    for (int k = 0; k < MUNKAUGYI_KATEGORIAK; ++k) {
        double s = 0;
        for (int d = 1; d <= 31; ++d) s += napok.kategoria[d][k];
        t[k][0] = atlag(s);
    }
    double kulf = 0, korSum = 0;
    for (int d = 1; d <= 31; ++d) {
        kulf += napok.kulfoldi[d];
        korSum += napok.kor[d];
    }
    t[HS_KULFOLDI][0] = atlag(kulf);
    // Without kor the cell keeps the number of records counted during the walk.
    if (kor) t[HS_KOR][0] = atlag(korSum);
    for (int o = 0; o < 4; ++o) {
        double s = 0;
        // Adds the already rounded averages, so the total headcount matches the printed rows.
        // Foreigners are left out, being already within the categories.
        for (int k = 0; k < MUNKAUGYI_KATEGORIAK; ++k) s += t[k][o];
        t[HS_OSSZESEN][o] = s;
    }
    t[HS_TECHNIKAI][0] = t[HS_ORA_TELJES_FIZIKAI][0] + t[HS_ORA_TELJES_SZELLEMI][0] +
                         t[HS_ORA_RESZ][0] + t[HS_ORA_ROVID][0] + t[HS_TULORA][0];
    if (!ezerFt) return;
    // Covers the categories, the total and the foreigners, but not the headcount column or the
    // hour rows. The total is divided on its own: two rows of 1400 print as 1 and 1, their total
    // of 2800 as 3.
    for (int r = 0; r <= HS_KULFOLDI; ++r)
        for (int o = 1; o < 4; ++o) t[r][o] = parosKerekites(t[r][o] / 1000);
}

std::string haviStatKezdet(int m) { return EvSzam + "." + ketJegy(m) + ".01"; }
std::string haviStatVeg(int m) {
    // The last day comes from the calendar, so February ends on the 29th in a leap year.
    return EvSzam + "." + ketJegy(m) + "." + ketJegy(HonapNapjai(evSzamErtek(), m));
}
std::string haviStatIdoszakSor(int m, const std::string& datum) {
    return "      Időszak: " + haviStatKezdet(m) + " - " + haviStatVeg(m) +
           "                           Dátum: " + datum;
}

void haviStatSzakaszCim(const std::string& cim) {
    NyomtatFile.writeln(NyElite + "      " + NyPica + cim);
    // Switches back from the title's type to NyElite for the lines that follow.
    NyomtatFile.writeln(NyElite);
}

// Prints the headcount and earnings box. aFejek holds the four heading lines of column (a), which
// differ by report; each must be 9 characters long, as nothing pads them.
void haviStatLetszamTabla(const HaviStatTabla& t, const std::array<const char*, 4>& aFejek) {
    const std::string u36(36, ' ');
    hsSor(hsBF + hsV(36) + hsFE + hsSzamVonal(hsFE, hsJF));
    hsCellak(u36, aFejek[0], " Munkaviszonyból ", " Egyéb munka- ", " Jutalom,prémium ");
    hsCellak("    Megnevezés                      ", aFejek[1], " származó összes ",
             "  jövedelem   ", " 13. és  további ");
    hsCellak(u36, aFejek[2], "    kereset      ", std::string(14, ' '), " havi fizetés    ");
    hsCellak(u36, aFejek[3], std::string(17, ' '), std::string(14, ' '), " a (b) oszlopból ");
    hsFelVonal();
    hsCellak(u36, "   (a)   ", "       (b)       ", "      (c)     ", "       (d)       ");
    hsTeljesVonal();
    using K = MunkaugyiKategoria;
    // Returns a copy of the row, so later changes to t would not show in it.
    auto r = [&](K k) { return t[static_cast<int>(k)]; };
    hsAdat("Teljes munkaidőben  Fizikai fogl.   ", r(K::TeljesFizikai));
    hsReszVonal("alkalmazásban álló  ");
    hsAdat("                    Szellemi fogl.  ", r(K::TeljesSzellemi));
    hsTeljesVonal();
    hsUrese("Nem teljes munka-   Fizikai         ");
    hsAdat("időben alkalmazás-  foglalkozásúak  ", r(K::ReszFizikai));
    hsReszVonal("ban álló (havi      ");
    hsUrese("átlagban minimum    Szellemi        ");
    hsAdat("60 munkaóra telj.   foglalkozásúak  ", r(K::ReszSzellemi));
    hsTeljesVonal();
    hsUrese("Havi átlagban 60 munkaóránál rövi-  ");
    hsAdat("debb munkaidőben foglalkoztatottak  ", r(K::Rovid));
    hsTeljesVonal();
    const auto& na = r(K::NemAllomany);
    // Money only: the headcount cell stays blank here, while the row of Egyeb below shows the
    // headcount alone. The total row still adds all columns of both.
    hsCellak("Állományba nem tartozó munkavállaló ", std::string(9, ' '), hsBCella(na[1]),
             hsCCella(na[2]), hsDCella(na[3]));
    hsTeljesVonal();
    hsCellak("Egyéb foglalkoztatottak             ", hsACella(r(K::Egyeb)[0]), std::string(17, ' '),
             std::string(14, ' '), std::string(17, ' '));
    hsTeljesVonal();
    hsUrese("Szervezet tevékenységében résztvevők");
    hsAdat("száma összesen                      ", t[HS_OSSZESEN]);
    // The half rule keeps the label column open, marking the next rows as parts of the total, not
    // further items to add.
    hsFelVonal();
    hsAdat("      - ebből külföldi munkavállalók", t[HS_KULFOLDI]);
    hsFelVonal();
    hsCellak("      - ebből 25 év alatt/55 év fel.", hsACella(t[HS_KOR][0]), std::string(17, ' '),
             std::string(14, ' '), std::string(17, ' '));
    hsSor(hsBA + hsV(36) + hsLE + hsSzamVonal(hsLE, hsJA));
}

void haviStatOraTabla(const HaviStatTabla& t) {
    const std::string u27(27, ' ');
    // Second line of the two part-time rows, whose first line carries the blank value cell u27.
    // Labels must fill 69 characters; the two full-time ones are written out to that length.
    const std::string teljesitett = JobbraTolt(" teljesített munkaórái", 69);
    hsOraVonal(hsBF, hsFE, hsJF);
    hsOraSor(" Teljes munkaidőben foglalkoztatott fizikaiak  teljesített munkaórái ",
             hsOraCella(t[HS_ORA_TELJES_FIZIKAI][0]));
    hsOraVonal(hsBE, hsKE, hsJE);
    hsOraSor(" Teljes munkaidőben foglalkoztatott szellemiek teljesített munkaórái ",
             hsOraCella(t[HS_ORA_TELJES_SZELLEMI][0]));
    hsOraVonal(hsBE, hsKE, hsJE);
    hsOraSor(JobbraTolt(" Nem teljes munkaidőben foglalkoztatottak (de min. 60 m.óra/hó", 69), u27);
    hsOraSor(teljesitett, hsOraCella(t[HS_ORA_RESZ][0]));
    hsOraVonal(hsBE, hsKE, hsJE);
    hsOraSor(JobbraTolt(" Havi átlag 60 munkaóránál rövidebb munkaidőben foglalkoztatottak", 69),
             u27);
    hsOraSor(teljesitett, hsOraCella(t[HS_ORA_ROVID][0]));
    hsOraVonal(hsBE, hsKE, hsJE);
    hsOraSor(JobbraTolt(" Teljesített túlórák száma", 69), hsOraCella(t[HS_TULORA][0]));
    hsOraVonal(hsBE, hsKE, hsJE);
    hsOraSor(JobbraTolt(" Technikai összesen", 69), hsOraCella(t[HS_TECHNIKAI][0]));
    hsOraVonal(hsBA, hsLE, hsJA);
}

}  // namespace lbx
