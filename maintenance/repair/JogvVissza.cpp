// The restore of one deleted legal relationship, with its deleted work data.
#include <string>
#include <vector>

#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "maintenance/repair/Visszaallitas.h"
#include "maintenance/repair/Visszahozas.h"
#include "platform/Ui.h"

namespace lbx::jogvvissza {

using namespace javito;

std::vector<TorlottJogviszony> JVlistaBetoltes() {
    const std::vector<DRtype> dolgozok = beolvas<DRtype>(evFajl("DOLGADAT.DTA"));
    std::vector<TorlottJogviszony> sorok;
    for (const JVtype& jv : beolvas<JVtype>(evFajl("TORLJOGV.DTA"))) {
        std::string nev = "Nem találom a dolgozót! Először azt állí";
        for (const DRtype& d : dolgozok)
            if (d.ssz == jv.ssz) {
                nev = DolgozoNeve(d);
                break;
            }
        const char* jelleg = jv.jelleg >= 0 && jv.jelleg < JOGVISZONY_JELLEG_DB
                                 ? JOGVISZONY_JELLEGEK[jv.jelleg].nev
                                 : "";
        sorok.push_back({BalraTolt(std::to_string(jv.ssz), 4) + " " +
                             BalraTolt(std::to_string(jv.jvssz), 3) + " " +
                             BalLevagJobbraTolt(nev, 40) + " " + jv.belep.get() + " " +
                             jv.kilep.get() + " " + jelleg,
                         jv});
    }
    return sorok;
}

void HelyreGombClick(const TorlottJogviszony* valasztott) {
    if (!valasztott) {
        ui().message("Először álljon rá arra a sorra, amit szeretne visszaállítani!");
        return;
    }
    HelyreAllitas(*valasztott);
}

bool HelyreAllitas(const TorlottJogviszony& valasztott) {
    const JVtype& v = valasztott.rekord;
    // A relationship is the employee's relationship of that number.
    auto ugyanaz = [](const JVtype& a, const JVtype& b) { return jvKulcs(a, b); };
    const auto t = visszaallitas<JVtype>(
        "JOGVISZ.DTA", "TORLJOGV.DTA",
        [&](const std::vector<JVtype>& fo, const std::vector<JVtype>& torolt) {
            return valasztottakTerve(fo, torolt, std::vector<JVtype>{v}, ugyanaz, ugyanaz);
        });
    if (!t) return false;
    if (!t->eltunt.empty()) {
        ui().message("Nem lehetett helyreállítani, mivel a(z) " + std::to_string(v.ssz) +
                     " sorszámú dolgozó " + std::to_string(v.jvssz) +
                     " sorszámú jogviszonya már nincs a törölt jogviszonyok között!");
        return false;
    }
    if (!t->foglalt.empty()) {
        ui().message(
            "Nem lehetett helyreállítani, mivel van már ilyen sorszámú jogviszonya a dolgozónak!");
        return false;
    }
    // Its work data come back with it: those of its deleted work data
    // whose key is free, under the work-data file's lock.
    const auto m = visszaallitas<JVMtype>(
        "JOGVMUNK.DTA", "TORLJOGVMUNK.DTA",
        [&](const std::vector<JVMtype>& fo, const std::vector<JVMtype>& torolt) {
            VisszaTerv<JVMtype> terv;
            for (const JVMtype& r : torolt) {
                if (r.ssz != v.ssz || r.jvssz != v.jvssz) continue;
                auto sajat = [&](const JVMtype& f) { return jvmKulcs(f, r); };
                if (vanIlyen(fo, sajat) || vanIlyen(terv.vissza, sajat)) {
                    terv.foglalt.push_back(r);
                    continue;
                }
                terv.vissza.push_back(r);
                terv.kivesz.push_back(r);
            }
            return terv;
        });
    std::string uzenet = "A helyreállítás megtörtént!";
    if (!m)
        uzenet += "\nA jogviszony kiegészítő adatai a törölt adatok között maradtak.";
    else if (!m->foglalt.empty())
        uzenet += "\n" + std::to_string(m->foglalt.size()) +
                  " kiegészítő adata a törölt adatok között maradt, mert a sorszáma már foglalt.";
    ui().message(uzenet);
    return true;
}

}  // namespace lbx::jogvvissza
