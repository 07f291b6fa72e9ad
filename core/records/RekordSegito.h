// Small helpers shared by the record families: a new record with zero
// padding and its defaults, reading a whole file through its file variable,
// the "one more than the largest" serial rule, the text of a list index,
// finding again the record a list line showed, and exchanging the places of
// two records a list showed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/files/RecordFile.h"

namespace lbx {

// Two records the same in every byte (padding included): the identity of a
// record a list showed or a sheet opened, which refuses one changed since.
template <class T>
bool azonosBajtok(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A fresh record: every byte 0 (padding included), then the defaults.
template <class T>
T ujRekord(void (*nullazas)(T&)) {
    T r{};
    nullazas(r);
    return r;
}

// Every whole record of the file variable's file. A closed file is opened
// with its opener and closed again; an open one keeps its position.
template <class T>
std::vector<T> osszesRekord(RecordFile& f, void (*nyito)()) {
    if (f.isOpen()) {
        std::int64_t pos = f.position();
        std::vector<T> recs = f.readAll<T>();
        f.seek(pos);
        return recs;
    }
    nyito();
    std::vector<T> recs = f.readAll<T>();
    f.close();
    return recs;
}

// One more than the largest value of `mezo` among the records that `tartozik`
// accepts; 1 when there is none.
template <class T, class Pred, class Field>
int kovetkezoSorszam(const std::vector<T>& recs, Pred tartozik, Field mezo) {
    int legnagyobb = 0;
    for (const T& r : recs)
        if (tartozik(r)) legnagyobb = std::max<int>(legnagyobb, r.*mezo);
    return legnagyobb + 1;
}

// The text of a stored list index; empty for an index outside the list.
template <std::size_t N>
const char* listaElem(const std::array<const char*, N>& lista, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? lista[index] : "";
}

// Where the record a list line showed (`mutatott`) stands in `recs` now,
// found by its identity (`azonos`), never by the line's record number: the
// very record where several share the identity, else the first one of it;
// -1 when none has it (deleted meanwhile, or its numbers changed). Places
// `kihagy(i)` names (already taken by an earlier choice) are passed over.
template <class T, class Azonos, class Kihagy>
std::int64_t mutatottHelye(const std::vector<T>& recs, const T& mutatott, Azonos&& azonos,
                           Kihagy&& kihagy) {
    std::int64_t talalt = -1;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (kihagy(i) || !azonos(recs[i], mutatott)) continue;
        if (azonosBajtok(recs[i], mutatott)) return static_cast<std::int64_t>(i);
        if (talalt < 0) talalt = static_cast<std::int64_t>(i);
    }
    return talalt;
}
template <class T, class Azonos>
std::int64_t mutatottHelye(const std::vector<T>& recs, const T& mutatott, Azonos&& azonos) {
    return mutatottHelye(recs, mutatott, azonos, [](std::size_t) { return false; });
}

// The same for a list whose lines carry no record: where the record whose
// line `sor` (record number `rekordszam` in its brackets) was shown stands
// now, by what the line showed. Among the records `tartozik` accepts, the
// one at `rekordszam` when its line `sorja(r, rekordszam)` is still `sor`,
// else the first whose line with that number is `sor`; -1 when none.
template <class T, class Tartozik, class Sorja>
std::int64_t mutatottSorHelye(const std::vector<T>& recs, const std::string& sor,
                              std::int64_t rekordszam, Tartozik&& tartozik, Sorja&& sorja) {
    auto egyezik = [&](std::size_t i) {
        return tartozik(recs[i]) && sorja(recs[i], rekordszam) == sor;
    };
    if (rekordszam >= 0 && static_cast<std::size_t>(rekordszam) < recs.size() &&
        egyezik(static_cast<std::size_t>(rekordszam)))
        return rekordszam;
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (egyezik(i)) return static_cast<std::int64_t>(i);
    return -1;
}

// Where the two records a list showed next to each other stand now: `felso`
// right before `also` among the records `latszik` accepts, each found by its
// identity (`azonos`, see mutatottHelye). {-1, -1} when either is gone or
// changed, or when they no longer stand so (their order turned, or another
// record the list shows stands between them).
template <class T, class Azonos, class Latszik>
std::pair<std::int64_t, std::int64_t> szomszedosHelyek(const std::vector<T>& recs, const T& felso,
                                                       const T& also, Azonos&& azonos,
                                                       Latszik&& latszik) {
    const std::pair<std::int64_t, std::int64_t> nincs{-1, -1};
    const std::int64_t a = mutatottHelye(recs, felso, azonos);
    if (a < 0) return nincs;
    const std::int64_t b = mutatottHelye(
        recs, also, azonos, [&](std::size_t i) { return static_cast<std::int64_t>(i) == a; });
    if (b <= a) return nincs;
    for (std::int64_t i = a + 1; i < b; ++i)
        if (latszik(recs[static_cast<std::size_t>(i)])) return nincs;
    return {a, b};
}

// Exchanges the places of two records of the open file `f` under its
// exclusive lock: the places are where `helyek(recs)` finds them among the
// records read under that lock (by their identity, never by numbers read
// earlier); a negative place (they no longer stand where the list showed
// them) writes nothing. Every other record stays; the file is replaced in
// one step. True when exchanged.
template <class T, class Helyek>
bool mutatottCsere(RecordFile& f, Helyek&& helyek) {
    RecordFile::Lock zar(f);
    std::vector<T> recs = f.readAll<T>();
    const std::pair<std::int64_t, std::int64_t> h =
        helyek(static_cast<const std::vector<T>&>(recs));
    const auto n = static_cast<std::int64_t>(recs.size());
    if (h.first < 0 || h.second < 0 || h.first >= n || h.second >= n || h.first == h.second)
        return false;
    std::swap(recs[static_cast<std::size_t>(h.first)], recs[static_cast<std::size_t>(h.second)]);
    f.replaceAll(recs);
    return true;
}

// Where the record a sheet opened stands now. `megnyitott` is the record as
// the sheet loaded it from record `pozicio`: its bytes carry its numbers (or
// are its only identity), so it is found by them, never by the number
// alone: record `pozicio` when it still holds those bytes, else the first
// record that does (earlier records were deleted or moved meanwhile); -1
// when none does (deleted, or changed by another workstation meanwhile).
template <class T>
std::int64_t megnyitottHelye(const std::vector<T>& recs, const T& megnyitott,
                             std::int64_t pozicio) {
    auto azonos = [&](std::size_t i) { return azonosBajtok(recs[i], megnyitott); };
    if (pozicio >= 0 && static_cast<std::size_t>(pozicio) < recs.size() &&
        azonos(static_cast<std::size_t>(pozicio)))
        return pozicio;
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (azonos(i)) return static_cast<std::int64_t>(i);
    return -1;
}

// A sheet's store over the record it opened (see megnyitottHelye), the one
// routine of every record sheet: under the file's exclusive lock it finds
// the record again and writes `uj` there, and `utana(hely)` (the journal,
// the usage log) runs in that same lock. Nothing is written when the record
// is gone or changed. The file must be open; it stays open. The place
// written; -1 when refused. (The sheets' store routines take the opened
// record by value: a caller may hand the very buffer they change.)
template <class T, class Utana>
std::int64_t megnyitottFelulirasa(RecordFile& f, const T& megnyitott, std::int64_t pozicio,
                                  const T& uj, Utana&& utana) {
    RecordFile::Lock zar(f);
    const std::int64_t hely = megnyitottHelye(f.readAll<T>(), megnyitott, pozicio);
    if (hely < 0) return -1;
    f.seek(hely);
    f.write(&uj);
    utana(hely);
    return hely;
}
template <class T>
std::int64_t megnyitottFelulirasa(RecordFile& f, const T& megnyitott, std::int64_t pozicio,
                                  const T& uj) {
    return megnyitottFelulirasa(f, megnyitott, pozicio, uj, [](std::int64_t) {});
}

// The record a list line showed (`mutatott`, from record `rekordszam`) as
// it stands now, to open its sheet: found by identity (`azonos`, see
// mutatottHelye) among the file's records `recs`, never by the line's
// number alone. Its place, the record copied into `rekord`; -1 when none
// has its identity any more (the list is stale: refuse and reload).
template <class T, class Azonos>
std::int64_t mutatottMegnyitasa(const std::vector<T>& recs, const T& mutatott,
                                std::int64_t rekordszam, Azonos&& azonos, T& rekord) {
    std::int64_t hely = -1;
    if (rekordszam >= 0 && static_cast<std::size_t>(rekordszam) < recs.size() &&
        azonosBajtok(recs[static_cast<std::size_t>(rekordszam)], mutatott))
        hely = rekordszam;
    else
        hely = mutatottHelye(recs, mutatott, azonos);
    if (hely >= 0) rekord = recs[static_cast<std::size_t>(hely)];
    return hely;
}

// How the deletion of a record a list line showed ended: declined or refused
// (nothing changed), deleted, or not done because the record is no longer
// there (the list is stale: the form reloads it).
enum class TorlesEredmeny { maradt, torolve, eltunt };

}  // namespace lbx
