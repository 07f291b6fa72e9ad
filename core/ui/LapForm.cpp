#include "core/ui/LapForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "platform/Ui.h"

TLapForm::TLapForm(QWidget* parent) : QDialog(parent) {
    Mezok = new QWidget(this);
    RogzitesGomb = lbx::Gomb("&Rögzítés", this);
    MegseGomb = lbx::Gomb("&Mégse", this);

    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RogzitesGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Mezok, 1);
    fo->addLayout(gombok);

    connect(RogzitesGomb, &QPushButton::clicked, this, [this] { RogzitesGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
    new lbx::EnterLepteto(this, [this] { MegseGombClick(); });
}

void TLapForm::RogzitesGombClick() {
    if (!Ellenorzes()) return;
    Mentes();
    Iras();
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
    // The sheet's controls come first in the focus order, the buttons last.
    std::vector<QWidget*> sor = lbx::FokuszalhatoElemek(Mezok);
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
