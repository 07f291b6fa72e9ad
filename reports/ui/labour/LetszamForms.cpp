/*
 * Builds two modal dialogs, one asking for a month range and working time, the other for a quarter
 * and a postal-code filter. The constructors create the controls and share one layout helper. The
 * caller runs FormActivate, then exec, then ertekek, which returns combo positions, not their
 * texts. FormActivate has to run before each opening, since the controls keep the values of the
 * last run.
 */
#include "reports/ui/labour/LetszamForms.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

namespace {

void letszamElrendezes(QDialog* d, QFormLayout* urlap, QPushButton* ok, QPushButton* megse) {
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(ok);
    gombok->addWidget(megse);
    auto* fo = new QVBoxLayout(d);
    fo->addLayout(urlap);
    fo->addLayout(gombok);
    // Only Mégse is wired here, because the two dialogs accept differently: one sets its own flag
    // first, the other calls accept directly.
    QObject::connect(megse, &QPushButton::clicked, d, &QDialog::reject);
    d->setMinimumWidth(360);
}

void letszamFokusz(QShowEvent* e, QWidget* w) {
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored; the focus then stays where the user left it.
    if (!e->spontaneous()) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

TLedolgOraForm::TLedolgOraForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ledolgozott óra tábla"));
    CBkezdoHo = lbx::listaMezo(this, lbx::ORATABLA_HONAPOK, 13);
    CBzaroHo = lbx::listaMezo(this, lbx::ORATABLA_HONAPOK, 13);
    CBmunkaido = lbx::listaMezo(this, lbx::ORATABLA_MUNKAIDOK, 4);
    RendbenGomb = lbx::Gomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);
    auto* urlap = new QFormLayout;
    urlap->addRow(QStringLiteral("Kezdő hónap"), CBkezdoHo);
    urlap->addRow(QStringLiteral("Záró hónap"), CBzaroHo);
    urlap->addRow(QStringLiteral("Munkidő"), CBmunkaido);
    letszamElrendezes(this, urlap, RendbenGomb, MegseGomb);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] {
        ok = true;
        accept();
    });
}

void TLedolgOraForm::FormActivate() {
    const lbx::LedolgOraErtekek e;
    lbx::indexBeallitas(CBkezdoHo, e.CBkezdoHo);
    lbx::indexBeallitas(CBzaroHo, e.CBzaroHo);
    lbx::indexBeallitas(CBmunkaido, e.CBmunkaido);
    // The form object is reused, so a true left by an earlier Rendben would otherwise survive a
    // later Mégse.
    ok = false;
}

lbx::LedolgOraErtekek TLedolgOraForm::ertekek() const {
    return {CBkezdoHo->currentIndex(), CBzaroHo->currentIndex(), CBmunkaido->currentIndex()};
}

void TLedolgOraForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    letszamFokusz(e, CBkezdoHo);
}

TNevesStatForm::TNevesStatForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Negyedéves záró létszám"));
    CBnev = lbx::listaMezo(this, lbx::NEVES_STAT_NEGYEDEVEK, 5);
    EIRSZ = lbx::szovegMezo(this, 4);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);
    auto* urlap = new QFormLayout;
    urlap->addRow(QStringLiteral("Időszak"), CBnev);
    urlap->addRow(QStringLiteral("A legyűjtendő irányítószám"), EIRSZ);
    letszamElrendezes(this, urlap, RendbenGomb, MegseGomb);
    connect(RendbenGomb, &QPushButton::clicked, this, &QDialog::accept);
    connect(CBnev, &QComboBox::currentIndexChanged, this, [this] { CBnevChange(); });
}

void TNevesStatForm::FormActivate() {
    EIRSZ->clear();
    lbx::indexBeallitas(CBnev, 0);
    // Needed beside CBnevChange: when the index is already 0, currentIndexChanged does not fire,
    // and a newly built button would stay enabled.
    RendbenGomb->setEnabled(false);
}

// Position 0 is the prompt and -1 means no selection; both keep Rendben disabled.
void TNevesStatForm::CBnevChange() { RendbenGomb->setEnabled(CBnev->currentIndex() > 0); }

lbx::NevesStatErtekek TNevesStatForm::ertekek() const {
    return {CBnev->currentIndex(), EIRSZ->text().toStdString()};
}

void TNevesStatForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    letszamFokusz(e, CBnev);
}
