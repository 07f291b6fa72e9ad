// The month files of the labour table, the simplified-employment query and
// the detailed labour list: each month of a range opened in the data folder
// with the open-or-create protocol (a missing month file is created empty)
// and its read copy refreshed under the program folder.
#pragma once

#include <initializer_list>

namespace lbx {

void munkaugyiHonapokElokeszitese(int honaptol, int honapig,
                                  std::initializer_list<const char*> tovek);

}  // namespace lbx
