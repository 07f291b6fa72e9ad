/*
 * Runs a modal list window whose lines each stand for a record. Showing the window goes through
 * ListaFrissites, which has the derived form fill the list in ListaBetoltes and then puts the
 * selection back. A button, double click or Enter resolves the selected line to a record number
 * and passes it to a virtual hook such as Modositas or Kivalasztas. ListaPoz carries the position
 * across reloads, and toltes_ shields it while the list is rebuilt.
 */
#include "core/ui/ListaForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/lists/ListaSor.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "core/ui/LapForm.h"
#include "platform/Ui.h"

TListaForm::TListaForm(QWidget* parent) : QDialog(parent) {
    Szurok = new QWidget(this);
    KeresoLista k = KeresoListaKeszites(this);
    Fejsor = k.Fejsor;
    Lista = k.Lista;
    KeresoLabel = k.KeresoLabel;
    TajekLabel = k.TajekLabel;
    TetelLabel = new QLabel(this);
    HozzaadGomb = lbx::Gomb("&Hozzáad", this);
    ModositGomb = lbx::Gomb("&Módosít", this);
    TorlesGomb = lbx::Gomb("&Töröl", this);
    KivalasztGomb = lbx::Gomb("&Kiválaszt", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);
    KivalasztGomb->hide();

    k.cimkeSor->addWidget(TetelLabel);
    Gombsor = new QHBoxLayout;
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb, KivalasztGomb})
        Gombsor->addWidget(g);
    Gombsor->addStretch();
    Gombsor->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Szurok);
    fo->addWidget(Fejsor);
    fo->addWidget(Lista, 1);
    fo->addLayout(k.cimkeSor);
    fo->addLayout(Gombsor);

    Lista->setPozicioLabel(TetelLabel);
    // Clearing and refilling the list also changes the selection; without the toltes_ test those
    // signals would overwrite the remembered position. Losing the selection (a negative row) keeps
    // the last one too.
    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] {
        if (!toltes_ && Lista->Kijelolt() >= 0) ListaPoz = Lista->Kijelolt();
    });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ListaDblClick(); });
    connect(Lista, &TExtListBox::EnterUres, this, [this] { ListaDblClick(); });
    connect(Lista, &TExtListBox::EscUres, this, [this] { BezarasGombClick(); });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(KivalasztGomb, &QPushButton::clicked, this, [this] { KivalasztGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    new lbx::EnterLepteto(this, [this] { BezarasGombClick(); });
}

void TListaForm::setValasztoMod(bool valaszto) {
    valaszto_ = valaszto;
    HozzaadGomb->setVisible(!valaszto);
    ModositGomb->setVisible(!valaszto);
    TorlesGomb->setVisible(!valaszto);
    KivalasztGomb->setVisible(valaszto);
}

void TListaForm::ListaFrissites() {
    // The old position is read before anything is cleared, and KijelolendoSor fits it to the new
    // line count, since the reload may have left fewer lines.
    int poz = ListaPoz;
    toltes_ = true;
    Lista->clear();
    ListaBetoltes();
    ListaPoz = lbx::KijelolendoSor(poz, Lista->count());
    // Done while toltes_ is still true, so the selection handler stays out and ListaPoz holds what
    // was just computed.
    Lista->setCurrentRow(ListaPoz);
    toltes_ = false;
    Lista->PozicioFrissites();
}

int TListaForm::KijeloltRekord() const {
    int sor = Lista->Kijelolt();
    return sor < 0 ? -1 : lbx::ListaAzonosito(Lista->Sor(sor));
}

int TListaForm::kijeloltVagyKeres() {
    int rek = KijeloltRekord();
    if (rek < 0) lbx::ui().message(KijelolesKerese);
    return rek;
}

bool TListaForm::LapMutatas(TLapForm& lap, int pozicio) {
    lap.pozicio = pozicio;
    // Cleared before each opening: a sheet object used twice would otherwise report its earlier
    // save and cause a needless reload.
    lap.valtozott = false;
    lap.exec();
    if (lap.valtozott) ListaFrissites();
    Lista->setFocus(Qt::OtherFocusReason);
    return lap.valtozott;
}

void TListaForm::HozzaadGombClick() { Hozzaad(); }

void TListaForm::ModositGombClick() {
    int rek = kijeloltVagyKeres();
    if (rek >= 0) Modositas(rek);
}

void TListaForm::TorlesGombClick() {
    int rek = kijeloltVagyKeres();
    if (rek >= 0) Torles(rek);
}

void TListaForm::KivalasztGombClick() {
    int rek = kijeloltVagyKeres();
    // The record is loaded first; only when Kivalasztas agrees is `ok` set and the window closed,
    // so a caller seeing `ok` can rely on the hook having returned true.
    if (rek < 0 || !Kivalasztas(rek)) return;
    ok = true;
    accept();
}

void TListaForm::BezarasGombClick() { reject(); }

void TListaForm::ListaDblClick() {
    if (valaszto_)
        KivalasztGombClick();
    else
        ModositGombClick();
}

void TListaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as restoring a minimized window; it
    // must not reload the list or move the focus.
    if (e->spontaneous()) return;
    std::vector<QWidget*> sor = lbx::FokuszalhatoElemek(Szurok);
    for (QWidget* w : {static_cast<QWidget*>(Lista), static_cast<QWidget*>(HozzaadGomb),
                       static_cast<QWidget*>(ModositGomb), static_cast<QWidget*>(TorlesGomb),
                       static_cast<QWidget*>(KivalasztGomb)})
        sor.push_back(w);
    lbx::FokuszSorrend(sor);
    // A form shown again must not still report the choice of its previous run.
    if (valaszto_) ok = false;
    ListaFrissites();
    Lista->setFocus(Qt::OtherFocusReason);
}
