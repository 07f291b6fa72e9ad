/*
 * Edits one posting setting. The opener fills the shared KONTrek and sets pozicio before exec();
 * showing the dialog copies the record into the fields, and saving passes the position, the record
 * as opened and the edited values to KontRekRogzites. The pay code drives the name and the two
 * accounts, and betoltottJogcim_ remembers which code they belong to.
 */
#include "transfers/ui/posting/KontRekForm.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "platform/Codepage.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "core/ui/ValasztoForm.h"
#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"

TKontRekForm::TKontRekForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kiegészítő beállítás kontírozáshoz"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    EJogcim = lbx::szovegMezo(this, 8, true);
    ENev = lbx::szovegMezo(this, 50);
    Etar = lbx::szovegMezo(this, 8);
    EKov = lbx::szovegMezo(this, 8);
    EFigyMSZ = lbx::szovegMezo(this, 8);
    Etovabb = lbx::szovegMezo(this, 8);
    RogzitesGomb = lbx::AlapGomb("Rögzítés", this);
    lbx::AdatlapJelzes(this);
    MegseGomb = lbx::Gomb("Mégse", this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Jogcím"), EJogcim);
    f->addRow(QStringLiteral("Szöveg"), ENev);
    f->addRow(QStringLiteral("Tartozik"), Etar);
    f->addRow(QStringLiteral("Követel"), EKov);
    f->addRow(QStringLiteral("Csak a következő munkaszámra:"), EFigyMSZ);
    f->addRow(QStringLiteral("6-7 továbbkönyvelés ellenszámla"), Etovabb);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RogzitesGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(f);
    fo->addLayout(g);
    ENev->setMinimumWidth(ENev->fontMetrics().averageCharWidth() * 52);
    lbx::belepeskorKijeloles(Etar);
    lbx::kilepeskor(EJogcim, [this] { EJogcimExit(); });
    // F1 has to be caught here, since the key event goes to the line edit and not to the dialog.
    EJogcim->installEventFilter(this);
    connect(RogzitesGomb, &QPushButton::clicked, this, [this] { RogzitesGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs at each opening. A record without a pay code starts in the pay code field, any other in the
// debit account.
void TKontRekForm::FormActivate() {
    // Saving needs the record as it was opened, so it is copied before the shared KONTrek can
    // change.
    megnyitott_ = lbx::KONTrek;
    const lbx::KontRekErtekek e = lbx::KontRekMezok(lbx::KONTrek);
    EJogcim->setText(lbx::qs(e.EJogcim));
    ENev->setText(lbx::qs(e.ENev));
    Etar->setText(lbx::qs(e.Etar));
    EKov->setText(lbx::qs(e.EKov));
    EFigyMSZ->setText(lbx::qs(e.EFigyMSZ));
    Etovabb->setText(lbx::qs(e.Etovabb));
    // Without this, merely stepping through an untouched pay code would look like a change and
    // empty the accounts.
    betoltottJogcim_ = lbx::Levag(e.EJogcim);
    (e.EJogcim.empty() ? EJogcim : Etar)->setFocus(Qt::OtherFocusReason);
}

// An unknown code returns early: the typed text, the name and the accounts all stay, and so does
// the remembered code.
void TKontRekForm::EJogcimExit() {
    // Only a changed pay code brings its name and empties the accounts:
    // leaving the field again with the code it holds keeps what was typed.
    if (lbx::Levag(lbx::ss(EJogcim->text())) == betoltottJogcim_) return;
    const auto j = lbx::JogcimKereses(lbx::ss(EJogcim->text()));
    if (!j) return;
    // The found form of the code is stored, because that is what the field shows and what the next
    // exit compares.
    betoltottJogcim_ = lbx::Levag(j->first);
    EJogcim->setText(lbx::qs(j->first));
    ENev->setText(lbx::qs(j->second));
    Etar->clear();
    EKov->clear();
}

// Fills the pay code and the name from the chooser. betoltottJogcim_ is left alone, so leaving the
// field afterwards still finds a changed code and EJogcimExit empties the accounts.
void TKontRekForm::JogcimValasztas() {
    const std::vector<lbx::ValasztoSor> sorok = lbx::JogcimValasztoSorok();
    if (sorok.empty()) return;
    // Created at the first use and then kept as a child of this dialog, which is why its list is
    // cleared each time.
    if (!valaszto_) valaszto_ = new TValasztoForm(this);
    valaszto_->Lista->clear();
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        valaszto_->Lista->addItem(lbx::qs(sorok[i].sor));
        if (sorok[i].jelolt) valaszto_->Lista->SetMarked(static_cast<int>(i), true);
    }
    valaszto_->exec();
    if (!valaszto_->ok) return;
    // The pay code is the first 8 characters of the chosen row. The cut is made on decoded text,
    // so an accented letter of two bytes counts as one and is not split.
    const std::string kod =
        lbx::JobbLevag(lbx::toUtf8(lbx::fromUtf8(valaszto_->valasz).substr(0, 8)));
    if (const auto j = lbx::JogcimKereses(kod)) {
        EJogcim->setText(lbx::qs(j->first));
        ENev->setText(lbx::qs(j->second));
    }
}

lbx::KontRekErtekek TKontRekForm::ertekek() const {
    return {lbx::ss(EJogcim->text()), lbx::ss(ENev->text()),     lbx::ss(Etar->text()),
            lbx::ss(EKov->text()),    lbx::ss(EFigyMSZ->text()), lbx::ss(Etovabb->text())};
}

void TKontRekForm::RogzitesGombClick() {
    // A refused save keeps the dialog open with everything typed so far.
    if (lbx::KontRekRogzites(pozicio, megnyitott_, ertekek())) accept();
}

void TKontRekForm::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (!ev->spontaneous()) FormActivate();
}

bool TKontRekForm::eventFilter(QObject* o, QEvent* e) {
    if (o == EJogcim && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        JogcimValasztas();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
