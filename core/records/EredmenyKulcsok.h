// The keys of a month's payroll results (employee, relationship, serial), to
// tell the item rows a result carries from the rows of a storing that did not
// finish. A storing writes its rows and its working-time claim first and its
// result last, as its commit: rows no result of the month carries belong to
// no computation, and every reader of the month's rows passes them over until
// the next storing or deletion removes them (payroll/storing/SzamfejtesTorles.h).
// Tools that show or repair the raw files see them.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/records/Berrekordok.h"

namespace lbx {

class EredmenyKulcsok {
  public:
    static constexpr std::size_t NINCS = static_cast<std::size_t>(-1);

    EredmenyKulcsok() = default;
    // The results `e[0] .. e[size()-1]` (a vector or a view of a file).
    template <class Eredmenyek>
    explicit EredmenyKulcsok(const Eredmenyek& e) {
        k_.reserve(e.size());
        for (std::size_t i = 0; i < e.size(); ++i) felvesz(e[i], i);
    }

    // Result `b` at position `hely`; of equal keys the first one counts.
    void felvesz(const BJtype& b, std::size_t hely);
    // The position of the result that carries `sor`, or NINCS.
    std::size_t hely(const JRtype& sor) const;
    bool hordozza(const JRtype& sor) const { return hely(sor) != NINCS; }

  private:
    struct Kulcs {
        Integer ssz, jvssz, hanyadik;
        bool operator==(const Kulcs&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Kulcs& k) const;
    };
    std::unordered_map<Kulcs, std::size_t, Hash> k_;
};

// The rows of `sorok` that one of `eredmenyek` carries, in their order.
std::vector<JRtype> eredmenyesSorok(std::vector<JRtype> sorok,
                                    const std::vector<BJtype>& eredmenyek);

}  // namespace lbx
