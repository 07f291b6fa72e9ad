#include "masterdata/ui/feor/FEORform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/gates/Kapuk.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "masterdata/feor/Feor.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TFEORform::TFEORform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("FEOR kódok"));
    KeresoLista k = KeresoListaKeszites(this);
    Label1 = k.Fejsor;
    Lista = k.Lista;
    KeresoLabel = k.KeresoLabel;
    TajekLabel = k.TajekLabel;
    Label1->setText(QString::fromUtf8(FEOR_FEJSOR));
    Label2 = new QLabel(this);
    k.cimkeSor->addWidget(Label2);
    KivalasztGomb = Gomb("Kiválaszt", this);
    BezarasGomb = Gomb("Bezárás", this);
    TablaLetrehozGomb = Gomb("Tábla olvasás", this);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(TablaLetrehozGomb);
    gombok->addStretch();
    gombok->addWidget(KivalasztGomb);
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Label1);
    fo->addWidget(Lista, 1);
    fo->addLayout(k.cimkeSor);
    fo->addLayout(gombok);
    Lista->setPozicioLabel(Label2);

    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] {
        if (Lista->Kijelolt() >= 0) ListaPoz = Lista->Kijelolt();
        Lista->PozicioFrissites();
    });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { KivalasztGombClick(); });
    connect(Lista, &TExtListBox::EnterUres, this, [this] { KivalasztGombClick(); });
    connect(Lista, &TExtListBox::EscUres, this, [this] { BezarasGombClick(); });
    connect(KivalasztGomb, &QPushButton::clicked, this, [this] { KivalasztGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    connect(TablaLetrehozGomb, &QPushButton::clicked, this, [this] { TablaLetrehozGombClick(); });
}

void TFEORform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    TablaLetrehozGomb->setVisible(FejlesztoiKornyezet());
    eredmeny.clear();
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TFEORform::ListaBetoltes() {
    Lista->clear();
    for (const std::string& s : feorListaSorok()) Lista->addItem(qs(s));
    Lista->PozicioFrissites();
}

void TFEORform::KivalasztGombClick() {
    const int sor = Lista->Kijelolt();
    if (sor < 0) {
        ui().message("Először válasszon ki egy sort!");
        return;
    }
    eredmeny = feorEredmeny(Lista->Sor(sor));
    accept();
}

void TFEORform::BezarasGombClick() {
    eredmeny.clear();
    reject();
}

void TFEORform::TablaLetrehozGombClick() {
    if (!FejlesztoiKornyezet()) return;
    FEORtablaOlvasas();
    ListaBetoltes();
}

void TFEORform::done(int r) {
    Lista->KeresesTorles();
    QDialog::done(r);
}
