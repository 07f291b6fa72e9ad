/*
 * Asks for a multiplier and leaves it in szorzo, where the opener reads it after exec. The opener
 * puts in the starting value and the texts, showEvent copies the value into the field, and OK
 * converts the field's text back to a number before accepting.
 */
#include "payroll/ui/engine/SzorzoForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/SzamMezok.h"
#include "core/ui/Vezerlok.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TSzorzoForm::TSzorzoForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Szorzó bekérés"));
    Szoveg = new QLabel(this);
    Label1 = new QLabel(QStringLiteral("Kérem, adja meg a szorzót"), this);
    ESzorzo = szamMezo(this, {"Szorzó", SzamFajta::arany});
    RendbenGomb = lbx::AlapGomb("&Rendben", this);
    MegseGomb = new QPushButton(QStringLiteral("&Mégse"), this);
    // Stops Enter from pressing the cancel button, which would set the multiplier to 0.
    MegseGomb->setAutoDefault(false);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Szoveg);
    fo->addWidget(Label1);
    fo->addWidget(ESzorzo);
    fo->addLayout(gombok);
    mentoGomb(RendbenGomb, [this] {
        szorzo = SzorzoErtek(ss(ESzorzo->text()));
        accept();
    });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TSzorzoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    ESzorzo->setText(tizedesSzoveg(szorzo));
    ESzorzo->selectAll();
    ESzorzo->setFocus(Qt::OtherFocusReason);
}

void TSzorzoForm::reject() {
    // Must be cleared explicitly, because the opener reads szorzo even after a cancel and would
    // otherwise return the starting value.
    szorzo = 0;
    QDialog::reject();
}
