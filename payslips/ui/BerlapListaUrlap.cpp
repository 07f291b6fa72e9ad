/*
 * Builds the common part of the payslip dialogs and keeps the check list in step with the month
 * and mode controls. A change of either leads through CBhonapChange to ListaBetoltes, which
 * refills the list. For a run, a derived form takes a copy of the lines with sorok and passes an
 * updater from frissito, which writes changed lines back to the rows. The send button is left
 * unconnected here, as its action belongs to the derived form.
 */
#include "payslips/ui/BerlapListaUrlap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/ui/FutasKijelzo.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"

namespace {
constexpr const char* kNyelvek[] = {"Magyar", "Német", "Angol"};
}

BerlapListaUrlap::BerlapListaUrlap(QWidget* parent, bool mail, const char* cim,
                                   const char* egybenFelirat, const char* kuldesFelirat)
    : QDialog(parent), mail_(mail) {
    setWindowTitle(QString::fromUtf8(cim));
    // The lines are plain text in columns, so the header label and the list need the same
    // fixed-width font to line up.
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Entry 0 is the prompt and the twelve months follow, so the index is the month number: March
    // is 3.
    CBhonap = lbx::listaMezo(this, lbx::BERLAP_HONAPOK, 13);
    CBnyelv = lbx::listaMezo(this, kNyelvek, 3);
    CBegyben = new QCheckBox(QString::fromUtf8(egybenFelirat), this);
    ETervUtalasNap = lbx::maszkosMezo(this, "9999.99.99");
    ETervUtalasNap->setToolTip(QStringLiteral(
        "A program a bankszámlák érvényességét erre a napra ellenőrzi. HA NEM SZERETNE ILYEN "
        "SZŰRÉST, HAGYJA ÜRESEN!"));
    Label1 = new QLabel(this);
    Label1->setFont(fix);
    Lista = new QListWidget(this);
    Lista->setFont(fix);
    SenkitGomb = lbx::Gomb("&Senkit nem jelöl", this);
    KuldesGomb = lbx::Gomb(kuldesFelirat, this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);

    // Kept as a member so that a derived form can insert its own rows above the list.
    felso = new QVBoxLayout;
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Hónap"), CBhonap);
    f->addRow(QStringLiteral("Nyelv"), CBnyelv);
    f->addRow(QStringLiteral("Utalás tervezett dátuma"), ETervUtalasNap);
    felso->addLayout(f);
    felso->addWidget(CBegyben);
    auto* g = new QHBoxLayout;
    g->addWidget(SenkitGomb);
    g->addStretch();
    g->addWidget(KuldesGomb);
    g->addWidget(BezarasGomb);
    auto* l = new QVBoxLayout(this);
    l->addLayout(felso);
    l->addWidget(Label1);
    l->addWidget(Lista, 1);
    l->addLayout(g);
    resize(1100, 600);

    connect(CBhonap, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BerlapListaUrlap::CBhonapChange);
    // The lines depend on the mode as well as on the month, so a click here reloads them too.
    connect(CBegyben, &QCheckBox::clicked, this, &BerlapListaUrlap::CBhonapChange);
    connect(SenkitGomb, &QPushButton::clicked, this, &BerlapListaUrlap::SenkitGombClick);
    // Closing by this button gives Accepted, which the registered opener reports as ok.
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::accept);
}

int BerlapListaUrlap::honap() const { return CBhonap->currentIndex(); }

// In March (3) the index becomes 2, February; in January, or for a month number out of range, it
// becomes 0. The caller must call CBhonapChange itself, because the signal is blocked and the list
// would otherwise stay as it was.
void BerlapListaUrlap::elozoHonap() {
    const int m = lbx::szamResz(lbx::MaiDatum, 5, 2);
    const QSignalBlocker b(CBhonap);
    CBhonap->setCurrentIndex(m > 1 && m <= 12 ? m - 1 : 0);
}

void BerlapListaUrlap::CBhonapChange() {
    Label1->setText(lbx::qs(lbx::berlapListaFejlec(CBegyben->isChecked(), mail_)));
    // Covers the prompt at 0 and an empty selection at -1, for which there is no month to load.
    if (honap() < 1)
        Lista->clear();
    else
        ListaBetoltes();
}

// Replaces all rows, so ticks the operator has changed are lost and the loaded ones apply.
void BerlapListaUrlap::ListaBetoltes() {
    Lista->clear();
    for (const lbx::BerlapListaSor& s :
         lbx::berlapListaBetoltes(honap(), CBegyben->isChecked(), mail_)) {
        auto* i = new QListWidgetItem(lbx::qs(s.szoveg), Lista);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(s.jelolt ? Qt::Checked : Qt::Unchecked);
    }
}

void BerlapListaUrlap::SenkitGombClick() {
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Unchecked);
}

// Element i is row i of the list; the updater relies on this match, so the list must not be
// refilled during a run.
std::vector<lbx::BerlapListaSor> BerlapListaUrlap::sorok() const {
    std::vector<lbx::BerlapListaSor> s;
    for (int i = 0; i < Lista->count(); ++i)
        s.push_back(
            {Lista->item(i)->text().toStdString(), Lista->item(i)->checkState() == Qt::Checked});
    return s;
}

// The updater holds s by reference: s must outlive it and keep its order. The display helper is
// shared by the copies of the updater and goes away with the last of them.
lbx::BerlapFrissites BerlapListaUrlap::frissito(std::vector<lbx::BerlapListaSor>& s) {
    // The list keeps lines of one size for as long as the run holds its updater.
    auto futas = std::make_shared<lbx::FutasLista>(Lista);
    return [futas, &s](int i) { futas->sor(i, lbx::qs(s[i].szoveg)); };
}
