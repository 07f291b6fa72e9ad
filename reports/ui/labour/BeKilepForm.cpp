/*
 * Carries values between the interval dialog's controls and the lbx::bekilep functions.
 * FormActivate writes in the defaults, ertekek() reads the controls back, and RendbenGombClick
 * gives them to Nyomtat with a callback that moves the bar. Showing the dialog only sets the
 * focus, so its opener has to call FormActivate for the defaults to appear.
 */
#include "reports/ui/labour/BeKilepForm.h"

#include <QComboBox>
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

namespace {

// The position is the value stored as CBmit: 0 both, 1 joiners, 2 leavers. The constructor passes
// the length 3 separately, so both change together.
constexpr const char* const BK_MIT[] = {"Be- és kilépés", "Csak belépés", "Csak kilépés"};

}  // namespace

TBeKilepForm::TBeKilepForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Adott időszakban be-/kilépés"));
    Label1 = new QLabel(QStringLiteral("Időintervallum"), this);
    EKezd = lbx::maszkosMezo(this, "9999.99.99");
    Label2 = new QLabel(QStringLiteral("-"), this);
    EVege = lbx::maszkosMezo(this, "9999.99.99");
    Label3 = new QLabel(QStringLiteral("Lekérdezés"), this);
    CBmit = lbx::listaMezo(this, BK_MIT, 3);
    Label4 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(Label1, 0, 0);
    r->addWidget(EKezd, 0, 1);
    r->addWidget(Label2, 0, 2);
    r->addWidget(EVege, 0, 3);
    r->addWidget(Label3, 1, 0);
    r->addWidget(CBmit, 1, 1, 1, 3);
    r->addWidget(Label4, 2, 0);
    r->addWidget(Csik, 2, 1, 1, 3);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumSize(330, 150);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TBeKilepForm::FormActivate() {
    const lbx::bekilep::BeKilepErtekek e = lbx::bekilep::BeKilepAlapertekek();
    lbx::mezoBeallitas(EKezd, e.EKezd);
    lbx::mezoBeallitas(EVege, e.EVege);
    // A run leaves the bar where its last step put it; only this call takes it back to 0.
    Csik->setValue(0);
    lbx::indexBeallitas(CBmit, e.CBmit);
}

lbx::bekilep::BeKilepErtekek TBeKilepForm::ertekek() const {
    // Filled by position: start, end, choice. The two dates have the same type, so swapping them
    // would still compile.
    return {lbx::mezoSzoveg(EKezd), lbx::mezoSzoveg(EVege), CBmit->currentIndex()};
}

void TBeKilepForm::RendbenGombClick() {
    // The bar runs from 0 to 100, and Qt ignores values outside that range.
    lbx::bekilep::Nyomtat(ertekek(), [this](int a) { Csik->setValue(a); });
}

void TBeKilepForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) EKezd->setFocus(Qt::OtherFocusReason);
}
