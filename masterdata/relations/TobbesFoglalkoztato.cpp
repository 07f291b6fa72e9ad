// The other-employer lists: the database TOBBESFOGL.DTA and the per-relationship
// lists of TOBBESFOGL_DOLG.DTA, their lines, storing and deletion.
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/JVlista.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

std::vector<TFtype> tfOlvasas(const std::string& nev) {
    TFfile.assign(pathJoin({adatEvKonyvtar(EvSzam), nev}));
    TOBBESFOGLnyitas();
    ZarasVegen zaras(TFfile);
    return TFfile.readAll<TFtype>();
}

}  // namespace

std::string tfFajlNev(Integer dolgozo) {
    return dolgozo != 0 ? "TOBBESFOGL_DOLG.DTA" : "TOBBESFOGL.DTA";
}

std::string tfListaSor(const TFtype& r, std::int64_t rekordszam) {
    const std::string azon = Levag(r.adoazon.get());
    return BalraTolt(std::to_string(r.sorszam), 4) + " " + BalLevagJobbraTolt(r.nev.get(), 30) +
           " " + BalLevagJobbraTolt(azon.empty() ? r.adoszam.get() : azon, 13) + " " +
           r.Kezd.get() + " " + r.Vege.get() + "         [" + std::to_string(rekordszam) + "]";
}

std::vector<std::pair<std::string, std::int64_t>> tfListaBetoltes(Integer dolgozo,
                                                                  Integer jogviszony) {
    std::vector<std::pair<std::string, std::int64_t>> sorok;
    const std::vector<TFtype> mind = tfOlvasas(tfFajlNev(dolgozo));
    for (std::size_t i = 0; i < mind.size(); ++i)
        if (mind[i].dolgozo == dolgozo && mind[i].jogviszony == jogviszony)
            sorok.emplace_back(tfListaSor(mind[i], static_cast<std::int64_t>(i)),
                               static_cast<std::int64_t>(i));
    return sorok;
}

bool tfBetoltes(std::int64_t k, Integer dolgozo) {
    const std::vector<TFtype> mind = tfOlvasas(tfFajlNev(dolgozo));
    if (k < 0 || k >= static_cast<std::int64_t>(mind.size())) return false;
    TFrek = mind[static_cast<std::size_t>(k)];
    return true;
}

void TFrogzites(std::int64_t pozicio, Integer dolgozo, Integer jogviszony) {
    TFrek.dolgozo = dolgozo;
    TFrek.jogviszony = jogviszony;
    TFfile.assign(pathJoin({adatEvKonyvtar(EvSzam), tfFajlNev(dolgozo)}));
    TOBBESFOGLnyitas();
    ZarasVegen zaras(TFfile);
    if (pozicio == -1) {
        TFrek.sorszam = UjTFsorszam(TFfile.readAll<TFtype>(), dolgozo, jogviszony);
        TFfile.append(&TFrek);
    } else {
        TFfile.seek(pozicio);
        TFfile.write(&TFrek);
    }
}

bool TFtorles(std::int64_t k, Integer dolgozo) {
    if (!ui().ask("Biztosan törölhetem a foglalkoztatót a listából?")) return false;
    std::vector<TFtype> mind = tfOlvasas(tfFajlNev(dolgozo));
    if (k < 0 || k >= static_cast<std::int64_t>(mind.size())) return false;
    {
        RecordFile naplo(sizeof(TFtype));
        naplo.assign(pathJoin({adatEvKonyvtar(EvSzam),
                               dolgozo != 0 ? "TOBBESFOGL_DOLGTORL.DTA" : "TOBBESFOGLTORL.DTA"}));
        IOEredmeny eredmeny{};
        nyitasProtokoll(naplo, eredmeny);
        ZarasVegen zaras(naplo);
        naplo.append(&mind[static_cast<std::size_t>(k)]);
    }
    mind.erase(mind.begin() + k);
    TFfile.assign(pathJoin({adatEvKonyvtar(EvSzam), tfFajlNev(dolgozo)}));
    TOBBESFOGLnyitas();
    ZarasVegen zaras(TFfile);
    TFfile.replaceAll(mind);
    return true;
}

std::vector<std::pair<std::string, std::int64_t>> tfAdatbazisSorok() {
    std::vector<std::pair<std::string, std::int64_t>> sorok;
    const std::vector<TFtype> mind = tfOlvasas("TOBBESFOGL.DTA");
    for (std::size_t i = 0; i < mind.size(); ++i)
        sorok.emplace_back(tfListaSor(mind[i], static_cast<std::int64_t>(i)),
                           static_cast<std::int64_t>(i));
    return sorok;
}

bool TFmasolasAdatbazisbol(std::int64_t k, Integer dolgozo, Integer jogviszony) {
    const std::vector<TFtype> mind = tfOlvasas("TOBBESFOGL.DTA");
    if (k < 0 || k >= static_cast<std::int64_t>(mind.size())) return false;
    TFrek = mind[static_cast<std::size_t>(k)];
    TFrek.dolgozo = dolgozo;
    TFrek.jogviszony = jogviszony;
    return true;
}

}  // namespace lbx
