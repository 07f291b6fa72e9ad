/*
 * Lets the user pick one month from a 13-item box and hands the choice back as the index of
 * CBHonap, which stays readable after the dialog closes. FormActivate has to be called before
 * exec, because showing the dialog only moves the focus.
 */
#include "reports/ui/splits/HonapValForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

THonapValForm::THonapValForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Hónap választás"));
    StaticText1 = new QLabel(QStringLiteral("Hónap"), this);
    CBHonap = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    BitBtn2 = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);
    auto* sor = new QHBoxLayout;
    sor->addWidget(StaticText1);
    sor->addWidget(CBHonap);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(BitBtn2);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(sor);
    fo->addLayout(g);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void THonapValForm::FormActivate() {
    // A month part of 8 gives index 7 and 1 gives 0, the prompt item; a result outside 0 to 12
    // also falls back to 0.
    const int ho = lbx::szamResz(lbx::MaiDatum, 5, 2) - 1;
    CBHonap->setCurrentIndex(ho >= 0 && ho <= 12 ? ho : 0);
}

void THonapValForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBHonap->setFocus(Qt::OtherFocusReason);
}
