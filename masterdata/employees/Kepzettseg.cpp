#include "masterdata/employees/Kepzettseg.h"

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/lists/ListaSor.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/UpperCase.h"

namespace lbx {
namespace {

void nyitas() {
    DOLGKEPZfile.assign(szintUtvonal(Szint::C, "dolgkepz.dta"));
    DOLGKEPZnyitas();
}

}  // namespace

std::string kepzettsegCaption() {
    return "(" + std::to_string(DRrek.ssz) + ") " + JobbLevag(DolgozoNeve()) +
           " dolgozó képzettsége(i)";
}

std::vector<std::string> kepzettsegListaSorok() {
    nyitas();
    ZarasVegen zaras(DOLGKEPZfile);
    std::vector<std::string> sorok;
    std::vector<DKtype> mind = DOLGKEPZfile.readAll<DKtype>();
    for (std::size_t i = 0; i < mind.size(); ++i) {
        const DKtype& r = mind[i];
        if (r.ssz != DRrek.ssz) continue;
        sorok.push_back(BalLevagJobbraTolt(r.Vegz.get(), 30) + " " +
                        BalLevagJobbraTolt(r.Kiad.get(), 20) + " " +
                        BalLevagJobbraTolt(r.Irat.get(), 24) + " [" + std::to_string(i) + "]");
    }
    return sorok;
}

bool kepzettsegBetoltes(int rekordszam) {
    nyitas();
    ZarasVegen zaras(DOLGKEPZfile);
    if (rekordszam < 0 || rekordszam >= DOLGKEPZfile.count()) return false;
    DOLGKEPZfile.seek(rekordszam);
    DOLGKEPZfile.read(&DKrek);
    return true;
}

void kepzettsegTarolas(int pozicio, const std::string& vegz, const std::string& kiad,
                       const std::string& irat) {
    DKrek.ssz = DRrek.ssz;
    DKrek.Vegz.set(Levag(vegz));
    DKrek.Kiad.set(Levag(kiad));
    DKrek.Irat.set(Levag(upperCase(irat)));
    nyitas();
    ZarasVegen zaras(DOLGKEPZfile);
    RekordTarolas(DOLGKEPZfile, pozicio, &DKrek);
}

void kepzettsegTorles(int rekordszam) {
    nyitas();
    ZarasVegen zaras(DOLGKEPZfile);
    std::vector<DKtype> mind = DOLGKEPZfile.readAll<DKtype>();
    if (rekordszam < 0 || rekordszam >= static_cast<int>(mind.size())) return;
    mind.erase(mind.begin() + rekordszam);
    DOLGKEPZfile.replaceAll(mind);
}

}  // namespace lbx
