/*
 * Lets the user pick a workbook and passes its path to the import. showEvent calls FormActivate,
 * which proposes the default source and sets megnyitva, so that a repeated activation within one
 * showing does not overwrite a typed path. Running the import leaves the dialog open.
 */
#include "exchange/ui/XLSimportForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "exchange/xlsimport/XLSimport.h"

namespace xi = lbx::xlsimport;

TXLSimportForm::TXLSimportForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Dolgozó import XLS-ből"));
    EForras = new QLineEdit(this);
    TallozasGomb = lbx::Gomb("&Tallózás", this);
    ImportGomb = lbx::Gomb("&Importálás", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);

    auto* sor = new QHBoxLayout;
    sor->addWidget(new QLabel(QStringLiteral("Import fájl"), this));
    sor->addWidget(EForras, 1);
    sor->addWidget(TallozasGomb);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(ImportGomb);
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(sor);
    fo->addLayout(gombok);
    setMinimumWidth(560);
    setTabOrder(EForras, TallozasGomb);
    setTabOrder(TallozasGomb, ImportGomb);
    setTabOrder(ImportGomb, BezarasGomb);

    connect(TallozasGomb, &QPushButton::clicked, this, [this] { TallozasGombClick(); });
    connect(ImportGomb, &QPushButton::clicked, this, [this] { ImportGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    FormCreate();
}

void TXLSimportForm::FormCreate() { megnyitva = false; }

void TXLSimportForm::FormActivate() {
    if (megnyitva) return;
    megnyitva = true;
    EForras->setText(QString::fromStdString(xi::alapForras()));
    EForras->setFocus(Qt::OtherFocusReason);
}

void TXLSimportForm::FormClose() { megnyitva = false; }

void TXLSimportForm::TallozasGombClick() {
    // When the file chooser is cancelled, forrasTallozas returns the path it was given, so the
    // field stays unchanged.
    EForras->setText(QString::fromStdString(xi::forrasTallozas(EForras->text().toStdString())));
}

// An empty path or a file not found is reported to the user by ImportFuttatas itself, so nothing
// is checked here.
void TXLSimportForm::ImportGombClick() { xi::ImportFuttatas(EForras->text().toStdString()); }

void TXLSimportForm::BezarasGombClick() { reject(); }

void TXLSimportForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

// accept and reject both end in done, so clearing the flag here covers either way of closing, and
// the next showing proposes the default again.
void TXLSimportForm::done(int r) {
    FormClose();
    QDialog::done(r);
}
