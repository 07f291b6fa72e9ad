#include "payroll/ui/storing/HMIDtorlesForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"

using namespace lbx;

THMIDtorlesForm::THMIDtorlesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Megerősítés"));
    CBmunkaidotIs = new QCheckBox(QStringLiteral("A havi munkaidő adatot is töröljük!"), this);
    RendbenGomb = Gomb("&Rendben", this);
    MegseGomb = Gomb("&Mégse", this);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(CBmunkaidotIs);
    fo->addLayout(gombok);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] {
        ok = CBmunkaidotIs->isChecked();
        accept();
    });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
    new EnterLepteto(this, [this] { reject(); });
}

void THMIDtorlesForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    ok = false;
    CBmunkaidotIs->setChecked(true);
    CBmunkaidotIs->setFocus(Qt::OtherFocusReason);
}
