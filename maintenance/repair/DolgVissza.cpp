// The restore of deleted employees and the rebuilding of missing
// relationships and work data from the stored payroll.
#include <string>
#include <vector>

#include "core/people/Nevek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "maintenance/repair/Visszaallitas.h"
#include "maintenance/repair/Visszahozas.h"
#include "platform/Ui.h"

namespace lbx::dolgvissza {

using namespace javito;

namespace {

const char* const HIANYZO_NEV = "Hiányzó (sérült) adat!";

// The payroll results and pay-item rows of every month (created empty where
// missing), handed to `fn` as records with the keys in front.
template <class Fn>
void taroltBerek(Fn&& fn) {
    for (int m = 1; m <= 12; ++m) {
        ui().progressStep(static_cast<int>(100.0 * m / 12 + 0.5));
        for (const BJtype& bj : beolvas<BJtype>(evFajl(haviNev("BERJ", m)))) fn(bj);
        for (const JRtype& jr : beolvas<JRtype>(evFajl(haviNev("BERD", m)))) fn(jr);
    }
}

DRtype dolgozoCsonk(Integer ssz) {
    const DRtype mentett = DRrek;
    DRrek = DRtype{};
    DRnullazas();
    DRtype r = DRrek;
    DRrek = mentett;
    r.ssz = ssz;
    r.vez_nev1.set(JobbraTolt(HIANYZO_NEV, 40));
    return r;
}

JVtype jogviszonyCsonk(Integer ssz, Integer jvssz) {
    const JVtype mentett = JVrek;
    JVrek = JVtype{};
    JVnullazas();
    JVtype r = JVrek;
    JVrek = mentett;
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.belep.set("0000.00.00");
    r.JVkezd.set("0000.00.00");
    r.kilep.set("9999.99.99");
    r.JVvege.set("9999.99.99");
    r.aktiv = 1;
    return r;
}

JVMtype munkaadatCsonk(Integer ssz, Integer jvssz, Integer JVMssz) {
    JVMtype r{};
    JVMnullazas(r);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.JVMssz = JVMssz;
    r.ErvKezd.set("0000.00.00");
    r.ErvVege.set("9999.99.99");
    r.MKor.set("Nincs adat - helyreállított");
    return r;
}

// The keys in the main files.
bool sszKulcs(const DRtype& a, const DRtype& b) { return a.ssz == b.ssz; }
// An employee is the same person by number and tax id.
bool ugyanazDolgozo(const DRtype& a, const DRtype& b) {
    return a.ssz == b.ssz && a.adoazon.raw() == b.adoazon.raw();
}

// Every deleted record (those found under the lock, in file order, each
// taken by its identity `azonos`) whose key is free comes back, then the
// stubs whose key is still free. -1 when a safety copy failed (nothing
// changed then).
template <class T, class Azonos, class Kulcs>
int mindVissza(const std::string& foFajl, const std::string& torlesFajl,
               const std::vector<T>& csonkok, Azonos&& azonos, Kulcs&& ugyanaz, int& maradt) {
    const auto t = visszaallitas<T>(
        foFajl, torlesFajl, [&](const std::vector<T>& fo, const std::vector<T>& torolt) {
            VisszaTerv<T> terv = valasztottakTerve(fo, torolt, torolt, azonos, ugyanaz);
            csonkokHozza(terv, fo, csonkok, ugyanaz);
            return terv;
        });
    if (!t) return -1;
    maradt = static_cast<int>(t->foglalt.size());
    return static_cast<int>(t->vissza.size());
}

std::string maradtSzoveg(int maradt) {
    if (maradt == 0) return "";
    return "\n" + std::to_string(maradt) +
           " rekord a törölt adatok között maradt, mert a sorszáma már foglalt.";
}

}  // namespace

void HianyzokEllenorzese() {
    const std::vector<DRtype> dolgozok = beolvas<DRtype>(evFajl("DOLGADAT.DTA"));
    std::vector<DRtype> torolt = beolvas<DRtype>(evFajl("TORLDOLG.DTA"));
    std::vector<DRtype> csonkok;
    auto nincs = [](const std::vector<DRtype>& v, Integer ssz) {
        return !vanIlyen(v, [&](const DRtype& d) { return d.ssz == ssz; });
    };
    taroltBerek([&](const auto& r) {
        if (nincs(dolgozok, r.ssz) && nincs(torolt, r.ssz)) {
            csonkok.push_back(dolgozoCsonk(r.ssz));
            torolt.push_back(csonkok.back());
        }
    });
    if (csonkok.empty() || !biztonsagiMasolatok({"TORLDOLG.DTA"})) return;
    hozzafuz(evFajl("TORLDOLG.DTA"), csonkok);
}

std::vector<TorlottDolgozo> ListaBetoltes() {
    std::vector<TorlottDolgozo> sorok;
    const std::vector<DRtype> torolt = beolvas<DRtype>(evFajl("TORLDOLG.DTA"));
    for (std::size_t i = 0; i < torolt.size(); ++i) {
        const DRtype& d = torolt[i];
        sorok.push_back(
            {BalraTolt(std::to_string(d.ssz), 5) + " " + BalLevagJobbraTolt(DolgozoNeve(d), 40) +
                 " " + JobbraTolt(d.adoazon.get(), 10) + " " + JobbraTolt(d.adoszam.get(), 13) +
                 " " + JobbraTolt(d.tajszam.get(), 11) + "    [" + std::to_string(i) + "]",
             d});
    }
    return sorok;
}

bool VisszaGombClick(const TorlottDolgozo* valasztott) {
    if (!valasztott) return false;
    if (!ui().ask("Valóban visszaállíthatom?")) return false;
    const Integer ssz = valasztott->rekord.ssz;
    const auto t = visszaallitas<DRtype>(
        "DOLGADAT.DTA", "TORLDOLG.DTA",
        [&](const std::vector<DRtype>& fo, const std::vector<DRtype>& torolt) {
            return valasztottakTerve(fo, torolt, std::vector<DRtype>{valasztott->rekord},
                                     ugyanazDolgozo, sszKulcs);
        });
    if (!t) return false;
    if (!t->eltunt.empty())
        ui().message("Nem lehetett visszaállítani, mivel a(z) " + std::to_string(ssz) +
                     " sorszámú dolgozó már nincs a törölt dolgozók között!");
    else if (!t->foglalt.empty())
        ui().message("Nem lehetett visszaállítani, mivel van már " + std::to_string(ssz) +
                     " sorszámú dolgozó!");
    return !t->vissza.empty();
}

bool OsszesVisszaGombClick() {
    if (!ui().ask("Biztosan helyreállíthatok mindenkit?")) return false;
    int maradt = 0;
    const int vissza =
        mindVissza<DRtype>("DOLGADAT.DTA", "TORLDOLG.DTA", {}, ugyanazDolgozo, sszKulcs, maradt);
    if (maradt > 0) ui().message(maradtSzoveg(maradt).substr(1));
    return vissza > 0;
}

void JVhelyreGombClick() {
    if (!ui().ask("Indíthatom a hiányzó jogviszonyok helyreállítását?")) return;
    const std::vector<JVtype> jv = beolvas<JVtype>(evFajl("JOGVISZ.DTA"));
    std::vector<JVtype> torolt = beolvas<JVtype>(evFajl("TORLJOGV.DTA"));
    std::vector<JVtype> csonkok;
    taroltBerek([&](const auto& r) {
        auto sajat = [&](const JVtype& j) { return jvKulcs(j, r); };
        if (vanIlyen(jv, sajat) || vanIlyen(torolt, sajat)) return;
        csonkok.push_back(jogviszonyCsonk(r.ssz, r.jvssz));
        torolt.push_back(csonkok.back());
    });
    int maradt = 0;
    auto kulcs = [](const JVtype& a, const JVtype& b) { return jvKulcs(a, b); };
    const int vissza =
        mindVissza<JVtype>("JOGVISZ.DTA", "TORLJOGV.DTA", csonkok, kulcs, kulcs, maradt);
    if (vissza < 0) return;
    ui().progressStep(0);
    ui().message(std::to_string(vissza) + " db jogviszony adat lett helyreállítva." +
                 maradtSzoveg(maradt));
}

void JVMhelyreGombClick() {
    if (!ui().ask("Indíthatom a hiányzó jogviszony kiegészítő adatok helyreállítását?")) return;
    const std::vector<JVMtype> jvm = beolvas<JVMtype>(evFajl("JOGVMUNK.DTA"));
    std::vector<JVMtype> torolt = beolvas<JVMtype>(evFajl("TORLJOGVMUNK.DTA"));
    std::vector<JVMtype> csonkok;
    taroltBerek([&](const auto& r) {
        auto sajat = [&](const JVMtype& j) { return jvmKulcs(j, r); };
        if (vanIlyen(jvm, sajat) || vanIlyen(torolt, sajat)) return;
        csonkok.push_back(munkaadatCsonk(r.ssz, r.jvssz, r.JVMssz));
        torolt.push_back(csonkok.back());
    });
    int maradt = 0;
    auto kulcs = [](const JVMtype& a, const JVMtype& b) { return jvmKulcs(a, b); };
    const int vissza =
        mindVissza<JVMtype>("JOGVMUNK.DTA", "TORLJOGVMUNK.DTA", csonkok, kulcs, kulcs, maradt);
    if (vissza < 0) return;
    ui().progressStep(0);
    ui().message(std::to_string(vissza) + " db jogviszony kiegészítő adat lett helyreállítva." +
                 maradtSzoveg(maradt));
}

}  // namespace lbx::dolgvissza
