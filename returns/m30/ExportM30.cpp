// The M30 export driver and the 1254 check of the year.
#include "returns/m30/ExportM30.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/ABEVadozo.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m30/M30Mezok.h"
#include "returns/taxpayer/ABEVtorzs.h"

namespace lbx {

namespace {

// Drives the yearly export from the checked list lines to finished import files. It first
// refreshes the read copies and runs the 1254 check on them, then loads the relationships and
// employees and walks the employees in file order. The checked lines of one employee are gathered
// into one set of field lines, which becomes one import file whose name goes into both list files.
// The copies have to be refreshed before the collection reads them, and the lists have to be
// filled before the output run is closed. The form's counter, its check marks and the global
// employer and employee records are shared state that changes along the way.
std::string m30ProgramFajl(const std::string& nev) { return pathJoin({ProgramKonyvtar, nev}); }

// Reads up to four characters starting at tol: in "0012 0003" position 0 covers the first number
// and position 5 the second. The length test comes first because substr throws when the start lies
// beyond the end of the text.
Integer listaSzam(const std::string& sor, std::size_t tol) {
    long long n = 0;
    if (sor.size() <= tol || !EgeszSzam(SzamBeolvas(sor.substr(tol, 4)), n)) return -1;
    return static_cast<Integer>(n);
}

// A month file of the data folder, created empty when missing, and its copy.
void haviMasolat(const std::string& nev, std::size_t meret) {
    const std::string ut = adatEvUtvonal(nev);
    RecordFile f(meret);
    f.assign(ut);
    nyitasProtokoll(f, IOHiba);
    // Closed before FileHelyire works on the same path, so the copy is taken from a file no longer
    // held open here.
    f.close();
    FileHelyire(ut, false);
}

int m30Szazalek(double x) { return static_cast<int>(parosKerekites(x)); }

const std::string ZARO_SZOVEG =
    "A nyomtatványokat egyben beolvashatja az ÁNYK-ba a \"Szerviz\" menü \"Csoportos "
    "importálás\" menüpontjában, az \"IMPLIST\" fájl betöltésével!\nMiután betöltötte az "
    "ÁNYK-ba, kinyomtatás/kiadás előtt ellenőrizze a dolgozók kartonjai és a \"Legyűjtések -> "
    "Könyveléshez legyűjtések -> Adók, járulékok táblái -> Személyi jövedelemadó és "
    "adókedvezmények tábla\" alapján! Fordítson különös figyelmet a hozott adatokra, "
    "kedvezményekre és az EFO mentesített keretösszegre!";

}  // namespace

// The result is the key under which ExportM30 groups the list lines. Lines without a readable
// number all fall under -1 and are reached only by an employee with that number.
Integer M30ListaDolgozo(const std::string& sor) { return listaSzam(sor, 0); }
// A result of -1 differs from 0, so an unreadable relationship is not taken as a request for all
// of them.
Integer M30ListaJogviszony(const std::string& sor) { return listaSzam(sor, 5); }

void M30HaviMasolatok() {
    for (int m = 1; m <= 12; ++m) {
        haviMasolat("BERJ" + ketJegy(m) + ".DTA", sizeof(BJtype));
        haviMasolat("BERD" + ketJegy(m) + ".DTA", sizeof(JRtype));
    }
}

bool M30Hiba1254Ellenorzes() {
    std::vector<JRtype> hibak;
    for (int m = 1; m <= 12; ++m) {
        // The last percentage shown in this month; the bar is called again only when the rounded
        // value changes, not for each record.
        int utolso = -1;
        protokollRekordonkent<JRtype>(masolatEvUtvonal("BERD" + ketJegy(m) + ".DTA"), IOHiba,
                                      [&](const JRtype& r, std::size_t i, std::size_t db) {
                                          // The code is matched by its first four characters, so
                                          // longer codes beginning with 1254 count too. An item
                                          // with a zero amount is passed over, since no cost can
                                          // be expected from it.
                                          if (r.kod.raw().rfind("1254", 0) == 0 && r.ktsgtip == 4 &&
                                              r.ktsg_ft == 0 && r.sz_ert != 0)
                                              hibak.push_back(r);
                                          // The share of the month's records is scaled by the
                                          // month's place in the year: in March, record 40 of 100
                                          // gives 40 * 0.25 / 100 * 100 = 10 percent.
                                          const int p =
                                              m30Szazalek((i + 1) * (m / 12.0) / db * 100);
                                          if (p != utolso) ui().progressStep(utolso = p);
                                      });
        ui().progressStep(m30Szazalek(m / 12.0 * 100));
    }
    RecordFile hiba(sizeof(JRtype));
    hiba.assign(m30ProgramFajl("hiba.dta"));
    // Runs even with an empty list, so the items of an earlier check do not stay in the file.
    hiba.replaceAll(hibak);
    hiba.close();
    return !hibak.empty();
}

void ExportM30(ABEVeVezerlok& v, const M30Forras& megadott) {
    if (std::none_of(v.JVlista.begin(), v.JVlista.end(),
                     [](const JVlistaSor& l) { return l.kijelolt; })) {
        ui().message(M30_NINCS_KIJELOLT);
        return;
    }
    // Without a reader path the export ends here, before any copy is refreshed or output is
    // started.
    const std::optional<std::string> olvaso = olvasoUtvonalBajtok(v);
    if (!olvaso) return;
    const std::string& olvasoUtvonal = *olvaso;
    KimenoFutas kimeno;  // the export folder's files, placed at the end
    // The berj function alone decides which source is used. A caller that sets it must set the
    // other four functions as well, because calling an empty std::function throws.
    const M30Forras forras = megadott.berj ? megadott : M30Masolatok();
    v.Lista1.push_back("ÁNYK konfiguráció beolvasása");
    ABEVCONFbeolvasas();
    if (!FoglalkoztatoNelkulFolytatas(ABEVfoglalkoztatoHianyzik(ABEVCONFrek))) return;
    // The collection's default source reads the opening and work data from these copies, so they
    // are refreshed before the first employee is processed.
    v.ok = FileHelyire(adatEvUtvonal("ADATLAP" + EvSzam + ".DTA"), false);
    v.ok = FileHelyire(adatEvUtvonal("CSALSZAB.DTA"), false);
    v.ok = FileHelyire(adatEvUtvonal("JOGVMUNK.DTA"), false);
    M30HaviMasolatok();
    CsikFutas csik("ABEV JAVA export átadás", 100);
    // Needs the BERD copies that M30HaviMasolatok has just refreshed. A hit only warns; the export
    // goes on with the items as they are.
    if (M30Hiba1254Ellenorzes())
        ui().message(
            "1254 jogcím, költség átalány (10% ktsg hányad van kiválasztva, de nem volt % "
            "megadva, ELLENŐRIZZE!) hibát találtam a részletezőkben.");

    const std::vector<JVtype> jogviszonyok =
        protokollRekordok<JVtype>(adatEvUtvonal("JOGVISZ.DTA"), IOHiba);
    // Holds positions in jogviszonyok by employee. They are added in file order, so the search
    // below meets an employee's relationships in that order.
    std::unordered_map<Integer, std::vector<std::size_t>> dolgozoJogviszonyai;
    for (std::size_t i = 0; i < jogviszonyok.size(); ++i)
        dolgozoJogviszonyai[jogviszonyok[i].ssz].push_back(i);
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(masolatEvUtvonal("DOLGADAT.DTA"), IOHiba);
    const std::string implist = pathJoin({v.Eutvonal, "IMPLIST.TXT"});
    const std::string hozzaadas = pathJoin({v.Eutvonal, "hozzaadas_lista.txt"});
    // Both lists start out empty and are written again with their full content after the loop.
    kimenoFajlIras(implist, "");
    kimenoFajlIras(hozzaadas, "");

    // With EvSzam "2023" this is "23", which gives the working file E23M30.TXT and final names
    // beginning with I23M30.
    const std::string yy = EvSzam.substr(2, 2);
    const std::string munkaFajl = m30ProgramFajl("E" + yy + "M30.TXT");
    std::string implistSorok, hozzaadasSorok;
    std::vector<std::string> hianyzok;
    // The list's lines of each employee, in list order.
    std::unordered_map<Integer, std::vector<std::size_t>> dolgozoSorai;
    for (std::size_t s = 0; s < v.JVlista.size(); ++s)
        dolgozoSorai[M30ListaDolgozo(v.JVlista[s].szoveg)].push_back(s);
    // An empty list for employees without a list line; it lives outside the loop so the range
    // below can refer to it without a copy.
    const std::vector<std::size_t> nincsSora;
    for (std::size_t i = 0; i < dolgozok.size(); ++i) {
        const DRtype& dr = dolgozok[i];
        DRrek = dr;
        ui().progressStep(m30Szazalek(100.0 * static_cast<double>(i) / dolgozok.size()));
        // Declared per employee, not per list line: several checked relationships of one person
        // add their lines to the same import file, and sor counts them all.
        MezoSorok sorok;
        int sor = 0;
        std::string info1;
        const auto sajat = dolgozoSorai.find(dr.ssz);
        for (const std::size_t s : sajat == dolgozoSorai.end() ? nincsSora : sajat->second) {
            if (!v.JVlista[s].kijelolt) continue;
            v.JVlistaAktualis = static_cast<int>(s);
            const Integer jvssz = M30ListaJogviszony(v.JVlista[s].szoveg);
            // Stays zeroed unless an EKHO relationship is found, so for other lines the collection
            // gets just the two numbers set below.
            JVtype jv{};
            bool ekho = false;
            const auto it = dolgozoJogviszonyai.find(dr.ssz);
            if (it != dolgozoJogviszonyai.end())
                for (std::size_t k : it->second) {
                    const JVtype& j = jogviszonyok[k];
                    // When the list line carries 0, the first EKHO relationship of the employee in
                    // file order is taken.
                    if ((jvssz == 0 || j.jvssz == jvssz) && j.EKHOs == 1) {
                        jv = j;
                        ekho = true;
                        break;
                    }
                }
            jv.ssz = dr.ssz;
            // Set from the list line even after a match, so a 0 still makes the collection cover
            // every relationship.
            jv.jvssz = jvssz;
            EgyM30(v, jv, dr, forras, sorok, sor, info1);
            if (ekho) {
                const std::vector<JVMtype> jvm = forras.munkaadatok(dr.ssz);
                // The work data are chosen for the last day of the year, for example 2023.12.31.
                const JVMtype m = JVMdatumra(jvm.data(), jvm.size(), jv, EvSzam + ".12.31");
                EgyM30EKHO(v, jv, m, dr, forras, sorok, sor);
            }
            // The mark is cleared once the line is done; lines whose employee is not among the
            // loaded records keep theirs.
            v.JVlista[s].kijelolt = false;
        }
        // EgyM30 writes some lines unconditionally, so 0 means the employee had no checked line;
        // no file is made and the counter stays.
        if (sor <= 0) continue;
        ++v.szamlalo;
        ImportFejlec f;
        f.nyomtatvany = AnykNyomtatvany::M30;
        f.nyAzon = yy + "M30";
        f.info = allando(yy + "M30 ") + fromUtf8(DolgozoNeve(dr)) + " " + allando(info1);
        // One working file serves all employees. It has to reach its final name before the next
        // round overwrites it.
        munkaFajlIras(munkaFajl, importFajlBajtok(f, sorok));
        const std::string vegso = "I" + yy + "M30" + szamlaloResz(v.szamlalo) + ".IMP";
        // Only files that reached their place enter the two lists, so the group import is not
        // pointed at a missing one. A failed name is kept for the closing message, and its counter
        // value stays used, which leaves a gap in the numbering.
        if (KiirasCelhelyre(v, munkaFajl, pathJoin({v.Eutvonal, vegso}), vegso)) {
            implistSorok += vegso + "\r\n";
            hozzaadasSorok += olvasoFajl(olvasoUtvonal, vegso) + "\r\n";
        } else {
            hianyzok.push_back(vegso);
        }
        v.Lista1.push_back(yy + "M30 export elkészült: " + DolgozoNeve(dr));
    }
    kimenoFajlIras(implist, implistSorok);
    kimenoFajlIras(hozzaadas, hozzaadasSorok);
    // Comes after both lists have their final content, since closing the run places the folder's
    // files.
    kimeno.lezaras();
    ui().progressStep(0);
    csik.zaras();
    ui().message(exportEredmenySor(hianyzok, ABEVfoglalkoztatoHianyzik(ABEVCONFrek)) + "\n" +
                 ZARO_SZOVEG);
}

}  // namespace lbx
