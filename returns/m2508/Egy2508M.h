// The 2508 M sheets of one person: what the 2508 driver hands the person's
// builder (the month's records it opened) and what the builder gives back
// (the field lines, the page counts of the dynamic pages, whether the person
// had data). The driver writes the header and places the file.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/ImportFajl.h"

namespace lbx {

// The month's files of a 2508 run, read once by the driver from the program
// folder's copies (P\C\Y).
struct Export2508Honap {
    int honap = 0;                     // 1-12
    std::vector<JVtype> jogviszonyok;  // JOGVISZ.DTA (the builders' ExpJOGVISZfile)
    std::vector<JVMtype> munkaadatok;  // JOGVMUNK.DTA

    // The positions of an employee's relationships and work data in the
    // vectors above, indexed at the first call.
    const std::vector<std::size_t>& dolgozoJogviszonyai(Integer ssz) const;
    const std::vector<std::size_t>& dolgozoMunkaadatai(Integer ssz) const;

  private:
    struct Index;
    mutable std::shared_ptr<const Index> index_;
    const Index& index() const;
};

// What the person's builder gives back.
struct Egy2508MEredmeny {
    MezoSorok sorok;  // the person's field lines
    // Pages of the dynamic page kinds: 06, 08, 09 (and 11), 10 and 12.
    int dlap06 = 0;
    int dlap08 = 0;
    int dlap0911 = 0;
    int dlap10 = 0;
    int dlap12 = 0;
    // The builder's own count of dynamic-page kinds; the header counts the
    // "$d_lap" lines it writes from the page counts instead.
    int dlapfajta = 0;
    bool voltadat = false;  // the builder ran for the person and wrote a file's worth
    bool vegzett = false;   // done flag of the builder
};

// The person's builder as the driver calls it: the export form's controls
// (the person's list line is the current one), the month, the employee and
// the employee's family record. CegbenCsakEFOvolt is True at the start of a
// run and set False when the person has a payroll record other than
// simplified employment.
using Egy2508MEpito =
    std::function<void(ABEVeVezerlok& v, const Export2508Honap& honap, const DRtype& dr,
                       const SZABtype& szab, Egy2508MEredmeny& e, bool& CegbenCsakEFOvolt)>;

// The builder of the M sheets.
void UjEgy2508M(ABEVeVezerlok& v, const Export2508Honap& honap, const DRtype& dr,
                const SZABtype& szab, Egy2508MEredmeny& e, bool& CegbenCsakEFOvolt);

}  // namespace lbx
