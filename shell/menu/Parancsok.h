// The commands of the main menu, by the names of their handlers
// ("Dolgozkadatai1Click"), and the enabling of the menu for the logged-in
// operator.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace lbx {

using Parancs = std::function<void()>;

const std::map<std::string, Parancs>& Parancsok();
// Runs a command; false when there is no command of that name.
bool MenuParancs(const std::string& kezelo);

// Enables the main window's menu for the logged-in operator and the open
// company (MenupontokBeallitasa); run after every login, every opening of a
// company and every change of operator.
void MenuAllapotFrissites();
// Makes the menu enabling reach the main window's menu (once, at start-up).
void MenuAlkalmazoTelepites();

}  // namespace lbx
