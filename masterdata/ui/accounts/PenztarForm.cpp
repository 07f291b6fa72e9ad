#include "masterdata/ui/accounts/PenztarForm.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TPenztarForm::TPenztarForm(PenztarFajta fajta, QWidget* parent)
    : QDialog(parent), p_(penztarLeiras(fajta)) {
    setWindowTitle(QString::fromUtf8(p_.listaFelirat));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Fejsor = new QLabel(QString::fromUtf8(p_.oszlopok), this);
    Fejsor->setFont(fix);
    Lista = new TExtListBox(this);
    Lista->setFont(fix);
    Lista->setFontItem(fix);
    HozzaadGomb = Gomb("&Hozzáad", this);
    ModositGomb = Gomb("&Módosít", this);
    TorlesGomb = Gomb("&Töröl", this);
    BezarasGomb = Gomb("Bezárás", this);
    if (fajta == PenztarFajta::Nyugdij)
        Lap = new TNYPlapForm(this);
    else
        Lap = new TEGPlapForm(this);

    auto* gombok = new QHBoxLayout;
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb}) gombok->addWidget(g);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Fejsor);
    fo->addWidget(Lista, 1);
    fo->addLayout(gombok);
    resize(860, 360);

    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ModositGombClick(); });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
}

void TPenztarForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    setWindowTitle(qs(p_.listaCim + std::to_string(DRrek.ssz) + ") " + DolgozoNeve()));
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TPenztarForm::ListaBetoltes() {
    Lista->clear();
    sorok_ = PenztarListaSorok(p_);
    for (const PenztarSor& s : sorok_) Lista->addItem(qs(s.sor));
    if (Lista->count() > 0) Lista->setCurrentRow(0);
}

int TPenztarForm::kijeloltRekord() const {
    int sor = Lista->Kijelolt();
    return sor < 0 ? -1 : ListaAzonosito(Lista->Sor(sor));
}

void TPenztarForm::HozzaadGombClick() {
    PenztarUj(p_, Lista->count());
    Lap->pozicio = -1;
    Lap->exec();
    if (Lap->valtozott) ListaBetoltes();
}

void TPenztarForm::ModositGombClick() {
    int rek = kijeloltRekord();
    if (rek < 0) {
        ui().message("Először jelölje ki a listában, melyiket!");
        return;
    }
    for (const PenztarSor& s : sorok_)
        if (ListaAzonosito(s.sor) == rek) {
            Lap->pozicio = PenztarMegnyitas(p_, s);
            if (Lap->pozicio >= 0) Lap->exec();
            break;
        }
    ListaBetoltes();
}

void TPenztarForm::TorlesGombClick() {
    int rek = kijeloltRekord();
    if (rek < 0) {
        ui().message("Először válassza ki, melyik tételt!");
        return;
    }
    for (const PenztarSor& s : sorok_)
        if (ListaAzonosito(s.sor) == rek) {
            PenztarTorles(p_, s);
            break;
        }
    ListaBetoltes();
}

void TPenztarForm::BezarasGombClick() { reject(); }
