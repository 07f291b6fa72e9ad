/*
 * Dialog that starts the data repair of one chosen period after the user has ticked a declaration.
 * The tick and the period together decide, through RendbenEngedelyezve, whether the start button
 * is enabled. FormActivate resets both at each showing, so consent given in one opening does not
 * count in the next. The repair itself runs in namespace lbx, with its progress drawn on the
 * form's bar.
 */
#include "maintenance/ui/repair/AdathibaJavForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/ui/Gomb.h"
#include "maintenance/repair/HonapJavitas.h"
#include "core/ui/CsikUi.h"
#include "platform/ui/QtUi.h"

TAdathibaJavForm::TAdathibaJavForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Adatbázis hiba javítás"));
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    CBmegertettem = new QCheckBox(
        QStringLiteral("Megértettem a fentieket, nnek tudatában indítom el a feldolgozást"), this);
    StaticText1 = new QLabel(QStringLiteral("Időszak"), this);
    CBidoszak = new QComboBox(this);
    // Only the index of the chosen entry is passed on, not its text, so the order of
    // HONAP_VALASZTO has a meaning for the repair functions.
    for (const char* h : lbx::HONAP_VALASZTO) CBidoszak->addItem(QString::fromUtf8(h));
    StaticText2 = new QLabel(QStringLiteral("Folyamat"), this);
    Csik = new QProgressBar(this);
    RendbenGomb = lbx::Gomb("&Rendben, feldolgozás indítása", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);
    auto* l = new QVBoxLayout(this);
    for (QLabel* c : {Label1, Label2, Label3}) l->addWidget(c);
    l->addWidget(CBmegertettem);
    auto* idoszak = new QHBoxLayout;
    idoszak->addWidget(StaticText1);
    idoszak->addWidget(CBidoszak, 1);
    l->addLayout(idoszak);
    auto* csik = new QHBoxLayout;
    csik->addWidget(StaticText2);
    csik->addWidget(Csik, 1);
    l->addLayout(csik);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(BezarasGomb);
    l->addLayout(gombok);
    // Both signals carry a value, which Qt drops because the slot takes no argument; the slot
    // reads both widgets itself.
    connect(CBmegertettem, &QCheckBox::toggled, this, &TAdathibaJavForm::CBmegertettemClick);
    connect(CBidoszak, &QComboBox::currentIndexChanged, this,
            &TAdathibaJavForm::CBmegertettemClick);
    connect(RendbenGomb, &QPushButton::clicked, this, &TAdathibaJavForm::RendbenGombClick);
    connect(BezarasGomb, &QPushButton::clicked, this, &TAdathibaJavForm::BezarasGombClick);
}

void TAdathibaJavForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TAdathibaJavForm::FormActivate() {
    // At least three lines are needed, as the indexes are not checked.
    const std::vector<std::string> sorok = lbx::adathibajav::NyilatkozatSorok();
    Label1->setText(lbx::qs(sorok[0]));
    Label2->setText(lbx::qs(sorok[1]));
    Label3->setText(lbx::qs(sorok[2]));
    CBmegertettem->setChecked(false);
    CBidoszak->setCurrentIndex(0);
    CBidoszak->setFocus();
    // The two resets above emit a signal only if they change something. On a form already unticked
    // and at index 0 neither does, so the button has to be set by this call.
    CBmegertettemClick();
}

void TAdathibaJavForm::CBmegertettemClick() {
    RendbenGomb->setEnabled(lbx::adathibajav::RendbenEngedelyezve(CBmegertettem->isChecked(),
                                                                  CBidoszak->currentIndex()));
}

// `csik` has to exist before the routine starts and until it returns, so that the progress reaches
// the bar. The dialog stays open afterwards with tick and period unchanged.
void TAdathibaJavForm::RendbenGombClick() {
    lbx::CsikUi csik(Csik);
    lbx::adathibajav::RendbenGombClick(CBidoszak->currentIndex());
}

void TAdathibaJavForm::BezarasGombClick() { reject(); }
