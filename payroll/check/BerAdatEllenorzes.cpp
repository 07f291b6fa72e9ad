// The whole-year check of the stored pay-item rows (see BerAdatEllenorzes.h).
#include "payroll/check/BerAdatEllenorzes.h"

#include <map>
#include <set>
#include <tuple>

#include "core/dates/Datumok.h"
#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/open/MentesFigyelo.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx::berell {
namespace {

// The accepted permission code of the option, and whose it is.
struct TorlesEngedely {
    bool megadva = false;
    int kezelo = 0;
    std::string ceg;
};
TorlesEngedely torlesEngedely;

const AlaphelyzetResz torlesEngedelyAlaphelyzet(Reteg::payroll, "adatellenorzes-torles",
                                                [] { torlesEngedely = {}; });

const char* const ELL_CIM = "Sérült részletező adattábla információ";
const char* const ELL_OSZLOPOK =
    "Hónap      Dkód Jv. JVM Ssz Dolgozó neve         Belépés    Kilépés    JVM kezd.  JVM vége "
    "  Jogcím      Érték Hiba";
const char* const ELL_LEGENDA =
    "HIBAKÓDOK - BJ: bérjegyzék (összesítő), HMI: havi munkaidő, DR: dolgozó, JV: jogviszony, "
    "JVM: jv. kieg adat, DÁTUM: érvényességek";
const char* const ELL_MARGO = "    ";
constexpr int ELL_VONAL = 132;

std::string ellSzam(int n, int w) { return BalraTolt(std::to_string(n), w); }

bool ellUresDatum(const std::string& d) { return d.find_first_not_of(" .") == std::string::npos; }

std::string ellAdat(const std::string& nev) { return pathJoin({adatEvKonyvtar(EvSzam), nev}); }
std::string ellMasolat(const std::string& nev) {
    return pathJoin({masolatEvKonyvtar(EvSzam), nev});
}
std::string ellHavi(const char* tove, int m) { return tove + ketJegy(m) + ".DTA"; }

// Every record of a file that must exist.
template <class T>
std::vector<T> letezoRekordok(const std::string& utvonal) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    letezoNyitas(f);
    ZarasVegen zaras(f);
    return f.readAll<T>();
}

void elsoFejlec() {
    NyomtatFile.writeln(NyPica + Kozepre(ELL_CIM, 80));
    NyomtatFile.writeln();
    NyomtatFile.writeln(NySuritBe + ELL_MARGO + ELL_OSZLOPOK);
    NyomtatFile.writeln(ELL_MARGO + KarakterIsmetles(27, ELL_VONAL));
}

void ismetloFejlec() {
    NyomtatFile.writeln(ELL_MARGO + NyPica + Kozepre(ELL_CIM, 90));
    NyomtatFile.writeln();
    NyomtatFile.writeln(NySuritBe + ELL_MARGO + ELL_OSZLOPOK);
    NyomtatFile.writeln(ELL_MARGO + KarakterIsmetles(27, ELL_VONAL));
}

void lablec() {
    NyomtatFile.writeln(ELL_MARGO + KarakterIsmetles(27, ELL_VONAL));
    NyomtatFile.writeln(std::string(ELL_MARGO) + ELL_LEGENDA);
    NyomtatFile.write(NySuritKi + NyLapdobas);
}

using Kulcs4 = std::tuple<Integer, Integer, Integer, Integer>;
using Kulcs3 = std::tuple<Integer, Integer, Integer>;
using Kulcs2 = std::tuple<Integer, Integer>;

}  // namespace

struct Kereso::Indexek {
    std::map<Kulcs4, std::size_t> berj;
    std::set<Kulcs4> hmid;
    std::map<Integer, std::size_t> dolgozok;
    std::map<Kulcs2, std::size_t> jogviszonyok;
    std::map<Kulcs3, std::size_t> munkaadatok;
};

bool HibasTorlesBekapcsolas() {
    torlesEngedely = {};
    if (!EngedelykodKeres()) return false;
    torlesEngedely = {true, KezeloKod, CegKonyvtar};
    return true;
}

void HibasTorlesKikapcsolas() { torlesEngedely = {}; }

bool HibasTorlesErvenyes() {
    return torlesEngedely.megadva && torlesEngedely.kezelo == KezeloKod &&
           torlesEngedely.ceg == CegKonyvtar;
}

Kereso::Kereso(const HonapAdatok& honap, const TorzsAdatok& torzs)
    : honap_(honap), torzs_(torzs), ix_(new Indexek) {
    for (std::size_t i = 0; i < honap.berj.size(); ++i) {
        const BJtype& b = honap.berj[i];
        ix_->berj.emplace(Kulcs4{b.ssz, b.jvssz, b.JVMssz, b.hanyadik}, i);
    }
    for (const HMItype& h : honap.hmid) ix_->hmid.insert({h.ssz, h.jvssz, h.JVMssz, h.hanyadik});
    for (std::size_t i = 0; i < torzs.dolgozok.size(); ++i)
        ix_->dolgozok.emplace(torzs.dolgozok[i].ssz, i);
    for (std::size_t i = 0; i < torzs.jogviszonyok.size(); ++i) {
        const JVtype& j = torzs.jogviszonyok[i];
        ix_->jogviszonyok.emplace(Kulcs2{j.ssz, j.jvssz}, i);
    }
    for (std::size_t i = 0; i < torzs.munkaadatok.size(); ++i) {
        const JVMtype& j = torzs.munkaadatok[i];
        ix_->munkaadatok.emplace(Kulcs3{j.ssz, j.jvssz, j.JVMssz}, i);
    }
}

Kereso::~Kereso() { delete ix_; }

Vizsgalat Kereso::Vizsgal(const JRtype& r) const {
    Vizsgalat v;
    const Kulcs4 k4{r.ssz, r.jvssz, r.JVMssz, r.hanyadik};
    const auto bj = ix_->berj.find(k4);
    v.bj = bj != ix_->berj.end();
    // An individual computation (any method but the monthly one) carries no
    // working time of its own.
    v.hmi = (v.bj && honap_.berj[bj->second].modszer != 0) || ix_->hmid.count(k4) > 0;
    if (auto d = ix_->dolgozok.find(r.ssz); d != ix_->dolgozok.end())
        v.dolgozo = &torzs_.dolgozok[d->second];
    v.dr = v.dolgozo != nullptr;
    if (auto j = ix_->jogviszonyok.find({r.ssz, r.jvssz}); j != ix_->jogviszonyok.end())
        v.jogviszony = &torzs_.jogviszonyok[j->second];
    v.jv = v.jogviszony != nullptr;
    if (auto j = ix_->munkaadatok.find({r.ssz, r.jvssz, r.JVMssz}); j != ix_->munkaadatok.end())
        v.munkaadat = &torzs_.munkaadatok[j->second];
    v.jvm = v.munkaadat != nullptr;
    if (!v.jvm) {
        v.datum = false;
        return v;
    }
    const int m = honap_.honap;
    const std::string S = EvSzam + "." + ketJegy(m) + ".01";
    const std::string E = EvSzam + "." + ketJegy(m) + "." + ketJegy(HonapNapjai(evSzamErtek(), m));
    const std::string kezd = v.munkaadat->ErvKezd.get(), vege = v.munkaadat->ErvVege.get();
    v.datum = kezd <= E && (ellUresDatum(vege) || vege >= S);
    // Without its relationship the row is tested by its work data only.
    if (v.jogviszony) {
        const std::string belep = v.jogviszony->belep.get(), kilep = v.jogviszony->kilep.get();
        v.datum = v.datum && belep <= E && (ellUresDatum(kilep) || kilep >= S);
    }
    return v;
}

std::string HibaKodok(const Vizsgalat& v) {
    std::string s;
    if (!v.bj) s += "BJ ";
    if (!v.hmi) s += "HMI ";
    if (!v.dr) s += "DR ";
    if (!v.jv) s += "JV ";
    if (!v.jvm) s += "JVM ";
    if (!v.datum) s += "DÁTUM ";
    return s;
}

std::string HibasSor(int honap, const JRtype& r, const Vizsgalat& v) {
    const std::string nev = v.dolgozo ? DolgozoNeve(*v.dolgozo) : std::string();
    auto datum = [](const Datum* d) { return BalraTolt(d ? d->get() : URES_DATUM, 10); };
    return ELL_MARGO + BalLevagJobbraTolt(HonapNev(honap), 10) + " " + ellSzam(r.ssz, 4) + " " +
           ellSzam(r.jvssz, 3) + " " + ellSzam(r.JVMssz, 3) + " " + ellSzam(r.hanyadik, 3) + " " +
           BalLevagJobbraTolt(nev, 20) + " " +
           datum(v.jogviszony ? &v.jogviszony->belep : nullptr) + " " +
           datum(v.jogviszony ? &v.jogviszony->kilep : nullptr) + " " +
           datum(v.munkaadat ? &v.munkaadat->ErvKezd : nullptr) + " " +
           datum(v.munkaadat ? &v.munkaadat->ErvVege : nullptr) + " " +
           BalLevagJobbraTolt(r.kod.get(), 8) + " " + OsszegFormaz(8, 0, r.sz_ert) + " " +
           HibaKodok(v);
}

bool TorlesElokeszites() {
    const std::string ido = IdoSzoveg();
    std::string hms = ido;
    std::erase(hms, ':');
    const std::string nap = resz(MaiDatum, 0, 4) + resz(MaiDatum, 5, 2) + resz(MaiDatum, 8, 2);
    const std::string belyeg = "_" + nap + "_" + hms;
    struct Masolat {
        std::string nev, cel;
    };
    const Masolat masolatok[] = {
        {"TARTASIKOT.DTA", szintUtvonal(Szint::C, "TARTASIKOT" + belyeg + ".DTA")},
        {"TARTKOTMOZG.DTA", szintUtvonal(Szint::C, "TARTKOTMOZG" + belyeg + ".DTA")},
        {"TOROLTTARTASIKOT.DTA", szintUtvonal(Szint::C, "TOROLTTARTASIKOT" + belyeg + ".DTA")},
        {"TARTKOTBONTAS2.DTA",
         pathJoin({MunkaKonyvtar, CegKonyvtar + nap + "_" + hms + "TARTKOTBONTAS2.DTA"})},
    };
    for (const Masolat& m : masolatok) {
        const std::string forras = findPath(szintUtvonal(Szint::C, m.nev));
        if (!fileExists(forras)) continue;
        if (!FileMasolas(forras, false, m.cel)) {
            ui().message("Nem sikerült biztonsági másolatot készíteni a(z) " + m.nev +
                         " fájlról, ezért a hibás bejegyzések törlése nem indult el. Az adatok "
                         "nem változtak.");
            return false;
        }
    }
    const UrlapValasz csomag =
        UrlapMegnyitas("TMForm.BecsomagoljaZIP", {{"ArchiveName", datumosCsomagNev(ido)}});
    if (!csomag.ok) {
        ui().message(
            "A biztonsági mentés (ZIP csomag) nem készült el, ezért a hibás bejegyzések törlése "
            "nem indult el. Az adatok nem változtak.");
        return false;
    }
    return true;
}

bool Ellenorzes(bool kipipalva, const std::function<void(const std::string&)>& haladas) {
    const bool torles = kipipalva && HibasTorlesErvenyes();
    if (torles && !TorlesElokeszites()) return false;

    for (const char* nev : {"DOLGADAT.DTA", "JOGVMUNK.DTA", "JOGVISZ.DTA"})
        FileHelyire(ellAdat(nev), false);
    TorzsAdatok torzs;
    torzs.dolgozok = protokollRekordok<DRtype>(ellMasolat("DOLGADAT.DTA"), IOHiba);
    torzs.munkaadatok = protokollRekordok<JVMtype>(ellMasolat("JOGVMUNK.DTA"), IOHiba);
    torzs.jogviszonyok = protokollRekordok<JVtype>(ellMasolat("JOGVISZ.DTA"), IOHiba);

    NyomtatasKezdes();
    elsoFejlec();
    int sor = 4;
    const double kapacitas = static_cast<double>(NYCONFrek.maxsor) * NYCONFrek.pica /
                             static_cast<double>(NYCONFrek.surit);
    for (int m = 1; m <= 12; ++m) {
        if (haladas) haladas(HonapNev(m) + " hónap ellenőrzése");
        for (const char* tove : {"BERD", "BERJ", "HMID"})
            FileHelyire(ellAdat(ellHavi(tove, m)), false);
        const std::string tbrd = ellAdat(ellHavi("TBRD", m));
        letrehozHaNincs(tbrd);
        HonapAdatok honap;
        honap.honap = m;
        honap.berj = letezoRekordok<BJtype>(ellMasolat(ellHavi("BERJ", m)));
        honap.hmid = protokollRekordok<HMItype>(ellMasolat(ellHavi("HMID", m)), IOHiba);
        const Kereso kereso(honap, torzs);

        std::vector<JRtype> jok, hibasak;
        auto feldolgozas = [&](const std::vector<JRtype>& sorok) {
            for (std::size_t i = 0; i < sorok.size(); ++i) {
                const Vizsgalat v = kereso.Vizsgal(sorok[i]);
                if (!v.hibas()) {
                    jok.push_back(sorok[i]);
                } else {
                    if (sor == 0) {
                        ismetloFejlec();
                        sor += 4;
                    }
                    NyomtatFile.writeln(HibasSor(m, sorok[i], v));
                    ++sor;
                    hibasak.push_back(sorok[i]);
                }
                if (sor > kapacitas || (m == 12 && i + 1 == sorok.size())) {
                    lablec();
                    sor = 0;
                }
            }
        };
        const std::vector<JRtype> masolat = letezoRekordok<JRtype>(ellMasolat(ellHavi("BERD", m)));
        if (!torles) {
            feldolgozas(masolat);
            continue;
        }
        // The deleting run tests the month file itself under its lock, so that
        // rows another workstation stores meanwhile are neither lost nor left
        // untested; the faulty rows reach their log before the file changes.
        zaroltModositas<JRtype>(ellAdat(ellHavi("BERD", m)), [&](std::vector<JRtype>& recs) {
            feldolgozas(recs);
            if (hibasak.empty()) return false;
            hozzafuz(tbrd, hibasak);
            recs = jok;
            return true;
        });
    }
    if (sor != 0) lablec();
    NyomtatasVege();
    NyomtMegmutatas();
    return true;
}

}  // namespace lbx::berell
