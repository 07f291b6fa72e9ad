/*
 * Links the printer button of the main window with the system's printer list. Printers are handled
 * as indexes into a list fetched at the start of each action, so an index holds only for that
 * list. The caption comes from the lbx functions; the code here finds the current printer, asks
 * the user and sizes the button.
 */
#include "shell/ui/AlapNyomtatoBeallitas.h"

#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>

#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/AlapNyomtato.h"

namespace lbx {

std::vector<std::string> rendszerNyomtatok() { return ui().printers(); }

// Falls back to the first printer when the default is not in the list, and gives -1 only for an
// empty list.
int rendszerAlapNyomtato() {
    const std::vector<std::string> n = ui().printers();
    auto i = std::find(n.begin(), n.end(), ui().defaultPrinter());
    if (i != n.end()) return static_cast<int>(i - n.begin());
    return n.empty() ? -1 : 0;
}

}  // namespace lbx

namespace {
void gombFelirat(QPushButton* g, const std::string& felirat) {
    g->setText(lbx::qs(felirat));
    // The 16 pixels leave room around the text: a caption 120 wide makes a button of 136.
    g->resize(QFontMetrics(g->font()).horizontalAdvance(g->text()) + 16, g->height());
}

int indexe(const std::vector<std::string>& nyomtatok, const std::string& nev) {
    auto i = std::find(nyomtatok.begin(), nyomtatok.end(), nev);
    return i == nyomtatok.end() ? -1 : static_cast<int>(i - nyomtatok.begin());
}
}  // namespace

void NyomtatoKiiras(QPushButton* NyomtGomb) {
    auto nyomtatok = lbx::rendszerNyomtatok();
    gombFelirat(NyomtGomb, lbx::NyomtatoKiiras(nyomtatok, lbx::rendszerAlapNyomtato()).felirat);
}

void Nyomtatbelltsa1Click(QPushButton* NyomtGomb, QWidget* Label11) {
    auto nyomtatok = lbx::rendszerNyomtatok();
    int jelenlegi = indexe(nyomtatok, lbx::programNyomtato());
    if (jelenlegi < 0) jelenlegi = lbx::rendszerAlapNyomtato();
    std::optional<int> valasztott;
    if (nyomtatok.empty()) {
        lbx::ui().message(lbx::NINCS_NYOMTATO);
    } else if (auto v = lbx::ui().choosePrinter("Nyomtató beállítása", nyomtatok[jelenlegi])) {
        // A choice whose name is not in the list counts as no choice, so valasztott stays empty.
        if (int i = indexe(nyomtatok, v->printer); i >= 0) valasztott = i;
    }
    lbx::NyomtatoAllapot a = lbx::nyomtatoValasztas(nyomtatok, jelenlegi, valasztott);
    if (!nyomtatok.empty()) {
        gombFelirat(NyomtGomb, a.felirat);
        if (valasztott && Label11) NyomtGomb->move(40 + Label11->width(), NyomtGomb->y());
    }
}
