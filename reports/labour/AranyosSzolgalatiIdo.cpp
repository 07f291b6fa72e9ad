// The proportional service-time list (see ListaKesz.h).
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/JarulekAlap.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/ListaKesz.h"

namespace lbx {

namespace {

std::string listaKeszSzoveg;
std::function<void(const std::string&)> listaKeszKijelzo;

// The display callback is dropped along with the text, so nothing it captured is called after a
// reset.
const AlaphelyzetResz listaKeszAlaphelyzet(Reteg::reports, "lista kesz listaKeszSzoveg", [] {
    listaKeszSzoveg.clear();
    listaKeszKijelzo = nullptr;
});

using AranyosKulcs = std::tuple<Integer, Integer, Integer, Integer>;

struct AranyosKulcsHash {
    // Each key is cast to 32 unsigned bits first, so a negative number does not spread ones over
    // the upper half of h. Multiplying before each XOR makes the order count: keys starting 1, 2
    // give 1000001 after two steps, 2, 1 give 2000007.
    std::size_t operator()(const AranyosKulcs& k) const {
        std::uint64_t h = static_cast<std::uint32_t>(std::get<0>(k));
        h = h * 1000003u ^ static_cast<std::uint32_t>(std::get<1>(k));
        h = h * 1000003u ^ static_cast<std::uint32_t>(std::get<2>(k));
        h = h * 1000003u ^ static_cast<std::uint32_t>(std::get<3>(k));
        return static_cast<std::size_t>(h);
    }
};

// One month: the normal results of each relationship and the code-10 day
// counts of the working-time records by their keys (in file order).
struct AranyosHonap {
    // Keyed by employee and relationship only, because one list row sums the results of all
    // work-data records of a relationship.
    std::map<std::pair<Integer, Integer>, std::vector<BJtype>> eredmenyek;
    // A list per key, as several working-time records may share all four numbers; each one is
    // applied separately.
    std::unordered_map<AranyosKulcs, std::vector<Integer>, AranyosKulcsHash> kod10;
};

std::string aranyosOldal(int oldal) { return BalraTolt(std::to_string(oldal), 2); }

void aranyosFejlec(int oldal, int& sorok) {
    NyomtFejlec();
    NyomtatFile.writeln("   Dátum: " + MaiDatum + std::string(55, ' ') +
                        "Oldal: " + aranyosOldal(oldal));
    NyomtatFile.writeln(Kozepre("Arányos szolgálati idő tábla", 86));
    NyomtatFile.writeln();
    NyomtatFile.writeln(NyElite +
                        "    SSz. JV Dolgozó neve          Belépés    Kilépés   Nybizt.alap "
                        "Bizt.nap Minimálbér Arány% Szolg.idő");
    NyomtatFile.writeln("    " + KarakterIsmetles(27, 99));
    // The head counts as 7 lines in the same counter as the data rows, and a counter of 0 is what
    // makes the printing routine ask for a head.
    sorok += 7;
}

}  // namespace

// The text is stored before the display is called, so a callback that reads listaKeszFeladat()
// sees the new text.
void ListaKeszFeladat(const std::string& szoveg) {
    listaKeszSzoveg = szoveg;
    if (listaKeszKijelzo) listaKeszKijelzo(szoveg);
}

const std::string& listaKeszFeladat() { return listaKeszSzoveg; }

// Setting a display does not replay the stored text; it receives only later ones. An empty
// function turns the display off.
void setListaKeszFeladatKijelzo(std::function<void(const std::string&)> kijelzo) {
    listaKeszKijelzo = std::move(kijelzo);
}

// Fills the fixed part of a row; the amounts are added later by aranyosHozzaad. The dates are
// compared as text, which follows the calendar because year, month and day stand in that order.
// Without an employee record (dr null) the name is not filled.
AranyosSor aranyosSorKezdete(const JVtype& jv, const DRtype* dr, const JVMtype& jvm) {
    const std::string evKezd = EvSzam + ".01.01";
    const std::string evVege = EvSzam + ".12.31";
    AranyosSor s;
    s.ssz = jv.ssz;
    s.jvssz = jv.jvssz;
    s.belep = jv.belep.get();
    s.kilep = jv.kilep.get();
    if (dr) s.nev = DolgozoNeve(*dr);
    s.mido = jvm.mido;
    // a relationship that ended before the year or starts after it has no
    // day in it
    const bool evenKivul =
        (!uresDatum(s.kilep) && s.kilep < evKezd) || (!uresDatum(s.belep) && s.belep > evVege);
    // A skipped row returns before its days are counted, so callers must test kihagy before using
    // napok.
    if (jv.jelleg == 47 || jv.jelleg == 48 || evenKivul) {
        s.kihagy = true;
        return s;
    }
    const std::string kezd = s.belep > evKezd ? s.belep : evKezd;
    // Only an exit within the open year shortens the period; a blank exit or one in a later year
    // counts to 31 December.
    const std::string vege =
        !uresDatum(s.kilep) && s.kilep.substr(0, 4) == EvSzam ? s.kilep : evVege;
    s.napok = NapokSzama(kezd, vege);
    return s;
}

void aranyosHozzaad(AranyosSor& s, int honap, const BJtype& bj, Integer kod10) {
    s.alap += nyugdijAlap(bj);
    if (kod10 == 0)
        s.minimum += Minimalber(honap);
    else
        s.minimum += (HonapHossza(honap) - kod10) * Minimalber(honap) / 30;
}

// Refreshes the copies, reads them whole, indexes the monthly files by key, then builds one row
// per relationship in file order. Skipped relationships stay in the result, marked by kihagy, so
// the printing routine has to pass over them.
std::vector<AranyosSor> AranyosSzolgalatiIdoGyujtes() {
    const std::string d = adatEvKonyvtar(EvSzam);
    const std::string p = masolatEvKonyvtar(EvSzam);
    for (int m = 1; m <= 12; ++m) {
        // Monthly files are copied only where they exist in the data folder, while the three base
        // files below are copied unconditionally.
        for (const char* tove : {"HMID", "BERJ"}) {
            const std::string f = haviFajl(d, tove, m);
            if (fileExists(findPath(f))) FileHelyire(f, true);
        }
    }
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({d, nev}), true);
    const auto drk = protokollRekordok<DRtype>(pathJoin({p, "DOLGADAT.DTA"}), IOHiba);
    const auto jvk = protokollRekordok<JVtype>(pathJoin({p, "JOGVISZ.DTA"}), IOHiba);
    const auto jvmk = protokollRekordok<JVMtype>(pathJoin({p, "JOGVMUNK.DTA"}), IOHiba);

    // Element 0 stays unused so that the month number is the index.
    std::vector<AranyosHonap> honapok(13);
    for (int m = 1; m <= 12; ++m) {
        for (const BJtype& bj : protokollRekordok<BJtype>(haviFajl(p, "BERJ", m), IOHiba))
            if (bj.modszer == 0) honapok[m].eredmenyek[{bj.ssz, bj.jvssz}].push_back(bj);
        for (const HMItype& h : protokollRekordok<HMItype>(haviFajl(p, "HMID", m), IOHiba))
            honapok[m].kod10[{h.ssz, h.jvssz, h.JVMssz, h.hanyadik}].push_back(
                h.szamlalo[hmiSzamlalo::nemJogviszony]);
    }

    std::unordered_map<Integer, const DRtype*> dolgozok;
    // The map points into drk, which must stay unchanged while the map is used. emplace keeps the
    // first record if an employee number occurs twice.
    for (const DRtype& dr : drk) dolgozok.emplace(dr.ssz, &dr);

    const std::string evVege = EvSzam + ".12.31";
    std::vector<AranyosSor> sorok;
    sorok.reserve(jvk.size());
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        riportCsik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(jvk.size()));
        const JVtype& jv = jvk[i];
        auto dr = dolgozok.find(jv.ssz);
        const DRtype* d = dr == dolgozok.end() ? nullptr : dr->second;
        JVMtype jvm;
        // The work-data record valid at the year's end supplies mido for the whole row; without an
        // employee a cleared record takes its place.
        if (d)
            jvm = JVMdatumra(jvmk.data(), jvmk.size(), jv, evVege);
        else
            JVMnullazas(jvm);
        AranyosSor s = aranyosSorKezdete(jv, d, jvm);
        if (s.kihagy) {
            sorok.push_back(std::move(s));
            continue;
        }
        for (int m = 1; m <= 12; ++m) {
            auto e = honapok[m].eredmenyek.find({jv.ssz, jv.jvssz});
            if (e == honapok[m].eredmenyek.end()) continue;
            for (const BJtype& bj : e->second) {
                // Employee and relationship come from jvm, but the work-data number comes from the
                // result itself, so results of earlier work-data records are matched too.
                auto h = honapok[m].kod10.find({jvm.ssz, jvm.jvssz, bj.JVMssz, bj.hanyadik});
                // A result without a working-time record adds neither pension base nor minimum
                // wage, which keeps the two sums over the same results.
                if (h == honapok[m].kod10.end()) continue;
                for (Integer k10 : h->second) aranyosHozzaad(s, m, bj, k10);
            }
        }
        sorok.push_back(std::move(s));
    }
    return sorok;
}

void AranyosSzolgalatiIdoNyomtatas(const std::vector<AranyosSor>& sorok) {
    int oldal = 1, db = 0;
    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Elite);
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const AranyosSor& s = sorok[i];
        if (!s.kihagy) {
            // A zero minimum gives 0 for both values instead of a division by zero.
            double arany = s.minimum != 0 ? s.alap / s.minimum : 0;
            // Adding 0.49 lifts nearly every fraction to the next whole day: 364 days at one third
            // are 121.33, become 121.82 and round to 122, while an exact 100 stays 100. The result
            // is then held to the days of the relationship, and the printed ratio to 100 %.
            double szolg = s.minimum != 0 ? Kerekit(0, s.napok * arany + 0.49) : 0;
            if (szolg > s.napok) szolg = s.napok;
            if (arany > 1) arany = 1;
            if (db == 0) aranyosFejlec(oldal, db);
            // Rows with mido 2 are listed even with a zero pension base, the others only when they
            // have one.
            if (s.mido == 2 || s.alap != 0) {
                NyomtatFile.writeln(
                    "    " + BalraTolt(std::to_string(s.ssz), 4) + " " +
                    BalraTolt(std::to_string(s.jvssz), 2) + " " + BalLevagJobbraTolt(s.nev, 20) +
                    " " + s.belep + " " + s.kilep + " " + OsszegFormaz(11, 0, s.alap) + " " +
                    OsszegFormaz(8, 0, s.napok) + " " + OsszegFormaz(10, 0, s.minimum) + " " +
                    OsszegFormaz(6, 2, arany * 100) + " " + OsszegFormaz(9, 0, szolg));
                ++db;
            }
        }
        // Tested outside the kihagy branch so that the last page is closed even when the final row
        // is skipped or prints no line. An empty list prints nothing.
        if (db > kapacitas || i + 1 == sorok.size()) {
            NyomtatFile.writeln("    " + KarakterIsmetles(27, 99) + NyPica);
            NyomtatFile.write(NyLapdobas);
            ++oldal;
            db = 0;
        }
    }
}

void AranyosSzolgalatiIdo() {
    RiportFutas futas;
    futas.vegen([] { JOGVMUNKfile.assign(pathJoin({adatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"})); });
    // The collection finishes before printing starts, so the page output never waits on file
    // reading.
    AranyosSzolgalatiIdoNyomtatas(AranyosSzolgalatiIdoGyujtes());
    NyomtatasVege();
}

}  // namespace lbx
