#include "core/ui/LapForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/SzamMezok.h"
#include "platform/Ui.h"

namespace {

// The sheet's fields scroll inside the window when they are more than the
// screen holds; the area asks for the whole of its contents, so the sheet
// opens as large as the screen allows and the buttons stay below it.
class MezoTerulet : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const int sav = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        return widget()->sizeHint() + QSize(2 * frameWidth() + sav, 2 * frameWidth());
    }
};

}  // namespace

TLapForm::TLapForm(QWidget* parent) : QDialog(parent) {
    auto* terulet = new MezoTerulet(this);
    terulet->setFrameShape(QFrame::NoFrame);
    terulet->setWidgetResizable(true);
    terulet->setFocusPolicy(Qt::NoFocus);
    Mezok = new QWidget(terulet);
    terulet->setWidget(Mezok);
    RogzitesGomb = lbx::AlapGomb("&Rögzítés", this);
    MegseGomb = lbx::Gomb("&Mégse", this);

    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RogzitesGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(terulet, 1);
    fo->addLayout(gombok);
    // The field that takes the focus scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [terulet, this](QWidget*, QWidget* uj) {
        if (uj && Mezok->isAncestorOf(uj)) terulet->ensureWidgetVisible(uj);
    });

    lbx::mentoGomb(RogzitesGomb, [this] { RogzitesGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
    new lbx::EnterLepteto(this, [this] { MegseGombClick(); });
}

void TLapForm::RogzitesGombClick() {
    if (!Ellenorzes()) return;
    Mentes();
    if (!Tarolas()) return;
    valtozott = true;
    accept();
}

void TLapForm::MegseGombClick() { reject(); }

bool TLapForm::Hiba(QWidget* mezo, const std::string& uzenet) {
    lbx::ui().message(uzenet);
    if (mezo) mezo->setFocus(Qt::OtherFocusReason);
    return false;
}

void TLapForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    valtozott = false;
    // The sheet's controls come first in the focus order, in reading order,
    // the buttons last.
    std::vector<QWidget*> sor = lbx::OlvasasiSorrend(Mezok, lbx::FokuszalhatoElemek(Mezok));
    sor.push_back(RogzitesGomb);
    sor.push_back(MegseGomb);
    lbx::FokuszSorrend(sor);
    Betoltes();
    for (QWidget* w : sor)
        if (w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
}
