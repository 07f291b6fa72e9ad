// The main menu as data: every item in menu order with its depth, caption,
// component name and command (the name of its handler). Which items the
// logged-in operator may use is MenupontokBeallitasa's (shell/kezelo).
#pragma once

#include <string>
#include <vector>

namespace lbx {

struct MenuPont {
    int szint;              // 0 = top menu
    const char* felirat;    // caption, accelerator marks included; "-" = separator
    const char* komponens;  // component name
    const char* parancs;    // handler; nullptr for a sub-menu, a separator or no command
};

const std::vector<MenuPont>& Menufa();
const MenuPont* MenuPontKomponens(const std::string& komponens);

}  // namespace lbx
