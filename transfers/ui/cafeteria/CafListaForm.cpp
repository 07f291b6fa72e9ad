/*
 * Lets the user choose a month and a separator option, then passes both to the maker of the
 * cafeteria transfer list. Each opening resets the bar and preselects the current month; the
 * confirm button reads the controls through ertekek() and leaves the dialog open for another run.
 */
#include "transfers/ui/cafeteria/CafListaForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/ui/CsikUi.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

namespace {

// The prompt takes index 0, so an entry's index equals its month number: "Március" is 3. Code
// below relies on this order.
const char* const IDOSZAKOK[] = {"Válasszon!", "Január",   "Február", "Március",   "Április",
                                 "Május",      "Június",   "Július",  "Augusztus", "Szeptember",
                                 "Október",    "November", "December"};

}  // namespace

TCafListaForm::TCafListaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Cafeteria utalás lista készítés"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    CBhonap = lbx::listaMezo(this, IDOSZAKOK, 13);
    CBelvalaszto = new QCheckBox(QStringLiteral("Személyenként elválasztó sor nyomtatás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::Gomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(new QLabel(QStringLiteral("Időszak"), this), 0, 0);
    r->addWidget(CBhonap, 0, 1);
    r->addWidget(CBelvalaszto, 1, 1);
    r->addWidget(new QLabel(QStringLiteral("Feldolgozás"), this), 2, 0);
    r->addWidget(Csik, 2, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TCafListaForm::FormActivate() {
    Csik->setValue(0);
    // The month digits of today's date serve directly as the list index.
    lbx::indexBeallitas(CBhonap, lbx::szamResz(lbx::MaiDatum, 5, 2));
    CBhonap->setFocus(Qt::OtherFocusReason);
}

lbx::CafListaErtekek TCafListaForm::ertekek() const {
    return {.CBhonap = CBhonap->currentIndex(), .CBelvalaszto = CBelvalaszto->isChecked()};
}

void TCafListaForm::RendbenGombClick() {
    const lbx::CafListaErtekek e = ertekek();
    // Index 0 is the prompt and -1 means no selection; neither starts a run.
    if (e.CBhonap <= 0) return;
    lbx::CsikUi csik(Csik);
    lbx::CafListaKeszites(e);
}

void TCafListaForm::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; reacting to them would overwrite the chosen month.
    if (!ev->spontaneous()) FormActivate();
}
