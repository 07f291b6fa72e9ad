#include "masterdata/employees/JVvalasztas.h"

#include <algorithm>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

const char* const NINCS_DOLGOZO =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

template <class T>
std::vector<T> masolat(const char* nev) {
    FileHelyire(szintUtvonal(Szint::Y, nev), false);
    IOEredmeny eredmeny{};
    return protokollRekordok<T>(pathJoin({masolatEvKonyvtar(EvSzam), nev}), eredmeny);
}

const DRtype* dolgozoKereses(const std::vector<DRtype>& dolgozok, Integer ssz) {
    for (const DRtype& d : dolgozok)
        if (d.ssz == ssz) return &d;
    return nullptr;
}

bool kilepett(const JVtype& jv) {
    return !Levag(jv.kilep.get()).empty() && !uresDatum(jv.kilep.raw());
}

std::string jellegNev(Integer jelleg) {
    if (jelleg < 0 || jelleg >= JOGVISZONY_JELLEG_DB) return "";
    std::string nev = JOGVISZONY_JELLEGEK[jelleg].nev;
    return nev.substr(0, nev.find('('));
}

std::string sor(const JVtype& jv, int rekordszam) {
    return BalraTolt(std::to_string(jv.ssz), 4) + " " + BalLevagJobbraTolt(DolgozoNeve(), 30) +
           " " + JobbraTolt(jv.fkod.get(), 17) + " " + jv.belep.get() + " " + jv.kilep.get() + " " +
           jv.JVkezd.get() + "-" + jv.JVvege.get() + " " +
           BalLevagJobbraTolt(jellegNev(jv.jelleg), 40) + " [" + std::to_string(rekordszam) + "]";
}

}  // namespace

std::vector<JVvalasztoSor> JVlistaBetoltes(int szures) {
    std::vector<JVtype> jogviszonyok = masolat<JVtype>("JOGVISZ.DTA");
    std::vector<DRtype> dolgozok = masolat<DRtype>("DOLGADAT.DTA");
    std::vector<JVvalasztoSor> sorok;
    for (std::size_t i = 0; i < jogviszonyok.size(); ++i) {
        JVrek = jogviszonyok[i];
        if (szures == 0) {
            const DRtype* d = dolgozoKereses(dolgozok, JVrek.ssz);
            if (!d) {
                ui().message(NINCS_DOLGOZO);
                continue;
            }
            DRrek = *d;
        }
        if (DRrek.ssz != JVrek.ssz) continue;
        sorok.push_back({sor(JVrek, static_cast<int>(i)), kilepett(JVrek), static_cast<int>(i),
                         JVrek.ssz, JVrek.jvssz, JVrek.belep.raw()});
    }
    return sorok;
}

JVvalasztasEredmeny JVvalasztas(const JVvalasztoSor& sor) {
    const std::vector<JVtype> jogviszonyok = masolat<JVtype>("JOGVISZ.DTA");
    auto ez = [&sor](const JVtype& r) {
        return r.ssz == sor.ssz && r.jvssz == sor.jvssz && r.belep.raw() == sor.belep;
    };
    const std::size_t n = static_cast<std::size_t>(sor.rekordszam);
    auto it = sor.rekordszam >= 0 && n < jogviszonyok.size() && ez(jogviszonyok[n])
                  ? jogviszonyok.begin() + sor.rekordszam
                  : std::find_if(jogviszonyok.begin(), jogviszonyok.end(), ez);
    if (it == jogviszonyok.end()) {
        ui().message(JV_VALASZTAS_ELTUNT);
        return JVvalasztasEredmeny::eltunt;
    }
    std::vector<DRtype> dolgozok = masolat<DRtype>("DOLGADAT.DTA");
    const DRtype* d = dolgozoKereses(dolgozok, it->ssz);
    if (!d) {
        ui().message(NINCS_DOLGOZO);
        return JVvalasztasEredmeny::nincsDolgozo;
    }
    JVrek = *it;
    DRrek = *d;
    JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
    JOGVMUNKnyitas();
    ZarasVegen zaras(JOGVMUNKfile);
    JVMbetoltesDatumra(EvSzam + ".12.31");
    return JVvalasztasEredmeny::valasztva;
}

NyitoAdat nyitoAdatFajta() {
    const std::string ev = EvSzam;
    const bool azEvben = JVrek.belep.raw() <= ev + ".12.31" &&
                         (!kilepett(JVrek) || JVrek.kilep.raw() >= ev + ".01.01");
    if (!EgyeniVallalkozo() || JVrek.atalanyadozo != 1 || !azEvben) return NyitoAdat::Adattabla;
    return JVrek.belep.raw() > ev + ".01.01" ? NyitoAdat::AtalanyadozoNyito
                                             : NyitoAdat::ElsoNapElott;
}

}  // namespace lbx
