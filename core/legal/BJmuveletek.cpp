/*
 * Applies one operation to the amounts of a payroll result by walking fixed runs of Doubles in the
 * record's memory instead of naming each field. The public functions differ in the lambda they
 * hand to osszegenkent, which reads, computes and writes back one amount at a time. Adding whole
 * results also sums five byte counters, which the runs do not cover.
 */
#include "core/legal/BJmuveletek.h"

#include <cstddef>
#include <cstring>

#include "core/text/Szovegek.h"

namespace lbx {

namespace {

// The runs of consecutive amounts: offsets of the first and the last Double.
struct Sorozat {
    // Both offsets are inclusive: utolso is where the last Double starts, not where it ends.
    std::size_t elso, utolso;
};
constexpr Sorozat OSSZEGEK[] = {
    {offsetof(BJtype, brutto), offsetof(BJtype, SzocAdo)},
    {offsetof(BJtype, SzocAlapKedv), offsetof(BJtype, SZJAKtEH)},
    {offsetof(BJtype, kulonal), offsetof(BJtype, LevSzocho)},
    {offsetof(BJtype, EFOora), offsetof(BJtype, COVcafetKedvSZJA)},
    {offsetof(BJtype, KIVAa), offsetof(BJtype, KIVAcE)},
    {offsetof(BJtype, ApaSzab), offsetof(BJtype, ures15)},
};
// Each run ends where the next non-amount field begins.
static_assert(offsetof(BJtype, SzocAdo) + 8 == offsetof(BJtype, SzocKedvKod));
static_assert(offsetof(BJtype, SZJAKtEH) + 8 == offsetof(BJtype, SZJAKtA4A));
static_assert(offsetof(BJtype, LevSzocho) + 8 == offsetof(BJtype, efjell));
static_assert(offsetof(BJtype, COVcafetKedvSZJA) + 8 == offsetof(BJtype, devtip));
static_assert(offsetof(BJtype, KIVAcE) + 8 == offsetof(BJtype, KIVAkk));
static_assert(offsetof(BJtype, ures15) + 8 == offsetof(BJtype, BSZemeltNap));

// With b null, y stays 0 for each amount, which suits an operation that ignores its second
// argument.
template <class F>
void osszegenkent(BJtype& a, const BJtype* b, F muvelet) {
    auto* pa = reinterpret_cast<unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    for (const Sorozat& s : OSSZEGEK) {
        // The step is one Double, so a field added inside a run must be a Double too; any other
        // type would shift the reading of those after it.
        for (std::size_t off = s.elso; off <= s.utolso; off += sizeof(Double)) {
            Double x, y = 0;
            // memcpy works whatever alignment the offset has in the record.
            std::memcpy(&x, pa + off, sizeof x);
            if (pb) std::memcpy(&y, pb + off, sizeof y);
            x = muvelet(x, y);
            std::memcpy(pa + off, &x, sizeof x);
        }
    }
}

// The sum is formed in unsigned, so it cannot wrap before the test: 250 + 10 gives 260 and is
// stored as 255.
void bajtHozzaadas(Byte& a, Byte b) {
    unsigned osszeg = unsigned{a} + b;
    a = static_cast<Byte>(osszeg > 255 ? 255 : osszeg);
}

}  // namespace

void BJosszeadas(BJtype& a, const BJtype& b) {
    osszegenkent(a, &b, [](Double x, Double y) { return x + y; });
    bajtHozzaadas(a.BSZemeltNap, b.BSZemeltNap);
    bajtHozzaadas(a.ures17, b.ures17);
    bajtHozzaadas(a.ures18, b.ures18);
    bajtHozzaadas(a.ures19, b.ures19);
    bajtHozzaadas(a.ures20, b.ures20);
}

void BJaranyosHozzaadas(BJtype& a, const BJtype& b, Double szorzo) {
    // Only the product goes through Kerekit; the running sum is not rounded again.
    osszegenkent(a, &b, [szorzo](Double x, Double y) { return x + Kerekit(2, szorzo * y); });
}

void BJszorzas(BJtype& a, Double szorzo) {
    osszegenkent(a, nullptr, [szorzo](Double x, Double) { return x * szorzo; });
}

}  // namespace lbx
