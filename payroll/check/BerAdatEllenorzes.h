// The whole-year check of the stored pay-item rows ("Adatbázis ellenőrzés"
// of the stored pay-item browser): every row of BERD01..12 is tested against
// its payroll result, its working-time record, the employee, the legal
// relationship and its work data and their validity in the row's month; the
// faulty rows are printed with their codes, and in a deleting run they go
// into TBRD<mm>.DTA before the month file is rewritten with the sound rows.
//
// A deleting run needs the option "Hibás bejegyzések törlése", which takes
// the permission code; the acceptance holds only while the operator who gave
// it has the same company open. Before it the obligation files get dated
// safety copies and the year is packed into a ZIP package; when any of them
// fails nothing is checked and nothing changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx::berell {

// --- The option "Hibás bejegyzések törlése" -----------------------------------

// Ticking: asks the permission code; true (and remembered for this operator
// and company) when it was accepted.
bool HibasTorlesBekapcsolas();
// Unticking needs no code.
void HibasTorlesKikapcsolas();
// The acceptance stands and belongs to the logged-in operator and the open
// company.
bool HibasTorlesErvenyes();

// --- The tests ------------------------------------------------------------------

// What a row's tests look up: the files of its month and of the year.
struct HonapAdatok {
    int honap = 0;
    std::vector<BJtype> berj;
    std::vector<HMItype> hmid;
};
struct TorzsAdatok {
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
};

// The outcome of the six tests of one row, with the records found (null
// when not found).
struct Vizsgalat {
    bool bj = true, hmi = true, dr = true, jv = true, jvm = true, datum = true;
    const DRtype* dolgozo = nullptr;
    const JVtype* jogviszony = nullptr;
    const JVMtype* munkaadat = nullptr;
    bool hibas() const { return !(bj && hmi && dr && jv && jvm && datum); }
};

// Indexes of one month's and the year's files, each key to its first record
// in file order.
class Kereso {
  public:
    Kereso(const HonapAdatok& honap, const TorzsAdatok& torzs);
    ~Kereso();
    Kereso(const Kereso&) = delete;
    Kereso& operator=(const Kereso&) = delete;
    Vizsgalat Vizsgal(const JRtype& r) const;

  private:
    struct Indexek;
    const HonapAdatok& honap_;
    const TorzsAdatok& torzs_;
    Indexek* ix_;
};

// "BJ HMI DR JV JVM DÁTUM " as the failed tests give it.
std::string HibaKodok(const Vizsgalat& v);
// The printout line of a faulty row.
std::string HibasSor(int honap, const JRtype& r, const Vizsgalat& v);

// --- The run --------------------------------------------------------------------

// The preparation of a deleting run: the dated copies of the obligation
// files and the ZIP package. False, after telling the operator, when one of
// them failed.
bool TorlesElokeszites();

// The check of the year. `kipipalva`: the option is ticked; the run deletes
// only when its acceptance still holds. `haladas` gets the progress line of
// each month. False when a deleting run stopped before the check.
bool Ellenorzes(bool kipipalva, const std::function<void(const std::string&)>& haladas);

}  // namespace lbx::berell
