#include "masterdata/ui/employees/JVvalForm.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/lists/ListaSor.h"
#include "core/text/Szovegek.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "masterdata/employees/JVvalasztas.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TJVvalForm::TJVvalForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jogviszony választása"));
    KeresoLista k = KeresoListaKeszites(this);
    Fejsor = k.Fejsor;
    JVlista = k.Lista;
    KeresoLabel = k.KeresoLabel;
    TajekLabel = k.TajekLabel;
    Fejsor->setText(QString::fromUtf8(JV_FEJSOR));
    JVlabel = new QLabel(this);
    k.cimkeSor->addWidget(JVlabel);
    RendbenGomb = Gomb("Kiválaszt", this);
    MegseGomb = Gomb("Mégse", this);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Fejsor);
    fo->addWidget(JVlista, 1);
    fo->addLayout(k.cimkeSor);
    fo->addLayout(gombok);
    JVlista->setPozicioLabel(JVlabel);

    connect(JVlista, &QListWidget::itemSelectionChanged, this, [this] { JVlistaClick(); });
    connect(JVlista, &QListWidget::itemDoubleClicked, this, [this] { RendbenGombClick(); });
    connect(JVlista, &TExtListBox::EnterUres, this, [this] { RendbenGombClick(); });
    connect(JVlista, &TExtListBox::EscUres, this, [this] { MegseGombClick(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
}

void TJVvalForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    ok = false;
    JVlistaBetoltes();
}

void TJVvalForm::JVlistaBetoltes() {
    JVlista->clear();
    sorok_ = lbx::JVlistaBetoltes(szures);
    for (std::size_t i = 0; i < sorok_.size(); ++i) {
        JVlista->addItem(qs(sorok_[i].szoveg));
        if (sorok_[i].jelolt) JVlista->SetMarked(static_cast<int>(i), true);
    }
    const int poz = KijelolendoSor(jvpozi, JVlista->count());
    JVlista->setCurrentRow(poz);
    JVlista->PozicioFrissites();
    JVlista->setFocus(Qt::OtherFocusReason);
}

void TJVvalForm::JVlistaClick() {
    if (JVlista->Kijelolt() >= 0) jvpozi = JVlista->Kijelolt();
    JVlista->PozicioFrissites();
}

void TJVvalForm::RendbenGombClick() {
    const int sor = JVlista->Kijelolt();
    if (sor < 0) {
        ui().message("Először válasszon jogviszonyt!");
        return;
    }
    const int rekordszam = ListaAzonosito(JVlista->Sor(sor));
    const auto mutatott =
        std::find_if(sorok_.begin(), sorok_.end(),
                     [rekordszam](const JVvalasztoSor& s) { return s.rekordszam == rekordszam; });
    if (mutatott == sorok_.end()) return;
    const JVvalasztasEredmeny e = JVvalasztas(*mutatott);
    if (e == JVvalasztasEredmeny::eltunt) return JVlistaBetoltes();
    if (e != JVvalasztasEredmeny::valasztva) return;
    ok = true;
    accept();
}

void TJVvalForm::MegseGombClick() { reject(); }

void TJVvalForm::done(int r) {
    JVlista->KeresesTorles();
    QDialog::done(r);
}
