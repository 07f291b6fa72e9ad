/*
 * Prompts for a date through a masked line, with an optional check box. What the caller sets
 * before showing the dialog (the date offered, the box enabled or not) is applied in showEvent,
 * and the answer is read after it closes.
 */
#include "core/ui/DatumBeForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"

TDatumBeForm::TDatumBeForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Dátum"));
    EDatum = new QLineEdit(this);
    EDatum->setInputMask(QStringLiteral("0000.00.00; "));
    CBreszletes = new QCheckBox(QStringLiteral("Részletes lista"), this);
    CBreszletes->setEnabled(false);
    RendbenGomb = new QPushButton(QStringLiteral("Rendben"), this);
    MegseGomb = new QPushButton(QStringLiteral("Mégse"), this);

    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(EDatum);
    fo->addWidget(CBreszletes);
    fo->addLayout(gombok);

    connect(RendbenGomb, &QPushButton::clicked, this, &QDialog::accept);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// displayText keeps the mask's blanks, which text() would drop, so an unfilled date still has its
// digits in fixed positions.
std::string TDatumBeForm::Datum() const { return lbx::ss(EDatum->displayText()); }

void TDatumBeForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show, such as restoring a minimized window, must not overwrite the date being
    // typed.
    if (e->spontaneous()) return;
    CBreszletes->setVisible(CBreszletes->isEnabled());
    EDatum->setText(lbx::qs(Kiindulas));
    EDatum->setFocus(Qt::OtherFocusReason);
}
