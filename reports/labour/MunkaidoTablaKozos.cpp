// The shared parts of the lost-time and employment tables (see
// MunkaidoTablaKozos.h).
#include "reports/labour/MunkaidoTablaKozos.h"

#include <numeric>
#include <string_view>

#include "core/files/Fajlok.h"
#include "core/files/Masolas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"

namespace lbx {

namespace {

// A code shorter than the prefix simply compares as different, so an empty code is handled without
// a length check.
bool kezdodik(const std::string& kod, std::string_view elotag) {
    return kod.compare(0, elotag.size(), elotag) == 0;
}

// Builds the filter line of the header from the selections that are set; with none set it is
// empty. The commas go in only when something already stands before them.
std::string szuresLeiras(const FTertekek& sz) {
    std::string t;
    if (sz.CBjelleg == 1) t = "Egyéni vállalkozó nélkül";
    if (sz.CBjelleg == 2) t = "Csak egyéni vállalkozó";
    if (!t.empty() && sz.CBfMod != 0) t += ", ";
    if (sz.CBfMod == 1) t += "Fizikai dolgozók";
    if (sz.CBfMod == 2) t += "Szellemi dolgozók";
    if (!t.empty() && !sz.EIRSZ.empty()) t += ", ";
    if (!sz.EIRSZ.empty()) t += " Szűkítve " + sz.EIRSZ + " irányítószámra";
    return t;
}

std::string szam(double x, int w) { return FixpontosSzoveg(x, w, 0); }

}  // namespace

// Although const, it also changes shared state: the employee found is left in the global DRrek.
// For an unknown number DRnullazas is called and the name is empty.
std::string MunkaidoTorzs::nev(Integer ssz) const {
    auto it = dolgozo.find(ssz);
    if (it == dolgozo.end()) {
        DRnullazas();
        return {};
    }
    DRrek = dolgozok[it->second];
    return DolgozoNeve(DRrek);
}

// Refreshes the copies of the master files and of the month files in the range, then loads the
// master records into memory with their lookup tables.
MunkaidoTorzs tablaElokeszites(RiportFutas& futas, int honaptol, int honapig) {
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "CSALSZAB.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({y, nev}), true);
    // Registered before the file is pointed at the copy, so that the end of the run sets
    // JOGVMUNKfile back to its path in the data folder.
    futas.vegen([] { JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA")); });
    futas.fajl(JOGVMUNKfile);
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    JOGVMUNKnyitas();
    for (int m = honaptol; m <= honapig; ++m) {
        for (auto [f, tove] : {std::pair<RecordFile*, const char*>{&BERDfile, "BERD"},
                               {&BERJfile, "BERJ"},
                               {&HMIDfile, "HMID"}}) {
            f->assign(haviFajl(y, tove, m));
            IOEredmeny r{};
            nyitasProtokoll(*f, r);
            // Closed again at once: the opening serves the protocol only, and the copying below
            // then finds the file closed.
            f->close();
        }
        for (const char* tove : {"BERJ", "BERD", "HMID"}) FileHelyire(haviFajl(y, tove, m), true);
    }

    MunkaidoTorzs t;
    t.munkaadatok = JOGVMUNKfile.readAll<JVMtype>();
    // Groups the work data by employee, keeping the file's order within each group.
    for (const JVMtype& r : t.munkaadatok) t.dolgozoMunkaadatai[r.ssz].push_back(r);
    const std::string p = masolatEvKonyvtar(EvSzam);
    t.jogviszonyok = protokollRekordok<JVtype>(pathJoin({p, "JOGVISZ.DTA"}), IOHiba);
    t.dolgozok = protokollRekordok<DRtype>(pathJoin({p, "DOLGADAT.DTA"}), IOHiba);
    // Stores positions, which stay right when the structure is returned or copied. emplace keeps
    // the first record when an employee number occurs twice.
    for (std::size_t i = 0; i < t.dolgozok.size(); ++i) t.dolgozo.emplace(t.dolgozok[i].ssz, i);
    return t;
}

HaviTetelek haviTetelek(int honap, const std::vector<BJtype>& eredmenyek) {
    return haviRekordok(eredmenyesSorok(haviMasolat<JRtype>("BERD", honap), eredmenyek));
}

// The conditions must hold together, and a selection of 0 or an empty postal code does not
// restrict. The jelleg is passed separately because it belongs to the relationship, not to the
// work data.
bool tablaSzures(const JVMtype& jvm, Integer jelleg, const FTertekek& sz) {
    const std::string irsz = Levag(sz.EIRSZ);
    if (!irsz.empty() && jvm.mhirsz.get() != irsz) return false;
    if (sz.CBjelleg == 1 && EgyeniVallalkozo(jelleg)) return false;
    if (sz.CBjelleg == 2 && !EgyeniVallalkozo(jelleg)) return false;
    if (sz.CBfMod == 1 && jvm.fmod != 0) return false;
    if (sz.CBfMod == 2 && jvm.fmod == 0) return false;
    if (sz.CBbermod == 1 && jvm.bermod != 1) return false;
    // Selection 2 is everything except 1, so bermod 0, 2 and 3 pass.
    if (sz.CBbermod == 2 && jvm.bermod == 1) return false;
    return true;
}

// Each text is exactly 10 characters, the blank for an unknown value included, since tablaSorok
// adds it without padding.
std::string bermodSzoveg(Integer bermod) {
    switch (bermod) {
        case 0:
            return "havidíjas ";
        case 1:
            return "óradíjas  ";
        case 2:
            return "telj.bér  ";
        case 3:
            return "mkid.keret";
        default:
            return std::string(10, ' ');
    }
}

void tablaFejlec(const std::string& cim, int oldal, int honaptol, int honapig,
                 const FTertekek& szuro, const std::vector<std::string>& oszlopfej) {
    NyomtFejlec();
    NyomtatFile.writeln("Dátum: " + MaiDatum + " " + NySzelesBe + cim + NySzelesKi +
                        " Oldal: " + BalraTolt(std::to_string(oldal), 2));
    NyomtatFile.writeln();
    // An empty filter text still takes a line, so the header is always four lines plus the column
    // heads.
    NyomtatFile.writeln(NyElite + Kozepre(szuresLeiras(szuro), 96));
    NyomtatFile.writeln(Kozepre("Időszak: " + EvSzam + "." +
                                    NullaTolt(std::to_string(honaptol), 2) + " - " + EvSzam + "." +
                                    NullaTolt(std::to_string(honapig), 2) + " hónap",
                                96));
    for (const std::string& s : oszlopfej) NyomtatFile.writeln(s);
}

// More than 24 hours a day is shown as question marks: 2 days with 50 hours are marked, with 48
// they are printed. Both forms are 9 characters wide while the numbers fit, so the columns hold.
std::string napOraCsoport(double napok, double orak) {
    if (orak > napok * 24) return szam(napok, 3) + " ???? ";
    return szam(napok, 3) + " " + szam(orak, 4) + " ";
}

// Gives the position of a surcharge code in Potlekok, or -1 for other codes. Codes starting with
// 1192 and 11041 share position 3. No prefix is the beginning of another, so the order of the list
// does not affect the result.
int potlekSorszam(const std::string& kod) {
    static constexpr std::pair<std::string_view, int> ELOTAGOK[] = {
        {"1102", 0}, {"1103", 1},  {"1191", 2},  {"11041", 3},
        {"1192", 3}, {"11043", 4}, {"11042", 5}, {"11049", 6}};
    for (auto [elotag, sor] : ELOTAGOK)
        if (kezdodik(kod, elotag)) return sor;
    return -1;
}

// The label is not padded here, so callers must pass labels of equal length for the columns to
// line up.
std::string potlekSor(const std::string& cim, const Potlekok& o) {
    return cim + szam(o[0], 9) + " " + szam(o[1], 8) + " " + szam(o[2], 8) + std::string(10, ' ') +
           szam(o[3], 8) + " " + szam(o[4], 8) + " " + szam(o[5], 8) + " " + szam(o[6], 8);
}

// Adds to the caller's totals without clearing them; a key without items changes nothing.
// ledolgozott may be null when the worked hours are not wanted.
void tetelekHozzaadasa(const HaviTetelek& t, std::uint64_t kulcs, Potlekok& potlek,
                       double* ledolgozott) {
    auto it = t.jogviszony.find(kulcs);
    if (it == t.jogviszony.end()) return;
    for (std::size_t i : it->second) {
        const JRtype& jr = t.rekordok[i];
        const std::string kod = jr.kod.get();
        // Rounded item by item, so the total is a sum of rounded quantities.
        const double mennyiseg = parosKerekites(jr.szorzo);
        if (const int s = potlekSorszam(kod); s >= 0)
            potlek[s] += mennyiseg;
        else if (ledolgozott && kezdodik(kod, "1101"))
            *ledolgozott += mennyiseg;
    }
}

// Returns the number of lines written, 1 or 2, for the caller's line count. nap needs eight
// values, as the last one is printed alone at the end of the line; ora needs seven.
int tablaSorok(const JVtype& jv, const std::string& nev, const std::string& bermod,
               const double* nap, const double* ora, const Potlekok& potlek) {
    std::string s = BalraTolt(std::to_string(jv.ssz), 4) + "/" +
                    BalraTolt(std::to_string(jv.jvssz), 2) + " " + BalLevagJobbraTolt(nev, 17) +
                    " " + bermod;
    for (int r = 0; r < 7; ++r) s += napOraCsoport(nap[r], ora[r]);
    NyomtatFile.writeln(s + szam(nap[7], 5));
    // The surcharge line is left out when the values add up to zero.
    if (std::accumulate(potlek.begin(), potlek.end(), 0.0) == 0) return 1;
    NyomtatFile.writeln(potlekSor("     -pótlékolt órák      ", potlek));
    return 2;
}

// Prints the closing totals under a rule of 47 + 57 = 104 characters, the width of a line from
// tablaSorok: 36 for the heading part, 7 groups of 9, and 5.
void tablaOsszesites(const double* ora, const Potlekok& potlek) {
    NyomtatFile.writeln(std::string(47, '-') + std::string(57, '-'));
    std::string s = "     Órák összesítése               ";
    // Eight digits and a space match the 9 characters of a day and hour group, so each total
    // stands under its column.
    for (int r = 0; r < 7; ++r) s += szam(ora[r], 8) + " ";
    NyomtatFile.writeln(s + szam(ora[7], 5));
    NyomtatFile.writeln(potlekSor("     - pótlékolt órák     ", potlek));
}

}  // namespace lbx
