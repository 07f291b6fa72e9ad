// What the payroll cards read, loaded whole once and indexed by relationship:
// the twelve months' payroll results, pay-item rows and working-time records,
// the pension-fund memberships, the opening data sheet and the work data.
// One set lives for one card, or for a series (KartonSorozat).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "reports/cards/Kartonok.h"

namespace lbx {

// The pay-item prefixes the card tests, as bits of KartonTetel::jelzok.
namespace kartonJel {
inline constexpr std::uint32_t j90091 = 1u << 0;
inline constexpr std::uint32_t j157 = 1u << 1;
inline constexpr std::uint32_t j214 = 1u << 2;
inline constexpr std::uint32_t j2122 = 1u << 3;
inline constexpr std::uint32_t j122 = 1u << 4;
inline constexpr std::uint32_t j85 = 1u << 5;
inline constexpr std::uint32_t j9001 = 1u << 6;
inline constexpr std::uint32_t j9002 = 1u << 7;
inline constexpr std::uint32_t j1259 = 1u << 8;
inline constexpr std::uint32_t j114 = 1u << 9;
inline constexpr std::uint32_t j2016_2019 = 1u << 10;
inline constexpr std::uint32_t j155 = 1u << 11;
}  // namespace kartonJel
// The bits of a pay-item code (its raw bytes).
std::uint32_t kartonJelzok(const std::string& kod);

// What a card uses of a pay-item row.
struct KartonTetel {
    std::uint32_t jelzok;
    Double sz_alap;
    Double sz_ert;
    Double ktsg_ft;
};

inline std::uint64_t kartonKulcs(Integer ssz, Integer jvssz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ssz)) << 32) |
           static_cast<std::uint32_t>(jvssz);
}

// The keys of a result and its rows.
struct TetelKulcs {
    Integer ssz, jvssz, JVMssz, hanyadik;
    bool operator==(const TetelKulcs&) const = default;
};
struct TetelKulcsHash {
    std::size_t operator()(const TetelKulcs& k) const {
        return std::hash<std::uint64_t>()(kartonKulcs(k.ssz, k.jvssz) * 1000003u ^
                                          kartonKulcs(k.JVMssz, k.hanyadik));
    }
};

// One month: the results and working-time records of a relationship in file
// order, the rows of a result (ssz, jvssz, JVMssz, hanyadik) in file order.
struct KartonHonap {
    bool betoltve = false;
    std::vector<BJtype> eredmenyek;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> eredmenyIndex;
    std::vector<KartonTetel> tetelek;
    std::unordered_map<TetelKulcs, std::vector<std::uint32_t>, TetelKulcsHash> tetelIndex;
    std::vector<HMItype> munkaidok;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> munkaidoIndex;

    // The rows of a result (empty when none).
    const std::vector<std::uint32_t>& sorai(const BJtype& bj) const;
};

struct KartonSorozat::Adatok {
    std::array<KartonHonap, 12> honapok;
    bool nypBetoltve = false;
    std::unordered_map<Integer, std::string> nyp;  // employee: fund code + " " + name, the last one
    bool adatlapBetoltve = false;
    std::unordered_map<std::uint64_t, std::vector<ADATBEtype>> adatlap;
    bool jvmBetoltve = false;
    std::vector<JVMtype> jvm;

    // Month m (1-12): BERJ and BERD of the data folder and the program
    // folder's HMID, each opened by its opener (created when missing), read
    // whole and closed.
    const KartonHonap& honap(int m);
    // The pension-fund text of the employee: "nem tagja magánnyugdíjpénztárnak"
    // without a record, or when the copy of DOLGNYP.DTA does not open.
    std::string nyugdijPenztar(Integer ssz);
    // The opening data-sheet rows of the relationship (refreshed copy).
    const std::vector<ADATBEtype>& nyitoSorok(Integer ssz, Integer jvssz);
    // The work data of JVrek valid at the date (JOGVMUNKfile as the caller
    // left it, read whole once).
    JVMtype munkaadat(const std::string& datum);
};

}  // namespace lbx
