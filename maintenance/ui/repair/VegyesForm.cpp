/*
 * Dialog with a start button and a progress bar that runs the routine selected by the number in
 * `mit`. The caller sets `mit` before exec; it determines both the title at activation and the
 * work done on the start button. The routine's return value decides whether the dialog closes or
 * stays open.
 */
#include "maintenance/ui/repair/VegyesForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "maintenance/repair/Vegyes.h"
#include "core/ui/CsikUi.h"
#include "platform/ui/QtUi.h"

TVegyesForm::TVegyesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ellenőrző rutinok"));
    StaticText1 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setMaximum(100);
    Csik->setValue(0);
    RendbenGomb = lbx::AlapGomb("&Indítás", this);
    MegseGomb = lbx::Gomb("Mégse", this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(StaticText1);
    l->addWidget(Csik);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    l->addLayout(gombok);
    setMinimumWidth(420);
    connect(RendbenGomb, &QPushButton::clicked, this, &TVegyesForm::RendbenGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TVegyesForm::MegseGombClick);
}

void TVegyesForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TVegyesForm::FormActivate() {
    Csik->setMaximum(100);
    // Not every `mit` needs to have a title: with an empty result the present one stays, such as
    // one given by the caller.
    if (auto felirat = lbx::vegyes::FormActivateFelirat(mit)) setWindowTitle(lbx::qs(*felirat));
}

void TVegyesForm::RendbenGombClick() {
    lbx::vegyes::Utana utana = lbx::vegyes::Utana::Marad;
    {
        // The inner block ends the guard as soon as the routine returns, so the earlier port is
        // back before accept closes the dialog.
        lbx::CsikUi csik(Csik);
        utana = lbx::vegyes::RendbenGombClick(mit);
    }
    if (utana == lbx::vegyes::Utana::Bezar) accept();
}

void TVegyesForm::MegseGombClick() { reject(); }
