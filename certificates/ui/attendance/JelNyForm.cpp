/*
 * Lets the user pick a month, narrow the list by workplace code, mark lines and print attendance
 * sheets for them. Each non-spontaneous show runs FormActivate, which resets the fields, loads the
 * stored print options and fills the list. A change of month or leaving either field reloads the
 * list through the jelenleti functions. The marks and the search live in the shared TJeloloLista,
 * which done() resets because the same dialog can be shown again.
 */
#include "certificates/ui/attendance/JelNyForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "certificates/attendance/JelenletiIv.h"
#include "certificates/ui/common/JeloloLista.h"
#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TJelNyForm::TJelNyForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jelenléti ív nyomtatás"));
    CBHonap = listaMezo(this, HONAP_VALASZTO, 13);
    EMHirsz = new QLineEdit(this);
    lista = new TJeloloLista(this);
    JVlista = lista->JVlista;
    Label1 = new QLabel(
        QStringLiteral("SSz. Dolgozó neve               Belépés    Kilépés   Munkakör"), this);
    Label1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    CBalairas = new QCheckBox(QStringLiteral("Aláírás nyomtatása"), this);
    CBnapOssz = new QCheckBox(QStringLiteral("Összesítő adatok nyomtatása"), this);
    CBnapNev = new QCheckBox(QStringLiteral("Nap nevek nyomtatása"), this);
    RendbenGomb = Gomb("Rendben", this);
    MegseGomb = Gomb("Mégse", this);
    MindenGomb = Gomb("&Mindenkit jelöl", this);
    SenkitGomb = Gomb("&Senkit sem jelöl", this);

    auto* felso = new QHBoxLayout;
    felso->addWidget(new QLabel(QStringLiteral("Hónap"), this));
    felso->addWidget(CBHonap);
    felso->addWidget(new QLabel(QStringLiteral("Munkahely irányító szám"), this));
    felso->addWidget(EMHirsz);
    felso->addStretch();
    auto* opciok = new QHBoxLayout;
    for (QWidget* w : {CBalairas, CBnapOssz, CBnapNev}) opciok->addWidget(w);
    opciok->addStretch();
    auto* gombok = new QHBoxLayout;
    for (QWidget* w : {MindenGomb, SenkitGomb}) gombok->addWidget(w);
    gombok->addStretch();
    for (QWidget* w : {RendbenGomb, MegseGomb}) gombok->addWidget(w);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(felso);
    fo->addWidget(Label1);
    fo->addWidget(JVlista, 1);
    fo->addLayout(lista->keresoSor());
    fo->addLayout(opciok);
    fo->addLayout(gombok);
    resize(900, 600);

    // activated comes only from a user's choice, so the setCurrentIndex in FormActivate causes no
    // extra load.
    connect(CBHonap, qOverload<int>(&QComboBox::activated), this, [this] { JVlistaBetoltes(); });
    auto kilepve = [this] {
        JVlistaBetoltes();
        JVlista->setFocus();
    };
    // Leaving the month or the code field reloads too. The reload makes new unchecked lines, so
    // earlier marks are lost.
    kilepeskor(CBHonap, kilepve);
    kilepeskor(EMHirsz, kilepve);
    // clicked is not emitted by setChecked, so loading the stored options does not write them
    // back.
    for (QCheckBox* c : {CBalairas, CBnapOssz, CBnapNev})
        connect(c, &QCheckBox::clicked, this, [this] { CBalairasClick(); });
    connect(MindenGomb, &QPushButton::clicked, this, [this] { lista->mindet(true); });
    connect(SenkitGomb, &QPushButton::clicked, this, [this] { lista->mindet(false); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TJelNyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; resetting then would wipe the user's choices.
    if (!e->spontaneous()) FormActivate();
}

// Accept and reject both end here, so the reset covers every normal way of closing.
void TJelNyForm::done(int r) {
    lista->alaphelyzet();
    QDialog::done(r);
}

// The month and the code field must be set before JVlistaBetoltes, which reads both.
void TJelNyForm::FormActivate() {
    EMHirsz->clear();
    // The month number serves as the index without subtracting one: 03 selects index 3, so index 0
    // stands before the months.
    CBHonap->setCurrentIndex(szamResz(MaiDatum, 5, 2));
    CBHonap->setFocus(Qt::OtherFocusReason);
    lista->cimkek();
    AlairasNyomtBetoltes();
    JVlistaBetoltes();
}

void TJelNyForm::AlairasNyomtBetoltes() {
    const jelenleti::JelenletiOpciok o = jelenleti::AlairasNyomtBetoltes();
    CBalairas->setChecked(o.CBalairas);
    CBnapOssz->setChecked(o.CBnapOssz);
    CBnapNev->setChecked(o.CBnapNev);
}

// Stores all three options together whichever box was clicked.
void TJelNyForm::CBalairasClick() {
    jelenleti::AlairasNyomtTarolas(
        {CBalairas->isChecked(), CBnapOssz->isChecked(), CBnapNev->isChecked()});
}

void TJelNyForm::JVlistaBetoltes() {
    lista->feltoltes(jelenleti::JVlistaBetoltes(CBHonap->currentIndex(), ss(EMHirsz->text())));
    JVlista->setFocus();
}

// Passes the texts of the marked lines, possibly none, and leaves the dialog open for another
// print.
void TJelNyForm::RendbenGombClick() {
    jelenleti::JelenletiIvNyomtatas(
        CBHonap->currentIndex(), lista->jeloltSorok(),
        {CBalairas->isChecked(), CBnapOssz->isChecked(), CBnapNev->isChecked()});
}
