/*
 * Collects the choices for the cafeteria tax table and returns them as one CafAdoErtekek.
 * FormActivate writes the defaults into the controls and must run before exec, since the show
 * event only sets the focus. ertekek reads the controls at the moment it is called, which may be
 * after the dialog has closed.
 */
#include "reports/ui/tables/CafAdoForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

TCafAdoForm::TCafAdoForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Cafeteria adótábla"));
    const char* idoszakok[lbx::CAF_IDOSZAK_DB];
    // The names are filled in index order, so position i in the box is period i and currentIndex
    // can be passed on as the period number.
    for (int i = 0; i < lbx::CAF_IDOSZAK_DB; ++i) idoszakok[i] = lbx::CafIdoszakNev(i);
    CBhonap = lbx::listaMezo(this, idoszakok, lbx::CAF_IDOSZAK_DB);
    EIRSZ = lbx::szovegMezo(this, 4);
    CBreszletes = new QCheckBox(QStringLiteral("Részletes"), this);
    EDatum = lbx::maszkosMezo(this, "9999.99.99");
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(new QLabel(QStringLiteral("Időszak"), this), 0, 0);
    r->addWidget(CBhonap, 0, 1);
    r->addWidget(new QLabel(QStringLiteral("Ir.szám"), this), 1, 0);
    r->addWidget(EIRSZ, 1, 1);
    r->addWidget(CBreszletes, 2, 1);
    r->addWidget(new QLabel(QStringLiteral("Dátum"), this), 3, 0);
    r->addWidget(EDatum, 3, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumSize(255, 211);
    connect(RendbenGomb, &QPushButton::clicked, this, &QDialog::accept);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TCafAdoForm::FormActivate() {
    const lbx::CafAdoErtekek e = lbx::CafAdoAlapertekek();
    CBhonap->setCurrentIndex(e.CBhonap);
    // Detail and postal code are reset to fixed values; only the period and the date come from the
    // defaults object.
    CBreszletes->setChecked(false);
    EIRSZ->clear();
    lbx::mezoBeallitas(EDatum, e.EDatum);
}

lbx::CafAdoErtekek TCafAdoForm::ertekek() const {
    lbx::CafAdoErtekek e;
    e.CBhonap = CBhonap->currentIndex();
    e.EIRSZ = EIRSZ->text().toStdString();
    e.CBreszletes = CBreszletes->isChecked();
    e.EDatum = lbx::mezoSzoveg(EDatum);
    return e;
}

void TCafAdoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window; the focus then stays where the user left it.
    if (!e->spontaneous()) CBhonap->setFocus(Qt::OtherFocusReason);
}
