// The yearly legal amounts and the kind test the yearly table reads. Local to
// core/aev until the shared legal-amounts module provides them; the
// declarations match that module's, so switching is a change of include.
#pragma once

#include "core/records/Jogviszony.h"
#include "core/records/Mezok.h"

static inline Double Minimalber(int /*honap*/) { return 290800.0; }
static inline Double GarantaltBerminimum(int /*honap*/) { return 348800.0; }
static inline Double SzemelyiKedvezmeny() { return 96900.0; }
static inline bool EgyeniVallalkozoVagyHeti36() { return JVrek.jelleg == 7 || JVrek.jelleg == 53; }
