// The yearly pay-item tables: one relationship's pay items (see
// Dokumentumok.h) and one pay item for every relationship (see
// JogcimDolgozokra.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/EredmenyKulcsok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/documents/Dokumentumok.h"
#include "reports/documents/JogcimDolgozokra.h"
#include "reports/host/RiportFutas.h"

namespace lbx {

namespace {

// Prints two yearly landscape tables of twelve months and a total from the read copies of the
// month files. Both take their rows from berdMasolat, which pairs the pay-item rows of a month
// with that month's results, and format amounts through honapOsszegek. The table of one
// relationship reads JVrek and DRrek, so the caller has to load them first; it sums by code and
// month, turns the sums into rows and hands them to dejLap page by page. The table of one pay item
// refreshes its own copies, sums the year by relationship in one pass over the months, and then
// walks the relationships in file order.
constexpr int DEJ_LAP_KODOK = 50;

std::string szam(long long n, int w) { return BalraTolt(std::to_string(n), w); }

std::string szabalyVonal(int n) { return "   " + KarakterIsmetles(27, n); }

// The twelve months and the total, each in the width and followed by a blank.
std::string honapOsszegek(const std::array<double, 13>& ertek, int w) {
    // All 13 values go into one string, so a row ends in a blank that the rules under the tables
    // don't cover.
    std::string t;
    for (double x : ertek) t += OsszegFormaz(w, 0, x) + " ";
    return t;
}

// The rows of the read copy of BERD<mm>.DTA (created empty when missing) that
// a result of the month's copy of BERJ<mm>.DTA carries.
std::vector<JRtype> berdMasolat(int m) {
    // Both files come from the program folder's copy of the year, so the copies must be fresh
    // before the call.
    const std::string p = masolatEvKonyvtar(EvSzam);
    BERJfile.assign(haviFajl(p, "BERJ", m));
    BERJnyitas();
    std::vector<BJtype> eredmenyek;
    {
        // The inner block ends this guard's life before BERD is opened; the results outlive it in
        // `eredmenyek`.
        ZarasVegen zaras(BERJfile);
        eredmenyek = BERJfile.readAll<BJtype>();
    }
    BERDfile.assign(haviFajl(p, "BERD", m));
    BERDnyitas();
    ZarasVegen zaras(BERDfile);
    return eredmenyesSorok(BERDfile.readAll<JRtype>(), eredmenyek);
}

// One (code, month) sum of the relationship.
struct DEJtetel {
    std::string kod;
    std::string nev;
    // 1 to 12, so it is lowered by one when it indexes the months of a DEJsor.
    int honap;
    double osszeg;
};

// One printed row: `ertek` holds January to December at 0-11 and the year's total at 12, all
// starting from zero.
struct DEJsor {
    std::string kod;
    std::string nev;
    std::array<double, 13> ertek{};
};

// Prints one page with its own heading and page break, so each page names the employee again. The
// name comes from DRrek and the relationship number from JVrek.
void dejLap(const std::vector<DEJsor>& sorok) {
    NyomtFejlec();
    NyomtatFile.writeln(NyPica + "  Dolgozó nyilv. szám: " + szam(DRrek.ssz, 4) +
                        " Jogv.ssz:" + szam(JVrek.jvssz, 2) +
                        " Neve: " + BalLevagJobbraTolt(Levag(DolgozoNeve()), 30));
    NyomtatFile.writeln(
        "\\\\FONTSIZE=08\\    Jogcím kódja és megnevezése                    Január  Február  "
        "Március  Április    Május   Június   Július Auguszt.   Szept.  Október November "
        "December Összesen");
    // The rule is as long as a row without its margin and closing blank: 8 + 1 + 35 + 1 + 13 x 9 -
    // 1 = 161. A changed column width has to be carried over here, to the second rule and to the
    // heading.
    NyomtatFile.writeln(szabalyVonal(161));
    for (const DEJsor& s : sorok) {
        NyomtatFile.writeln("   " + BalLevagJobbraTolt(s.kod, 8) + " " +
                            BalLevagJobbraTolt(s.nev, 35) + " " + honapOsszegek(s.ertek, 8));
    }
    NyomtatFile.writeln(szabalyVonal(161));
    NyomtatFile.write(NyPica + NyLapdobas);
}

}  // namespace

void DolgozoEvesJogcimei() {
    // The sums by code and month, in the order the rows first appear.
    std::vector<DEJtetel> tetelek;
    for (int m = 1; m <= 12; ++m) {
        // New for each month, so a code that comes back in a later month opens an item of its own
        // instead of adding to the earlier month.
        std::unordered_map<std::string, std::size_t> honapban;
        for (const JRtype& jr : berdMasolat(m)) {
            // Both numbers are compared, because the employee number alone would mix in the
            // person's other relationships.
            if (jr.ssz != JVrek.ssz || jr.jvssz != JVrek.jvssz) continue;
            const std::string kod = JobbLevag(jr.kod.get());
            // The size taken before the insertion is the index the new item gets in `tetelek`; for
            // a known code the stored index stays as it was.
            auto [it, uj] = honapban.try_emplace(kod, tetelek.size());
            if (uj)
                tetelek.push_back({kod, Levag(jr.nev.get()), m, jr.sz_ert});
            else
                tetelek[it->second].osszeg += jr.sz_ert;
        }
    }
    // One row per code; the pages take the codes 50 at a time.
    std::vector<DEJsor> sorok;
    std::unordered_map<std::string, std::size_t> sorSzam;
    for (const DEJtetel& t : tetelek) {
        // January's codes come first, then those first met in February and so on. The name shown
        // is the one from the first month in which the code occurs.
        auto [it, uj] = sorSzam.try_emplace(t.kod, sorok.size());
        if (uj) sorok.push_back({t.kod, t.nev, {}});
        DEJsor& s = sorok[it->second];
        // A code with 100 in January and 50 in March gives 100 at index 0, 50 at index 2 and 150
        // at index 12.
        s.ertek[t.honap - 1] += t.osszeg;
        s.ertek[12] += t.osszeg;
    }
    // 120 codes make pages of 50, 50 and 20. Without rows the loop body doesn't run, so not even a
    // heading is printed.
    for (std::size_t i = 0; i < sorok.size(); i += DEJ_LAP_KODOK) {
        const std::size_t vege = std::min(sorok.size(), i + DEJ_LAP_KODOK);
        dejLap(std::vector<DEJsor>(sorok.begin() + static_cast<std::ptrdiff_t>(i),
                                   sorok.begin() + static_cast<std::ptrdiff_t>(vege)));
    }
}

JDjogcim JDjogcimKeres(const std::string& jogcim) {
    JDjogcim jc;
    // Both sides are padded to 8 before the comparison, so the name is found for a full code. An
    // entered beginning that is no code of the list leaves the name empty, unless a fixed name
    // applies below.
    const std::string kod8 = JobbraTolt(jogcim, 8);
    for (const JRtype& jr :
         protokollRekordok<JRtype>(szintUtvonal(Szint::Y, "JOGC" + EvSzam + ".DTA"), IOHiba)) {
        if (JobbraTolt(jr.kod.get(), 8) == kod8) {
            jc.nev = jr.nev.get();
            break;
        }
    }
    static constexpr std::pair<std::string_view, const char*> FIX[] = {
        {"6200", "Családi kedvezmény igénybevett összege"},
        {"6301", "Családi jár. kedv. természetbeni"},
        {"6302", "Családi jár. kedv. pénzbeli"},
        {"6303", "Családi jár. kedv. nyugdíjbizt."}};
    // Runs after the list search, so a fixed name replaces the one found there. The entered code
    // is tested untrimmed, by its beginning: "6301" and "63015" both take the second name, while
    // "630" takes none.
    for (const auto& [eleje, nev] : FIX)
        if (std::string_view(jogcim).substr(0, eleje.size()) == eleje) jc.nev = nev;
    // This trimmed code is the prefix by which the rows are later selected; an empty one would
    // match every row.
    jc.kod = Levag(jogcim);
    return jc;
}

bool JDlistazando(const JVtype& jv, const JVMtype& jvm, const std::string& irszam) {
    if (jv.jelleg == 47 || jv.jelleg == 48) return false;
    // The position 0 limits the search to the beginning: "11" accepts "1117" but not "2011".
    return irszam.empty() || jvm.mhirsz.get().rfind(irszam, 0) == 0;
}

// `osszesen` belongs to the caller and is carried from block to block, so the blocks must be
// printed in order and each one once.
void JDblokkNyomtatas(const JDjogcim& jc, const std::string& irszam,
                      const std::vector<JDsor>& sorok, std::array<double, 13>& osszesen) {
    NyomtFejlec();
    NyomtatFile.writeln("  Jogcím: " + BalLevagJobbraTolt(jc.kod, 8) + " " +
                        BalLevagJobbraTolt(Levag(jc.nev), 50));
    if (!irszam.empty())
        NyomtatFile.writeln(
            Kozepre("A kimutatás szűkítve \"" + irszam + "\" irányítószámra.", 130));
    NyomtatFile.writeln(
        "\\\\FONTSIZE=07\\    SSz. Jssz Dolgozó neve              Január     Február     Március  "
        "   Április       Május      Június      Július   Augusztus  Szeptember     Október    "
        "November    December    Összesen");
    // Again a row without margin and closing blank: 4 + 1 + 4 + 1 + 20 + 1 + 13 x 12 - 1 = 186.
    NyomtatFile.writeln(szabalyVonal(186));
    for (const JDsor& s : sorok) {
        NyomtatFile.writeln("   " + szam(s.ssz, 4) + " " + szam(s.jvssz, 4) + " " + s.nev + " " +
                            honapOsszegek(s.ertek, 11));
        // Added before the totals line is written, so the second page's totals already contain
        // both pages. Index 12 is included, which gives the grand total.
        for (std::size_t i = 0; i < 13; ++i) osszesen[i] += s.ertek[i];
    }
    NyomtatFile.writeln(szabalyVonal(186));
    NyomtatFile.writeln("   Összesen :                     " + honapOsszegek(osszesen, 11));
    NyomtatFile.write(NyPica + NyLapdobas);
}

void JogcimDolgozokra(const std::string& jogcim, const std::string& irszam) {
    const JDjogcim jc = JDjogcimKeres(jogcim);
    const std::string irsz = Levag(irszam);
    const std::string y = adatEvKonyvtar(EvSzam), p = masolatEvKonyvtar(EvSzam);
    // The copies have to be refreshed before anything is read, since everything below reads the
    // program folder.
    for (int m = 1; m <= 12; ++m)
        for (const char* tove : {"BERJ", "BERD"}) FileHelyire(haviFajl(y, tove, m), true);
    for (const char* nev : {"JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGADAT.DTA"})
        FileHelyire(pathJoin({y, nev}), true);

    RiportFutas futas(true);
    // Registered before the path is changed, so the end of the run points the shared file variable
    // back at the company year's own file.
    futas.vegen([] { JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA")); });
    JOGVMUNKfile.assign(pathJoin({p, "JOGVMUNK.DTA"}));
    const std::vector<JVtype> jvk = protokollRekordok<JVtype>(pathJoin({p, "JOGVISZ.DTA"}), IOHiba);
    const std::vector<DRtype> drk =
        protokollRekordok<DRtype>(pathJoin({p, "DOLGADAT.DTA"}), IOHiba);
    std::unordered_map<Integer, std::vector<JVMtype>> jvmk;  // by employee, in file order
    for (const JVMtype& r : protokollRekordok<JVMtype>(JOGVMUNKfile.path(), IOHiba))
        jvmk[r.ssz].push_back(r);
    // The pointers refer to elements of `drk`, which is const and lives to the end of the
    // function, so they stay valid.
    std::unordered_map<Integer, const DRtype*> dolgozok;  // the first of each number
    for (const DRtype& d : drk) dolgozok.try_emplace(d.ssz, &d);

    // The year's matching rows summed by relationship, every month file read once.
    std::unordered_map<std::uint64_t, std::array<double, 13>> osszegek;
    // Puts the employee number in the upper 32 bits and the relationship number in the lower: 12
    // and 3 give 12 x 2^32 + 3. The step through the unsigned 32-bit type keeps a negative number
    // from spilling its sign into the other half.
    auto kulcs = [](Integer ssz, Integer jvssz) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
               static_cast<std::uint32_t>(jvssz);
    };
    for (int m = 1; m <= 12; ++m)
        for (const JRtype& jr : berdMasolat(m))
            if (jr.kod.get().rfind(jc.kod, 0) == 0) {
                std::array<double, 13>& o = osszegek[kulcs(jr.ssz, jr.jvssz)];
                o[m - 1] += jr.sz_ert;
                o[12] += jr.sz_ert;
            }

    std::array<double, 13> osszesen{};
    // The work data valid on this day decides the workplace postal code for the whole year's row.
    const std::string dec31 = EvSzam + ".12.31";
    std::size_t i = 0;
    while (i < jvk.size()) {
        std::vector<JDsor> sorok;
        // Counts listed rows, not relationships read: one that is filtered out moves `i` on but
        // takes no place in the block.
        while (i < jvk.size() && static_cast<int>(sorok.size()) < JD_BLOKK_SOROK) {
            const JVtype& jv = jvk[i++];
            futas.csik(static_cast<std::int64_t>(i), static_cast<std::int64_t>(jvk.size()));
            auto sajat = jvmk.find(jv.ssz);
            // An employee without any work data gives an empty range, passed as a null pointer and
            // zero length.
            const JVMtype jvm = sajat == jvmk.end() ? JVMdatumra(nullptr, 0, jv, dec31)
                                                    : JVMdatumra(sajat->second.data(),
                                                                 sajat->second.size(), jv, dec31);
            if (!JDlistazando(jv, jvm, irsz)) continue;
            JDsor s;
            s.ssz = jv.ssz;
            s.jvssz = jv.jvssz;
            auto d = dolgozok.find(jv.ssz);
            // The message doesn't stop the run; the relationship is still listed, with a blank
            // name of the same width.
            if (d == dolgozok.end()) ui().message(JD_HIANYZO_DOLGOZO);
            s.nev = BalLevagJobbraTolt(
                d == dolgozok.end() ? std::string() : Levag(DolgozoNeve(*d->second)), 20);
            // A relationship without matching rows keeps its zeros and is printed all the same.
            if (auto o = osszegek.find(kulcs(jv.ssz, jv.jvssz)); o != osszegek.end())
                s.ertek = o->second;
            sorok.push_back(std::move(s));
        }
        JDblokkNyomtatas(jc, irsz, sorok, osszesen);
    }
    futas.vege();
}

}  // namespace lbx
