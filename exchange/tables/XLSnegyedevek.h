// The quarters of the tables that keep them: their names and sums.
#pragma once

namespace lbx {

inline constexpr const char* NEGYEDEV_NEVEK[4] = {"I. negyedév", "II. negyedév", "III. negyedév",
                                                  "IV. negyedév"};

// Elements 13-16 of every row: the sums of months 1-3, 4-6, 7-9, 10-12.
template <class T>
void negyedevOsszegek(T& r) {
    for (auto& o : r.osszeg)
        for (int q = 0; q < 4; ++q) o[13 + q] = o[3 * q] + o[3 * q + 1] + o[3 * q + 2];
}

// Whether a month of quarter q (1-4) was paid.
template <class T>
bool negyedevFizetett(const T& r, int q) {
    return r.honapJelzo[3 * q - 3] || r.honapJelzo[3 * q - 2] || r.honapJelzo[3 * q - 1];
}

}  // namespace lbx
