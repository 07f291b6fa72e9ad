/*
 * Offers two filter fields and a progress bar, and passes the two loading steps on to the
 * functions of the same name in lbx. The loaders report their progress through a callback that
 * moves the bar.
 */
#include "reports/ui/documents/SzakkForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "reports/documents/SzakkAdatok.h"
#include "reports/ui/documents/Elrendezes.h"

// The window flags leave a title bar without a close button, so the dialog is left through its two
// buttons or Esc.
TSzakkForm::TSzakkForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Szakképzési hj."));
    StaticText1 = new QLabel(QStringLiteral("A legyűjtendő irányítószám"), this);
    EIrsz = lbx::szovegMezo(this, 4);
    StaticText2 = new QLabel(QStringLiteral("A legyűjtendő munkaszám"), this);
    EMSZ = lbx::szovegMezo(this, 4);
    StaticText3 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    Csik->setValue(0);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    lbx::parameterElrendezes(this, {{StaticText1, EIrsz}, {StaticText2, EMSZ}, {StaticText3, Csik}},
                             RendbenGomb, MegseGomb);
    setMinimumSize(297, 166);
}

void TSzakkForm::FormActivate() {
    EIrsz->clear();
    EMSZ->clear();
    EIrsz->setFocus(Qt::OtherFocusReason);
}

void TSzakkForm::AlapadatFeltoltes() {
    // The lbx:: prefix is needed: without it the name would mean this method, which takes no
    // callback. The value goes straight to a bar whose range is 0 to 100.
    lbx::AlapadatFeltoltes([this](int p) { Csik->setValue(p); });
}

void TSzakkForm::HaviadatFeltoltes() {
    lbx::HaviadatFeltoltes([this](int p) { Csik->setValue(p); });
}

void TSzakkForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}
