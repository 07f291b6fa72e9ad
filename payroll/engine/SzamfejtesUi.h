// The typed calls of the dialogs a computation opens mid-run. Messages,
// Yes/No questions and input boxes go through lbx::ui(); the dialogs of the
// computation go through this port, so that a test scripts a whole run.
// `RegiszterSzamfejtesUi` (the default) opens the forms through the registry
// of form openers; a form nobody registered counts as cancelled.
#pragma once

#include <string>

#include "core/records/Munkaido.h"

namespace lbx {

class TavolletiSzamolas;

class SzamfejtesUi {
  public:
    virtual ~SzamfejtesUi() = default;
    // TSzorzoForm: the multiplier of an item set to ask for one; `szoveg`
    // names the item, `szorzo` is offered. A cancelled prompt gives 0.
    virtual double Szorzo(const std::string& szoveg, double szorzo) = 0;
    // The same dialog with its question label `kerdes` in place of "Kérem,
    // adja meg a szorzót" (the month's hours, a percentage, an approval).
    virtual double SzorzoKerdes(const std::string& szoveg, const std::string& kerdes,
                                double szorzo) {
        (void)kerdes;
        return Szorzo(szoveg, szorzo);
    }
    // THMIbekerForm: the worked days of an individual computation without a
    // working-time record of month `honap`; fills `hmi` (workdays at 16,
    // worked days at 1708). Cancelling leaves the worked days as they were.
    virtual void HMIbekeres(int honap, HMItype& hmi) = 0;
    // TAtlagKerForm: the daily average earnings of the employee `ssz`, the
    // relationship `jvssz` and the work data `jvmssz` for month `ho`; 0 when
    // the operator cancels.
    virtual double AtlagKereset(int ho, int ssz, int jvssz, int jvmssz) = 0;
    // TTavolletiForm: the absence-fee confirmation dialog over the activated
    // computation `sz` (the operator may tick months in or out and overwrite
    // the fee); the confirmed daily fee, 0 when the operator cancels.
    virtual double TavolletiDijMegerosites(TavolletiSzamolas& sz) {
        (void)sz;
        return 0;
    }
    // TAEVjovSzamForm: the flat-rate sole trader's income from a revenue at
    // the work data's income percentage `szazalek`; 0 after "Mégse". The
    // default opens the form through the registry (payroll/soletrader).
    virtual double AEVjovSzam(double szazalek);
};

class RegiszterSzamfejtesUi final : public SzamfejtesUi {
  public:
    double Szorzo(const std::string& szoveg, double szorzo) override;
    double SzorzoKerdes(const std::string& szoveg, const std::string& kerdes,
                        double szorzo) override;
    void HMIbekeres(int honap, HMItype& hmi) override;
    double AtlagKereset(int ho, int ssz, int jvssz, int jvmssz) override;
    // Hands the computation to the form's opener in the request's `be`.
    double TavolletiDijMegerosites(TavolletiSzamolas& sz) override;
};

// The port a state uses unless it is given another one.
SzamfejtesUi& regiszterSzamfejtesUi();

// The multiplier typed into TSzorzoForm ("1,5" and "1.5" give 1.5; text
// that is no number gives 0).
double SzorzoErtek(const std::string& szoveg);

}  // namespace lbx
