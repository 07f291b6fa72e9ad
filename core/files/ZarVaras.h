// The wait for a lock another workstation holds, in the steps of its window
// (platform/Varakozas.h): the record files' (RecordFile) and the year
// lock's (core/files/EvZar.h) alike.
#pragma once

#include <chrono>
#include <string>

#include "core/files/RecordFile.h"

namespace lbx {

// How a wait ended.
enum class LepesesVaras { Megvan, Feladva, Nem };
// Waits for the lock of `fd` until `until` in steps of ZAR_VARAS_LEPES_MS,
// the wait's window saying `szoveg` and painted between two steps: Megvan
// when taken, Feladva when the operator gave it up (only when
// `megszakithato`), Nem (errno set: EWOULDBLOCK when the deadline came
// first) otherwise.
LepesesVaras lepesenkentVaras(int fd, LockKind kind, std::chrono::steady_clock::time_point until,
                              const std::string& szoveg, bool megszakithato);

}  // namespace lbx
