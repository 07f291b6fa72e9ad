/*
 * Lets the user choose an interval, load its lines, tick some and print them. It works in two
 * steps: BetoltesGombClick keeps the result in `betoltve_` and shows its lines, then
 * NyomtatGombClick passes that result on with the ticked lines. Printing stays disabled until a
 * load finds at least one line. Each opening starts again with an empty list and default dates.
 */
#include "certificates/ui/simplified/EFOidoszakiForm.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "certificates/ui/common/JeloloLista.h"
#include "core/files/Globalis.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

using namespace lbx;

TEFOidoszakiForm::TEFOidoszakiForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Időszaki EFO nyomtatás"));
    EKezd = maszkosMezo(this, "9999.99.99");
    EVege = maszkosMezo(this, "9999.99.99");
    EDatum = maszkosMezo(this, "9999.99.99");
    lista = new TJeloloLista(this);
    // `Lista` is the list widget inside the `lista` helper, kept separately so that it can be
    // placed in the layout; the helper must exist first.
    Lista = lista->JVlista;
    Label1 = new QLabel(QStringLiteral("SSz. JV. JVM Név                                      "
                                       "FEOR Munkakör   Adóazonosító"),
                        this);
    Label1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    BetoltesGomb = Gomb("Be&töltés", this);
    NyomtatGomb = Gomb("&Nyomtatás", this);
    MindenkitGomb = Gomb("&Mindenkit jelöl", this);
    SenkitGomb = Gomb("&Senkit nem jelöl", this);
    MegseGomb = Gomb("&Bezárás", this);

    auto* datumok = new QGridLayout;
    datumok->addWidget(new QLabel(QStringLiteral("Nyomtatandó időintervallum"), this), 0, 0);
    datumok->addWidget(EKezd, 0, 1);
    datumok->addWidget(new QLabel(QStringLiteral("-"), this), 0, 2);
    datumok->addWidget(EVege, 0, 3);
    datumok->addWidget(BetoltesGomb, 0, 4);
    datumok->addWidget(new QLabel(QStringLiteral("Nyomtatás dátuma"), this), 1, 0);
    datumok->addWidget(EDatum, 1, 1);
    datumok->setColumnStretch(5, 1);
    auto* gombok = new QHBoxLayout;
    for (QWidget* w : {MindenkitGomb, SenkitGomb}) gombok->addWidget(w);
    gombok->addStretch();
    for (QWidget* w : {NyomtatGomb, MegseGomb}) gombok->addWidget(w);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(datumok);
    fo->addWidget(Label1);
    fo->addWidget(Lista, 1);
    fo->addLayout(lista->keresoSor());
    fo->addLayout(gombok);
    resize(1000, 600);

    // Enter in the interval's end and in the print date goes to "Betöltés".
    for (QLineEdit* e : {EVege, EDatum}) {
        SajatEnterJelzes(e);
        e->installEventFilter(this);
    }
    connect(BetoltesGomb, &QPushButton::clicked, this, [this] { BetoltesGombClick(); });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(MindenkitGomb, &QPushButton::clicked, this, [this] { lista->mindet(true); });
    connect(SenkitGomb, &QPushButton::clicked, this, [this] { lista->mindet(false); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TEFOidoszakiForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window restored from minimised sends a spontaneous show event; running FormActivate for it
    // would discard the loaded lines and the dates typed in.
    if (!e->spontaneous()) FormActivate();
}

// The list helper is reset before the dialog ends, on accept, reject and window close alike, since
// they all pass through done().
void TEFOidoszakiForm::done(int r) {
    lista->alaphelyzet();
    QDialog::done(r);
}

bool TEFOidoszakiForm::eventFilter(QObject* o, QEvent* e) {
    if ((o == EVege || o == EDatum) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
        // tested.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            BetoltesGomb->setFocus(Qt::TabFocusReason);
            // Returning true stops the key here; otherwise it would travel on to the dialog, where
            // Enter can press a default button.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TEFOidoszakiForm::FormActivate() {
    NyomtatGomb->setEnabled(false);
    // The interval starts as the whole year: with `EvSzam` "2024" it runs from 2024.01.01 to
    // 2024.12.31.
    mezoBeallitas(EKezd, EvSzam + ".01.01");
    mezoBeallitas(EVege, EvSzam + ".12.31");
    mezoBeallitas(EDatum, MaiDatum);
    // The stored result and the visible list are emptied together, because printing combines
    // `betoltve_` with the lines ticked in the list.
    betoltve_ = {};
    lista->feltoltes({});
    lista->cimkek();
    EKezd->setFocus(Qt::OtherFocusReason);
    EKezd->selectAll();
    efoidoszak::MasolatFrissites();
}

// A new load replaces the earlier result entirely; if it finds no line, the print button is
// disabled again.
void TEFOidoszakiForm::BetoltesGombClick() {
    betoltve_ = efoidoszak::ListaBetoltes(mezoSzoveg(EKezd), mezoSzoveg(EVege));
    lista->feltoltes(betoltve_.sorok);
    NyomtatGomb->setEnabled(!betoltve_.sorok.empty());
}

void TEFOidoszakiForm::NyomtatGombClick() {
    efoidoszak::EFOigNyomt(betoltve_, lista->jeloltSorok(),
                           {mezoSzoveg(EKezd), mezoSzoveg(EVege), mezoSzoveg(EDatum)});
}
