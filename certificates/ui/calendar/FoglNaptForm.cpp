/*
 * Lists relationships with check boxes and prints calendar pages for them. FormActivate fills the
 * list at each non-spontaneous show, and the button, a double click or Enter outside a search all
 * lead to NyomtatGombClick. That method hands the lines, the marks and the current row to foglnapt
 * and then puts the marks back into the list. Closing resets the search and the remembered row.
 */
#include "certificates/ui/calendar/FoglNaptForm.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "certificates/calendar/FoglNapt.h"
#include "certificates/ui/common/JeloloLista.h"
#include "core/files/Globalis.h"
#include "core/ui/Gomb.h"
#include "platform/Paths.h"
#include "platform/ui/QtPrinterCanvas.h"

using namespace lbx;

TFoglNaptForm::TFoglNaptForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Foglalkoztatási naptár"));
    lista = new TJeloloLista(this);
    JVlista = lista->JVlista;
    lista->KeresoLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lista->TajekLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Label1 = new QLabel(
        QStringLiteral("SSz. JV Dolgozó neve               Belépés    Kilépés   Utolsó munkakör"),
        this);
    Label1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MindenGomb = Gomb("&Mindenkit jelöl", this);
    SenkitGomb = Gomb("&Senkit sem jelöl", this);
    NyomtatGomb = Gomb("&Nyomtatás", this);
    BezarasGomb = Gomb("&Bezárás", this);

    auto* gombok = new QHBoxLayout;
    for (QWidget* w : {MindenGomb, SenkitGomb}) gombok->addWidget(w);
    gombok->addStretch();
    for (QWidget* w : {NyomtatGomb, BezarasGomb}) gombok->addWidget(w);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Label1);
    fo->addWidget(JVlista, 1);
    fo->addLayout(lista->keresoSor());
    fo->addLayout(gombok);
    resize(900, 600);

    // The list's event filter consumes Enter, so printing by keyboard has to come through this
    // callback.
    lista->enterUres = [this] { NyomtatGombClick(); };
    connect(JVlista, &QListWidget::itemDoubleClicked, this, [this] { NyomtatGombClick(); });
    connect(MindenGomb, &QPushButton::clicked, this, [this] { lista->mindet(true); });
    connect(SenkitGomb, &QPushButton::clicked, this, [this] { lista->mindet(false); });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TFoglNaptForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only a show made by the program reloads; a restore by the window system keeps the marks.
    if (!e->spontaneous()) FormActivate();
}

// Runs for accept and reject alike, so the next opening starts without an old search or position.
void TFoglNaptForm::done(int r) {
    lista->alaphelyzet();
    QDialog::done(r);
}

void TFoglNaptForm::FormActivate() {
    lista->cimkek();
    JVlistaBetoltes();
}

void TFoglNaptForm::JVlistaBetoltes() {
    lista->feltoltes(foglnapt::JVlistaBetoltes());
    JVlista->setFocus();
}

void TFoglNaptForm::NyomtatGombClick() {
    // A local copy, passed on and written back after the call, so that changes the printing makes
    // to the marks appear in the list.
    std::vector<bool> jelek = lista->jelek();
    // A factory set from outside wins; otherwise the Qt one is made with the foglnaptar.pdf path
    // in the program folder.
    const PrinterCanvasFactory gyar =
        vaszonGyar ? vaszonGyar
                   : qtPrinterCanvasFactory(pathJoin({ProgramKonyvtar, "foglnaptar.pdf"}));
    foglnapt::NyomtatGombClick(lista->sorok(), jelek, lista->aktualis(), gyar);
    lista->jelekBeallitas(jelek);
}
