// Codes of work-list rows as the list compares them.
#pragma once

#include <string>

#include "core/records/Berrekordok.h"
#include "core/text/Szovegek.h"

namespace lbx {

// The stored code padded to 8 characters.
inline std::string kod8(const JRtype& jr) { return JobbraTolt(jr.kod.raw(), 8); }

// The code read as a whole number; 0 when it is none.
inline long long kodSzam(const JRtype& jr) {
    long long n = 0;
    return EgeszSzam(SzamBeolvas(Levag(jr.kod.raw())), n) ? n : 0;
}

}  // namespace lbx
