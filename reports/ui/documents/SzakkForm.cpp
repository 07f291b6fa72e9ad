#include "reports/ui/documents/SzakkForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "reports/documents/SzakkAdatok.h"

TSzakkForm::TSzakkForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Szakképzési hj."));
    StaticText1 = new QLabel(QStringLiteral("A legyűjtendő irányítószám"), this);
    EIrsz = lbx::szovegMezo(this, 4);
    StaticText2 = new QLabel(QStringLiteral("A legyűjtendő munkaszám"), this);
    EMSZ = lbx::szovegMezo(this, 4);
    StaticText3 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    Csik->setValue(0);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(StaticText1, 0, 0);
    r->addWidget(EIrsz, 0, 1);
    r->addWidget(StaticText2, 1, 0);
    r->addWidget(EMSZ, 1, 1);
    r->addWidget(StaticText3, 2, 0);
    r->addWidget(Csik, 2, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumSize(297, 166);
    connect(RendbenGomb, &QPushButton::clicked, this, &QDialog::accept);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TSzakkForm::FormActivate() {
    EIrsz->clear();
    EMSZ->clear();
    EIrsz->setFocus(Qt::OtherFocusReason);
}

void TSzakkForm::AlapadatFeltoltes() {
    lbx::AlapadatFeltoltes([this](int p) { Csik->setValue(p); });
}

void TSzakkForm::HaviadatFeltoltes() {
    lbx::HaviadatFeltoltes([this](int p) { Csik->setValue(p); });
}

void TSzakkForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}
