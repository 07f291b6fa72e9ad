// The rules of the legal-relationship sheet: the fixed settings of each kind,
// the employment code (generation, the pension prefix, when it may be saved),
// the allowance dates, the checks before a save and the save itself. The sheet
// hands over its control values; messages and questions go through the Ui port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/Jogviszony.h"

namespace lbx {

// What a kind fixes on the sheet (CBjellegChange).
struct JellegSzabaly {
    bool datumok = true;             // EBelep, EKilep, EJVkezd, EJVvege, EMszMod enabled
    std::optional<std::string> kod;  // the code shown instead of the stored one
    bool kulfBiz = false;            // CBkulf_biz enabled
    bool ekhos = true;               // CBEKHOs enabled (else index 0)
    bool tavdij = true;              // Etavdij enabled
    bool evesSzoc = true;            // EEvesSzoc enabled (else "0")
    bool csalkedv = true;            // CBcsalkedv enabled (else index 2)
    bool tobbesJV = true;            // CBtobbesJV enabled (else unchecked)
    bool listak = true;              // CBJVtipus, CBelsohazasfajta, the allowance lists ...
    bool aktiv = false;              // CBaktiv enabled (else checked)
    bool jarFiz = false;             // EJarFizASZ, EJarFizNev enabled
    bool atalanyado = false;         // CBatalanyAdozo enabled
    bool nemKedvNyugd = false;       // CBnemKedvNyugd enabled
};
// For the chosen kind and the pension status of DRrek.
JellegSzabaly jellegSzabaly(int jelleg);

// Opening: a tavdij below 50 or above 150 asks whether to reset it; Yes sets
// JVrek.tavdij to 100.
void tavdijEllenorzes();
// The opening's warning when the code's pension status differs from DRrek's.
void nyugdijStatuszFigyelmeztetes(const std::string& kod);

// Writes JVrek.fkod for JVrek.jelleg and JVrek.belep of DRrek; a new record
// (pozicio -1) is numbered after the employee's stored relationships.
void FoglKodGen(std::int64_t pozicio);
// Entering the code field: a blank or all-zero code is generated for the
// chosen kind and entry date, then the pension prefix is brought in line with
// DRrek (asking unless the employee is no pensioner). Returns the code to show.
std::string EazonBelepes(const std::string& kod, int jelleg, const std::string& belep,
                         std::int64_t pozicio);
// A change of a value the code is made of (the chosen kind, the entry date):
// a code still blank or all zero, or the one this routine gave last
// (`generalt`, updated), becomes the code that entering the field gives for
// these values; the pension prefix is brought in line only where entering
// asks nothing. A code typed by the operator, or an entry date half typed,
// leaves the code as it is. The message about a changed serial is shown when
// the serial first changes. Returns the code to show.
std::string FoglKodKovetes(const std::string& kod, std::string& generalt, int jelleg,
                           const std::string& belep, std::int64_t pozicio);
// Whether the save button is enabled for the shown code.
bool RogzGombEng(const std::string& kod, int jvJelleg, int valasztottJelleg);

// The under-25 (30) allowance claimed: amount, start and end.
struct Kedvezmeny {
    double osszeg;
    std::string kezd, vege;
};
Kedvezmeny SZJA25Igen();
Kedvezmeny SZJA30Igen();
// The last day of the month of the 25th birthday of DRrek.
std::string SZJA25Vege();
// Leaving the end field: offers SZJA25Vege when `vege` differs; the date to
// keep is returned.
std::string SZJA25VegeEllenorzes(const std::string& vege, int kedvIndex);
// Leaving the validity start while the allowance is claimed without a start.
void SZJA25KezdesBeallitas(const std::string& jvKezd, int kedvIndex, std::string& kezd,
                           std::string& vege);
// Leaving the exit date with both dates filled in: the pro-rata leave message
// when it differs from the days taken.
void kilepesSzabadsagEllenorzes(const std::string& belep, const std::string& kilep, int tvHataly);

// The controls the checks before a save read, the texts as the controls hold
// them (a masked date as the mask shows it).
struct JVlapAdatok {
    int jelleg = -1;  // CBjelleg index, -1 none
    int ekhos = -1;   // CBEKHOs index, -1 none
    std::string tavdij = "100";
    std::string fkod;
    std::string belep = URES_DATUM, kilep = URES_DATUM;
    std::string jvKezd = URES_DATUM, jvVege = URES_DATUM;
    int nincsMinTBJalap = 0;
    bool jvTipusEngedelyezve = true;
    int jvTipus = 1;
    std::string mszmod, jarFizASZ, jarFizNev;
    std::string szja25kezd = URES_DATUM, szja25vege = URES_DATUM;
    std::string szja30kezd = URES_DATUM, szja30vege = URES_DATUM;
    std::string ehTarsNev, ehTarsAzon, ehKezd = URES_DATUM, ehVege = URES_DATUM;
};
using JVlapBevittMezo = std::string JVlapAdatok::*;
// The check of the typed values, before every other check of a save: the
// first value that cannot be stored as typed (a text too long for its field,
// with a control character or a character code page 1250 lacks; a date that
// does not exist; an exit before the entry; the sheet's number fields check
// themselves) shows its message naming the field and is returned; null
// when every value can be stored. The fields in `kihagyva` are not checked.
// The absence-fee percentage a sheet takes (the opening questions anything
// outside 50-150 but may keep it).
inline constexpr double TAVDIJ_SZAZALEK_MAX = 1000;
JVlapBevittMezo JVlapBevitelEllenorzes(const JVlapAdatok& a,
                                       const std::vector<JVlapBevittMezo>& kihagyva = {});
enum class JVlapMezo { nincs, CBjelleg, CBEKHOs, Etavdij, CBnincsMinTBJalap, CBJVtipus };
// The checks in order; the control of the first blocking rule, or nincs.
JVlapMezo AdatokRendben(const JVlapAdatok& a);

enum class JVlapMentes {
    maradt,   // stopped by a check: nothing written, the sheet stays open
    mentve,   // written; the sheet closes
    marVolt,  // an active relationship with the same code: nothing written, the sheet closes
};
inline constexpr const char* JV_ELTUNT_MENTES =
    "A jogviszonyt időközben törölték vagy módosították, ezért nem mentettem. Frissítse a "
    "listát!";
// RogzitesGombClick: `uj` is the record with the controls taken (Mentes),
// `megnyitott` the record as the sheet opened it from record `pozicio`.
// Past the checks, it goes into JVrek and is stored (JOGVISZ.DTA, JVBK.DTA,
// the usage log; jvTarolas). A changed record is stored over the one the
// sheet opened, found again under the file's lock: one another workstation
// deleted or changed meanwhile is refused with JV_ELTUNT_MENTES, nothing
// written (maradt, JVrek as before).
// A blocking check names its control in `hibas`.
JVlapMentes jvLapRogzites(std::int64_t pozicio, JVtype megnyitott, const JVlapAdatok& a,
                          const JVtype& uj, JVlapMezo* hibas = nullptr);

}  // namespace lbx
