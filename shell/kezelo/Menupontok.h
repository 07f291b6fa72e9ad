// Which commands of the main menu the logged-in operator may use
// (MenupontokBeallitasa). The main window owns the menu: it installs an
// applier that switches its items by the computed list; items that are not
// in the list are always enabled.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lbx {

struct MenuEngedely {
    std::string komponens;             // the menu item's component name
    std::vector<std::string> utvonal;  // captions from the top menu down to the item
    bool engedelyezve = false;
};

// The right-dependent items for operator `kezelo` in company `ceg`.
std::vector<MenuEngedely> menuEngedelyek(int kezelo, int ceg);

// The applier of the main window; nullptr removes it.
void setMenuAlkalmazo(std::function<void(const std::vector<MenuEngedely>&)> alkalmazo);

// For the logged-in operator (KezeloKod) and the open company (ZorqYrek.cegkod):
// names the system operator "Sys Op", then applies menuEngedelyek.
void MenupontokBeallitasa();

}  // namespace lbx
