// The check of the from-to day prompt: both days whole numbers in 1..31.
// A first day after the last one passes; the caller deals with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lbx {

// The day typed in an edit, read as a whole number (empty or unreadable: 0).
int NapBeolvas(std::string_view szoveg);
bool NapErvenyes(int nap);
// The messages to show, in order; empty when the days are accepted.
std::vector<std::string> TPhibak(std::string_view kezdo, std::string_view zaro);

}  // namespace lbx
