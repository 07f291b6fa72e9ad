// The restore of deleted employees and the rebuilding of missing
// relationships and work data from the stored payroll.
#include <cstring>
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

// Every deleted record (those of `torlesFajl`, then the new `csonkok`) whose
// key is free moves to `foFajl`, in order; the others stay. Returns how many
// came back, or -1 when a safety copy failed (nothing changed then).
template <class T, class Kulcs>
int visszahozas(const std::string& foFajl, const std::string& torlesFajl,
                const std::vector<T>& csonkok, Kulcs&& ugyanaz, int& maradt) {
    std::vector<T> fo = beolvas<T>(evFajl(foFajl));
    std::vector<T> torolt = beolvas<T>(evFajl(torlesFajl));
    torolt.insert(torolt.end(), csonkok.begin(), csonkok.end());
    std::vector<T> vissza, marad;
    for (const T& r : torolt) {
        const bool foglalt = vanIlyen(fo, [&](const T& f) { return ugyanaz(f, r); });
        (foglalt ? marad : vissza).push_back(r);
        if (!foglalt) fo.push_back(r);
    }
    maradt = static_cast<int>(marad.size());
    if (vissza.empty() && csonkok.empty()) return 0;
    if (!biztonsagiMasolatok({foFajl, torlesFajl})) return -1;
    hozzafuz(evFajl(torlesFajl), csonkok);  // the stubs reach the deleted records first
    hozzafuz(evFajl(foFajl), vissza);
    kivesz(evFajl(torlesFajl), vissza);
    return static_cast<int>(vissza.size());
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

namespace {

// The deleted record the operator chose, found by its number and tax id (the
// very record where several share them); nullptr when it is gone.
const DRtype* valasztottRekord(const std::vector<DRtype>& torolt, const DRtype& valasztott) {
    const DRtype* talalt = nullptr;
    for (const DRtype& d : torolt) {
        if (d.ssz != valasztott.ssz || d.adoazon.raw() != valasztott.adoazon.raw()) continue;
        if (std::memcmp(&d, &valasztott, sizeof d) == 0) return &d;
        if (!talalt) talalt = &d;
    }
    return talalt;
}

bool sorszamFoglalt(const std::vector<DRtype>& dolgozok, Integer ssz) {
    if (!vanIlyen(dolgozok, [&](const DRtype& d) { return d.ssz == ssz; })) return false;
    ui().message("Nem lehetett visszaállítani, mivel van már " + std::to_string(ssz) +
                 " sorszámú dolgozó!");
    return true;
}

bool eltunt(const DRtype* r, Integer ssz) {
    if (r) return false;
    ui().message("Nem lehetett visszaállítani, mivel a(z) " + std::to_string(ssz) +
                 " sorszámú dolgozó már nincs a törölt dolgozók között!");
    return true;
}

}  // namespace

bool VisszaGombClick(const TorlottDolgozo* valasztott) {
    if (!valasztott) return false;
    if (!ui().ask("Valóban visszaállíthatom?")) return false;
    const Integer ssz = valasztott->rekord.ssz;
    // Looked at first, so that a refusal copies nothing.
    if (eltunt(valasztottRekord(beolvas<DRtype>(evFajl("TORLDOLG.DTA")), valasztott->rekord),
               ssz) ||
        sorszamFoglalt(beolvas<DRtype>(evFajl("DOLGADAT.DTA")), ssz))
        return false;
    if (!biztonsagiMasolatok({"DOLGADAT.DTA", "TORLDOLG.DTA"})) return false;
    // The checks again and the append under the lock of DOLGADAT.DTA, as a
    // new employee's save does: of two workstations restoring the employee,
    // or one restoring while the other stores a new employee with the same
    // number, the second finds what the first one stored.
    RecordFile f(sizeof(DRtype));
    f.assign(evFajl("DOLGADAT.DTA"));
    IOEredmeny e{};
    nyitasProtokoll(f, e);
    ZarasVegen zaras(f);
    RecordFile::Lock zar(f);
    const std::vector<DRtype> torolt = beolvas<DRtype>(evFajl("TORLDOLG.DTA"));
    const DRtype* r = valasztottRekord(torolt, valasztott->rekord);
    if (eltunt(r, ssz) || sorszamFoglalt(f.readAll<DRtype>(), ssz)) return false;
    const DRtype vissza = *r;
    f.append(&vissza);
    kivesz(evFajl("TORLDOLG.DTA"), std::vector<DRtype>{vissza});
    return true;
}

bool OsszesVisszaGombClick() {
    if (!ui().ask("Biztosan helyreállíthatok mindenkit?")) return false;
    int maradt = 0;
    const int vissza = visszahozas<DRtype>(
        "DOLGADAT.DTA", "TORLDOLG.DTA", {},
        [](const DRtype& a, const DRtype& b) { return a.ssz == b.ssz; }, maradt);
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
    const int vissza = visszahozas<JVtype>(
        "JOGVISZ.DTA", "TORLJOGV.DTA", csonkok,
        [](const JVtype& a, const JVtype& b) { return jvKulcs(a, b); }, maradt);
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
    const int vissza = visszahozas<JVMtype>(
        "JOGVMUNK.DTA", "TORLJOGVMUNK.DTA", csonkok,
        [](const JVMtype& a, const JVMtype& b) { return jvmKulcs(a, b); }, maradt);
    if (vissza < 0) return;
    ui().progressStep(0);
    ui().message(std::to_string(vissza) + " db jogviszony kiegészítő adat lett helyreállítva." +
                 maradtSzoveg(maradt));
}

}  // namespace lbx::dolgvissza
