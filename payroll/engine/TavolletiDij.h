// The daily absence fee as the gross-income step uses it: three operations,
// each giving the daily fee that the caller puts into BJ.tavoldij. The
// absence-fee computation installs its implementation at start-up; until
// then (and in tests that do not install one) every operation gives 0.
#pragma once

namespace lbx {

struct SzamfejtesAllapot;

class TavolletiDijSzamito {
  public:
    virtual ~TavolletiDijSzamito() = default;
    // The confirmation dialog, shown modally over the state of `a`: the
    // confirmed daily fee, 0 when the operator cancels.
    virtual double Megerosites(SzamfejtesAllapot& a, int honap) = 0;
    // Silently, from the month's hours `orak` (reset table, then filled).
    virtual double Orakbol(SzamfejtesAllapot& a, int honap, double orak) = 0;
    // Silently, the basic fee.
    virtual double Alap(SzamfejtesAllapot& a, int honap) = 0;
};

// The implementation in use (never null).
TavolletiDijSzamito& tavolletiDijSzamito();
// Installs an implementation (not owned); nullptr restores the one giving 0.
void tavolletiDijSzamitoBeallitas(TavolletiDijSzamito* sz);

}  // namespace lbx
