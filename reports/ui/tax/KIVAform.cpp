/*
 * Collects the KIVA data of a chosen period and prints the list without closing the dialog. The
 * period box governs the other controls: CBhonapChange decides whether Rendben may be pressed and
 * whether the detailed list may be asked for, so a click on Rendben comes with an index of at
 * least 1. FormActivate has to run before exec.
 */
#include "reports/ui/tax/KIVAform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/CsikUi.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "reports/kiva/KIVAgyujtes.h"
#include "reports/kiva/KIVAlista.h"

TKIVAform::TKIVAform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("KIVA legyűjtés"));
    StaticText1 = new QLabel(QStringLiteral("Időszak"), this);
    // The whole period list is offered here, months first and the longer periods from index 13.
    CBhonap = lbx::listaMezo(this, lbx::KIVA_IDOSZAKOK.data(),
                             static_cast<int>(lbx::KIVA_IDOSZAKOK.size()));
    CBreszletes =
        new QCheckBox(QStringLiteral("Részletesen (havi bontásban) kérem listázni"), this);
    StaticText2 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::Gomb("&Rendben", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);

    auto* r = new QGridLayout;
    r->addWidget(StaticText1, 0, 0);
    r->addWidget(CBhonap, 0, 1);
    r->addWidget(CBreszletes, 1, 0, 1, 2);
    r->addWidget(StaticText2, 2, 0);
    r->addWidget(Csik, 2, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumSize(355, 164);
    connect(CBhonap, &QComboBox::currentIndexChanged, this, [this] { CBhonapChange(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
}

void TKIVAform::FormActivate() {
    CBhonap->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits no signal when the index is already 0, and
    // Rendben would then keep its old state.
    CBhonapChange();
    CBreszletes->setChecked(false);
    CBreszletes->setEnabled(false);
}

void TKIVAform::CBhonapChange() {
    const int i = CBhonap->currentIndex();
    // Index 0 turns both off, 5 allows Rendben only, and 13 allows both.
    RendbenGomb->setEnabled(i >= 1);
    CBreszletes->setEnabled(i > 12);
    // Going from 13 back to 5 also drops the tick, so a disabled box does not pass true to the
    // print call.
    if (!CBreszletes->isEnabled()) CBreszletes->setChecked(false);
}

void TKIVAform::RendbenGombClick() {
    const int i = CBhonap->currentIndex();
    const lbx::KIVAhonapok h = lbx::KIVAidoszakHonapjai(i);
    lbx::CsikUi csik(Csik);
    // Collecting comes before printing so that the list shows the chosen period. It takes the
    // month bounds, while printing takes the period index itself.
    lbx::KIVAfeltoltesUj(h.kezd, h.vege);
    lbx::KIVAnyomtatasUj(i, CBreszletes->isChecked());
}

void TKIVAform::BezarasGombClick() { reject(); }

void TKIVAform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBhonap->setFocus(Qt::OtherFocusReason);
}
