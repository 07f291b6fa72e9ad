#include "masterdata/ui/payitems/BertablaForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "masterdata/payitems/BertablaCsomag.h"
#include "masterdata/payitems/BertablaFajtak.h"
#include "masterdata/payitems/JogcimKonvertalas.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

using namespace lbx;

TBertablaForm::TBertablaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Bértáblák beállítáa"));
    CBfajta = new QComboBox(this);
    for (const char* f : BERTABLA_FAJTAK) CBfajta->addItem(QString::fromUtf8(f));
    MegnyitGomb = lbx::AlapGomb("Megnyitás", this);
    KonverzioGomb = Gomb("Konvertálás az előző évből", this);
    CsomagolasGomb = Gomb("&Csomagolás (saját)", this);
    BezarasGomb = Gomb("Bezárás", this);
    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {MegnyitGomb, KonverzioGomb, CsomagolasGomb}) gombok->addWidget(g);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(CBfajta);
    fo->addLayout(gombok);
    connect(CBfajta, &QComboBox::currentIndexChanged, this, [this] { CBfajtaChange(); });
    connect(MegnyitGomb, &QPushButton::clicked, this, [this] { MegnyitGombClick(); });
    connect(KonverzioGomb, &QPushButton::clicked, this, [this] { KonverzioGombClick(); });
    connect(CsomagolasGomb, &QPushButton::clicked, this, [this] { CsomagolasGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
    new EnterLepteto(this, [this] { reject(); });
}

void TBertablaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    CsomagolasGomb->setVisible(FejlesztoiKornyezet());
    CBfajta->setCurrentIndex(0);
    CBfajtaChange();
    CBfajta->setFocus(Qt::OtherFocusReason);
}

void TBertablaForm::CBfajtaChange() {
    setWindowTitle(qs(BertablaCaption(CBfajta->currentIndex())));
}

void TBertablaForm::MegnyitGombClick() {
    UrlapMegnyitas("TJRform",
                   {{"ok", "1"}, {"melyiket", std::to_string(CBfajta->currentIndex() + 3)}});
}

void TBertablaForm::KonverzioGombClick() { BertablaKonverzio(); }

void TBertablaForm::CsomagolasGombClick() {
    if (FejlesztoiKornyezet()) BertablaCsomagolas();
}
