// Applies the computed menu enabling to a Qt menu bar: each item is found by
// its captions from the top menu down.
#pragma once

#include <vector>

#include "shell/kezelo/Menupontok.h"

class QMenuBar;

namespace lbx {

// Items that the menu bar does not hold (yet) are passed over.
void menuEngedelyekAlkalmazasa(QMenuBar* menu, const std::vector<MenuEngedely>& engedelyek);

}  // namespace lbx
