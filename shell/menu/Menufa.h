// The main menu as data: every item in menu order with its depth, caption,
// component name, command (the name of its handler), the right that enables
// it and the items that only the system operator may use or nobody.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lbx {

enum class MenuJelzo { Normal, CsakRendszer, MindigTiltott };

struct MenuPont {
    int szint;               // 0 = top menu
    const char* felirat;     // caption, accelerator marks included; "-" = separator
    const char* komponens;   // component name
    const char* parancs;     // handler; nullptr for a sub-menu, a separator or no command
    int jog = -1;            // right that enables it (Part of the rights table), -1 none
    MenuJelzo jelzo = MenuJelzo::Normal;
};

const std::vector<MenuPont>& Menufa();
const MenuPont* MenuPontKomponens(const std::string& komponens);

// The enabled state of every item for an operator; `jogos(jog)` answers the
// rights check for the open company. The system operator (101) has every
// right. A disabled sub-menu closes everything under it.
std::map<std::string, bool> MenuEngedelyek(int kezeloKod, const std::function<bool(int)>& jogos);

}  // namespace lbx
