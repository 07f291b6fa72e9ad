/*
 * Builds the list of relationships or employees that the user checks for printing, and writes the
 * chosen ones to egybeJV.dta. The helpers at the top tie the data folder to the read copies:
 * tobbJVfrissites renews a copy, tobbJVmasolat names it, and the readers here open only copies. A
 * line keeps its numbers and its record index, which the printing drivers later use to find the
 * record again.
 */
#include <cstddef>
#include <map>
#include <set>
#include <utility>

#include "certificates/common/IgazolasKeret.h"
#include "certificates/multi/TobbJV.h"
#include "certificates/multi/TobbJVkozos.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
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

// Dates are compared by their first four characters as text, which orders four-digit years
// correctly. With EvSzam 2023 an exit in 2022 drops the line; an exit in 2023 or an empty exit
// date keeps it.
bool listazando(int mit, const JVtype& jv) {
    if (mit == MIT_EFO && jv.jelleg != 48) return false;
    if (mit == MIT_EKHO && jv.EKHOs != 1) return false;
    const std::string kilep = jv.kilep.raw();
    if (!uresDatum(kilep) && resz(kilep, 0, 4) < EvSzam) return false;
    return true;
}

}  // namespace

std::string tobbJVmasolat(const char* fajl) { return pathJoin({masolatEvKonyvtar(EvSzam), fajl}); }

void tobbJVfrissites(std::initializer_list<const char*> fajlok) {
    for (const char* f : fajlok) FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), f}), false);
}

// emplace leaves an existing key alone, so the first record wins: numbers 5, 8, 5 give 5→0 and
// 8→1. The values are indexes into the vector passed in and mean nothing for another one.
std::map<Integer, std::size_t> elsoDolgozok(const std::vector<DRtype>& dolgozok) {
    std::map<Integer, std::size_t> m;
    for (std::size_t i = 0; i < dolgozok.size(); ++i) m.emplace(dolgozok[i].ssz, i);
    return m;
}

std::string TobbJVjellegSzoveg(Integer jelleg) { return JellegSzoveg(jelleg, JellegVagas::Elso); }

std::vector<TobbJVsor> JVListaBetoltes(int mit, bool osszevont) {
    tobbJVfrissites({"JOGVMUNK.DTA", "JOGVISZ.DTA", "DOLGADAT.DTA"});
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(tobbJVmasolat("DOLGADAT.DTA"), IOHiba);
    std::vector<TobbJVsor> sorok;
    if (osszevont) {
        for (std::size_t i = 0; i < dolgozok.size(); ++i) {
            TobbJVsor s;
            s.ssz = dolgozok[i].ssz;
            s.rekord = static_cast<int>(i);
            s.szoveg = BalraTolt(std::to_string(s.ssz), 4) + "    " +
                       BalLevagJobbraTolt(DolgozoNeve(dolgozok[i]), 100) + "  [" +
                       std::to_string(i) + "]";
            sorok.push_back(std::move(s));
        }
        return sorok;
    }
    const std::vector<JVtype> jvk = protokollRekordok<JVtype>(tobbJVmasolat("JOGVISZ.DTA"), IOHiba);
    const std::vector<JVMtype> munkaadatok =
        protokollRekordok<JVMtype>(tobbJVmasolat("JOGVMUNK.DTA"), IOHiba);
    const std::map<Integer, std::size_t> elso = elsoDolgozok(dolgozok);
    const std::string evVege = EvSzam + ".12.31";
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        const JVtype& jv = jvk[i];
        const auto d = elso.find(jv.ssz);
        std::string nev;
        if (d != elso.end())
            nev = DolgozoNeve(dolgozok[d->second]);
        else
            ui().message(TOBBJV_NINCS_DOLGOZO);
        // The job title shown is the one from the work data chosen for the last day of the year.
        const JVMtype m = JVMdatumra(munkaadatok.data(), munkaadatok.size(), jv, evVege);
        if (!listazando(mit, jv)) continue;
        TobbJVsor s;
        s.ssz = jv.ssz;
        s.jvssz = jv.jvssz;
        // The index in JOGVISZ.DTA, not in the list: if record 0 is filtered out, the first line
        // carries 1. The search by record number depends on this.
        s.rekord = static_cast<int>(i);
        s.szoveg = BalraTolt(std::to_string(jv.ssz), 4) + " " +
                   BalraTolt(std::to_string(jv.jvssz), 2) + " " + BalLevagJobbraTolt(nev, 25) +
                   " " + jv.belep.get() + " " + jv.kilep.get() + " " +
                   BalLevagJobbraTolt(TobbJVjellegSzoveg(jv.jelleg), 20) + " " +
                   BalLevagJobbraTolt(m.MKor.get(), 30) + " [" + std::to_string(i) + "]";
        sorok.push_back(std::move(s));
    }
    return sorok;
}

void EgybeJViras(const std::vector<TobbJVsor>& sorok, bool osszevont) {
    const std::vector<JVtype> jvk = protokollRekordok<JVtype>(tobbJVmasolat("JOGVISZ.DTA"), IOHiba);
    std::set<std::pair<Integer, Integer>> kulcsok;
    // When merged, jvssz is replaced by 0 here and in the lookup below, so the employee number
    // alone decides. A line for employee 7 then matches (7, 1) and (7, 2) alike.
    for (const TobbJVsor& s : sorok) kulcsok.emplace(s.ssz, osszevont ? 0 : s.jvssz);
    std::vector<JVtype> egybe;
    for (const JVtype& jv : jvk)
        if (jv.jelleg != 47 && jv.jelleg != 48 && kulcsok.count({jv.ssz, osszevont ? 0 : jv.jvssz}))
            egybe.push_back(jv);
    EgybeJVmegnyitas();
    // Closes the file when the function is left, also if replaceAll throws.
    ZarasVegen zaras(EGYBEJVfile);
    EGYBEJVfile.replaceAll(egybe);
}

}  // namespace lbx
