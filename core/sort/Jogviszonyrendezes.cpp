// The relationships in the order of the employee file. The new order is
// built in memory and written in one step; it is written only when every
// employee number is unique and every relationship has its employee, so that
// no relationship can be lost or doubled.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/sort/Rendezesek.h"
#include "platform/Ui.h"

namespace lbx {

bool Jogviszonyrendezes() {
    JOGVISZfile.assign(lbx::szintUtvonal(lbx::Szint::Y, "JOGVISZ.DTA"));
    DOLGADATfile.assign(lbx::szintUtvonal(lbx::Szint::Y, "DOLGADAT.DTA"));
    lbx::ZarasVegen jogviszonyZaras(JOGVISZfile);
    lbx::ZarasVegen dolgozoZaras(DOLGADATfile);
    JOGVISZnyitas();
    DOLGADATnyitas();
    // Read and rewritten under one lock; the message is shown after it.
    bool hang = false;
    std::string hiba = JOGVISZfile.exclusively([&] {
        std::vector<JVtype> jogviszonyok = JOGVISZfile.readAll<JVtype>();
        std::vector<DRtype> dolgozok = DOLGADATfile.readAll<DRtype>();
        if (!dolgozok.empty()) DRrek = dolgozok.back();
        if (!jogviszonyok.empty()) JVrek = jogviszonyok.back();

        std::unordered_map<Integer, int> dolgozoSzam;
        for (const DRtype& d : dolgozok) ++dolgozoSzam[d.ssz];
        for (const auto& [ssz, db] : dolgozoSzam) {
            if (db > 1) {
                hang = true;
                return std::string(
                    "Sérült a dolgozó lista. Egy dolgozó kód többször szerepel! Ezzel az üzenettel "
                    "kérjen segítséget az Ügyfélszolgálattól!");
            }
        }

        std::string arva;
        std::size_t arvaDb = 0;
        std::unordered_map<Integer, std::vector<std::size_t>> dolgozonkent;
        for (std::size_t k = 0; k < jogviszonyok.size(); ++k) {
            Integer ssz = jogviszonyok[k].ssz;
            if (dolgozoSzam.count(ssz) == 0) {
                arva += (arvaDb++ ? "; " : "") + std::to_string(ssz);
            } else {
                dolgozonkent[ssz].push_back(k);
            }
        }
        if (arvaDb > 0) {
            return "Hiba! Nem tudom rendezni a jogviszonyokat! Olyan jogviszonyt találtam (" +
                   std::to_string(arvaDb) +
                   " db), ami nincs dolgozóhoz rendelve (Sorszám: " + arva + ")!";
        }

        std::vector<JVtype> uj;
        uj.reserve(jogviszonyok.size());
        bool valtozott = false;
        for (const DRtype& d : dolgozok) {
            auto it = dolgozonkent.find(d.ssz);
            if (it == dolgozonkent.end()) continue;
            for (std::size_t k : it->second) {
                valtozott = valtozott || k != uj.size();
                uj.push_back(jogviszonyok[k]);
            }
        }
        if (valtozott) JOGVISZfile.replaceAll(uj);
        return std::string();
    });
    if (hiba.empty()) return true;
    if (hang) lbx::ui().beep();
    lbx::ui().message(hiba);
    return false;
}

}  // namespace lbx
