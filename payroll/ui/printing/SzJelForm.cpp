#include "payroll/ui/printing/SzJelForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"

using namespace lbx;

TSzJelForm::TSzJelForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Számfejtettek jelölése"));
    CBnormal = new QCheckBox(QStringLiteral("Normál havi bérszámfejtések"), this);
    CBegyedi = new QCheckBox(QStringLiteral("Egyedi számfejtések"), this);
    CBkilepett = new QCheckBox(QStringLiteral("Kilépett dolgozók jelölése is"), this);
    CBEFO = new QCheckBox(QStringLiteral("Egyszerűsített foglalkoztatottak"), this);
    RendbenGomb = Gomb("&Rendben", this);
    MegseGomb = Gomb("&Mégse", this);
    auto* fo = new QVBoxLayout(this);
    for (QCheckBox* c : {CBnormal, CBegyedi, CBkilepett, CBEFO}) fo->addWidget(c);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    fo->addLayout(gombok);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] {
        ok = true;
        accept();
    });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TSzJelForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    for (QCheckBox* c : {CBnormal, CBegyedi, CBkilepett, CBEFO}) c->setChecked(true);
    RendbenGomb->setFocus(Qt::OtherFocusReason);
}

void TSzJelForm::reject() {
    ok = false;
    QDialog::reject();
}
