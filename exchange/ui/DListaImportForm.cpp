/*
 * Builds and runs the dialog that takes employees over from another company's data. The user gives
 * a source path, reads the list from it, ticks the employees wanted, sets the entry date and the
 * options, and starts the recording. Reading, path handling and copying are done by the
 * dlistaimport functions; the form passes them its field values and shows what they return. The
 * visible list and sorok_ run in parallel, item i belonging to row i, so they have to be filled
 * and emptied together. ertekek() relies on this when it turns the ticks back into rows.
 */
#include "exchange/ui/DListaImportForm.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/ui/CsikUi.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/Ui.h"

namespace dl = lbx::dlistaimport;

TDListaImportForm::TDListaImportForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Dolgozók átemelése másik cégből"));
    // The heading label and the list both need this fixed-width font, because their columns are
    // lined up with spaces alone.
    const QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    MegseGomb = lbx::Gomb("Mégse", this);
    RBosszefuz = new QRadioButton(QStringLiteral("Összefűzés más Lonbrixből jövő adatokkal"), this);
    RBXLSbol = new QRadioButton(QStringLiteral("XLS-ből"), this);
    // This mode and the formatted-text one are shown but cannot be chosen, which leaves merging
    // from other Lonbrix data as the only usable mode.
    RBXLSbol->setEnabled(false);
    Eformazott = new QRadioButton(QStringLiteral("Formázott szövegből"), this);
    Eformazott->setEnabled(false);
    Eutv = new QLineEdit(this);
    TallozasGomb = lbx::Gomb("&Tallózás", this);
    UtvKeresesGomb = lbx::Gomb("Útvonal &keresése", this);
    UtvKeresesGomb->setVisible(false);
    Label1 = new QLabel(
        QStringLiteral("SSz. JV. Adóazonosító Név                            Szül.ideje FEOR kód "
                       "Munkakör"),
        this);
    Label1->setFont(courier);
    DLista = new QListWidget(this);
    DLista->setFont(courier);
    ListaOlvGomb = lbx::Gomb("&Lista olvasás", this);
    MindenkitGomb = lbx::Gomb("&Mindenkit", this);
    SenkitGomb = lbx::Gomb("&Senkit", this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    Csik->setValue(0);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EDatum = lbx::maszkosMezo(this, "9999.99.99");
    {
        QPalette p = EDatum->palette();
        p.setColor(QPalette::Text, Qt::red);
        EDatum->setPalette(p);
    }
    CBjogvisz = new QCheckBox(QStringLiteral("Jogviszony adatokat is másolja"), this);
    CBbertabla = new QCheckBox(
        QStringLiteral("Jogviszony kiegészítő adatokat és a bértábla adatokat is másolja"), this);
    RogzitesGomb = lbx::Gomb("Rögzítés", this);

    auto* mod = new QHBoxLayout;
    mod->addWidget(RBosszefuz);
    mod->addWidget(RBXLSbol);
    mod->addWidget(Eformazott);
    auto* utv = new QHBoxLayout;
    utv->addWidget(new QLabel(QStringLiteral("Forrás útvonal"), this));
    utv->addWidget(Eutv, 1);
    utv->addWidget(TallozasGomb);
    utv->addWidget(UtvKeresesGomb);
    auto* listaGombok = new QHBoxLayout;
    listaGombok->addWidget(ListaOlvGomb);
    listaGombok->addWidget(MindenkitGomb);
    listaGombok->addWidget(SenkitGomb);
    listaGombok->addWidget(new QLabel(QStringLiteral("Folyamat"), this));
    listaGombok->addWidget(Csik, 1);
    listaGombok->addWidget(Label2);
    auto* datum = new QHBoxLayout;
    datum->addWidget(new QLabel(QStringLiteral("Beléptetés dátuma"), this));
    datum->addWidget(EDatum);
    datum->addStretch();
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RogzitesGomb);
    gombok->addWidget(MegseGomb);
    // Created on the dialog, this becomes its main layout and takes over the partial layouts added
    // to it. The widgets have the dialog as their parent and are deleted with it.
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(mod);
    fo->addLayout(utv);
    fo->addWidget(Label1);
    fo->addWidget(DLista, 1);
    fo->addLayout(listaGombok);
    fo->addLayout(datum);
    fo->addWidget(CBjogvisz);
    fo->addWidget(CBbertabla);
    fo->addLayout(gombok);
    setMinimumSize(760, 520);
    setTabOrder(MegseGomb, Eutv);
    setTabOrder(Eutv, TallozasGomb);
    setTabOrder(TallozasGomb, DLista);
    setTabOrder(DLista, ListaOlvGomb);
    setTabOrder(ListaOlvGomb, MindenkitGomb);
    setTabOrder(MindenkitGomb, SenkitGomb);
    setTabOrder(SenkitGomb, EDatum);
    setTabOrder(EDatum, CBjogvisz);
    setTabOrder(CBjogvisz, CBbertabla);
    setTabOrder(CBbertabla, RogzitesGomb);

    // Giving this as the context object ends each connection with the dialog, so the lambdas
    // cannot run on a deleted form.
    connect(TallozasGomb, &QPushButton::clicked, this, [this] { TallozasGombClick(); });
    connect(ListaOlvGomb, &QPushButton::clicked, this, [this] { ListaOlvGombClick(); });
    connect(MindenkitGomb, &QPushButton::clicked, this, [this] { MindenkitGombClick(); });
    connect(SenkitGomb, &QPushButton::clicked, this, [this] { SenkitGombClick(); });
    connect(CBjogvisz, &QCheckBox::clicked, this, [this] { CBjogviszClick(); });
    connect(RogzitesGomb, &QPushButton::clicked, this, [this] { RogzitesGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
    // The path is put in order when the field is left, not at each keystroke.
    lbx::kilepeskor(Eutv, [this] { EutvExit(); });
}

// Sets the starting values of the fields, but touches neither the list nor sorok_.
void TDListaImportForm::FormActivate() {
    Csik->setRange(0, 100);
    Csik->setValue(0);
    Label2->setText(QString::fromUtf8(dl::LISTA_BETOLTES));
    Eutv->setText(QString::fromStdString(dl::sajatEvKonyvtar()));
    lbx::mezoBeallitas(EDatum, lbx::MaiDatum);
    RBosszefuz->setChecked(true);
    // setChecked does not emit clicked, so the warning of CBjogviszClick does not appear for this
    // default.
    CBjogvisz->setChecked(true);
    CBbertabla->setChecked(true);
}

void TDListaImportForm::EutvExit() {
    Eutv->setText(QString::fromStdString(dl::forrasUtvonal(Eutv->text().toStdString())));
}

void TDListaImportForm::TallozasGombClick() {
    Eutv->setText(QString::fromStdString(dl::forrasTallozas(Eutv->text().toStdString())));
}

// Empties the list and sorok_ before reading, so that a failed read cannot leave old rows on the
// screen beside a new path. The new rows are then shown unticked.
void TDListaImportForm::ListaOlvGombClick() {
    DLista->clear();
    sorok_.clear();
    dl::DListaEredmeny e;
    {
        // The block limits the life of the progress object to the reading; it is gone before the
        // bar is set back to 0 below.
        lbx::CsikUi csik(Csik);
        e = dl::ListaOlvasas(Eutv->text().toStdString());
    }
    for (const dl::DListaSor& s : e.sorok) {
        // Passing DLista to the constructor appends the item and makes the list its owner, so it
        // is neither added nor deleted separately.
        auto* elem = new QListWidgetItem(QString::fromStdString(s.szoveg), DLista);
        elem->setFlags(elem->flags() | Qt::ItemIsUserCheckable);
        // An item shows its box only once it has a check state, so the unticked state has to be
        // set too.
        elem->setCheckState(Qt::Unchecked);
    }
    Label2->setText(QString::fromStdString(dl::listaFelirat(e)));
    // Moved only here, because the loop and listaFelirat above still read e with its rows.
    sorok_ = std::move(e.sorok);
    Csik->setValue(0);
}

void TDListaImportForm::MindenkitGombClick() {
    for (int i = 0; i < DLista->count(); ++i) DLista->item(i)->setCheckState(Qt::Checked);
}

void TDListaImportForm::SenkitGombClick() {
    for (int i = 0; i < DLista->count(); ++i) DLista->item(i)->setCheckState(Qt::Unchecked);
}

// clicked arrives after the box has changed, so the warning comes when the option is switched on,
// not when it is switched off.
void TDListaImportForm::CBjogviszClick() {
    if (CBjogvisz->isChecked()) lbx::ui().message(dl::JOGVISZONY_FIGYELMEZTETES);
}

// The dialog closes as accepted only after RogzitesFuttatas has returned; an exception from it
// would skip accept().
void TDListaImportForm::RogzitesGombClick() {
    dl::RogzitesFuttatas(ertekek());
    accept();
}

void TDListaImportForm::MegseGombClick() { reject(); }

// Collects the fields and the ticked rows in list order: with items 0 and 2 of three ticked,
// sorok_[0] and sorok_[2] are passed on. The loop stops at the shorter of the two lists, so the
// index stays valid in both.
dl::DListaImportErtekek TDListaImportForm::ertekek() const {
    dl::DListaImportErtekek e;
    e.Eutv = Eutv->text().toStdString();
    e.EDatum = lbx::mezoSzoveg(EDatum);
    e.CBjogvisz = CBjogvisz->isChecked();
    e.CBbertabla = CBbertabla->isChecked();
    for (int i = 0; i < DLista->count() && i < static_cast<int>(sorok_.size()); ++i)
        if (DLista->item(i)->checkState() == Qt::Checked) e.sorok.push_back(sorok_[i]);
    return e;
}

void TDListaImportForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Leaving those out keeps the focus where the user had it; only a show by the
    // program puts it on the cancel button.
    if (!e->spontaneous()) MegseGomb->setFocus(Qt::OtherFocusReason);
}
