/*
 * Asks for the number of days worked and shows the month's working days beside it. The opener sets
 * honap, showEvent passes it to the engine for the working days, and each change of the entry
 * decides whether the OK button is enabled. Pressing OK hands the text to the engine, and the
 * dialog closes as accepted only if the engine agrees.
 */
#include "payroll/ui/engine/HMIbekerForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "payroll/engine/HMIbeker.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

THMIbekerForm::THMIbekerForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Munkaidő adat bekérés egyedi számfejtéshez"));
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit(this);
    auto* mezok = new QFormLayout;
    mezok->addRow(QStringLiteral("Munkanapok száma"), Edit1);
    mezok->addRow(QStringLiteral("Ledolgozott napok száma"), Edit2);
    RendbenGomb = lbx::AlapGomb("&Rendben", this);
    MegseGomb = new QPushButton(QStringLiteral("&Mégse"), this);
    // Buttons in a QDialog are auto-default, so without this Enter would press the cancel button
    // while it has the focus.
    MegseGomb->setAutoDefault(false);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(mezok);
    fo->addLayout(gombok);
    connect(Edit2, &QLineEdit::textChanged, this,
            [this](const QString& t) { RendbenGomb->setEnabled(HMIbekerRendbenEngedve(ss(t))); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] {
        if (HMIbekerRendben(ss(Edit2->text()))) accept();
    });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void THMIbekerForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window; resetting then would wipe the typed days.
    if (e->spontaneous()) return;
    Edit1->setText(QString::number(HMIbekerAktivalas(honap)));
    Edit2->setText(QStringLiteral("0"));
    Edit2->selectAll();
    Edit2->setFocus(Qt::OtherFocusReason);
}
