/*
 * Two mail dialogs, each a view over its own state struct `allapot`: widgets are copied into it,
 * functions of namespace lbx decide on it, and the result is shown. An opener runs exec, which
 * leads through showEvent to FormActivate, where the state is filled before the widgets. A button
 * handler first calls beolvas, so the send function sees what was typed. Closing passes through
 * done, which stores the sender's data after a cancel too. Both dialogs are created once at
 * registration and reused, so a field of `allapot` that activation leaves alone keeps its value
 * from the previous opening.
 */
#include "maintenance/ui/mail/MailUrlapok.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

namespace {

// The telephone text as the mask shows it, blanks for the places not typed.
std::string telefonSzoveg(const QLineEdit* e) {
    // displayText keeps the brackets, the dash and the untyped places, which text() would partly
    // drop, so each digit stays in its column. With 1, 2, 3 typed the mask shows (12)3__-____ and
    // the result is "(12)3  -    ", again 12 characters.
    QString s = e->displayText();
    s.replace(QLatin1Char('_'), QLatin1Char(' '));
    return lbx::ss(s);
}

// The stretch goes in first and takes up the free width, so both buttons end up at the right edge.
QPushButton* gombSor(QVBoxLayout* l, QPushButton* a, QPushButton* b) {
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(a);
    g->addWidget(b);
    l->addLayout(g);
    return a;
}

}  // namespace

TUgyfelMailForm::TUgyfelMailForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Mail küldés ügyfélszolgálatnak"));
    EFeladoMail = new QLineEdit(this);
    EFeladoNev = new QLineEdit(this);
    EFeladoTel = new QLineEdit(this);
    EFeladoTel->setInputMask(QStringLiteral("(00)000-0009;_"));
    EFeladoTel->setToolTip(QStringLiteral("írja be a zárójelbe a körzetszámot, mögé a többit"));
    ETargy = new QLineEdit(this);
    // Subject and check box are for display only: the user cannot change them, kiiras fills their
    // text from the state, and beolvas does not read them back.
    ETargy->setEnabled(false);
    ESzoveg = new QPlainTextEdit(this);
    lbx::SajatEnterJelzes(ESzoveg);  // Enter starts a new line of the request
    CBmentes = new QCheckBox(this);
    CBmentes->setChecked(true);
    CBmentes->setEnabled(false);
    Einfo = new QLabel(this);
    KuldesGomb = lbx::Gomb("&Küldés", this);
    MegseGomb = lbx::Gomb("&Mégse", this);

    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Feladó e-mail cím"), EFeladoMail);
    f->addRow(QStringLiteral("Feladó név"), EFeladoNev);
    auto* tel = new QHBoxLayout;
    tel->addWidget(new QLabel(QStringLiteral("06"), this));
    tel->addWidget(EFeladoTel, 1);
    f->addRow(QStringLiteral("Feladó tel."), tel);
    f->addRow(QStringLiteral("Üzenet tárgya"), ETargy);
    l->addLayout(f);
    l->addWidget(new QLabel(QStringLiteral("Üzenet"), this));
    l->addWidget(ESzoveg, 1);
    l->addWidget(CBmentes);
    l->addWidget(Einfo);
    gombSor(l, KuldesGomb, MegseGomb);

    // textChanged also fires when code sets the text, not only on typing. That is why kiiras has
    // to block exactly these three fields and ESzoveg.
    for (QLineEdit* e : {EFeladoMail, EFeladoNev, EFeladoTel})
        connect(e, &QLineEdit::textChanged, this, &TUgyfelMailForm::KuldesGombBeallitas);
    connect(ESzoveg, &QPlainTextEdit::textChanged, this, &TUgyfelMailForm::KuldesGombBeallitas);
    connect(KuldesGomb, &QPushButton::clicked, this, &TUgyfelMailForm::KuldesGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TUgyfelMailForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// Copies only the four fields the user can edit. Subject, check box text and message go the other
// way, from the state to the widgets.
void TUgyfelMailForm::beolvas() {
    allapot.felado.cim = lbx::ss(EFeladoMail->text());
    allapot.felado.nev = lbx::ss(EFeladoNev->text());
    allapot.felado.telefon = telefonSzoveg(EFeladoTel);
    allapot.ESzoveg = lbx::ss(ESzoveg->toPlainText());
}

void TUgyfelMailForm::kiiras() {
    // Without the blockers the first setText would run KuldesGombBeallitas in the middle of this
    // method. Its beolvas would then overwrite the parts of the state not yet shown: after a new
    // address is written, the old name still in EFeladoNev would replace the new one in `allapot`.
    const QSignalBlocker b1(EFeladoMail), b2(EFeladoNev), b3(EFeladoTel), b4(ESzoveg);
    // Only what changed is written back: writing an edit moves its cursor to
    // the end, and what is typed next would be lost.
    if (lbx::ss(EFeladoMail->text()) != allapot.felado.cim)
        EFeladoMail->setText(lbx::qs(allapot.felado.cim));
    if (lbx::ss(EFeladoNev->text()) != allapot.felado.nev)
        EFeladoNev->setText(lbx::qs(allapot.felado.nev));
    // Both sides are compared in the blank-filled form of the mask. An untouched mask reads "(  )
    // -    ", so an empty number in the state counts as different and is written again.
    if (telefonSzoveg(EFeladoTel) != allapot.felado.telefon)
        EFeladoTel->setText(lbx::qs(allapot.felado.telefon));
    if (lbx::ss(ESzoveg->toPlainText()) != allapot.ESzoveg)
        ESzoveg->setPlainText(lbx::qs(allapot.ESzoveg));
    ETargy->setText(lbx::qs(allapot.ETargy));
    CBmentes->setText(lbx::qs(allapot.CBmentes));
    Einfo->setText(lbx::qs(allapot.Einfo));
    // An empty message hides the label altogether, otherwise a coloured strip without text would
    // remain.
    Einfo->setVisible(!allapot.Einfo.empty());
    Einfo->setStyleSheet(
        allapot.EinfoHiba ? QStringLiteral("font-weight: bold; color: white; background: red;")
                          : QStringLiteral("font-weight: bold; color: black; background: lime;"));
    KuldesGomb->setEnabled(allapot.KuldesEngedve);
}

// The state must be filled before kiiras shows it. As kiiras blocks the edit signals,
// KuldesGombBeallitas does not run here, and the send button follows the KuldesEngedve that
// activation left.
void TUgyfelMailForm::FormActivate() {
    lbx::UgyfelMailAktivalas(allapot);
    kiiras();
    EFeladoMail->setFocus();
}

// Runs at every edit: read the fields, let the lbx function of the same name judge them, show the
// outcome. The order matters, since kiiras before beolvas would put the old text back over the new
// character.
void TUgyfelMailForm::KuldesGombBeallitas() {
    beolvas();
    lbx::KuldesGombBeallitas(allapot);
    kiiras();
}

void TUgyfelMailForm::KuldesGombClick() {
    beolvas();
    allapot.Einfo = "Küldés folyamatban...";
    allapot.EinfoHiba = false;
    kiiras();
    // The send call below keeps the event loop from running, so the message has to be painted now
    // or it would not appear before the sending is over.
    Einfo->repaint();
    lbx::KuldesGombClick(allapot);
    // Only the label is hidden; allapot.Einfo keeps its text, because the opener reads it after
    // exec returns.
    Einfo->hide();
    accept();
}

// accept, reject, Escape and the window's close button all arrive here, so this one override
// stores the sender's data however the dialog ends. The fields are read once more first, to catch
// the latest edits.
void TUgyfelMailForm::done(int r) {
    beolvas();
    lbx::SajatAdatTarolas(allapot.felado);
    QDialog::done(r);
}

TMailKuldoForm::TMailKuldoForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("E-mail küldése"));
    Ecimzett = new QLineEdit(this);
    Eemailcim = new QLineEdit(this);
    Etargy = new QLineEdit(this);
    ESajatMailCim = new QLineEdit(this);
    ESajatNev = new QLineEdit(this);
    EFeladoTel = new QLineEdit(this);
    KuldesGomb = lbx::Gomb("&Küldés", this);
    MegseGomb = lbx::Gomb("&Bezárás", this);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Címzett neve"), Ecimzett);
    f->addRow(QStringLiteral("E-mail cím"), Eemailcim);
    f->addRow(QStringLiteral("Üzenet tárgya"), Etargy);
    f->addRow(QStringLiteral("Saját mail-cím"), ESajatMailCim);
    f->addRow(QStringLiteral("Saját név"), ESajatNev);
    f->addRow(QStringLiteral("Tel.szám"), EFeladoTel);
    l->addLayout(f);
    gombSor(l, KuldesGomb, MegseGomb);
    connect(KuldesGomb, &QPushButton::clicked, this, &TMailKuldoForm::KuldesGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TMailKuldoForm::MegseGombClick);
}

// Runs at each showing, which is what refreshes a dialog that lives on between openings.
void TMailKuldoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TMailKuldoForm::beolvas() {
    allapot.Ecimzett = lbx::ss(Ecimzett->text());
    allapot.Eemailcim = lbx::ss(Eemailcim->text());
    allapot.Etargy = lbx::ss(Etargy->text());
    allapot.sajat.cim = lbx::ss(ESajatMailCim->text());
    allapot.sajat.nev = lbx::ss(ESajatNev->text());
    allapot.sajat.telefon = lbx::ss(EFeladoTel->text());
}

// The fields are written without comparing them first, unlike in the support form: this happens
// before the user types, and no edit signal is connected here.
void TMailKuldoForm::FormActivate() {
    lbx::MailKuldoAktivalas(allapot);
    Ecimzett->setText(lbx::qs(allapot.Ecimzett));
    Eemailcim->setText(lbx::qs(allapot.Eemailcim));
    Etargy->setText(lbx::qs(allapot.Etargy));
    ESajatMailCim->setText(lbx::qs(allapot.sajat.cim));
    ESajatNev->setText(lbx::qs(allapot.sajat.nev));
    EFeladoTel->setText(lbx::qs(allapot.sajat.telefon));
    Eemailcim->setFocus();
}

// The dialog closes whatever the sending brought; the opener takes the outcome from allapot.ok and
// not from the accept.
void TMailKuldoForm::KuldesGombClick() {
    beolvas();
    lbx::MailKuldoKuldes(allapot);
    accept();
}

void TMailKuldoForm::MegseGombClick() { reject(); }

void TMailKuldoForm::done(int r) {
    beolvas();
    lbx::SajatAdatTarolas(allapot.sajat);
    QDialog::done(r);
}

namespace lbx {

// Each form is created here once, hidden, with `szulo` as its Qt parent. The openers hold plain
// pointers to the forms, so `szulo` must live as long as the openers can be called.
void mailUrlapokRegisztralasa(QWidget* szulo) {
    auto* ugyfel = new TUgyfelMailForm(szulo);
    urlapNyitoRegisztralas("TUgyfelMailForm", [ugyfel](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        ugyfel->exec();
        v.ok = ugyfel->allapot.Einfo.empty();
        return v;
    });
    auto* kuldo = new TMailKuldoForm(szulo);
    // "mit" in (2: the ZIP backup, 4: the own pack); `ok` back.
    urlapNyitoRegisztralas("TMailKuldoForm", [kuldo](const UrlapKeres& k) {
        UrlapValasz v;
        // Set before the test of `mutat`, so a request that shows nothing can still prepare the
        // form. The current value is the fallback, so a request without "mit" keeps the one set
        // earlier.
        kuldo->allapot.mit = keresEgesz(k, "mit", kuldo->allapot.mit);
        if (!k.mutat) return v;
        v.megnyilt = true;
        kuldo->exec();
        v.ok = kuldo->allapot.ok;
        v.mezok["ok"] = v.ok ? "1" : "0";
        return v;
    });
}

}  // namespace lbx
