#include "masterdata/ui/obligations/TKMlistaForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/records/Kotelezettseg.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "masterdata/obligations/TKMnyomtatas.h"
#include "masterdata/obligations/TKMtortenet.h"
#include "masterdata/ui/obligations/KotUrlapSeged.h"
#include "platform/ui/QtUi.h"

using lbx::qs;

TTKMlistaForm::TTKMlistaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Letiltás történet"));
    Fejsor = new QLabel(QString::fromUtf8(lbx::TKM_FEJSOR), this);
    Fejsor->setFont(lbx::listaBetu());
    TKMlista = new TExtListBox(this);
    TKMlista->setFont(lbx::listaBetu());
    TKMlista->setFontItem(lbx::listaBetu());
    TKMlista->setFontItemColor(Qt::red);
    EllenorzesGomb = lbx::Gomb("&Ellenőrzés, újraszámítás", this);
    NyomtatGomb = lbx::Gomb("&Nyomtatás", this);
    BezarasGomb = lbx::Gomb("Bezárás", this);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(EllenorzesGomb);
    gombok->addWidget(NyomtatGomb);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Fejsor);
    fo->addWidget(TKMlista, 1);
    fo->addLayout(gombok);
    connect(EllenorzesGomb, &QPushButton::clicked, this, [this] { EllenorzesGombClick(); });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
    resize(420, 520);
}

void TTKMlistaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TTKMlistaForm::FormActivate() {
    alsoDatum_ = lbx::TKMalsoDatum(lbx::TKrek.ssz);
    listaEpites();
}

void TTKMlistaForm::listaEpites() {
    TKMlista->clear();
    lbx::TKMlista l = lbx::TKMlistaBetoltes(lbx::TKrek, alsoDatum_);
    for (const lbx::ListaElem& s : l.sorok) {
        TKMlista->addItem(qs(s.sor));
        if (s.jelolt) TKMlista->SetMarked(TKMlista->count() - 1, true);
    }
    osszeg_ = l.osszeg;
    EllenorzesGomb->setVisible(l.javithato);
    TKMlista->setFocus(Qt::OtherFocusReason);
}

void TTKMlistaForm::EllenorzesGombClick() {
    if (lbx::TKMjavitas(osszeg_)) listaEpites();
}

void TTKMlistaForm::NyomtatGombClick() { lbx::TKMnyomtatas(lbx::TKrek, alsoDatum_); }
