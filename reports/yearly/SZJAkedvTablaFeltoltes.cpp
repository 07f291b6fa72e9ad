// The collection of szjakedvmunka.dta (see SZJAkedv.h): every relationship
// in one pass, each month file read once, the rows found through an index.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/Szabadsag.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/yearly/EvesMunka.h"
#include "reports/yearly/SZJAkedv.h"

namespace lbx {

// Builds the yearly tax and allowance work file in memory and writes it in one go. The fill first
// opens each month file and refreshes the read copies, then creates one row per listed
// relationship, with an index from its key to its position. Each of the twelve month files adds
// its results to the rows through that index, and the year row is summed last, when all months are
// in. The rows have to start zeroed, since the month step only adds.
std::string SZJAkedvUtvonal() { return pathJoin({masolatEvKonyvtar(EvSzam), "szjakedvmunka.dta"}); }

SZJAKEDVtype SZJAkedvSor(const JVtype& jv, const DRtype& dr, const SZABtype* csalad) {
    SZJAKEDVtype r;
    // Clears the whole record, unused bytes included; the counts below and the month sums are
    // added onto these zeros.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.ssz = jv.ssz;
    r.jvssz = jv.jvssz;
    r.nev.set(BalLevagJobbraTolt(DolgozoNeve(dr), 40));
    r.adoazon.set(Levag(dr.adoazon.get()));
    if (csalad)
        for (int i = 1; i <= 10; ++i)
            if (EltartottSzamit(*csalad, i)) {
                r.cella[0][0] += 1;
                r.cella[0][1] += csalad->mert[i - 1];
            }
    return r;
}

void SZJAkedvHozzaad(SZJAKEDVtype& r, int m, const BJtype& bj) {
    // Months run from 1 to 12 and the grid from 0, so March (m = 3) goes to cella[2]; several
    // results of a month add up.
    Double* c = r.cella[m - 1];
    c[2] += bj.csalkedv;
    // Tax value at 15 percent: an allowance of 100000 adds 15000.
    c[3] += bj.csalkedv * 15 / 100;
    c[4] += bj.eredeti_adoalap + bj.SZJA25 + bj.SZJA30a;
    c[5] += bj.adoalap - bj.csalkedv;
    c[6] += bj.szemkedva;
    c[7] += bj.anya4a;
    c[8] += bj.szjam - bj.szjakem;
    c[9] += bj.SZJA25;
    c[10] += bj.EHkedv;
    c[11] += bj.SZJA30a;
}

void SZJAkedvEvesSor(SZJAKEDVtype& r) {
    // Starts at 2, so columns 0 and 1 of the year row keep the 0 from SZJAkedvSor.
    for (int c = 2; c < 12; ++c) {
        Double s = 0;
        for (int m = 0; m < 12; ++m) s += r.cella[m][c];
        r.cella[12][c] = s;
    }
}

bool SZJAkedvListazza(const JVtype& jv) {
    if (jv.jelleg == 47 || jv.jelleg == 48) return false;
    const std::string kilep = jv.kilep.raw();
    // No leaving date, or one in the open year or later, keeps the relationship. The years are
    // compared as four-character text: for 2024 a leaving date of 2023.12.31 drops out and
    // 2024.01.15 stays.
    return kilep.empty() || kilep == URES_DATUM || kilep.substr(0, 4) >= EvSzam;
}

void SZJAkedvTablaFeltoltes() {
    const std::string d = adatEvKonyvtar(EvSzam);
    for (const char* f : {"DOLGADAT.DTA", "JOGVISZ.DTA", "CSALSZAB.DTA"})
        FileHelyire(pathJoin({d, f}), true);
    for (int m = 1; m <= 12; ++m) {
        struct Havi {
            const char* tove;
            std::size_t meret;
        };
        for (const Havi h : {Havi{"BERD", sizeof(JRtype)}, Havi{"BERJ", sizeof(BJtype)}}) {
            RecordFile f(h.meret);
            f.assign(haviFajl(d, h.tove, m));
            nyitasProtokoll(f, IOHiba);
            f.close();
            FileHelyire(haviFajl(d, h.tove, m), true);
        }
    }

    const std::string y = masolatEvKonyvtar(EvSzam);
    const auto jvk = protokollRekordok<JVtype>(pathJoin({y, "JOGVISZ.DTA"}), IOHiba);
    const auto drk = protokollRekordok<DRtype>(pathJoin({y, "DOLGADAT.DTA"}), IOHiba);
    const auto csk = protokollRekordok<SZABtype>(pathJoin({y, "CSALSZAB.DTA"}), IOHiba);
    std::unordered_map<Integer, const DRtype*> dolgozok;
    // emplace keeps the first record of an ssz and ignores later ones. The map holds pointers into
    // drk, which must stay unchanged while they are used.
    for (const DRtype& dr : drk) dolgozok.emplace(dr.ssz, &dr);
    std::unordered_map<Integer, const SZABtype*> csaladok;
    for (const SZABtype& cs : csk) csaladok.emplace(cs.ssz, &cs);

    std::vector<SZJAKEDVtype> sorok;
    std::unordered_map<std::uint64_t, std::size_t> index;
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        const JVtype& jv = jvk[i];
        riportCsik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(jvk.size()));
        auto dr = dolgozok.find(jv.ssz);
        if (dr == dolgozok.end() || !SZJAkedvListazza(jv)) continue;
        auto cs = csaladok.find(jv.ssz);
        sorok.push_back(SZJAkedvSor(jv, *dr->second, cs != csaladok.end() ? cs->second : nullptr));
        index.emplace(jogviszonyKulcs(jv.ssz, jv.jvssz), sorok.size() - 1);
    }
    for (int m = 1; m <= 12; ++m) {
        const auto berj = protokollRekordok<BJtype>(haviFajl(y, "BERJ", m), IOHiba);
        for (const BJtype& bj : berj) {
            auto it = index.find(jogviszonyKulcs(bj.ssz, bj.jvssz));
            // Results whose relationship was not listed have no index entry and are passed over.
            if (it != index.end()) SZJAkedvHozzaad(sorok[it->second], m, bj);
        }
    }
    for (SZJAKEDVtype& r : sorok) SZJAkedvEvesSor(r);

    std::error_code hiba;
    std::filesystem::create_directories(y, hiba);
    RecordFile munka(sizeof(SZJAKEDVtype));
    munka.setWorkFile(true);
    munka.assign(SZJAkedvUtvonal());
    ZarasVegen z(munka);
    munka.replaceAll(sorok);
}

}  // namespace lbx
