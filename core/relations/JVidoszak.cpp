// The period check of a relationship: payroll results, pay-item lines or
// working time stored in the months outside a new validity period.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/relations/JogviszonyAdatok.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// The first three Integers of a BERJ, BERD or HMID record are its keys.
struct Kulcs {
    // Filled by a raw copy from the start of a record, so the order and type of these fields must
    // match the record layouts.
    Integer ssz, jvssz, JVMssz;
};

// Every record of the file at `utvonal` (created empty when missing).
std::vector<char> honapFajl(const std::string& utvonal, std::size_t meret) {
    // A local file variable keeps the shared monthly ones assigned and positioned as they were.
    lbx::RecordFile f(meret);
    f.assign(utvonal);
    lbx::nyitasProtokoll(f, IOHiba);
    lbx::ZarasVegen zaras(f);
    return f.readAllBytes();
}

bool vanRekord(const std::vector<char>& adat, std::size_t meret, const Kulcs& k) {
    // Stepping by record size ignores an incomplete tail: 2600 bytes at size 1256 give records at
    // 0 and 1256, and the last 88 bytes are skipped.
    for (std::size_t i = 0; i + meret <= adat.size(); i += meret) {
        Kulcs r;
        // The copy avoids reading Integers in place from a character buffer.
        std::memcpy(&r, adat.data() + i, sizeof r);
        if (r.ssz == k.ssz && r.jvssz == k.jvssz && r.JVMssz == k.JVMssz) return true;
    }
    return false;
}

enum class Talalat { Nincs, BERJ, BERD, HMID };

// All three files are read before any is searched, so each gets created even when the first
// already holds a match. The sizes must equal those of the stored records.
Talalat honapVizsgalat(int honap, const Kulcs& k) {
    std::string y = lbx::szintKonyvtar(lbx::Szint::Y);
    std::vector<char> berj = honapFajl(lbx::haviFajl(y, "BERJ", honap), 1256);
    std::vector<char> berd = honapFajl(lbx::haviFajl(y, "BERD", honap), 680);
    std::vector<char> hmid = honapFajl(lbx::haviFajl(y, "HMID", honap), 1824);
    // The search order sets the priority: working time is reported only for a month with neither a
    // payroll result nor a pay-item line.
    if (vanRekord(berj, 1256, k)) return Talalat::BERJ;
    if (vanRekord(berd, 680, k)) return Talalat::BERD;
    if (vanRekord(hmid, 1824, k)) return Talalat::HMID;
    return Talalat::Nincs;
}

}  // namespace

bool JVidoszakEllenorzes(const std::string& kezd, const std::string& vege, Integer ssz,
                         Integer jvssz, Integer JVMssz, bool& szamfejtesVan, bool& munkaidoVan,
                         int& honap) {
    szamfejtesVan = false;
    munkaidoVan = false;
    honap = 0;
    std::string eleje = EvSzam + ".01.01";
    std::string vegeEv = EvSzam + ".12.31";
    // Text order puts a blank start before January 1 as well, so it too becomes the start of the
    // year.
    std::string k = kezd < eleje ? eleje : kezd;
    std::string v = (vege > vegeEv || lbx::uresDatum(vege)) ? vegeEv : vege;
    // The limits keep the month numbers within 1 to 12 for the loops below.
    int m1 = std::max(1, lbx::szamResz(k, 5, 2));
    int m2 = std::min(12, lbx::szamResz(v, 5, 2));

    struct Vizsgalt {
        int honap;
        bool elotte;  // before the period (else after it)
    };
    std::vector<Vizsgalt> honapok;
    // A period from April to September gives m1 = 4 and m2 = 9, so months 1 to 3 and then 10 to 12
    // are examined. A period covering the whole year leaves the list empty and the check succeeds
    // without opening a file.
    for (int m = 1; m < m1; ++m) honapok.push_back({m, true});
    for (int m = m2 + 1; m <= 12; ++m) honapok.push_back({m, false});

    const Kulcs kulcs{ssz, jvssz, JVMssz};
    for (const Vizsgalt& h : honapok) {
        const int m = h.honap;
        Talalat t = honapVizsgalat(m, kulcs);
        if (t == Talalat::Nincs) continue;
        // Since the first hit ends the scan, at most one of the two flags is set, and a false flag
        // does not prove that the other kind of data is absent.
        if (t == Talalat::HMID)
            munkaidoVan = true;
        else
            szamfejtesVan = true;
        // Months before the period come first in the list, so a hit there is reported ahead of one
        // after the period.
        honap = m;
        if (FejlesztoiKornyezet()) {
            std::string s = std::to_string(ssz) + "/" + std::to_string(jvssz) + "/" +
                            std::to_string(JVMssz) + " kódon " + std::to_string(m);
            if (t == Talalat::HMID)
                s += " hónapban van munkaidő.";
            else if (!h.elotte)
                s += " hónapban van számfejtés.";
            else if (t == Talalat::BERJ)
                s += " hónapban van számfejtés (havi összesítő).";
            else
                s += " hónapban van számfejtés (részletező).";
            lbx::ui().message(s);
        }
        return false;
    }
    // Reached only when no examined month had a hit; both flags are still false and the month is
    // 0.
    return true;
}

}  // namespace lbx
