/*
 * Runs a dialog that gathers a month range, a date and two text filters and passes them to
 * ReszletezoNyomt. FormActivate loads the defaults; BitBtn1Click reads the controls through
 * ertekek and starts the print, feeding the progress bar while the dialog stays open. A change of
 * the start month is copied to the end month, which governs the order in which the two are set.
 */
#include "reports/ui/labour/MunkaugyiForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

TMunkaugyiForm::TMunkaugyiForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Részletes munkaügyi lista"));
    Label1 = new QLabel(QStringLiteral("Időszak kezdete"), this);
    CBkezdHo = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    Label2 = new QLabel(QStringLiteral("Időszak vége"), this);
    CBvegeHo = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    Label3 = new QLabel(QStringLiteral("Dátum"), this);
    EDatum = lbx::maszkosMezo(this, "9999.99.99");
    Label4 = new QLabel(QStringLiteral("Irányítószám"), this);
    EIRSZ = lbx::szovegMezo(this, 4);
    Label5 = new QLabel(QStringLiteral("Költséghely"), this);
    EKtsgHely = lbx::szovegMezo(this, 10);
    // Label6 and Label7 carry one warning split over two grid rows, so a change of text has to
    // cover both.
    Label6 = new QLabel(QStringLiteral("Figyelem! A munkaidő besorolás a záró hó"), this);
    Label7 = new QLabel(QStringLiteral("beállítási adatai alapján történik!"), this);
    Label8 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    BitBtn1 = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(Label1, 0, 0);
    r->addWidget(CBkezdHo, 0, 1);
    r->addWidget(Label2, 1, 0);
    r->addWidget(CBvegeHo, 1, 1);
    r->addWidget(Label3, 2, 0);
    r->addWidget(EDatum, 2, 1);
    r->addWidget(Label4, 3, 0);
    r->addWidget(EIRSZ, 3, 1);
    r->addWidget(Label5, 4, 0);
    r->addWidget(EKtsgHely, 4, 1);
    r->addWidget(Label6, 5, 0, 1, 2);
    r->addWidget(Label7, 6, 0, 1, 2);
    r->addWidget(Label8, 7, 0);
    r->addWidget(Csik, 7, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(BitBtn1);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumSize(380, 300);
    connect(CBkezdHo, &QComboBox::currentIndexChanged, this, [this] { CBkezdHoChange(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TMunkaugyiForm::FormActivate() {
    const lbx::munkaugyi::MunkaugyiErtekek e = lbx::munkaugyi::MunkaugyiAlapertekek();
    // The start goes first because its change signal copies it to the end. With defaults of 1 and
    // 3 this order leaves 1 and 3; the reverse could end as 1 and 1.
    lbx::indexBeallitas(CBkezdHo, e.CBkezdHo);
    lbx::indexBeallitas(CBvegeHo, e.CBvegeHo);
    EIRSZ->clear();
    EKtsgHely->clear();
    lbx::mezoBeallitas(EDatum, e.EDatum);
    Csik->setValue(0);
}

// The copy goes one way: choosing position 4 as the start makes the end 4 too, and the end can
// then be moved to 6 without touching the start.
void TMunkaugyiForm::CBkezdHoChange() { CBvegeHo->setCurrentIndex(CBkezdHo->currentIndex()); }

lbx::munkaugyi::MunkaugyiErtekek TMunkaugyiForm::ertekek() const {
    // The values are matched by position, and the last three are all texts, so a swapped pair
    // could compile and filter on the wrong field.
    return {CBkezdHo->currentIndex(), CBvegeHo->currentIndex(), lbx::mezoSzoveg(EDatum),
            lbx::mezoSzoveg(EIRSZ), lbx::mezoSzoveg(EKtsgHely)};
}

void TMunkaugyiForm::BitBtn1Click() {
    lbx::munkaugyi::ReszletezoNyomt(ertekek(), [this](int a) { Csik->setValue(a); });
}

void TMunkaugyiForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBkezdHo->setFocus(Qt::OtherFocusReason);
}
