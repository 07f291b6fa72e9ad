// Small pieces shared by the simplified-employment files.
#pragma once

#include <string>

#include "core/records/Berrekordok.h"

namespace lbx::egysz {

// A day text as a number (0 when it is none).
int napErtek(const std::string& s);
// Padded to two digits with "0".
std::string ketJegyre(const std::string& s);
int honapNapjai(int honap);
// An amount typed into a control (no number = 0).
double szam(const std::string& s);
// Last day - first day + 1 of a stored payment.
int fizetesNapjai(const BJtype& bj);

}  // namespace lbx::egysz
