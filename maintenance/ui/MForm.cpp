/*
 * Builds the backup form and passes values between its controls and allapot_, which does the
 * actual work. Most handlers follow one path: beolvas copies the typed folder and the check box
 * into the state, the method of the same name runs there, and mutat writes the result back.
 * Skipping beolvas would let mutat overwrite what the operator has just entered. Showing the form
 * starts the state through FormActivate, and ending the dialog closes it through FormClose.
 */
#include "maintenance/ui/MForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "platform/ui/QtUi.h"

TMForm::TMForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Mentés / visszatöltés"));
    resize(640, 480);
    EUtvonal = new QLineEdit(this);
    TallozasGomb = lbx::Gomb("Tallózás", this);
    Flista = new QListWidget(this);
    CBdcf = new QCheckBox(
        QStringLiteral("Régi (DCF) csomagolás használata (nem javasoljuk a használatát)."), this);
    MentesGomb = lbx::Gomb("&Mentés", this);
    BetoltesGomb = lbx::Gomb("&Visszatöltés", this);
    MailUgyfelszolgalatnak = lbx::Gomb("E-mail ügyfélszolgálatnak", this);
    EmailbolGomb = lbx::Gomb("Visszatöltés E-mail-ből", this);
    MailbeGomb = lbx::Gomb("&E-mailben küldés", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);

    auto* utv = new QHBoxLayout;
    utv->addWidget(new QLabel(QStringLiteral("Útvonal"), this));
    utv->addWidget(EUtvonal, 1);
    utv->addWidget(TallozasGomb);
    auto* gombok = new QGridLayout;
    gombok->addWidget(MentesGomb, 0, 0);
    gombok->addWidget(BetoltesGomb, 0, 1);
    gombok->addWidget(BezarasGomb, 0, 2);
    gombok->addWidget(MailbeGomb, 1, 0);
    gombok->addWidget(EmailbolGomb, 1, 1);
    gombok->addWidget(MailUgyfelszolgalatnak, 1, 2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(utv);
    l->addWidget(Flista, 1);
    l->addWidget(CBdcf);
    l->addLayout(gombok);

    // Fires on Enter or when the field loses the focus, so a click on a button that takes the
    // focus runs EUtvonalExit before that button's own handler.
    connect(EUtvonal, &QLineEdit::editingFinished, this, &TMForm::EUtvonalExit);
    connect(TallozasGomb, &QPushButton::clicked, this, &TMForm::TallozasGombClick);
    // clicked comes from the operator only; the setChecked in mutat does not emit it, so
    // refreshing the form cannot re-enter CBdcfClick.
    connect(CBdcf, &QCheckBox::clicked, this, &TMForm::CBdcfClick);
    connect(MentesGomb, &QPushButton::clicked, this, &TMForm::MentesGombClick);
    connect(BetoltesGomb, &QPushButton::clicked, this, &TMForm::BetoltesGombClick);
    connect(BezarasGomb, &QPushButton::clicked, this, &TMForm::BezarasGombClick);
    connect(MailbeGomb, &QPushButton::clicked, this, &TMForm::MailbeGombClick);
    connect(MailUgyfelszolgalatnak, &QPushButton::clicked, this,
            &TMForm::MailUgyelszolgalatnakClick);
    connect(EmailbolGomb, &QPushButton::clicked, this, &TMForm::EmailbolGombClick);
}

void TMForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// accept, reject and the window's close button all end here, so FormClose runs whichever way the
// dialog is left.
void TMForm::done(int r) {
    FormClose();
    QDialog::done(r);
}

// Only the two editable values are read; the list flows one way, from the state to the form.
void TMForm::beolvas() {
    allapot_.EUtvonal = lbx::ss(EUtvonal->text());
    allapot_.CBdcf = CBdcf->isChecked();
}

void TMForm::mutat() {
    EUtvonal->setText(lbx::qs(allapot_.EUtvonal));
    CBdcf->setChecked(allapot_.CBdcf);
    Flista->clear();
    for (const std::string& s : allapot_.Flista) Flista->addItem(lbx::qs(s));
    // Selects the newest line: with 3 lines that is row 2.
    if (Flista->count() > 0) Flista->setCurrentRow(Flista->count() - 1);
    // Paints at once instead of waiting for the event loop.
    Flista->repaint();
}

void TMForm::FormActivate() {
    // Reset before the state's own activation, so the old packing has to be chosen anew each time
    // the form is shown.
    allapot_.CBdcf = false;
    allapot_.FormActivate();
    mutat();
    MentesGomb->setFocus();
}

void TMForm::FormClose() {
    allapot_.FormClose();
    Flista->clear();
}

void TMForm::EUtvonalExit() {
    beolvas();
    allapot_.EUtvonalExit();
    mutat();
}

void TMForm::TallozasGombClick() {
    beolvas();
    allapot_.TallozasGombClick();
    mutat();
}

void TMForm::CBdcfClick() {
    beolvas();
    allapot_.CBdcfClick();
    mutat();
}

void TMForm::MentesGombClick() {
    beolvas();
    allapot_.MentesGombClick();
    mutat();
}

void TMForm::BetoltesGombClick() {
    beolvas();
    allapot_.BetoltesGombClick();
    mutat();
}

void TMForm::BezarasGombClick() { accept(); }

void TMForm::MailbeGombClick() {
    beolvas();
    allapot_.MailbeGombClick();
    mutat();
}

void TMForm::MailUgyelszolgalatnakClick() {
    beolvas();
    // The answer is kept until mutat has shown the result; only then may the form close, since
    // closing clears the list.
    const bool bezar = allapot_.MailUgyelszolgalatnakClick();
    mutat();
    if (bezar) accept();
}

void TMForm::EmailbolGombClick() {
    beolvas();
    allapot_.EmailbolGombClick();
    mutat();
}
