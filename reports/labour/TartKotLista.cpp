// The maintenance-obligation list (see ListaKesz.h).
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "masterdata/obligations/KotSegedek.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/ListaKesz.h"

namespace lbx {

namespace {

// Prints the list of maintenance obligations and, in detailed mode, the deductions booked against
// them. TartKotLista first refreshes the local copies, three yearly history copies among them,
// then loads them into memory and writes one line per obligation. In detailed mode it goes through
// the history years and the current movements for matching deductions, prints them and closes with
// a total checked against the obligation. TartKotLapok carries the page state through both loops.
// The years in this array also fix the order of the deduction sources, on which the year test and
// the column layout depend.
constexpr int TORTENETI_EVEK[] = {2011, 2012, 2013};

// The year goes into the file name because the sources share the name TARTKM.DTA in different year
// folders; in one copy folder they would overwrite each other.
std::string tortenetiMasolat(int ev) {
    return pathJoin({masolatEvKonyvtar(EvSzam), "TARTKM" + std::to_string(ev) + ".DTA"});
}

// The deductions of a history copy; the 2011 copy holds the shorter records
// (relationship and serial 0). No copy: nothing.
std::vector<TKMtype> tortenetiLevonasok(int ev) {
    const std::string utvonal = findPath(tortenetiMasolat(ev));
    if (!fileExists(utvonal)) return {};
    // The record size has to be known before the file is opened: with the full size the 2011
    // records would be cut at wrong boundaries and all fields after the first record would shift.
    const std::size_t meret = ev == 2011 ? TKM_2011_MERET : sizeof(TKMtype);
    RecordFile f(meret);
    f.assign(utvonal);
    nyitasProtokoll(f, IOHiba);
    const std::vector<char> b = f.readAllBytes();
    f.close();
    // Integer division, so an incomplete record at the end of the file is left out.
    std::vector<TKMtype> out(b.size() / meret);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The copy below fills just the first `meret` bytes; zeroing first gives the fields beyond
        // a short 2011 record the value 0.
        std::memset(&out[i], 0, sizeof(TKMtype));
        std::memcpy(&out[i], b.data() + i * meret, meret);
    }
    return out;
}

std::string tartKotVonal() { return "    " + std::string(87, '-'); }

// The state of the page being printed. `sorok` 0 means that no page is open, which tells the row
// loop to print a head before the next obligation; lapVege returns to that state.
struct TartKotLapok {
    bool reszletes;
    int oldal = 1;
    int sorok = 0;
    double kapacitas = RiportFutas::lapKapacitas(Betumeret::Elite);

    void fejlec() {
        NyomtFejlec();
        NyomtatFile.writeln(NyElite +
                            Kozepre("Letiltások / Tartási kötelezettségek nyilvántartása", 92));
        NyomtatFile.writeln();
        NyomtatFile.writeln("    Dátum: " + MaiDatum + std::string(60, ' ') +
                            " Oldal: " + BalraTolt(std::to_string(oldal), 2));
        const std::string fej =
            "    Dolgozó kódja és neve      Határozat száma        Kelte    Teljes összeg   Még "
            "hátravan";
        NyomtatFile.writeln(reszletes ? NyKiemelBe + fej + NyKiemelKi : fej);
        if (reszletes)
            NyomtatFile.writeln(
                "                                    Jogviszony HSz.  Terhelés  Levont összeg");
        NyomtatFile.writeln(tartKotVonal());
        // Title, blank line, date, column heads and rule make 5 counted lines; the second column
        // line of the detailed list is the sixth.
        sorok += reszletes ? 6 : 5;
    }
    void lapVege() {
        NyomtatFile.writeln(tartKotVonal());
        // Back to normal pitch before the page is thrown; the next fejlec switches elite on again.
        NyomtatFile.write(NyPica + NyLapdobas);
        ++oldal;
        sorok = 0;
    }
};

}  // namespace

void TartKotLista(bool reszletes) {
    RiportFutas futas;
    ListaKeszFeladat("Adatok másolása helyi munkafájlba");
    FileHelyire(szintUtvonal(Szint::C, "TARTASIKOT.DTA"), true);
    FileHelyire(szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"), true);
    FileHelyire(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), true);
    // The old copy is removed before the source is looked for, so a year without a source ends
    // with no copy and tortenetiLevonasok returns an empty list for it.
    for (int ev : TORTENETI_EVEK) {
        // a copy of an earlier run whose source has gone would list stale lines
        const std::string cel = tortenetiMasolat(ev);
        // With an error code the file system calls report a failure here instead of throwing and
        // ending the report.
        std::error_code hiba;
        const std::string regi = findPath(cel);
        if (fileExists(regi)) std::filesystem::remove(regi, hiba);
        const std::string forras = szintUtvonal(Szint::C, std::to_string(ev) + "/TARTKM.DTA");
        if (!fileExists(findPath(forras))) continue;
        std::filesystem::create_directories(folderOf(cel), hiba);
        FileMasolas(forras, false, cel);
    }
    ListaKeszFeladat("Adatok feldolgozása");

    const std::string ceg = pathJoin({ProgramKonyvtar, CegKonyvtar});
    const auto tks = protokollRekordok<TKtype>(pathJoin({ceg, "TARTASIKOT.DTA"}), IOHiba);
    const auto drk =
        protokollRekordok<DRtype>(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}), IOHiba);
    // Index 0, 1 and 2 are the copies of 2011, 2012 and 2013, index 3 the current movements. The
    // tests on `f` below rely on this order.
    std::vector<std::vector<TKMtype>> forrasok;
    if (reszletes) {
        for (int ev : TORTENETI_EVEK) forrasok.push_back(tortenetiLevonasok(ev));
        forrasok.push_back(protokollRekordok<TKMtype>(pathJoin({ceg, "TARTKOTMOZG.DTA"}), IOHiba));
    }
    std::unordered_map<Integer, const DRtype*> dolgozok;
    // The map points into `drk`, which must stay unchanged while the map is in use. If an employee
    // number occurs twice, the first record is kept.
    for (const DRtype& dr : drk) dolgozok.emplace(dr.ssz, &dr);

    TartKotLapok l{reszletes};
    for (std::size_t i = 0; i < tks.size(); ++i) {
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(tks.size()));
        const TKtype& tk = tks[i];
        if (l.sorok == 0) l.fejlec();
        auto dr = dolgozok.find(tk.ssz);
        // An obligation whose employee is not found is still listed, with an empty name.
        const std::string nev = dr == dolgozok.end() ? std::string() : DolgozoNeve(*dr->second);
        const std::string sor = "    " + BalraTolt(std::to_string(tk.ssz), 5) + " " +
                                BalLevagJobbraTolt(nev, 20) + " " + vagTolt(tk.hatsz.get(), 20) +
                                " " + tk.kelte.get() + " " + OsszegFormaz(13, 0, tk.ossz) + " " +
                                OsszegFormaz(14, 0, tk.hatra);
        NyomtatFile.writeln(reszletes ? NyKiemelBe + sor + NyKiemelKi : sor);
        ++l.sorok;
        if (reszletes) {
            double osszeg = 0;
            for (std::size_t f = 0; f < forrasok.size(); ++f) {
                const std::vector<TKMtype>& src = forrasok[f];
                for (std::size_t j = 0; j < src.size(); ++j) {
                    const TKMtype& m = src[j];
                    // A deduction belongs to the obligation when the employee number is equal and
                    // the decision number agrees in all stored bytes of the field, not just in its
                    // printed form.
                    if (m.ssz != tk.ssz || std::memcmp(&m.hatsz, &tk.hatsz, sizeof m.hatsz) != 0)
                        continue;
                    // Each source answers for its own years, so a deduction held in several files
                    // is counted once: 2011 and earlier from index 0, 2012 and 2013 from their own
                    // copies, 2014 and later from the current file. A 2012 row met in the 2013
                    // copy is skipped here.
                    const bool evJo = f == 0   ? m.ev <= 2011
                                      : f == 3 ? m.ev >= 2014
                                               : m.ev == TORTENETI_EVEK[f];
                    if (!evJo) continue;
                    std::string d = std::string(43, ' ');
                    // The 2011 records have no relationship or serial number, so blanks are
                    // printed instead of two zeros.
                    d += f == 0 ? std::string(9, ' ')
                                : BalraTolt(std::to_string(m.jvssz), 3) + " " +
                                      BalraTolt(std::to_string(m.hanyadik), 4);
                    d += " " + std::to_string(m.ev) + "." + ketJegy(m.honap) + " " +
                         OsszegFormaz(16, 2, m.osszeg);
                    if (f == 3 && m.osszeg <= 0) d += " nem beleszámítandó ktg.";
                    NyomtatFile.writeln(d);
                    ++l.sorok;
                    osszeg += m.osszeg;
                    if (l.sorok > l.kapacitas) {
                        l.lapVege();
                        if (i + 1 < tks.size() || j + 1 < src.size()) l.fejlec();
                    }
                }
            }
            std::string ellenorzes;
            // The deductions found should equal the part already paid, total minus remainder. With
            // a total of 300000, a remainder of 180000 and deductions of 119000, 120000 is
            // compared with 119000 and the line reports a difference of 1000 Ft. Obligations with
            // a total of 0 are not checked. The year is compared as text, which works for
            // four-digit years.
            if (EvSzam >= "2015" && tk.ossz != 0 &&
                Kerekit(0, osszeg) != Kerekit(0, tk.ossz - tk.hatra))
                ellenorzes = "HIBA! " + OsszegFormaz(8, 0, tk.ossz - tk.hatra - osszeg) + " Ft ***";
            const std::string ossz = std::string(43, ' ') +
                                     "Összesen:        " + OsszegFormaz(16, 2, osszeg) + " " +
                                     ellenorzes;
            NyomtatFile.writeln(ellenorzes.empty() ? ossz : NyKiemelBe + ossz + NyKiemelKi);
            ++l.sorok;
        }
        // The test comes after the printing, so the page closes once the count has passed the
        // capacity; the last obligation closes its page even if there is room left.
        if (l.sorok > l.kapacitas || (i + 1 == tks.size() && l.sorok != 0)) l.lapVege();
    }
    NyomtatasVege();
    futas.csik(0, 1);
}

}  // namespace lbx
