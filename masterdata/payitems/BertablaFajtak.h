// The kinds of default table of the wage-table form, in the order of the
// tables BT01 to BT44, and the form's caption for a kind.
#pragma once

#include <string>

namespace lbx {

extern const char* const BERTABLA_FAJTAK[44];
// "BT" + (index + 1, two digits) + EvSzam + ".DTA".
std::string BertablaCaption(int index);

}  // namespace lbx
