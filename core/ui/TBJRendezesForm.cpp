/*
 * Asks for one of three orders and sorts the payroll results of `honap` before the dialog closes.
 * Each showing goes back to "no sorting", so an earlier choice does not carry over. The button
 * turns the checked choice into a BJsorrend value, runs the sort and only then accepts; closing
 * the dialog any other way sorts nothing.
 */
#include "core/ui/TBJRendezesForm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/sort/Rendezesek.h"
#include "core/ui/Gomb.h"

TBJRendezesForm::TBJRendezesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Rendezés"));
    auto* elrendezes = new QVBoxLayout(this);
    RBnemRendez = new QRadioButton(QStringLiteral("Ne rendezze az adatokat"), this);
    RBnevsorba = new QRadioButton(QStringLiteral("Névsorba rendezés"), this);
    RBsorszam = new QRadioButton(QStringLiteral("Sorszámra rendezés"), this);
    AllapotLabel = new QLabel(this);
    AllapotLabel->setAlignment(Qt::AlignHCenter);
    RendbenGomb = lbx::Gomb("Rendben", this);
    elrendezes->addWidget(RBnemRendez);
    elrendezes->addWidget(RBnevsorba);
    elrendezes->addWidget(RBsorszam);
    elrendezes->addWidget(AllapotLabel);
    elrendezes->addWidget(RendbenGomb, 0, Qt::AlignHCenter);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
}

void TBJRendezesForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RBnemRendez->setChecked(true);
    AllapotLabel->setText(QStringLiteral("Válasszon!"));
    RendbenGomb->setFocus();
}

void TBJRendezesForm::RendbenGombClick() {
    AllapotLabel->setText(QStringLiteral("Rendezés..."));
    // The sort runs inside this click handler, so a queued repaint would come only after it;
    // repaint() draws the text at once.
    AllapotLabel->repaint();
    lbx::BJsorrend sorrend = lbx::BJsorrend::NemRendez;
    // Radio buttons of one parent exclude each other, so at most one of these tests holds.
    if (RBnevsorba->isChecked()) sorrend = lbx::BJsorrend::Nevsor;
    if (RBsorszam->isChecked()) sorrend = lbx::BJsorrend::Sorszam;
    lbx::BJRendezes(honap, sorrend);
    AllapotLabel->setText(QStringLiteral("Válasszon!"));
    accept();
}
