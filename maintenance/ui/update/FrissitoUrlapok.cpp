/*
 * Two update dialogs are built here and registered under names through which the rest of the
 * program opens them. Each form keeps its data in allapot: the lbx routines change that structure
 * and kiiras copies it into the widgets. Showing a form runs FormActivate through showEvent, so
 * its state is prepared before a button handler works on it. Closing goes through done, where the
 * first form may start the installer and end the program, and the second resets its state for the
 * next opening. Both forms are created once and reused by their openers.
 */
#include "maintenance/ui/update/FrissitoUrlapok.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "platform/Paths.h"
#include "platform/ui/QtUi.h"
#include "shell/ShellHorgok.h"
#include "shell/registry/UrlapNyitok.h"

namespace {

// Loads a picture from the program folder. A file that cannot be read gives a null QPixmap, so the
// label stays empty and the form still opens.
QPixmap kep(const char* nev) {
    return QPixmap(lbx::qs(lbx::findPath(lbx::pathJoin({lbx::ProgramKonyvtar, nev}))));
}

}  // namespace

// All widgets get this form as parent, so Qt deletes them with it. No state is shown yet: the
// texts come from allapot when FormActivate runs.
TSajatFTPform::TSajatFTPform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Program frissítés"));
    LabelNet = new QLabel(QStringLiteral("Ismeretlen"), this);
    LabelLocal = new QLabel(this);
    Label2 = new QLabel(QStringLiteral("Internet"), this);
    Label3 = new QLabel(QStringLiteral("Ez a számítógép"), this);
    Image1 = new QLabel(this);
    Image2 = new QLabel(this);
    Image3 = new QLabel(this);
    EFajlnev = new QLineEdit(this);
    EFajlnev->setReadOnly(true);
    Eszoveg = new QLineEdit(this);
    Eszoveg->setReadOnly(true);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    LetoltesGomb = lbx::Gomb("&Letöltés", this);
    MegseGomb = lbx::Gomb("&Mégse", this);

    auto* l = new QVBoxLayout(this);
    auto* kepek = new QHBoxLayout;
    auto* bal = new QVBoxLayout;
    auto* jobb = new QVBoxLayout;
    for (QLabel* c : {Label2, Image1, LabelNet}) bal->addWidget(c, 0, Qt::AlignHCenter);
    for (QLabel* c : {Label3, Image2, LabelLocal}) jobb->addWidget(c, 0, Qt::AlignHCenter);
    kepek->addLayout(bal);
    kepek->addWidget(Image3, 0, Qt::AlignVCenter);
    kepek->addLayout(jobb);
    l->addLayout(kepek);
    l->addWidget(EFajlnev);
    l->addWidget(new QLabel(QStringLiteral("Állapot"), this));
    l->addWidget(Eszoveg);
    l->addWidget(Csik);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(LetoltesGomb);
    gombok->addWidget(MegseGomb);
    l->addLayout(gombok);
    connect(LetoltesGomb, &QPushButton::clicked, this, &TSajatFTPform::LetoltesGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TSajatFTPform::MegseGombClick);
}

// QWidget::show delivers this event before it returns, so code that calls show() can rely on
// FormActivate having run.
void TSajatFTPform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// SajatFTPaktivalas has to come before kiiras, because it compares the versions and sets the texts
// and the colour flag that kiiras displays. The net version must already be in allapot.LabelNet by
// then.
void TSajatFTPform::FormActivate() {
    lbx::SajatFTPaktivalas(allapot);
    Image1->setPixmap(kep("im1.bmp"));
    Image2->setPixmap(kep("im2.bmp"));
    Image3->setPixmap(kep("im3.bmp"));
    kiiras();
    raise();
}

// Copies one way, from allapot to the widgets, so a change to allapot is invisible until this is
// called. It leaves the enabled state of MegseGomb alone, which lets the automatic run keep that
// button disabled.
void TSajatFTPform::kiiras() {
    LabelNet->setText(lbx::qs(allapot.LabelNet));
    LabelLocal->setText(lbx::qs(allapot.LabelLocal));
    Label2->setText(lbx::qs(allapot.Label2));
    // The colours of the version labels tell whether a newer version is out.
    LabelNet->setStyleSheet(allapot.cimkekPirosak ? QStringLiteral("color: red;")
                                                  : QStringLiteral("color: black;"));
    LabelLocal->setStyleSheet(allapot.cimkekPirosak ? QStringLiteral("color: red;")
                                                    : QStringLiteral("color: green;"));
    EFajlnev->setText(lbx::qs(allapot.EFajlnev));
    Eszoveg->setText(lbx::qs(allapot.Eszoveg));
    Csik->setVisible(allapot.CsikLathato);
    Csik->setValue(allapot.Csik);
    LetoltesGomb->setEnabled(allapot.LetoltesEngedve);
    MegseGomb->setText(lbx::qs(allapot.MegseFelirat));
    // The download runs in the GUI thread and does not return to the event loop here; repaint
    // draws at once, where update would wait for the loop.
    repaint();
}

// The button is disabled and drawn before LetoltesHTTP starts, since that call returns when the
// whole download is over. The second kiiras shows its outcome.
void TSajatFTPform::LetoltesGombClick() {
    allapot.LetoltesEngedve = false;
    kiiras();
    lbx::LetoltesHTTP(allapot);
    kiiras();
    // After success this button carries the install caption, so Enter or Space can go on. In the
    // automatic run it is disabled and gets no focus.
    if (allapot.sikeres_letoltes && MegseGomb->isEnabled()) MegseGomb->setFocus();
}

// The same button cancels or installs: reject leads to done, and the state of the download decides
// there which of the two happens.
void TSajatFTPform::MegseGombClick() { reject(); }

// Runs for the button, Esc and the window's close box alike. The dialog is closed first; then
// SajatFTPbezaras returns true if the installer was started, and the program must end because the
// installer is to replace its file.
void TSajatFTPform::done(int r) {
    QDialog::done(r);
    if (lbx::SajatFTPbezaras(allapot)) lbx::programBefejezes();
}

TAutoFrisForm::TAutoFrisForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Adatbázisok frissítése"));
    VerzioKiiras = new QLabel(this);
    EfileNev = new QLineEdit(this);
    EfileNev->setReadOnly(true);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RBfriss = new QRadioButton(QStringLiteral("Csak frissítés"), this);
    RBmindet = new QRadioButton(QStringLiteral("Minden fájl másolása"), this);
    CBjogcimFriss = new QCheckBox(QStringLiteral("Jogcímek frissítése a bértáblákban"), this);
    CBujlista = new QCheckBox(QStringLiteral("Céges alaplista újratöltése"), this);
    RendbenGomb = lbx::AlapGomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* l = new QVBoxLayout(this);
    l->addWidget(VerzioKiiras, 0, Qt::AlignHCenter);
    l->addWidget(EfileNev);
    l->addWidget(Csik);
    auto* mod = new QGroupBox(QStringLiteral("Frissítés módja"), this);
    auto* ml = new QVBoxLayout(mod);
    ml->addWidget(RBfriss);
    ml->addWidget(RBmindet);
    l->addWidget(mod);
    auto* bt = new QGroupBox(QStringLiteral("Bértáblák"), this);
    (new QVBoxLayout(bt))->addWidget(CBjogcimFriss);
    l->addWidget(bt);
    auto* al = new QGroupBox(QStringLiteral("Alap jogcímlista"), this);
    (new QVBoxLayout(al))->addWidget(CBujlista);
    l->addWidget(al);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    l->addLayout(gombok);
    connect(RendbenGomb, &QPushButton::clicked, this, &TAutoFrisForm::RendbenGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked signal comes from the user's action and not from setChecked, so kiiras and the
    // handlers can set the boxes without raising the question again.
    connect(CBjogcimFriss, &QCheckBox::clicked, this, &TAutoFrisForm::CBjogcimFrissClick);
    connect(CBujlista, &QCheckBox::clicked, this, &TAutoFrisForm::CBujlistaClick);
}

void TAutoFrisForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// AutoFrisAktivalas sets the choices back to their defaults, and kiiras then shows them. A choice
// made on the widgets before the form is shown is therefore lost.
void TAutoFrisForm::FormActivate() {
    lbx::AutoFrisAktivalas(allapot);
    RBfriss->setChecked(true);
    kiiras();
    if (RendbenGomb->isEnabled()) RendbenGomb->setFocus();
}

void TAutoFrisForm::kiiras() {
    VerzioKiiras->setText(lbx::qs(allapot.VerzioKiiras));
    EfileNev->setText(lbx::qs(allapot.EfileNev));
    EfileNev->setStyleSheet(
        allapot.befejezve ? QStringLiteral("background: green; color: white; font-weight: bold;")
                          : QString());
    // Both buttons are set because Qt does not let the checked button of an exclusive group be
    // unchecked directly. With RBmindet false, the first call cannot clear a checked RBmindet;
    // checking RBfriss in the next line does.
    RBmindet->setChecked(allapot.RBmindet);
    RBfriss->setChecked(!allapot.RBmindet);
    CBjogcimFriss->setChecked(allapot.CBjogcimFriss);
    CBujlista->setChecked(allapot.CBujlista);
    RendbenGomb->setEnabled(allapot.RendbenEngedve);
    MegseGomb->setText(lbx::qs(allapot.MegseFelirat));
    repaint();
}

// The box has already changed when this runs. Ticking asks for approval and No takes the tick
// back; unticking asks nothing. The final state of the box goes into allapot.
void TAutoFrisForm::CBjogcimFrissClick() {
    if (CBjogcimFriss->isChecked() && !lbx::JogcimFrissJovahagyas())
        CBjogcimFriss->setChecked(false);
    allapot.CBjogcimFriss = CBjogcimFriss->isChecked();
}

// Works as CBjogcimFrissClick does, but UjlistaJovahagyas may approve without a question.
void TAutoFrisForm::CBujlistaClick() {
    if (CBujlista->isChecked() && !lbx::UjlistaJovahagyas()) CBujlista->setChecked(false);
    allapot.CBujlista = CBujlista->isChecked();
}

// The widgets are read again first, because the radio buttons have no handler of their own and an
// opener may have set RBmindet directly. The lbx prefix is needed: without it the method would
// call itself.
void TAutoFrisForm::RendbenGombClick() {
    allapot.RBmindet = RBmindet->isChecked();
    allapot.CBjogcimFriss = CBjogcimFriss->isChecked();
    allapot.CBujlista = CBujlista->isChecked();
    lbx::RendbenGombClick(allapot);
    kiiras();
    if (isVisible()) MegseGomb->setFocus();
}

// The form object lives on after closing, so the final text, the green field and the disabled
// button have to be undone here. The choices are reset by FormActivate at the next showing.
void TAutoFrisForm::FormClose() {
    allapot.EfileNev.clear();
    allapot.befejezve = false;
    allapot.RendbenEngedve = true;
    allapot.MegseFelirat = "Mégse";
    kiiras();
    Csik->setValue(0);
}

void TAutoFrisForm::done(int r) {
    FormClose();
    QDialog::done(r);
}

namespace lbx {

// The lambdas hold plain pointers to the forms, so the forms must live as long as the openers can
// be called. Their parent szulo owns them.
void frissitoUrlapokRegisztralasa(QWidget* szulo) {
    auto* ftp = new TSajatFTPform(szulo);
    // "LabelNet", "automatikus" in; "sikeres_letoltes", "volt_letoltes" back.
    urlapNyitoRegisztralas("TSajatFTPform", [ftp](const UrlapKeres& k) {
        UrlapValasz v;
        // Taken over even when the form is not to be shown, so a request can pass the version on
        // ahead. It must precede show or exec, which run the comparison.
        if (auto it = k.mezok.find("LabelNet"); it != k.mezok.end())
            ftp->allapot.LabelNet = it->second;
        if (!k.mutat) return v;
        v.megnyilt = true;
        // Automatic run: the form is shown modeless, the download is started from code, and
        // close() then goes through done just as a user's closing would, including the start of
        // the installer.
        if (keresMezo(k, "automatikus") == "1") {
            ftp->LetoltesGomb->setEnabled(false);
            ftp->MegseGomb->setEnabled(false);
            ftp->show();
            ftp->LetoltesGombClick();
            ftp->MegseGomb->setEnabled(true);
            ftp->close();
        } else {
            ftp->exec();
        }
        v.mezok["sikeres_letoltes"] = ftp->allapot.sikeres_letoltes ? "1" : "0";
        v.mezok["volt_letoltes"] = ftp->allapot.volt_letoltes ? "1" : "0";
        v.ok = ftp->allapot.sikeres_letoltes;
        return v;
    });
    auto* fris = new TAutoFrisForm(szulo);
    auto mezok = [fris](const UrlapKeres& k) {
        if (auto it = k.mezok.find("VerzioKiiras"); it != k.mezok.end())
            fris->allapot.VerzioKiiras = it->second;
    };
    // "VerzioKiiras" in; shown modally.
    urlapNyitoRegisztralas("TAutoFrisForm", [fris, mezok](const UrlapKeres& k) {
        UrlapValasz v;
        mezok(k);
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = fris->exec() == QDialog::Accepted;
        return v;
    });
    // After a fresh installation: shown modeless, every file copied.
    urlapNyitoRegisztralas("TAutoFrisForm.RendbenGombClick", [fris, mezok](const UrlapKeres& k) {
        UrlapValasz v;
        mezok(k);
        if (!k.mutat) return v;
        v.megnyilt = true;
        // The order matters: show() runs FormActivate, which selects RBfriss again, so RBmindet
        // can be checked only afterwards. RendbenGombClick then carries it into allapot. The
        // window stays open with the result.
        fris->show();
        if (keresMezo(k, "RBmindet") == "1") fris->RBmindet->setChecked(true);
        fris->RendbenGombClick();
        v.ok = true;
        return v;
    });
}

}  // namespace lbx
