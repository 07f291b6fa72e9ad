// The restore of one deleted legal relationship.
#include <string>
#include <vector>

#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "maintenance/repair/Visszaallitas.h"
#include "platform/Ui.h"

namespace lbx::jogvvissza {

using namespace javito;

std::vector<std::string> JVlistaBetoltes() {
    const std::vector<DRtype> dolgozok = beolvas<DRtype>(evFajl("DOLGADAT.DTA"));
    std::vector<std::string> sorok;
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
        sorok.push_back(BalraTolt(std::to_string(jv.ssz), 4) + " " +
                        BalraTolt(std::to_string(jv.jvssz), 3) + " " + BalLevagJobbraTolt(nev, 40) +
                        " " + jv.belep.get() + " " + jv.kilep.get() + " " + jelleg);
    }
    return sorok;
}

void HelyreGombClick(int index) {
    if (index < 0) {
        ui().message("Először álljon rá arra a sorra, amit szeretne visszaállítani!");
        return;
    }
    HelyreAllitas(index);
}

bool HelyreAllitas(int index) {
    const std::vector<JVtype> torolt = beolvas<JVtype>(evFajl("TORLJOGV.DTA"));
    if (index < 0 || index >= static_cast<int>(torolt.size())) return false;
    const JVtype r = torolt[static_cast<std::size_t>(index)];
    const std::vector<JVtype> jv = beolvas<JVtype>(evFajl("JOGVISZ.DTA"));
    if (vanIlyen(jv, [&](const JVtype& j) { return jvKulcs(j, r); })) {
        ui().message(
            "Nem lehetett helyreállítani, mivel van már ilyen sorszámú jogviszonya a dolgozónak!");
        return false;
    }
    if (!biztonsagiMasolatok({"JOGVISZ.DTA", "TORLJOGV.DTA"})) return false;
    hozzafuz(evFajl("JOGVISZ.DTA"), std::vector<JVtype>{r});
    kivesz(evFajl("TORLJOGV.DTA"), std::vector<JVtype>{r});
    ui().message("A helyreállítás megtörtént!");
    return true;
}

}  // namespace lbx::jogvvissza
