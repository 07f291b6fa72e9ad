// Rules of the employee sheet that need no window: the checks on leaving the
// tax id and TAJ fields, which fields follow the permanent address and the
// name while they agree, the save of DRrek with the e-mail address kept in
// the employee's leave-and-family record, and the master sheet printout.
#pragma once

#include <cstdint>
#include <string>

#include "core/records/Dolgozo.h"

namespace lbx {

// The operator for whom the birth-date message of the tax id always shows.
inline constexpr int ADOAZON_UZENET_KEZELO = 21;

// Leaving the tax id: each finding is shown through the Ui port; nothing is
// changed. `szulido` is the birth date as its masked edit shows it.
void AdoazonositoEllenorzes(const std::string& adoazon, const std::string& szulido);
// Leaving the TAJ number.
void TAJszamEllenorzes(const std::string& taj);
// A date as a masked edit shows it holds no digit.
bool uresMaszk(const std::string& szoveg);

// The nine parts of an address in the order of the sheet's controls.
enum class CimResz { irsz, varos, utca, jell, hazsz, epul, lh, em, ajto };
inline constexpr int CIM_RESZEK = 9;

struct CimKovetes {
    bool tartozkodasi = false;  // the temporary residence follows the part
    bool levelezesi = false;    // the mailing address follows the part
};
// Which addresses follow a change of a permanent-address part: those whose
// same part equals the permanent one in the record as loaded.
CimKovetes cimKovetes(const DRtype& betoltott, CimResz resz);
// The birth surname (given name) follows the surname (given name).
bool szuletesiVezeteknevKovet(const DRtype& betoltott);
bool szuletesiKeresztnevKovet(const DRtype& betoltott);

enum class DolgozoMentes {
    Felveve,       // a new employee appended
    MarLetezik,    // a new employee with a tax id already listed: nothing written
    Modositva,     // the record overwritten
    NemTalalhato,  // the edited record is gone: DOLGADAT.DTA unchanged
};

// Stores DRrek as the sheet's save does: pozicio -1 for a new employee
// (numbered here), otherwise the record the list showed. The e-mail address
// (trimmed, at most 50 characters) goes into the employee's CSALSZAB.DTA
// record. Every outcome but MarLetezik is logged.
DolgozoMentes DolgozoRogzites(std::int64_t pozicio, const std::string& emailcim);

// The texts of three lists as the sheet shows them when printing.
struct TorzslapSzovegek {
    std::string nyugdijas;       // CBny_fajta
    std::string okmany;          // CBszigfajta
    std::string allampolgarsag;  // Eallamp
};
// Writes the master sheet of DRrek into the print file (begun and ended
// here); the caller shows the preview.
void DolgozoTorzslap(const TorzslapSzovegek& szovegek);

// The employment modes of a relationship (JVtype.EKHOs).
extern const char* const EKHOS_LISTA[2];

}  // namespace lbx
