// The quicksort shared by every sort of a data file, and the whole-file sort
// built on it.
//
// The order is the one of the classic in-place sort on the file: the middle
// record of a range ((L + R) div 2) is the pivot, its key kept in the shared
// RendezoKulcs; i runs up while key < pivot, j down while key > pivot, i <= j
// swaps; then L..j and i..R. It is not stable, and equal keys end up exactly
// where that partition puts them. Keys compare character by character by
// character code, a prefix first (UTF-8 byte order is code-point order).
//
// The work itself runs in memory: the file is mapped, its keys are built and
// ordered, and the records are written in their new order in one step (a side
// file renamed over the old one), so a failure leaves the old file or the new
// one, never a mixture. A file already in order is not rewritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/files/HaviFajlok.h"
#include "core/files/RecordFile.h"

namespace lbx {

// The pivot key of the partition under way, in code page 1250, at most 255
// characters; the key is compared after conversion back.
extern std::string RendezoKulcs;

// The order the quicksort gives: element k of the result is the index (in
// kulcsok) of the record that ends up at position k. utolsoPivot receives the
// index of the record last taken as pivot (-1 for no keys).
std::vector<std::size_t> quicksortSorrend(std::vector<std::string> kulcsok,
                                          std::ptrdiff_t& utolsoPivot);

// Puts the records into the order quicksortSorrend gave (sorrend[k] is the
// record that goes to position k), in place.
template <class T>
void sorrendbeRak(T* rekordok, std::vector<std::size_t>& sorrend) {
    const std::size_t kesz = static_cast<std::size_t>(-1);
    for (std::size_t kezdet = 0; kezdet < sorrend.size(); ++kezdet) {
        if (sorrend[kezdet] == kesz || sorrend[kezdet] == kezdet) continue;
        T tarolt = rekordok[kezdet];
        std::size_t hely = kezdet;
        for (;;) {
            std::size_t honnan = sorrend[hely];
            sorrend[hely] = kesz;
            if (honnan == kezdet) {
                rekordok[hely] = tarolt;
                break;
            }
            rekordok[hely] = rekordok[honnan];
            hely = honnan;
        }
    }
}

// Records in memory put into the quicksort's order of their keys, when there
// are at least two.
template <class T, class KulcsFn>
void quicksortRendezes(std::vector<T>& rekordok, KulcsFn&& kulcs) {
    if (rekordok.size() < 2) return;
    std::vector<std::string> kulcsok;
    kulcsok.reserve(rekordok.size());
    for (const T& r : rekordok) kulcsok.push_back(kulcs(r));
    std::ptrdiff_t pivot = -1;
    std::vector<std::size_t> sorrend = quicksortSorrend(std::move(kulcsok), pivot);
    sorrendbeRak(rekordok.data(), sorrend);
}

// Sorts the file of the file variable f, opened with its opener, when it holds
// at least `legalabb` records, and closes it (also when an I/O error is
// raised). The pivot buffer receives the last pivot record. True when sorted.
template <class T, class KulcsFn>
bool rendezFajl(RecordFile& f, void (*nyito)(), T& pivotPuffer, std::int64_t legalabb,
                KulcsFn&& kulcs) {
    ZarasVegen zaro(f);
    nyito();
    // Read and rewritten under one lock: what another copy appends waits, and
    // lands after the sorted records.
    RecordFile::Lock zar(f);
    RecordView rekordok = f.view();
    const std::size_t n = rekordok.count();
    if (n == 0 || static_cast<std::int64_t>(n) < legalabb) return false;
    std::vector<std::string> kulcsok;
    kulcsok.reserve(n);
    for (std::size_t k = 0; k < n; ++k) kulcsok.push_back(kulcs(rekordok.as<T>(k)));
    std::ptrdiff_t pivot = -1;
    std::vector<std::size_t> sorrend = quicksortSorrend(std::move(kulcsok), pivot);
    if (pivot >= 0) pivotPuffer = rekordok.as<T>(static_cast<std::size_t>(pivot));
    bool valtozott = false;
    for (std::size_t k = 0; k < n && !valtozott; ++k) valtozott = sorrend[k] != k;
    if (valtozott) {
        std::vector<const void*> uj(n);
        for (std::size_t k = 0; k < n; ++k) uj[k] = rekordok.record(sorrend[k]);
        f.replaceAllFrom(uj.data(), n);
    }
    return true;
}

}  // namespace lbx
