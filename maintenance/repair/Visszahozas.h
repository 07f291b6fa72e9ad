// The one way a deleted record of the company year comes back into its main
// file. A restore works on the record's identity, never on the index of a
// list line: what the operator chose is looked up afresh among the deleted
// records, and that lookup, the check that its key is free in the main file
// and the append run under the main file's exclusive lock. Of two
// workstations restoring at once the second thus finds what the first one
// stored, and a line whose record is gone brings back no other record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/RekordSegito.h"
#include "maintenance/repair/JavitoSegedek.h"

namespace lbx::javito {

// What one look at the two files decided.
template <class T>
struct VisszaTerv {
    std::vector<T> vissza;   // to the main file, in this order
    std::vector<T> kivesz;   // of those, the ones taken out of the deleted records
    std::vector<T> foglalt;  // chosen, but their key is in use: they stay deleted
    std::vector<T> eltunt;   // chosen, but no longer among the deleted records
};

// The deleted record shown as `valasztott`, found in `torolt` by its identity
// (`azonos`): the very record where several share it, else the first one of
// that identity; none taken yet in `foglalt` (marked taken). Null when gone.
template <class T, class Azonos>
const T* valasztottRekord(const std::vector<T>& torolt, const T& valasztott, Azonos&& azonos,
                          std::vector<bool>& foglalt) {
    const std::int64_t talalt = mutatottHelye(
        torolt, valasztott, azonos, [&](std::size_t i) { return static_cast<bool>(foglalt[i]); });
    if (talalt < 0) return nullptr;
    foglalt[static_cast<std::size_t>(talalt)] = true;
    return &torolt[static_cast<std::size_t>(talalt)];
}

// The plan for the records `valasztottak` (as the operator saw them): each is
// found among `torolt` by its identity and comes back when its key
// (`ugyanaz`) is free in `fo` and among those brought back before it.
template <class T, class Azonos, class Kulcs>
VisszaTerv<T> valasztottakTerve(const std::vector<T>& fo, const std::vector<T>& torolt,
                                const std::vector<T>& valasztottak, Azonos&& azonos,
                                Kulcs&& ugyanaz) {
    VisszaTerv<T> t;
    std::vector<bool> felhasznalt(torolt.size(), false);
    for (const T& v : valasztottak) {
        const T* r = valasztottRekord(torolt, v, azonos, felhasznalt);
        if (!r) {
            t.eltunt.push_back(v);
            continue;
        }
        auto sajat = [&](const T& f) { return ugyanaz(f, *r); };
        if (vanIlyen(fo, sajat) || vanIlyen(t.vissza, sajat)) {
            t.foglalt.push_back(*r);
            continue;
        }
        t.vissza.push_back(*r);
        t.kivesz.push_back(*r);
    }
    return t;
}

// New records (stubs) whose key is free in `fo` and in the plan go to the
// main file after the deleted ones.
template <class T, class Kulcs>
void csonkokHozza(VisszaTerv<T>& t, const std::vector<T>& fo, const std::vector<T>& csonkok,
                  Kulcs&& ugyanaz) {
    for (const T& cs : csonkok) {
        auto sajat = [&](const T& f) { return ugyanaz(f, cs); };
        if (!vanIlyen(fo, sajat) && !vanIlyen(t.vissza, sajat)) t.vissza.push_back(cs);
    }
}

// Runs the restore `terv`(main records, deleted records) -> VisszaTerv<T>
// for the year's files `foFajl` and `torlesFajl` ("DOLGADAT.DTA"). The plan
// is made once without a lock, so that a refusal or nothing to do copies
// nothing; then the safety copies of the files that change are taken, and
// the plan is made again and carried out under the main file's exclusive
// lock: the records go to the main file first, then leave the deleted
// records (a crash between leaves a record in both, and the next restore
// finds its key in use). Returns the plan carried out (the first one when it
// brought nothing back), or nullopt when a safety copy failed and nothing
// changed.
template <class T, class Terv>
std::optional<VisszaTerv<T>> visszaallitas(const std::string& foFajl, const std::string& torlesFajl,
                                           Terv&& terv) {
    // The main file first: a restore elsewhere appends there before it takes
    // the records out of the deleted ones, so this look never sees a record
    // in both.
    const std::vector<T> fo = beolvas<T>(evFajl(foFajl));
    const VisszaTerv<T> elso = terv(fo, beolvas<T>(evFajl(torlesFajl)));
    if (elso.vissza.empty()) return elso;
    std::vector<std::string> masolandok{foFajl};
    if (!elso.kivesz.empty()) masolandok.push_back(torlesFajl);
    if (!biztonsagiMasolatok(masolandok)) return std::nullopt;
    RecordFile f(sizeof(T));
    f.assign(evFajl(foFajl));
    IOEredmeny e{};
    nyitasProtokoll(f, e);
    ZarasVegen zaras(f);
    RecordFile::Lock zar(f);
    const std::vector<T> most = f.readAll<T>();
    VisszaTerv<T> t = terv(most, beolvas<T>(evFajl(torlesFajl)));
    if (!t.vissza.empty()) f.appendAll(t.vissza.data(), t.vissza.size());
    kivesz(evFajl(torlesFajl), t.kivesz);
    return t;
}

}  // namespace lbx::javito
