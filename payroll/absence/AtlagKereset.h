// The daily average earnings for sick pay, worked out from the stored
// payroll results in four ways (the previous calendar year, the six months
// before the entitlement, no history, an earlier sick-pay month of the
// year), the proposed way and the operator's choice.
//
// `AtlagKerSzamolas` is the logic of the form TAtlagKerForm: the form shows
// its texts and hands the chosen way and the typed amount back. It reads the
// relationship, its work data and the month's working time given to it (the
// form takes them from JVrek, JVMrek and HMIrek).
#pragma once

#include <array>
#include <string>

#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx {

class AtlagKerSzamolas {
  public:
    AtlagKerSzamolas(int ho, int dolgssz, int dolgjv, int dolgjvmssz, const JVtype& jv,
                     const JVMtype& jvm, const HMItype& hmi);

    int ho, dolgssz, dolgjv, dolgjvmssz;
    JVtype JV;
    JVMtype JVM;
    HMItype HMI;
    double AtlagNapi = 0;

    // The texts of the form.
    std::string EJogNap, EElozoEv, E180nap;
    std::string EBNelozoEv, EgbAlapElozoEv, ENapiElozoEv;
    std::string EBN180nap, EgbAlap180nap, Enapi180nap;
    std::array<std::string, 18> racs;  // Edit1 .. Edit18
    std::string EgbAlapNincs, EnapiNincs, EvoltmarTappenz;
    std::string ENapiAtlag;
    int valasztott = 0;  // the ticked RadioButton1 .. 4; 0 none

    void FormActivate();
    void ElozoEvKeres();
    void Elozo180napKeres();
    void NincsElozmenyKeres();
    void VoltMarTappenzKeres();
    void Szamol();
    // RadioButton1Click .. RadioButton4Click.
    void RadioButtonClick(int melyik);
    // "Rendben" with the text of ENapiAtlag.
    void RendbenGombClick(const std::string& napiAtlag);
    void MegseGombClick();
};

// The days of a working-time record: calendar days less lost days.
int atlagKerNapok(const HMItype& h);

}  // namespace lbx
