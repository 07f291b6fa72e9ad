#include "shell/ui/AlapNyomtatoBeallitas.h"

#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/AlapNyomtato.h"

namespace lbx {

std::vector<std::string> rendszerNyomtatok() {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(ss(n));
    return out;
}

int rendszerAlapNyomtato() {
    int i = static_cast<int>(
        QPrinterInfo::availablePrinterNames().indexOf(QPrinterInfo::defaultPrinterName()));
    return i < 0 && !QPrinterInfo::availablePrinterNames().isEmpty() ? 0 : i;
}

}  // namespace lbx

namespace {
void gombFelirat(QPushButton* g, const std::string& felirat) {
    g->setText(lbx::qs(felirat));
    g->resize(QFontMetrics(g->font()).horizontalAdvance(g->text()) + 16, g->height());
}
}  // namespace

void NyomtatoKiiras(QPushButton* NyomtGomb) {
    auto nyomtatok = lbx::rendszerNyomtatok();
    gombFelirat(NyomtGomb, lbx::NyomtatoKiiras(nyomtatok, lbx::rendszerAlapNyomtato()).felirat);
}

void Nyomtatbelltsa1Click(QPushButton* NyomtGomb, QWidget* Label11) {
    auto nyomtatok = lbx::rendszerNyomtatok();
    int jelenlegi = static_cast<int>(
        QPrinterInfo::availablePrinterNames().indexOf(lbx::qs(lbx::programNyomtato())));
    if (jelenlegi < 0) jelenlegi = lbx::rendszerAlapNyomtato();
    std::optional<int> valasztott;
    if (nyomtatok.empty()) {
        lbx::ui().message(lbx::NINCS_NYOMTATO);
    } else {
        QPrinter printer;
        printer.setPrinterName(lbx::qs(nyomtatok[jelenlegi]));
        QPrintDialog PrinterSetupDialog1(&printer, NyomtGomb->window());
        if (PrinterSetupDialog1.exec() == QDialog::Accepted) {
            int i = static_cast<int>(
                QPrinterInfo::availablePrinterNames().indexOf(printer.printerName()));
            if (i >= 0) valasztott = i;
        }
    }
    lbx::NyomtatoAllapot a = lbx::nyomtatoValasztas(nyomtatok, jelenlegi, valasztott);
    if (!nyomtatok.empty()) {
        gombFelirat(NyomtGomb, a.felirat);
        if (valasztott && Label11) NyomtGomb->move(40 + Label11->width(), NyomtGomb->y());
    }
}
