/*
 * Asks for confirmation before the posting settings are loaded again, with one option to empty the
 * list first. The caller runs it modally, then reads ok and the checkbox, which keep their values
 * until the next opening.
 */
#include "transfers/ui/posting/KONTbetoltesForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"

TKONTbetoltesForm::TKONTbetoltesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kontírozási beállítások újratöltése"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    CBtorles = new QCheckBox(QStringLiteral("Lista törlése, újratöltés alapból"), this);
    RendbenGomb = lbx::Gomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(CBtorles);
    fo->addLayout(g);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TKONTbetoltesForm::FormActivate() {
    // The dialog object is reused, so without this reset an earlier confirmation would still count
    // after a cancel.
    ok = false;
    CBtorles->setChecked(false);
}

void TKONTbetoltesForm::RendbenGombClick() {
    ok = true;
    accept();
}

void TKONTbetoltesForm::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (!ev->spontaneous()) FormActivate();
}
