// The amount table of the payroll card (the opening line, the twelve months,
// the turnover and cumulative lines) and its net wage and side tables: the
// month collection over the results of JVrek and their pay-item rows, and
// the printing of both blocks.
#pragma once

#include <array>

#include "core/records/Berrekordok.h"
#include "reports/cards/Kartonok.h"

namespace lbx {

class BerKartonOsszegek {
  public:
    // The opening data sheet and the twelve months collected.
    explicit BerKartonOsszegek(KartonSorozat::Adatok& adatok);

    // The table head, NY, the months with F and G after June, F and Ö after
    // December, and the note line.
    void osszegTabla() const;
    // The net wage line and the EKHO, cafeteria and rental blocks.
    void nettoTablak() const;

  private:
    using Honapok = std::array<Double, 12>;

    BJtype nyito_{};
    std::array<BJtype, 12> honap_{};
    Honapok s90091_{}, b2122_{}, s2122_{};
    Honapok net_{}, x_{}, p9002_{}, caf122_{}, caf85_{}, ekho_{}, rent_{}, renttax_{};
};

}  // namespace lbx
