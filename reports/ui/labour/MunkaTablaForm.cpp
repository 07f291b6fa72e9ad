/*
 * Shows a small dialog that starts a table run and follows it on a progress bar. RendbenGombClick
 * hands the chosen list position and a progress callback to MunkaTablaFuttatas without closing the
 * dialog, so several runs can follow one FormActivate.
 */
#include "reports/ui/labour/MunkaTablaForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

namespace {

constexpr const char* const MT_LISTAK[] = {"Normál fekvő lista"};

}  // namespace

TMunkaTablaForm::TMunkaTablaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Munkaügyi tábla"));
    Label1 = new QLabel(QStringLiteral("Lista"), this);
    // The 1 is the number of entries in MT_LISTAK and has to grow with it.
    CBlistafajta = lbx::listaMezo(this, MT_LISTAK, 1);
    Label2 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(Label1, 0, 0);
    r->addWidget(CBlistafajta, 0, 1);
    r->addWidget(Label2, 1, 0);
    r->addWidget(Csik, 1, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumSize(330, 130);
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TMunkaTablaForm::FormActivate() {
    Csik->setValue(0);
    lbx::indexBeallitas(CBlistafajta, 0);
}

lbx::munkatabla::MunkaTablaErtekek TMunkaTablaForm::ertekek() const {
    return {CBlistafajta->currentIndex()};
}

void TMunkaTablaForm::RendbenGombClick() {
    // The callback's number goes straight to the bar, whose range is 0 to 100; QProgressBar
    // ignores a value outside it, so 120 would leave the bar unchanged.
    lbx::munkatabla::MunkaTablaFuttatas(ertekek(), [this](int a) { Csik->setValue(a); });
}

void TMunkaTablaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBlistafajta->setFocus(Qt::OtherFocusReason);
}
