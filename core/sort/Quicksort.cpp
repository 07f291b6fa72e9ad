/*
 * Works out a sorted order from keys alone: an index list is permuted together with the keys, and
 * the caller moves the records afterwards. Ranges wait on a stack instead of in recursive calls.
 * Each pivot passes through the shared RendezoKulcs, so the sort is not for parallel calls.
 */
#include "core/sort/Quicksort.h"

#include "platform/Codepage.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

std::string RendezoKulcs;

std::vector<std::size_t> quicksortSorrend(std::vector<std::string> kulcsok,
                                          std::ptrdiff_t& utolsoPivot) {
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(kulcsok.size());
    std::vector<std::size_t> sorrend(kulcsok.size());
    for (std::size_t k = 0; k < sorrend.size(); ++k) sorrend[k] = k;
    utolsoPivot = -1;
    if (n == 0) return sorrend;

    // Ranges still to sort; the left part is taken first, as the recursion does.
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> verem{{0, n - 1}};
    std::string pivot;
    while (!verem.empty()) {
        auto [L, R] = verem.back();
        verem.pop_back();
        std::ptrdiff_t kozep = (L + R) / 2;
        // Looked up through sorrend because earlier swaps may have moved the key; the caller needs
        // the index in the input.
        utolsoPivot = static_cast<std::ptrdiff_t>(sorrend[static_cast<std::size_t>(kozep)]);
        RendezoKulcs = fromUtf8(kulcsok[static_cast<std::size_t>(kozep)]);
        if (RendezoKulcs.size() > 255) RendezoKulcs.resize(255);
        pivot = toUtf8(RendezoKulcs);

        std::ptrdiff_t i = L, j = R;
        // A converted or cut pivot may equal no key, so the bounds L and R must stop the scans.
        do {
            while (i < R && kulcsok[static_cast<std::size_t>(i)] < pivot) ++i;
            while (j > L && kulcsok[static_cast<std::size_t>(j)] > pivot) --j;
            // At i = j the swap changes nothing, but both indexes move on and the loop ends.
            if (i <= j) {
                std::swap(kulcsok[static_cast<std::size_t>(i)],
                          kulcsok[static_cast<std::size_t>(j)]);
                std::swap(sorrend[static_cast<std::size_t>(i)],
                          sorrend[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);

        if (i < R) verem.emplace_back(i, R);
        if (L < j) verem.emplace_back(L, j);
    }
    return sorrend;
}

namespace {
const AlaphelyzetResz quicksortAlaphelyzet(Reteg::core, "rendezo kulcs",
                                           [] { RendezoKulcs.clear(); });
}  // namespace

}  // namespace lbx
