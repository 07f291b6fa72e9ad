// The 2508 export driver.
#include "returns/m2508/Export2508.h"

#include <cmath>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Masolas.h"
#include "core/people/Nevek.h"
#include "core/records/ABEVadozo.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Munkaido.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m2508/A2508.h"
#include "returns/taxpayer/ABEVtorzs.h"
#include "shell/ceg/ZorqY.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

// Runs the monthly export from the form's list to the finished import files. UjExport2508 first
// refreshes the copies of the payroll and master files and sorts the pay-item copy, and then lets
// the person's builder read them. It goes through the employees, calls the builder once for an
// employee with a checked line, puts a header in front of the field lines and records the file
// name for the two lists. The employer's 2508A follows the persons, because its cover sheet
// depends on a flag they set. The outputs are closed before the final messages.
std::string programFajl(const std::string& nev) { return pathJoin({ProgramKonyvtar, nev}); }

// The month's copies: BERJ and BERD refreshed where they exist, BERD copied
// to its work copy BERDMUNKA.
void haviMasolatok(int k) {
    const std::string berj = adatEvUtvonal("BERJ" + ketJegy(k) + ".DTA");
    const std::string berd = adatEvUtvonal("BERD" + ketJegy(k) + ".DTA");
    // A month without a data file is skipped, so its copy is neither made nor refreshed here.
    if (fileExists(findPath(berj))) FileHelyire(berj, false);
    if (fileExists(findPath(berd))) {
        FileHelyire(berd, false);
        // The sort rewrites a file in place. Working on BERDMUNKA leaves both BERD and its plain
        // copy in their stored order.
        FileMasolas(findPath(berd), false, masolatEvUtvonal("BERDMUNKA" + ketJegy(k) + ".DTA"));
    }
}

void hmidMasolatok() {
    // Covers all twelve months, not just those up to the exported one. The file is opened first so
    // that a missing one exists by the time it is copied.
    for (int k = 1; k <= 12; ++k) {
        const std::string hmid = adatEvUtvonal("HMID" + ketJegy(k) + ".DTA");
        protokollNyitas<HMItype>(hmid, IOHiba);
        FileHelyire(hmid, false);
    }
}

int szazalek(std::size_t i, std::size_t n) {
    // The zero test avoids a division by zero on an empty list. Item 3 of 12 gives 25.
    return n == 0 ? 0 : static_cast<int>(parosKerekites(100.0 * static_cast<double>(i) / n));
}

}  // namespace

std::string BERDMUNKAkulcs(const JRtype& r) {
    // Padding makes text order agree with number order: employee 12 becomes "0000000012" and comes
    // before "0000000100", whereas a bare "100" would sort before "12". The code behind it orders
    // the rows within an employee.
    return NullaTolt(std::to_string(r.ssz), 10) + r.kod.get();
}

// Reads the whole file under one lock, sorts a list of positions by key and writes the rows back
// if any of them moved. It has to run before the person's builder, since some pay-item rules
// depend on what rows with lower codes have already added.
void BERDMUNKArendezes(int honap) {
    RecordFile f(sizeof(JRtype));
    f.assign(masolatEvUtvonal("BERDMUNKA" + ketJegy(honap) + ".DTA"));
    nyitasProtokoll(f, IOHiba);
    ZarasVegen zaro(f);
    // Declared after the closing guard, so it is destroyed first and the lock ends while the file
    // is still open.
    RecordFile::Lock zar(f);
    std::vector<JRtype> sorok = f.readAll<JRtype>();
    if (sorok.size() < 2) return;
    std::vector<std::string> kulcsok;
    kulcsok.reserve(sorok.size());
    for (const JRtype& r : sorok) kulcsok.push_back(BERDMUNKAkulcs(r));
    std::ptrdiff_t pivot = -1;
    std::vector<std::size_t> sorrend = quicksortSorrend(std::move(kulcsok), pivot);
    bool valtozott = false;
    // sorrend[k] is the old position of the row that belongs at k, so 0, 1, 2 and so on means
    // already sorted. The search stops at the first row that moved.
    for (std::size_t k = 0; k < sorrend.size() && !valtozott; ++k) valtozott = sorrend[k] != k;
    if (!valtozott) return;
    sorrendbeRak(sorok.data(), sorrend);
    f.replaceAll(sorok);
}

Integer listaSorDolgozo(const std::string& sor, const std::vector<JVtype>& jogviszonyM) {
    // The number in the line is a zero-based position in jogviszonyM. Text that does not convert,
    // a negative number and a position past the end all give -1.
    int rek = -1;
    try {
        rek = ListaAzonosito(sor);
    } catch (const ConversionError&) {
        return -1;
    }
    if (rek < 0 || static_cast<std::size_t>(rek) >= jogviszonyM.size()) return -1;
    return jogviszonyM[static_cast<std::size_t>(rek)].ssz;
}

std::string nev2508A(int m, const std::string& ceg) {
    return "IMP2508A_" + honapSzo(m) + "_" + ceg + ".IMP";
}
std::string implistNev(int m, const std::string& ceg) {
    return "IMPLIST_" + honapSzo(m) + "_" + ceg + ".TXT";
}
std::string hozzaadasListaNev(int m, const std::string& ceg) {
    return "hozzaadas_lista_" + honapSzo(m) + "_" + ceg + ".txt";
}

void Button1Click() { UrlapMegnyitas("TMasolasForm", {{"mit", "2"}}); }

void UjExport2508(ABEVeVezerlok& v, const Egy2508MEpito& epito) {
    // Checked before any file is touched, so a run without a checked line leaves the copies and
    // the export folder as they were.
    if (!vanKijelolt(v)) {
        ui().message(NINCS_KIJELOLT_EXPORT);
        return;
    }
    const int m = v.CBhonap;
    const std::optional<std::string> olvaso = olvasoUtvonalBajtok(v);
    if (!olvaso) return;
    const std::string& olvasoUtvonal = *olvaso;
    KimenoFutas kimeno;  // the export folder's files, placed at the end
    v.Lista1.push_back("ÁNYK konfiguráció beolvasása");
    // Fills ABEVCONFrek, which the taxpayer check on the next line and the file names further down
    // use.
    ABEVCONFbeolvasas();
    if (!FoglalkoztatoNelkulFolytatas(ABEVfoglalkoztatoHianyzik(ABEVCONFrek))) return;
    for (int k = 1; k <= m; ++k) haviMasolatok(k);
    // The master data copies are refreshed before they are read into honap below; reading first
    // would give the state of an earlier run.
    FileHelyire(adatEvUtvonal("JOGVMUNK.DTA"), false);
    FileHelyire(adatEvUtvonal("JOGVISZ.DTA"), false);
    CsikFutas csik("ABEV JAVA export átadás", 100);

    Export2508Honap honap;
    honap.honap = m;
    honap.munkaadatok = protokollRekordok<JVMtype>(masolatEvUtvonal("JOGVMUNK.DTA"), IOHiba);
    honap.jogviszonyok = protokollRekordok<JVtype>(masolatEvUtvonal("JOGVISZ.DTA"), IOHiba);
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(masolatEvUtvonal("DOLGADAT.DTA"), IOHiba);
    // The list lines point into JOGVISZM by position, so they must be resolved with this vector.
    // The relationships in honap come from JOGVISZ and serve the builder.
    const std::vector<JVtype> listaJogviszonyok =
        protokollRekordok<JVtype>(masolatEvUtvonal("JOGVISZM.DTA"), IOHiba);
    hmidMasolatok();
    BERDMUNKArendezes(m);
    // The builder reads the month's payroll and pay-item copies by employee;
    // a missing one is there empty from now on.
    protokollNyitas<BJtype>(masolatEvUtvonal("BERJ" + ketJegy(m) + ".DTA"), IOHiba);
    protokollNyitas<HMItype>(masolatEvUtvonal("HMID" + ketJegy(m) + ".DTA"), IOHiba);
    const std::vector<SZABtype> csaladok =
        protokollRekordok<SZABtype>(szintUtvonal(Szint::Y, "CSALSZAB.DTA"), IOHiba);

    const std::string ceg = cegResz(ABEVCONFrek.cegnev.get());
    const std::string implist = pathJoin({v.Eutvonal, implistNev(m, ceg)});
    const std::string hozzaadas = pathJoin({v.Eutvonal, hozzaadasListaNev(m, ceg)});
    kimenoFajlIras(implist, "");
    kimenoFajlIras(hozzaadas, "");

    std::string implistSorok, hozzaadasSorok;
    std::vector<std::string> hianyzok;
    // Starts true and can be cleared by any person's builder. UjAelolap reads it, which is why the
    // employer's part has to come after the loop.
    bool CegbenCsakEFOvolt = true;
    const std::string E2508M = programFajl("E2508M.TXT");
    // The employee of every list line, read once.
    std::vector<Integer> sorDolgozo;
    // Runs parallel to v.JVlista: the same index means the same line. A line that names no
    // employee holds -1.
    sorDolgozo.reserve(v.JVlista.size());
    for (const JVlistaSor& l : v.JVlista)
        sorDolgozo.push_back(listaSorDolgozo(l.szoveg, listaJogviszonyok));
    for (std::size_t i = 0; i < dolgozok.size(); ++i) {
        DRrek = dolgozok[i];
        ui().progressStep(szazalek(i, dolgozok.size()));
        // Clears the family record of the previous employee; without this an employee with no
        // record of their own would be handed someone else's. The first matching record is taken.
        SZABnullazas();
        for (const SZABtype& sz : csaladok)
            if (sz.ssz == DRrek.ssz) {
                SZABrek = sz;
                break;
            }
        // A new result per employee sets the page counts to 0 and voltadat to false, so an
        // employee without a checked line is skipped below.
        Egy2508MEredmeny e;
        for (std::size_t s = 0; s < v.JVlista.size(); ++s) {
            if (!v.JVlista[s].kijelolt || sorDolgozo[s] != DRrek.ssz) continue;
            v.JVlistaAktualis = static_cast<int>(s);
            epito(v, honap, DRrek, SZABrek, e, CegbenCsakEFOvolt);
            for (std::size_t l = 0; l < v.JVlista.size(); ++l)
                if (sorDolgozo[l] == DRrek.ssz) v.JVlista[l].kijelolt = false;
            break;
        }
        if (!e.voltadat) continue;
        // Counts employees with data and numbers their files, so skipped employees leave no gap.
        ++v.szamlalo;
        const std::string nev = fromUtf8(DolgozoNeve(DRrek));
        // The header contains the page counts, which are known once the builder has finished; that
        // is why it is made last and put in front of the lines.
        const ImportFejlec f = fejlec2508M(nev, e.dlap06, e.dlap08, e.dlap0911, e.dlap10, e.dlap12);
        munkaFajlIras(E2508M, importFajlBajtok(f, e.sorok));
        const std::string vegso = "I2508M" + szamlaloResz(v.szamlalo) + ".IMP";
        // The two lists name just the files that reached their place. A failed one goes to
        // hianyzok for the closing message, and its number is not used again.
        if (KiirasCelhelyre(v, E2508M, pathJoin({v.Eutvonal, vegso}), vegso)) {
            implistSorok += vegso + "\r\n";
            hozzaadasSorok += olvasoFajl(olvasoUtvonal, vegso) + "\r\n";
        } else {
            hianyzok.push_back(vegso);
        }
        v.Lista1.push_back("2508M export elkészült: " + DolgozoNeve(DRrek));
    }
    // Both lists were created empty before the loop and get their full contents here, once it is
    // known which files were placed.
    kimenoFajlIras(implist, implistSorok);
    kimenoFajlIras(hozzaadas, hozzaadasSorok);
    JOGVMUNKfile.assign(adatEvUtvonal("JOGVMUNK.DTA"));

    ui().progressStep(0);
    MezoSorok a;
    std::string info;
    UjAelolap(v, m, a, info, CegbenCsakEFOvolt);
    // The quarterly sheet is added in months 3, 6, 9 and 12; month 8 gives a cover sheet alone.
    // Its lines go into the same set, behind those of the cover sheet.
    if (m % 3 == 0) UjA0101(v, m, a);
    szovegFajlIras(programFajl("MLISTA.TXT"), a.bajtok());
    ImportFejlec fa;
    fa.nyomtatvany = AnykNyomtatvany::A2508;
    fa.nyAzon = "2508A";
    fa.dLapokSzama = 0;
    fa.info = allando("2508A ") + fromUtf8(Levag(ZorqYrek.nev.get())) + " " + allando(info);
    const std::string E2508A = programFajl("E2508A.TXT");
    szovegFajlIras(E2508A, importFajlBajtok(fa, a));
    const std::string aNev = nev2508A(m, ceg);
    if (!KiirasCelhelyre(v, E2508A, pathJoin({v.Eutvonal, aNev}), aNev)) hianyzok.push_back(aNev);
    v.Lista1.push_back("2508A export elkészült: " + Levag(ABEVCONFrek.cegnev.get()) + " " + info);
    // Comes after the last output and before the messages, which tell the operator to load these
    // files.
    kimeno.lezaras();
    csik.zaras();

    ui().message(
        "Adatok beemelésének módja az ÁNYK-ba:\n"
        "\"Szerviz\" menü -> \"Egyedi import\" menüpontban:\n" +
        aNev +
        "\n"
        "Betöltés után jobb felül zöld kereszt (\"állomány beemelése\"),\n"
        "az ablakban \"Lista betöltés\" gomb.\n"
        "Megkeresni a(z) alábbi fájlt:\n" +
        hozzaadasListaNev(m, ceg) + "\nVAGY\n" + implistNev(m, ceg) +
        "\n(a kettő azonos) és mehet a \"Rendben\" gomb.");
    ui().message(exportEredmenySor(hianyzok, ABEVfoglalkoztatoHianyzik(ABEVCONFrek)) +
                 "\nFIGYELEM! Miután betöltötte a feladást az ÁNYK-ba, beküldés előtt "
                 "ellenőrizze az adatokat. \n\n"
                 "A 2508A lapjának adatait a \"Mit hova utaljak\" listával kell egyeztetni, ha "
                 "szükséges, állítsa be a +/- ezer Ft korrekciókat a megfelelő sorokban!\n"
                 "A béren kívüli juttatásokat a \"Könyveléshez legyűjtések - Adók, járulékok "
                 "táblái - Cafeteria adó tábla\" alapján tudja ellenőrizni\n"
                 "A szocho adatokat a \"Könyveléshez legyűjtések - Adók járulékok táblái - "
                 "Szociális hozzájárulási adó és kedvezmények tábla\" adataival egyeztesse\n\n"
                 "A 2508M lapok SZJA és családi keddvezmény adatait a \"Könyveléshez "
                 "legyűjtések - Személyi jövedelemadó és kedvezmények tábla\" segítségével "
                 "ellenőrizheti.\n\n"
                 "Ezeket minden esetben ellenőrizze és szükség esetén javítsa, ne küldjön be "
                 "hibás bevallást!\n"
                 "Amennyiben hibát tapasztal, jelezze azt a program forgalmazójának aki segít "
                 "annak kijavításában.\n\n"
                 "A program a 2508A-01-03 KÉRELEM lapot nem adja át, ha valakinek szükséges, azt "
                 "manuálisan tudja kitölteni!");
}

}  // namespace lbx
