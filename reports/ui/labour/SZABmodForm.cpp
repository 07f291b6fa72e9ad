/*
 * Offers two ways to run the leave re-setting: a printed list, or the list with the data changed.
 * The click handlers of the radio buttons keep the two option boxes empty and locked in print-only
 * mode, so SzabadsagAllitasLista then receives false for both. The constructor selects neither
 * mode; FormActivate does, so it has to run before the dialog is used.
 */
#include "reports/ui/labour/SZABmodForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/CsikUi.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "platform/Ui.h"
#include "reports/labour/SzabadsagAllitas.h"

namespace {
constexpr const char* MODOSITAS_KERDES =
    "A művelet nem visszavonható. Először ellenőrizze kizárólag nyomtatással és csak ezután "
    "módosítsa az adatokat! Egészen biztosan alapra állítsam az összes dolgozó éves "
    "szabadságát és a gyermek kiegészítő szabadságokat?";
}  // namespace

// CustomizeWindowHint drops the default window decorations, so the title, system menu and close
// button have to be named one by one; minimise and maximise stay off.
TSZABmodForm::TSZABmodForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Szabadságok módosítása"));
    RBcsakNyomt = new QRadioButton(QStringLiteral("Csak lista nyomtatás"), this);
    RBmodosit = new QRadioButton(QStringLiteral("Adatok módosítását is kérem"), this);
    CBathozat_torles = new QCheckBox(QStringLiteral("Áthozat törlése (nyitó)"), this);
    CBegyebNullazas = new QCheckBox(QStringLiteral("\"Egyéb kieg..szab.\" nullázása"), this);
    StaticText1 = new QLabel(QStringLiteral("Folyamat"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    Csik->setValue(0);
    RendbenGomb = lbx::AlapGomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QVBoxLayout;
    r->addWidget(RBcsakNyomt);
    r->addWidget(RBmodosit);
    r->addWidget(CBathozat_torles);
    r->addWidget(CBegyebNullazas);
    auto* c = new QHBoxLayout;
    c->addWidget(StaticText1);
    c->addWidget(Csik, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(c);
    fo->addLayout(g);
    setMinimumWidth(360);
    connect(RBcsakNyomt, &QRadioButton::clicked, this, [this] { RBcsakNyomtClick(); });
    connect(RBmodosit, &QRadioButton::clicked, this, [this] { RBmodositClick(); });
    // No button calls accept(), so exec() gives Rejected even after a finished run.
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TSZABmodForm::FormActivate() {
    CBathozat_torles->setChecked(false);
    CBegyebNullazas->setChecked(false);
    RBcsakNyomt->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to clear and lock the
    // boxes.
    RBcsakNyomtClick();
    RBcsakNyomt->setFocus(Qt::OtherFocusReason);
}

void TSZABmodForm::RBcsakNyomtClick() {
    for (QCheckBox* c : {CBathozat_torles, CBegyebNullazas}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
}

void TSZABmodForm::RBmodositClick() {
    // Ticks stay as they are: coming from print-only both are empty, and a second click on
    // RBmodosit keeps what was chosen.
    CBathozat_torles->setEnabled(true);
    CBegyebNullazas->setEnabled(true);
}

void TSZABmodForm::RendbenGombClick() {
    const bool modositas = RBmodosit->isChecked();
    if (modositas && !lbx::ui().ask(MODOSITAS_KERDES)) return;
    // Created after the question and destroyed when the list returns, so it lives exactly as long
    // as the run.
    lbx::CsikUi csik(Csik);
    lbx::SzabadsagAllitasLista(modositas, CBathozat_torles->isChecked(),
                               CBegyebNullazas->isChecked());
}
