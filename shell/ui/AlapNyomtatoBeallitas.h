// The default printer on the main window: the system's printers, the
// printer button `NyomtGomb` and the printer choice.
#pragma once

#include <string>
#include <vector>

class QPushButton;
class QWidget;

namespace lbx {

// The system's printers, in the system's order, and the index of its default one.
std::vector<std::string> rendszerNyomtatok();
int rendszerAlapNyomtato();

}  // namespace lbx

// Shows the stored printer on the button (caption and width).
void NyomtatoKiiras(QPushButton* NyomtGomb);
// The printer choice of the menu item "&Nyomtató beállítása" and of the button;
// Label11 is the working-date label the button sits beside.
void Nyomtatbelltsa1Click(QPushButton* NyomtGomb, QWidget* Label11);
