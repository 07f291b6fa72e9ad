// The year's stored results held still: the shared lock of the result file
// BERJ<mm>.DTA of every month of the open year (data folder), taken month by
// month in order, held while the guard lives.
//
// A storing runs whole under the exclusive lock of its month's BERJ and,
// under it, finds its employee and relationship in the master files before
// it writes. A deletion of an employee or a relationship that holds this
// guard from its check "nothing stored for it" until the record is out of
// its master file can thus never pass together with a storing for it: a
// storing in progress finishes first and the check sees its result; a
// storing that comes later finds the record gone. The guard is taken before
// any master file's lock (the lock order is BERJ, then the master files).
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/files/RecordFile.h"
#include "core/records/Berrekordok.h"

namespace lbx {

class EviEredmenyekZarva {
  public:
    EviEredmenyekZarva();
    ~EviEredmenyekZarva();
    EviEredmenyekZarva(const EviEredmenyekZarva&) = delete;
    EviEredmenyekZarva& operator=(const EviEredmenyekZarva&) = delete;

    // Month by month, January to December: `honapElott(m)` (when given),
    // then the month's file opened (open-or-create: a missing month appears
    // empty) and its shared lock taken, then its results as the data
    // folder's file holds them looked through. Stops at the first month with
    // a result `talalat` accepts and returns it (the months locked so far
    // stay held); 0 when there is none, every month held then.
    int keres(const std::function<bool(const BJtype&)>& talalat,
              const std::function<void(int)>& honapElott = {});

  private:
    struct Honap;
    std::array<std::unique_ptr<Honap>, 12> honapok_;
};

// Test seam: called by the deletions of an employee and of a relationship
// right after their check that nothing is stored for the record, before it
// leaves its master file (with the guard held). None by default.
using TorlesAblakHorog = void (*)();
extern TorlesAblakHorog torlesEllenorzesUtan;

}  // namespace lbx
