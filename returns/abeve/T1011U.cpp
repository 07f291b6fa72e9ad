// The T1011U files.
#include "returns/abeve/T1011U.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Dolgozonkent.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "returns/abeve/JVlista.h"
#include "returns/abeve/T1041.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/anyk/Masolatok.h"
#include "returns/taxpayer/ABEVtorzs.h"

namespace lbx::abeve {

namespace {

// Turns the ticked lines of the export list into one import file per employee, plus a list file
// naming the files that were placed. Lap21T1011U groups the selected lines by employee number,
// walks the employee records, has t1011Sorok fill a fresh MezoSorok for an employee with a ticked
// line, and sends the result through work files in the program folder to the export folder. The
// year in the names comes from the global EvSzam. The employer's data comes from ABEVCONFrek, so
// ABEVCONFbeolvasas has to run before a notice of kind 3 is filled.
std::string t1011Ev() { return EvSzam.substr(2, 2); }

bool uresSzoveg(const std::string& s) { return levagBajtok(s).empty(); }

// A date counts as missing both when it is all blanks and when uresDatum says so, so an optional
// date field is left out in either case.
bool t1011UresDatum(const std::string& d) { return uresSzoveg(d) || uresDatum(d); }

std::string ketNev(const std::string& vez, const std::string& ker) {
    return levagBajtok(vez) + " " + levagBajtok(ker);
}

// Filled by position with braces in Lap21T1011U, so a change in the order of the members must be
// followed there. One instance serves all employees of a run.
struct Bejelentes {
    int k;
    std::string kezd, vege, kelt, helyseg;
};

// Record texts are added as their stored code page bytes, while the form's texts and DolgozoNeve
// are UTF-8 and pass through fromUtf8 first. Mixing up the two would spoil the accented letters.
void t1011Sorok(const DRtype& dr, const Bejelentes& b, MezoSorok& s) {
    const bool azon = !uresSzoveg(dr.adoazon.raw());
    if (azon) s.mezo(139, szoveg(dr.adoazon));
    // Field 491 tells whether field 139 was given: "1" with it, "2" when the stored number is
    // blank and 139 is left out. Fields 492 and 0 form the same kind of pair for the tax number,
    // where the empty mask counts as missing too.
    s.mezo(491, azon ? "1" : "2");
    s.mezo(663, szoveg(dr.tajszam));
    const bool adoszam = vanAdoszam(dr.adoszam.raw());
    if (adoszam) s.mezo(0, szoveg(dr.adoszam));
    s.mezo(492, adoszam ? "1" : "2");
    s.mezo(682, ketNev(dr.vez_nev1.raw(), dr.ker_nev1.raw()));
    s.mezo(689, ketNev(dr.vez_nev3.raw(), dr.ker_nev3.raw()));
    s.mezo(692, ketNev(dr.avez_nev.raw(), dr.aker_nev.raw()));
    s.mezo(609, szoveg(dr.szulhely));
    s.mezo(665, datumErtek(dr.szulido));
    s.mezo(9, szoveg(dr.all_irsz));
    s.mezo(44, szoveg(dr.all_varos));
    s.mezo(46, szoveg(dr.all_utca));
    s.mezo(47, kozteruletJelleg(dr.all_jell));
    s.mezo(48, szoveg(dr.all_hazsz));
    s.mezo(49, szoveg(dr.all_epul));
    s.mezo(50, szoveg(dr.all_lh));
    s.mezo(52, szoveg(dr.all_em));
    s.mezo(51, szoveg(dr.all_ajto));
    std::string kod, orszag;
    // A blank code also returns true, with both values empty. The message comes only for a code
    // that no list item matches; the notice is then still made, without fields 523 and 3.
    if (allampolgarsag(dr, kod, orszag)) {
        s.mezo(523, kod);
        s.mezo(3, orszag);
    } else {
        allampolgarsagUzenet(dr);
    }
    // There is a single phone field: the mobile number wins, and the other one is used only when
    // the mobile number is blank.
    if (!uresSzoveg(dr.mobil.raw()))
        s.mezo(676, szoveg(dr.mobil));
    else if (!uresSzoveg(dr.telefon.raw()))
        s.mezo(676, szoveg(dr.telefon));
    s.mezo(23532, szoveg(dr.lev_irsz));
    s.mezo(23533, szoveg(dr.lev_varos));
    s.mezo(23525, szoveg(dr.lev_utca));
    s.mezo(23526, kozteruletJelleg(dr.lev_jell));
    s.mezo(23527, szoveg(dr.lev_hazsz));
    s.mezo(23528, szoveg(dr.lev_epul));
    s.mezo(23529, szoveg(dr.lev_lh));
    s.mezo(23530, szoveg(dr.lev_em));
    s.mezo(23531, szoveg(dr.lev_ajto));
    s.mezo(680, JEL_X);
    s.mezo(533, std::to_string(b.k));
    if (!t1011UresDatum(b.kelt)) s.mezo(55, datumErtek(b.kelt));
    if (!b.helyseg.empty()) s.mezo(54, fromUtf8(b.helyseg));
    s.mezo(664, fromUtf8(DolgozoNeve(dr)));
    // Kind 1 takes the start date and kind 2 the end date. Kind 3 names the employer from
    // ABEVCONFrek and takes whichever of the two dates is given.
    if (b.k == 1) s.mezo(666, datumErtek(b.kezd));
    if (b.k == 2) s.mezo(670, datumErtek(b.vege));
    if (b.k == 3) {
        const ABEVCONFtype& a = ABEVCONFrek;
        s.mezo(23548, levag(a.cegnev));
        if (vanAdoszam(a.adoszam.raw())) s.mezo(23549, adoszamErtek(a.adoszam));
        if (!uresSzoveg(a.adoazon.raw())) s.mezo(23550, szoveg(a.adoazon));
        if (!t1011UresDatum(b.kezd)) s.mezo(23552, datumErtek(b.kezd));
        if (!t1011UresDatum(b.vege)) s.mezo(23555, datumErtek(b.vege));
    }
}

// Writes a list file of the export folder; false, with the Lista1 line of a
// file that cannot be made, when it cannot.
bool t1011ListaIras(ABEVeVezerlok& v, const std::string& utvonal, const std::string& bajtok) {
    try {
        kimenoFajlIras(utvonal, bajtok);
        return true;
    } catch (const KimenoFutasHiba&) {
        throw;  // the run failed: nothing of it is placed
    } catch (const IOError&) {
        v.Lista1.push_back("Nem tudtam létrehozni az " + utvonal + " file-t.");
        return false;
    }
}

int t1011Szazalek(std::size_t i, std::size_t n) {
    // The test for zero keeps a division by zero away from the cast. Halves go to the even
    // neighbour: record 1 of 8 is 12.5 percent and gives 12.
    return n == 0 ? 0 : static_cast<int>(parosKerekites(100.0 * static_cast<double>(i) / n));
}

}  // namespace

std::string T1011Unev(int szamlalo) {
    return "I" + t1011Ev() + "T1011U" + szamlaloResz(szamlalo) + ".IMP";
}

void Lap21T1011U(ABEVeVezerlok& v, int k, const std::string& kezd, const std::string& vege,
                 const std::string& kelt, const std::string& helyseg) {
    if (!vanKijelolt(v)) {
        ui().message(NINCS_KIJELOLT_EXPORT);
        return;
    }
    const Bejelentes b{k, kezd, vege, kelt, helyseg};
    const std::string azon = t1011Ev() + "T1011U";
    v.Lista1.push_back("ÁNYK konfiguráció beolvasása");
    ABEVCONFbeolvasas();
    const std::string lista = pathJoin({v.Eutvonal, T1011U_LISTA});
    KimenoFutas kimeno;  // the export folder's files, placed at the end
    std::vector<std::string> hianyzok;
    // The list file is first made empty. A failure is noted but does not stop the run, so the
    // employees' files are still produced.
    if (!t1011ListaIras(v, lista, "")) hianyzok.push_back(T1011U_LISTA);
    const std::vector<JVlistaTetel> tetelek = kijeloltTetelek(v, JOGVISZMbetoltes());
    // The items of each employee, in list order.
    std::unordered_map<Integer, std::vector<std::size_t>> dolgozoTetelei;
    for (std::size_t i = 0; i < tetelek.size(); ++i) dolgozoTetelei[tetelek[i].ssz].push_back(i);
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(masolatEvUtvonal("DOLGADAT.DTA"), IOHiba);

    const std::string mlista = pathJoin({ProgramKonyvtar, "MLISTA.TXT"});
    const std::string munka = pathJoin({ProgramKonyvtar, "E" + azon + ".TXT"});
    std::string listaSorok;
    int szam = 0;  // the last number given to a file
    int kesz = 0;  // the files the run places
    CsikFutas csik("ABEV JAVA export átadás", 100);
    for (std::size_t i = 0; i < dolgozok.size(); ++i) {
        const DRtype& dr = dolgozok[i];
        ui().progressStep(t1011Szazalek(i + 1, dolgozok.size()));
        MezoSorok s;
        const auto sajat = dolgozoTetelei.find(dr.ssz);
        if (sajat == dolgozoTetelei.end()) continue;
        for (const std::size_t ti : sajat->second) {
            const JVlistaTetel& t = tetelek[ti];
            // The ticks are cleared as they are used up. If the employee file holds a second
            // record with the same number, its lines are found unticked here, s stays empty and no
            // second file is made.
            if (!v.JVlista[static_cast<std::size_t>(t.sor)].kijelolt) continue;
            // Only the first ticked line of an employee builds the field lines. Further ones are
            // just unticked, because t1011Sorok uses nothing of the relationship itself.
            if (s.ures()) {
                v.JVlistaAktualis = t.sor;
                t1011Sorok(dr, b, s);
                v.Lista1.push_back("21T1011U " + dr.adoazon.get() + " " + DolgozoNeve(dr));
            }
            v.JVlista[static_cast<std::size_t>(t.sor)].kijelolt = false;
        }
        if (s.ures()) continue;
        // Both work files are overwritten for each employee. The import file is built from s in
        // memory, not read back from MLISTA.TXT.
        szovegFajlIras(mlista, s.bajtok());
        ImportFejlec f;
        f.nyomtatvany = AnykNyomtatvany::T1011U;
        f.nyAzon = azon;
        f.info = allando(azon + " ") + fromUtf8(DolgozoNeve(dr)) + " ";
        munkaFajlIras(munka, importFajlBajtok(f, s));
        // The number is taken by a file placed, and given up by a name that
        // cannot take a file (a folder of that name...), so that one obstacle
        // does not stop the rest of the run; a file not made is named with
        // its employee and, for a blocked name, why.
        const std::string nev = T1011Unev(szam + 1);
        std::remove(findPath(mlista).c_str());
        IOEredmeny akadaly = IOEredmeny::Rendben;
        // With szam at 4 the name tried is number 5. Once placed, szam becomes 5 and kesz grows; a
        // blocked name also makes szam 5 but leaves kesz alone; after another failure szam stays
        // 4, so the next employee tries number 5 again.
        if (KiirasCelhelyre(v, munka, pathJoin({v.Eutvonal, nev}), nev, &akadaly)) {
            ++szam;
            ++kesz;
            listaSorok += nev + "\r\n";
            v.Lista1.push_back(azon + " export elkészült: " + DolgozoNeve(dr));
        } else if (akadaly != IOEredmeny::Rendben) {
            ++szam;
            hianyzok.push_back(nev + " (" + DolgozoNeve(dr) + ": " + nevAkadaly(akadaly) + ")");
        } else {
            hianyzok.push_back(nev + " (" + DolgozoNeve(dr) + ")");
        }
    }
    // The second write is tried even if the first one failed. A first failure put the list's name
    // at the front of hianyzok, so the test of the front keeps it from being named twice.
    if (!t1011ListaIras(v, lista, listaSorok) &&
        (hianyzok.empty() || hianyzok.front() != T1011U_LISTA))
        hianyzok.push_back(T1011U_LISTA);
    kimeno.lezaras();
    v.szamlalo += kesz;  // counted once placed
    ui().progressStep(0);
    csik.zaras();
    ui().message(exportEredmenySor(hianyzok) + "\n" + T1011U_ZARO);
}

}  // namespace lbx::abeve
