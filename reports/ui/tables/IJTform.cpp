/*
 * Runs the periodic pay-item table from inside the dialog: Rendben turns the controls into a
 * filter, processes the data with it while the bar advances, then prints. Nothing here calls
 * accept, so several filters can be run in one showing and exec ends with a rejected result.
 * FormActivate restores the unfiltered state and has to be called before exec.
 */
#include "reports/ui/tables/IJTform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

TIJTform::TIJTform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Időszaki jogcím tábla"));
    StaticText3 = new QLabel(QStringLiteral("Szűrés"), this);
    RBmindenki = new QRadioButton(QStringLiteral("Mindenki"), this);
    RBEV = new QRadioButton(QStringLiteral("Csak egyéni vállalkozó"), this);
    RBnemEV = new QRadioButton(QStringLiteral("Csak nem egyéni vállalkozó"), this);
    Label1 = new QLabel(QStringLiteral("Szűkítés irányítószámra"), this);
    EIrszam = lbx::szovegMezo(this, 4);
    StaticText4 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::AlapGomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(StaticText3, 0, 0);
    r->addWidget(RBmindenki, 1, 0, 1, 2);
    r->addWidget(RBEV, 2, 0, 1, 2);
    r->addWidget(RBnemEV, 3, 0, 1, 2);
    r->addWidget(Label1, 4, 0);
    r->addWidget(EIrszam, 4, 1);
    r->addWidget(StaticText4, 5, 0);
    r->addWidget(Csik, 6, 0, 1, 2);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumSize(296, 199);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TIJTform::FormActivate() {
    // Radio buttons with the same parent are exclusive, so checking this one clears the other two.
    RBmindenki->setChecked(true);
    EIrszam->clear();
    Csik->setValue(0);
}

lbx::IJTszuro TIJTform::szuro() const {
    lbx::IJTszuro sz;
    // Mindenki is the fallback, returned when neither of the two narrower buttons is checked.
    sz.kor = RBEV->isChecked()      ? lbx::IJTkor::EV
             : RBnemEV->isChecked() ? lbx::IJTkor::NemEV
                                    : lbx::IJTkor::Mindenki;
    sz.irszam = lbx::Levag(EIrszam->text().toStdString());
    return sz;
}

void TIJTform::RendbenGombClick() {
    // Taken once, so processing and printing use the same filter even if a control changes in
    // between.
    const lbx::IJTszuro sz = szuro();
    // The callback gets the position for a bar ranged 0 to 100; the bar goes back to 0 once
    // printing returns.
    lbx::IJTfeldolg(sz, [this](int a) { Csik->setValue(a); });
    lbx::IJTnyomtatas(sz);
    Csik->setValue(0);
}

void TIJTform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) RendbenGomb->setFocus(Qt::OtherFocusReason);
}
