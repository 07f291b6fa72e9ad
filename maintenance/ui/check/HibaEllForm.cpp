/*
 * Runs the check of a month's stored data from a dialog with a list of rows to tick. Each showing
 * goes through FormActivate, which notes the month the caller left in CBhonap, settles the month
 * to use and loads the rows. The check button hands the month, the rows and their ticks to
 * lbx::hibaell and keeps the verdict in ok, which the caller reads after exec(). Closing clears
 * the month, so a preset has to be set again before each opening.
 */
#include "maintenance/ui/check/HibaEllForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "maintenance/check/HibaEll.h"
#include "core/ui/CsikUi.h"
#include "platform/ui/QtUi.h"

THibaEllForm::THibaEllForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Hiba ellenőrzés"));
    StaticText1 = new QLabel(QStringLiteral("Időszak"), this);
    CBhonap = new QComboBox(this);
    // The position in this list is the month number handed to lbx::hibaell, so the order of the
    // items matters.
    for (const char* h : lbx::HONAP_VALASZTO) CBhonap->addItem(QString::fromUtf8(h));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Fejlec = new QLabel(
        QStringLiteral(" SSz. Dolgozó neve              Munkakör             Mv. helye"), this);
    Fejlec->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    CBauto = new QCheckBox(QStringLiteral("Automatikus hibajavítás"), this);
    QPalette piros = CBauto->palette();
    piros.setColor(QPalette::WindowText, Qt::red);
    CBauto->setPalette(piros);
    StaticText2 = new QLabel(QStringLiteral("Folyamatban"), this);
    Csik = new QProgressBar(this);
    Csik->setMaximum(100);
    Csik->setValue(0);
    Button1 = lbx::Gomb("&Mindenkit jelöl", this);
    Button2 = lbx::Gomb("&Senkit nem jelöl", this);
    EllenorzesGomb = lbx::AlapGomb("&Ellenőrzés", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);

    auto* l = new QVBoxLayout(this);
    auto* honap = new QHBoxLayout;
    honap->addWidget(StaticText1);
    honap->addWidget(CBhonap, 1);
    l->addLayout(honap);
    l->addWidget(Fejlec);
    l->addWidget(Lista, 1);
    auto* jelol = new QHBoxLayout;
    jelol->addWidget(Button1);
    jelol->addWidget(Button2);
    jelol->addStretch();
    jelol->addWidget(CBauto);
    l->addLayout(jelol);
    auto* csik = new QHBoxLayout;
    csik->addWidget(StaticText2);
    csik->addWidget(Csik, 1);
    l->addLayout(csik);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(EllenorzesGomb);
    gombok->addWidget(BezarasGomb);
    l->addLayout(gombok);
    resize(900, 560);

    connect(Button1, &QPushButton::clicked, this, &THibaEllForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &THibaEllForm::Button2Click);
    connect(EllenorzesGomb, &QPushButton::clicked, this, &THibaEllForm::EllenorzesGombClick);
    connect(BezarasGomb, &QPushButton::clicked, this, &THibaEllForm::BezarasGombClick);
    FormCreate();
}

void THibaEllForm::FormCreate() { CBhonap->setCurrentIndex(-1); }

void THibaEllForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// The order counts: elore has to be read before AktivalasiHonap's answer overwrites the selection,
// and the rows are loaded only after that, since ListaBetoltes asks for the month then selected.
void THibaEllForm::FormActivate() {
    const int index = CBhonap->currentIndex();
    // Both -1 (nothing selected) and 0 count as no preset; an index of 5 is kept as 5.
    elore = index >= 1 ? index : 0;
    CBhonap->setCurrentIndex(lbx::hibaell::AktivalasiHonap(index));
    CBauto->setChecked(false);
    ok = false;
    ListaBetoltes();
    Lista->setFocus();
}

void THibaEllForm::FormClose() { CBhonap->setCurrentIndex(-1); }

// accept() and reject() both end here, so the month is cleared whichever way the dialog closes.
// The verdict is left alone, because the caller reads it after exec() has returned.
void THibaEllForm::done(int r) {
    QDialog::done(r);
    FormClose();
}

void THibaEllForm::ListaBetoltes() {
    Lista->clear();
    for (const std::string& s : lbx::hibaell::ListaBetoltes(CBhonap->currentIndex())) {
        auto* i = new QListWidgetItem(lbx::qs(s), Lista);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        // Rows start ticked, so a run without further clicks covers the whole list.
        i->setCheckState(Qt::Checked);
    }
    if (Lista->count() > 0) Lista->setCurrentRow(0);
}

void THibaEllForm::Button1Click() {
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Checked);
}

void THibaEllForm::Button2Click() {
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Unchecked);
}

void THibaEllForm::EllenorzesGombClick() {
    lbx::hibaell::FutasParameterek p;
    // An empty selection (-1) is passed on as 0.
    p.honap = CBhonap->currentIndex() < 0 ? 0 : CBhonap->currentIndex();
    p.automatikus = CBauto->isChecked();
    p.elorebeallitott = elore;
    // The two vectors grow together, so jelolt[i] is the tick of sorok[i]; unticked rows are sent
    // as well.
    for (int i = 0; i < Lista->count(); ++i) {
        p.sorok.push_back(Lista->item(i)->text().toStdString());
        p.jelolt.push_back(Lista->item(i)->checkState() == Qt::Checked);
    }
    lbx::hibaell::FutasEredmeny e;
    Csik->setValue(0);
    {
        // The inner block ends the life of csik as soon as the run returns, before accept() can
        // close the dialog.
        lbx::CsikUi csik(Csik, lbx::CsikUi::VEGET_MUTAT);
        e = lbx::hibaell::EllenorzesGombClick(p);
    }
    // Stored even if the dialog stays open, so the verdict survives when the user leaves later
    // with BezarasGomb.
    ok = e.ok;
    if (e.bezar) accept();
}

void THibaEllForm::BezarasGombClick() { reject(); }
