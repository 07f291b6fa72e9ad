// What is stored for one legal relationship, looked up by date: the check
// that no payroll and no working time lie outside a new validity period, the
// work-data record valid on a date or belonging to a payroll result, and the
// job title on a date.
//
// The work-data look-ups overwrite the shared buffer JVMrek. Dates are the
// texts "yyyy.mm.dd"; day "00" stands for the whole month.
#pragma once

#include <cstddef>
#include <string>

#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"

namespace lbx {

// True when nothing of the relationship (ssz / jvssz / JVMssz) is stored in
// the months of EvSzam before the month of `kezd` or after the month of
// `vege` (the months holding the two dates themselves are not examined; a
// start before the year and an end after it, or blank, are moved to the
// year's bounds). Each examined month's BERJ, BERD and HMID files of the
// company year are opened with the open-or-create protocol, so empty files are
// left behind for the months that had none. On a hit the scan stops: the first
// flag is set for a payroll result or pay-item line (BERJ / BERD), the second
// for a working-time record (HMID), and `honap` holds the month. In the
// developer environment the hit is also shown.
bool JVidoszakEllenorzes(const std::string& kezd, const std::string& vege, Integer ssz,
                         Integer jvssz, Integer JVMssz, bool& szamfejtesVan, bool& munkaidoVan,
                         int& honap);

// The work data of the relationship in JVrek valid at the date into JVMrek,
// read from JOGVMUNKfile, which must be open (left positioned at its end).
// Validity compares year and month only; the last valid record in file order
// wins; with none valid, the relationship's last record, or an all-zero
// record when the employee has none. A blank date means December 31 of
// EvSzam, a day past the month's end the month's last day, a December 31 date
// every record started by then, an exit date before the date the exit date.
// JVrek.jvssz 0 takes the employee's records of every relationship.
void JVMbetoltesDatumra(const std::string& datum);
// The same over records in memory, for the relationship `jv`: the record
// JVMbetoltesDatumra would load (buffers untouched).
JVMtype JVMdatumra(const JVMtype* recs, std::size_t n, const JVtype& jv, const std::string& datum);

// The work data with the ssz, jvssz and JVMssz of BJrek into JVMrek (the
// reset record when there is none), read from the open JOGVMUNKfile.
void JVMbetoltesBJhez();

// The job title of the relationship in JVrek at the date, padded to 30
// characters: the first record whose whole validity dates cover the date
// (blank bounds open). 30 blanks for kinds 47 and 48. Opens and closes
// JOGVMUNKfile as assigned; JVMrek is left holding the matching record, or the
// file's last record when none matched.
std::string MunkakorDatumra(const std::string& datum);

}  // namespace lbx
