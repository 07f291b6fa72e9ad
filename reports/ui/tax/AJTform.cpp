/*
 * Runs the contribution and tax table for a month range straight from the dialog. FormActivate
 * loads the defaults and must precede exec; after that Rendben may be pressed repeatedly, and each
 * press reads the controls afresh through ertekek and lends the dialog's bar to the run. No button
 * accepts, so exec ends as rejected.
 */
#include "reports/ui/tax/AJTform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/CsikUi.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "reports/kiva/KIVAlista.h"

namespace {
// The position in this array is the value ertekek returns in CBfoglmod: 0 Mindenki, 1 Szellemi, 2
// Fizikai. Reordering it changes what the table receives.
const char* const FOGLMOD[] = {"Mindenki", "Szellemi", "Fizikai"};
}

TAJTform::TAJTform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Járulék- és adótábla"));
    StaticText1 = new QLabel(QStringLiteral("Időszak kezdete"), this);
    // Only the first 13 items of the period list are offered, the leading entry and the twelve
    // months; the longer periods after index 12 are left to the KIVA dialog.
    CBkezd = lbx::listaMezo(this, lbx::KIVA_IDOSZAKOK.data(), 13);
    StaticText2 = new QLabel(QStringLiteral("Időszak vége"), this);
    CBvege = lbx::listaMezo(this, lbx::KIVA_IDOSZAKOK.data(), 13);
    StaticText3 = new QLabel(QStringLiteral("Foglalkoztatás"), this);
    CBfoglmod = lbx::listaMezo(this, FOGLMOD, 3);
    StaticText4 = new QLabel(QStringLiteral("Irányítószám"), this);
    EIrsz = lbx::szovegMezo(this, 4, true);
    StaticText6 = new QLabel(QStringLiteral("Munkaszám"), this);
    EMSZ = lbx::szovegMezo(this, 15, true);
    CBegyediis = new QCheckBox(QStringLiteral("Egyedi számf. is"), this);
    StaticText5 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::AlapGomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    int n = 0;
    // Each pair fills one row, label left and field right. n ends at 5, so the check box gets row
    // 5 and the bar with its label row 6.
    for (auto [l, w] : {std::pair<QWidget*, QWidget*>{StaticText1, CBkezd},
                        {StaticText2, CBvege},
                        {StaticText3, CBfoglmod},
                        {StaticText4, EIrsz},
                        {StaticText6, EMSZ}}) {
        r->addWidget(l, n, 0);
        r->addWidget(w, n++, 1);
    }
    r->addWidget(CBegyediis, n++, 0, 1, 2);
    r->addWidget(StaticText5, n, 0);
    r->addWidget(Csik, n, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumWidth(320);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
}

void TAJTform::FormActivate() {
    const lbx::AJTertekek e = lbx::AJTalapertekek();
    CBkezd->setCurrentIndex(e.CBkezd);
    CBvege->setCurrentIndex(e.CBvege);
    CBfoglmod->setCurrentIndex(e.CBfoglmod);
    EIrsz->clear();
    EMSZ->clear();
    // The field and its label are enabled together, so a showing starts with the work number
    // usable.
    EMSZ->setEnabled(true);
    StaticText6->setEnabled(true);
    CBegyediis->setChecked(e.CBegyediis);
}

lbx::AJTertekek TAJTform::ertekek() const {
    lbx::AJTertekek e;
    e.CBkezd = CBkezd->currentIndex();
    e.CBvege = CBvege->currentIndex();
    e.CBfoglmod = CBfoglmod->currentIndex();
    e.CBegyediis = CBegyediis->isChecked();
    e.EIrsz = EIrsz->text().toStdString();
    e.EMSZ = EMSZ->text().toStdString();
    return e;
}

void TAJTform::RendbenGombClick() {
    // Has to be a named local: it lives until the function returns, which keeps the bar in use
    // while the table is built.
    lbx::CsikUi csik(Csik);
    lbx::AdoesJarulekTabla(ertekek());
}

void TAJTform::MegseGombClick() { reject(); }

void TAJTform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBkezd->setFocus(Qt::OtherFocusReason);
}
