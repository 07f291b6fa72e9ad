// The job-seeker figures of a leaver ("Igazolólap álláskeresési
// járadékhoz"): the start of the four calendar quarters before the exit, the
// contribution base and the insured months of that period, the contractual
// base pay at the end, and the fields of the dialog that shows them; and the
// job-seeker certificate printed from them.
//
// Everything concerns JVrek, DRrek and JVMrek as the caller left them; no
// data file is changed.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "certificates/common/IgazolasKeret.h"

namespace lbx {

struct BJtype;

// The dialog's fields, as texts.
struct MNL2010Adatok {
    std::string E6honap;
    std::string E6FEOR;
    std::string EKezdonap;
    std::string EJarAlap;
    std::string Ehonapszam;
    std::string Ealapber;
    // MaskEdit1 .. MaskEdit6: start and end of the three unpaid-leave periods.
    std::array<std::string, 6> MaskEdit;
};

// The fields as the dialog last left them (AlapbertKeres run from the menu
// changes only Ealapber); reset with the program state.
extern MNL2010Adatok MNL2010mezok;

// The start of the reference period of the exit date JVrek.kilep.
std::string KezdonapKereses();

// The contribution base and the insured months of the reference period that
// begins at `EKezdonap`, as the dialog shows them.
struct JarulekalapEredmeny {
    double alap = 0;
    double honapok = 0;
    std::string EJarAlap;    // plain number text
    std::string Ehonapszam;  // OsszegFormaz(4, 2, months)
};
JarulekalapEredmeny JarulekalapotKeres(const std::string& EKezdonap);

// Whether a payroll result counts into the contribution base: computed
// normally and a base of at least 0.3 times the month's minimum wage or any
// contribution (membership of the selection is tested by the caller).
bool JarulekalapbaSzamit(const BJtype& r, int honap);

// The contractual base pay from this year's wage table (plain number text);
// a pay mode other than monthly reminds the operator to check it.
std::string AlapbertKeres();

// FormActivate's filling: every field from the stored data, the periods empty.
MNL2010Adatok MNL2010Kitoltes();

// Whether leaving EKezdonap recomputes the base: only for a relationship
// begun before the open year.
bool KezdonapUtanUjraszamol();

// RendbenGombClick's check of the base pay: true accepts; a zero base pay
// asks whether to correct it (Yes keeps the dialog open: false).
bool MNL2010Elfogadhato(const std::string& Ealapber);

// Shows the dialog "TMNL2010Form" modally; its fields when confirmed, none
// when cancelled.
std::optional<MNL2010Adatok> MNL2010Dialogus();

// The value of a figure's text (normalised by SzamBeolvas); 0 for a text
// that is no number.
double MNL2010Szam(const std::string& szoveg);

// An unpaid-leave date as the certificates print it: "    --    " for an
// empty date.
std::string FizNelkuliDatum(const std::string& datum);

// The job-seeker certificate: `peldany` copies from the confirmed figures.
void AllaskeresesiNyomtatas(int peldany, const Kiallitas& k, bool CBosszesJVM,
                            const MNL2010Adatok& a);
// Shows the dialog first; nothing is printed when it is cancelled.
void AllaskeresesiNyomt(int peldany, const Kiallitas& k, bool CBosszesJVM);

}  // namespace lbx
