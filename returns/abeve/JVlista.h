// The relationship list of the return export form as the builders take it:
// the work file JOGVISZM.DTA (copies of the relationships of the list, with
// the dates or serial the list build changed) and the checked lines of the
// list, each with its work-file record.
#pragma once

#include <string>
#include <vector>

#include "core/records/Jogviszony.h"
#include "core/records/Mezok.h"

namespace lbx {
struct ABEVeVezerlok;
}

namespace lbx::abeve {

// A record of JOGVISZM.DTA: the relationship layout, 616 bytes.
using JOGVISZMtype = JVtype;
static_assert(sizeof(JOGVISZMtype) == 616);

inline constexpr const char* JOGVISZM_NEV = "JOGVISZM.DTA";

// The work file under the program folder: P\C\Y\JOGVISZM.DTA.
std::string JOGVISZMutvonal();
// Every record of the work file, in file order (none when it is missing).
std::vector<JOGVISZMtype> JOGVISZMbetoltes();
// Replaces the whole work file with `rekordok` in one step.
void JOGVISZMiras(const std::vector<JOGVISZMtype>& rekordok);

// One checked line of the list.
struct JVlistaTetel {
    int sor = -1;         // position of the line in JVlista
    Integer rekord = -1;  // record number in JOGVISZM.DTA, from 0
    Integer ssz = 0;      // employee number
    Integer jvssz = 0;    // relationship serial (0: every relationship of the employee)
    Integer jelleg = 0;   // relationship kind
    std::string belep;    // entry date of the line, yyyy.mm.dd or "    .  .  "
    std::string kilep;    // exit date of the line
    // Day number of the exit date - day number of the entry date + 1 (a
    // casual worker's line holds the first and last day of one payroll record).
    int napok = 0;
    JOGVISZMtype jv{};  // the whole work-file record
};

// The day count of a line: the day of `kilep` (characters 9-10) minus the day
// of `belep` plus 1; a blank day counts as 0.
int tetelNapok(const std::string& belep, const std::string& kilep);

// The checked lines of v.JVlista, top to bottom, each with its record of
// `jogviszonyM` (the record number at the end of the line); a line whose
// number names no record is left out.
std::vector<JVlistaTetel> kijeloltTetelek(const ABEVeVezerlok& v,
                                          const std::vector<JOGVISZMtype>& jogviszonyM);
// The same with the work file read from disk.
std::vector<JVlistaTetel> kijeloltTetelek(const ABEVeVezerlok& v);

}  // namespace lbx::abeve
