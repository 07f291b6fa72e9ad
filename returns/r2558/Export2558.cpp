// The 2558 drivers.
#include "returns/r2558/Export2558.h"

#include <functional>
#include <set>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/ABEVadozo.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m2508/Export2508.h"
#include "returns/r2558/Mezok2558.h"
#include "returns/taxpayer/ABEVtorzs.h"

namespace lbx {

namespace {

using Epito2558 = std::function<void(ABEVeVezerlok&, int, int, Lapok2558&)>;

template <class T>
std::vector<T> letezoMasolat(const std::string& nev) {
    RecordFile f(sizeof(T));
    f.assign(masolatEvUtvonal(nev));
    letezoNyitas(f);
    ZarasVegen zaras(f);
    return f.readAll<T>();
}

struct Menet {
    bool megszakitva = false;  // the operator stopped it before anything was written
    bool exportalt = false;
    std::vector<std::string> hianyzok;
    std::set<std::string> nevek;  // the names of the run, in capitals
};

// The file of the relationship in JVrek from the builder's lines.
void fajlKeszites(ABEVeVezerlok& v, const Lapok2558& e, Menet& menet) {
    const std::string nev = Levag(DolgozoNeve());
    std::string filenev = nev2558(v.CBhonap, nev);
    if (!menet.nevek.insert(upperCase(filenev)).second) {
        filenev.insert(filenev.size() - 4, "_" + std::to_string(JVrek.jvssz));
        menet.nevek.insert(upperCase(filenev));
    }
    const std::string munka = pathJoin({ProgramKonyvtar, "E2558.TXT"});
    munkaFajlIras(munka, importFajlBajtok(fejlec2558(fromUtf8(nev), e.info1, e.dlapok), e.sorok));
    if (KiirasCelhelyre(v, munka, pathJoin({v.Eutvonal, filenev}), filenev)) {
        v.Lista1.push_back("2558 export elkészült: " + nev + " " + e.info1);
        menet.exportalt = true;
    } else {
        menet.hianyzok.push_back(filenev);
    }
}

// The ticked items of the list taken for the employees in file order: DRrek
// and JVrek hold the item's records while `munka` runs, then the item is
// unticked, so that one run handles each item once.
void kijeloltekBejarasa(ABEVeVezerlok& v, const std::function<void()>& munka) {
    const std::vector<JVtype> jogviszonyM = letezoMasolat<JVtype>("JOGVISZM.DTA");
    const std::vector<DRtype> dolgozok = letezoMasolat<DRtype>("DOLGADAT.DTA");
    // The list's lines of each employee, in list order.
    std::unordered_map<Integer, std::vector<std::size_t>> dolgozoSorai;
    for (std::size_t i = 0; i < v.JVlista.size(); ++i)
        dolgozoSorai[listaSorDolgozo(v.JVlista[i].szoveg, jogviszonyM)].push_back(i);
    for (const DRtype& dr : dolgozok) {
        DRrek = dr;
        const auto sajat = dolgozoSorai.find(dr.ssz);
        if (sajat == dolgozoSorai.end()) continue;
        for (const std::size_t i : sajat->second) {
            JVlistaSor& l = v.JVlista[i];
            if (!l.kijelolt) continue;
            JVrek = jogviszonyM[static_cast<std::size_t>(ListaAzonosito(l.szoveg))];
            munka();
            l.kijelolt = false;
        }
    }
}

// Steps shared by both drivers: the taxpayer settings, then the list's
// relationships of every employee in file order.
Menet futas(ABEVeVezerlok& v, bool negyedeves, const Epito2558& epito) {
    v.Lista1.push_back("ÁNYK konfiguráció beolvasása");
    ABEVCONFbeolvasas();
    Menet menet;
    KimenoFutas kimeno;  // the export folder's files, placed at the end
    menet.megszakitva = !FoglalkoztatoNelkulFolytatas(ABEVadoszamHianyzik(ABEVCONFrek));
    if (menet.megszakitva) return menet;
    kijeloltekBejarasa(v, [&] {
        if (negyedeves != (JVrek.atalanyadozo == 1)) {
            v.Lista1.push_back(negyedeves
                                   ? "2558 export negyedévre csak átalányadózónak készíthető."
                                   : "Havi 2558 export csak nem átalányadózó vállalkozónak "
                                     "készíthető.");
        } else {
            Lapok2558 e;
            epito(v, v.CBhonap, 1, e);
            if (e.kesz) fajlKeszites(v, e, menet);
        }
    });
    kimeno.lezaras();
    return menet;
}

const char* const MIUTAN = "Miután betöltötte az ÁNYK-ba, beküldés előtt ellenőrizze az adatokat!";
const char* const NEM_KESZULT = "Nem készült export.";

// The closing text of a run that placed no file: the names that failed, or
// nullopt when nothing was tried.
std::string zaroSor(const Menet& menet) {
    return exportEredmenySor(menet.hianyzok, ABEVadoszamHianyzik(ABEVCONFrek));
}

void adatFajlElokeszites(RecordFile& f, void (*nyitas)(), const std::string& utvonal) {
    const std::string elozo = f.path();
    f.assign(utvonal);
    nyitas();
    f.close();
    f.assign(elozo);
    FileHelyire(utvonal, false);
}

}  // namespace

void Export2558(ABEVeVezerlok& v) {
    const Menet menet = futas(
        v, false, [](ABEVeVezerlok& vv, int h, int d, Lapok2558& e) { Egy2558(vv, h, d, e); });
    if (menet.megszakitva) return;
    if (menet.exportalt)
        ui().message(zaroSor(menet) + "\n" + MIUTAN);
    else if (!menet.hianyzok.empty())
        ui().message(zaroSor(menet));
    else if (JVrek.atalanyadozo == 1)
        ui().message("Átalányadózónak nem készíthető havi bevallás!");
    else
        ui().message(NEM_KESZULT);
}

void ExportNegyedeves2558(ABEVeVezerlok& v, const AEVtablaTolto& tolto) {
    for (const char* nev :
         {"DOLGNYP.DTA", "DOLGEGP.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGADAT.DTA"})
        FileHelyire(adatEvUtvonal(nev), false);
    if (v.CBhonap < 14 || v.CBhonap > 17) {
        // The items the run would take are handled too: refused, unticked.
        kijeloltekBejarasa(v, [] {});
        v.Lista1.push_back("Egész évre nem készíthető 2558 export, válasszon negyedévet!");
        ui().message(NEM_KESZULT);
        return;
    }
    for (int m = 1; m <= 12; ++m) {
        adatFajlElokeszites(BERJfile, &BERJnyitas, adatEvUtvonal("BERJ" + ketJegy(m) + ".DTA"));
        adatFajlElokeszites(BERDfile, &BERDnyitas, adatEvUtvonal("BERD" + ketJegy(m) + ".DTA"));
        adatFajlElokeszites(HMIDfile, &HMIDnyitas, adatEvUtvonal("HMID" + ketJegy(m) + ".DTA"));
    }
    const Menet menet = futas(v, true, [&tolto](ABEVeVezerlok& vv, int h, int d, Lapok2558& e) {
        EgyNev2558(vv, h, d, e, tolto);
    });
    if (menet.megszakitva) return;
    if (menet.exportalt)
        ui().message(
            zaroSor(menet) + "\n" + MIUTAN +
            "\n\nA számítást ellenőrizheti a \nLekérdezések -> Könyveléshez legyűjtések "
            "-> Adók, járulékok táblái -> \"Átalányadózó EV teljes tábla export XLSX-be\"");
    else if (!menet.hianyzok.empty())
        ui().message(zaroSor(menet));
    else
        ui().message(NEM_KESZULT);
}

}  // namespace lbx
