/*
 * Collects the month, date and filters of a report and hands them over as one JHOertekek. The
 * opener has to call FormActivate before showing the dialog and ertekek after it closes; showing
 * alone only sets the focus. The work-number filter and the split by work number exclude each
 * other, which CBmszbontvaClick enforces on every click of the box.
 */
#include "reports/ui/monthly/JHOform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

TJHOform::TJHOform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jogcím havi összesítő"));
    StaticText1 = new QLabel(QStringLiteral("Kérem válasszon hónapot"), this);
    CBHonap = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    StaticText7 = new QLabel(QStringLiteral("Nyomtatás dátuma"), this);
    ENyomtDatum = lbx::maszkosMezo(this, "9999.99.99");
    StaticText2 = new QLabel(QStringLiteral("Munkahely irányítószám"), this);
    EIRSZ = lbx::szovegMezo(this, 4, true);
    StaticText3 = new QLabel(QStringLiteral("Legyűjtendő munkaszám"), this);
    EMSZ = lbx::szovegMezo(this, 8, true);
    CBmszbontva = new QCheckBox(QStringLiteral("Munkaszámra bontva"), this);
    CBmszbontva->setLayoutDirection(Qt::RightToLeft);  // the text on the left
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(StaticText1, 0, 0);
    r->addWidget(CBHonap, 0, 1);
    r->addWidget(StaticText7, 1, 0);
    r->addWidget(ENyomtDatum, 1, 1);
    r->addWidget(StaticText2, 2, 0);
    r->addWidget(EIRSZ, 2, 1);
    r->addWidget(StaticText3, 3, 0);
    r->addWidget(EMSZ, 3, 1);
    r->addWidget(CBmszbontva, 4, 0, 1, 2, Qt::AlignLeft);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumWidth(309);
    // Both buttons only close the dialog; no input is checked here.
    connect(RendbenGomb, &QPushButton::clicked, this, &QDialog::accept);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
    connect(CBmszbontva, &QCheckBox::clicked, this, [this] { CBmszbontvaClick(); });
}

void TJHOform::FormActivate() {
    const lbx::JHOertekek e = lbx::JHOalapertekek();
    CBHonap->setCurrentIndex(e.CBHonap);
    CBmszbontva->setChecked(false);
    // setChecked emits no clicked signal, so the handler runs by hand; it also empties and enables
    // EMSZ.
    CBmszbontvaClick();
    EIRSZ->clear();
    EMSZ->setEnabled(true);
    lbx::mezoBeallitas(ENyomtDatum, e.ENyomtDatum);
}

void TJHOform::CBmszbontvaClick() {
    EMSZ->setEnabled(!CBmszbontva->isChecked());
    StaticText3->setEnabled(EMSZ->isEnabled());
    // Emptied in both directions: typing 123, then ticking and unticking the box leaves EMSZ
    // enabled but empty. With the split on, ertekek therefore returns an empty EMSZ.
    EMSZ->clear();
}

// Reads the controls as they stand, whether the dialog was accepted or cancelled; the month is the
// combo's index, not its text.
lbx::JHOertekek TJHOform::ertekek() const {
    lbx::JHOertekek e;
    e.CBHonap = CBHonap->currentIndex();
    e.ENyomtDatum = lbx::mezoSzoveg(ENyomtDatum);
    e.EIRSZ = EIRSZ->text().toStdString();
    e.EMSZ = EMSZ->text().toStdString();
    e.CBmszbontva = CBmszbontva->isChecked();
    return e;
}

void TJHOform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBHonap->setFocus(Qt::OtherFocusReason);
}
