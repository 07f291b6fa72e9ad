/*
 * Takes a start and an end month and runs the tax and contribution base table from within the
 * dialog. FormActivate must run before exec to set the range. Rendben passes the current pair on
 * and leaves the dialog open, so another range can follow; Mégse ends exec as rejected.
 */
#include "reports/ui/tax/AesJform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/CsikUi.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "reports/kiva/KIVAlista.h"

TAesJform::TAesJform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Adó és járulék alap és érték tábla"));
    StaticText1 = new QLabel(QStringLiteral("Időszak kezdete"), this);
    CBkezd = lbx::listaMezo(this, lbx::KIVA_IDOSZAKOK.data(), 13);
    StaticText2 = new QLabel(QStringLiteral("Időszak vége"), this);
    CBvege = lbx::listaMezo(this, lbx::KIVA_IDOSZAKOK.data(), 13);
    StaticText3 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::AlapGomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(StaticText1, 0, 0);
    r->addWidget(CBkezd, 0, 1);
    r->addWidget(StaticText2, 1, 0);
    r->addWidget(CBvege, 1, 1);
    r->addWidget(StaticText3, 2, 0);
    r->addWidget(Csik, 2, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumSize(262, 163);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
}

void TAesJform::FormActivate() {
    // Index 0 is the entry before the months, so 1 and 12 propose January to December, the whole
    // year.
    CBkezd->setCurrentIndex(1);
    CBvege->setCurrentIndex(12);
}

lbx::aesj::AesJertekek TAesJform::ertekek() const {
    // Filled by position, so the start index must come first. An untouched dialog gives {1, 12}.
    return {CBkezd->currentIndex(), CBvege->currentIndex()};
}

void TAesJform::RendbenGombClick() {
    // Kept in scope for the whole call, so the bar serves the table until AdoalapTabla returns.
    lbx::CsikUi csik(Csik);
    lbx::aesj::AdoalapTabla(ertekek());
}

void TAesJform::MegseGombClick() { reject(); }

void TAesJform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBkezd->setFocus(Qt::OtherFocusReason);
}
