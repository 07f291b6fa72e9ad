/*
 * Collects the parameters of an automatic posting run and starts it. The month list, the job
 * number breakdown and the output path each have a handler that keeps dependent controls
 * consistent; ertekek() then gathers everything into one structure for KontirFeladas. The dialog
 * stays open after a run, and choices not reset by FormActivate carry over to the next opening.
 */
#include "transfers/ui/posting/WyqkonForm.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "core/ui/CsikUi.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

namespace {

// An empty path counts as missing, without being looked up.
bool letezoMappa(const std::string& m) { return !m.empty() && lbx::fileExists(lbx::findPath(m)); }

}  // namespace

TWyqkonForm::TWyqkonForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Automatikus kontírozás"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const char* idoszakok[14];
    // The shared month list fills indexes 0 to 12, and the whole-year entry is added at 13.
    // CBHonapChange depends on that position.
    std::copy(lbx::HONAP_VALASZTO, lbx::HONAP_VALASZTO + 13, idoszakok);
    idoszakok[13] = "Egész év(csak nyomtatás)";
    CBHonap = lbx::listaMezo(this, idoszakok, 14);
    EUtvonal = lbx::szovegMezo(this, 255);
    EUtvonal->setMinimumWidth(EUtvonal->fontMetrics().averageCharWidth() * 50);
    TallozasGomb = lbx::Gomb("&Tallózás", this);
    AlapGomb = lbx::Gomb("&Alapra áll", this);
    EIrszam = lbx::szovegMezo(this, 4);
    EMSZ = lbx::szovegMezo(this, 8, true);
    EMSZlabel = new QLabel(QStringLiteral("Munkaszám"), this);
    Munkaszamra_bontva = new QCheckBox(QStringLiteral("Munkaszámra bontva"), this);
    CBosszesito_konyv = new QCheckBox(QStringLiteral("Csak összesítők kontírozása"), this);
    CBbankszamlais = new QCheckBox(QStringLiteral("Bankszámla utalást is"), this);
    CB6bontas = new QCheckBox(QStringLiteral("Költséghely bontással"), this);
    CBhaviBontasban = new QCheckBox(QStringLiteral("Havi részletezőt is kérek"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::Gomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(new QLabel(QStringLiteral("Hónap"), this), 0, 0);
    r->addWidget(CBHonap, 0, 1);
    r->addWidget(new QLabel(QStringLiteral("Útvonal"), this), 1, 0);
    r->addWidget(EUtvonal, 1, 1);
    auto* ut = new QHBoxLayout;
    ut->addWidget(TallozasGomb);
    ut->addWidget(AlapGomb);
    ut->addStretch();
    r->addLayout(ut, 2, 1);
    r->addWidget(new QLabel(QStringLiteral("Ir.szám"), this), 3, 0);
    r->addWidget(EIrszam, 3, 1);
    r->addWidget(EMSZlabel, 4, 0);
    r->addWidget(EMSZ, 4, 1);
    r->addWidget(Munkaszamra_bontva, 5, 1);
    r->addWidget(CBosszesito_konyv, 6, 1);
    r->addWidget(CBbankszamlais, 7, 1);
    r->addWidget(CB6bontas, 8, 1);
    r->addWidget(CBhaviBontasban, 9, 1);
    r->addWidget(new QLabel(QStringLiteral("Folyamat"), this), 10, 0);
    r->addWidget(Csik, 10, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);

    // This signal also fires when code changes the index, so a month preset by the opener updates
    // the dependent checkbox too.
    connect(CBHonap, &QComboBox::currentIndexChanged, this, [this] { CBHonapChange(); });
    // Unlike the month list, clicked reports user actions only; code that calls setChecked() must
    // set the state of EMSZ itself.
    connect(Munkaszamra_bontva, &QCheckBox::clicked, this, [this] { Munkaszamra_bontvaClick(); });
    lbx::kilepeskor(EUtvonal, [this] { EUtvonalExit(); });
    connect(TallozasGomb, &QPushButton::clicked, this, [this] { TallozasGombClick(); });
    connect(AlapGomb, &QPushButton::clicked, this, [this] { AlapGombClick(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// Only the monthly detail option and the bar are reset; the month, the path and the other fields
// keep what was preset or chosen earlier.
void TWyqkonForm::FormActivate() {
    CBhaviBontasban->setChecked(false);
    CBhaviBontasban->setEnabled(false);
    Csik->setValue(0);
    CBHonap->setFocus(Qt::OtherFocusReason);
}

void TWyqkonForm::CBHonapChange() {
    // True for index 13 alone, the whole year; 12 is still a single month.
    const bool ev = CBHonap->currentIndex() > 12;
    CBhaviBontasban->setEnabled(ev);
    // Disabling is not enough, because ertekek() reads the checked state of a disabled box as
    // well.
    if (!ev) CBhaviBontasban->setChecked(false);
}

void TWyqkonForm::Munkaszamra_bontvaClick() {
    // The number is cleared in both directions. With the breakdown on, a leftover number would
    // still reach the run, since ertekek() also reads disabled fields.
    EMSZ->clear();
    const bool bontva = Munkaszamra_bontva->isChecked();
    EMSZ->setEnabled(!bontva);
    EMSZlabel->setEnabled(!bontva);
}

void TWyqkonForm::EUtvonalExit() {
    // The field shows what WyqUtvonalMentes returns, which may differ from what was typed.
    EUtvonal->setText(lbx::qs(lbx::WyqUtvonalMentes(lbx::ss(EUtvonal->text()))));
}

// Starts browsing in the current path if it exists, otherwise in the root. A missing choice gives
// a message and leaves the field unchanged.
void TWyqkonForm::TallozasGombClick() {
    const std::string most = lbx::Levag(lbx::ss(EUtvonal->text()));
    const std::string kezdet = letezoMappa(most) ? most : "/";
    if (const auto v = lbx::ui().chooseFolder("Útvonal", kezdet)) {
        if (letezoMappa(*v))
            EUtvonal->setText(lbx::qs(*v));
        else
            lbx::ui().message("Nem létező útvonal!");
    }
    // Runs after a cancel too, so a path typed before browsing goes through the same handling as
    // on leaving the field.
    EUtvonalExit();
}

void TWyqkonForm::AlapGombClick() {
    EUtvonal->setText(lbx::qs(lbx::szintKonyvtar(lbx::Szint::C) + "/"));
}

// Copies the controls without checking them. The month is passed as the bare list index, so 13
// stands for the whole year.
lbx::KontirParameterek TWyqkonForm::ertekek() const {
    lbx::KontirParameterek p;
    p.honap = CBHonap->currentIndex();
    p.utvonal = lbx::ss(EUtvonal->text());
    p.irsz = lbx::ss(EIrszam->text());
    p.emsz = lbx::ss(EMSZ->text());
    p.mszBontva = Munkaszamra_bontva->isChecked();
    p.osszesito = CBosszesito_konyv->isChecked();
    p.bankIs = CBbankszamlais->isChecked();
    p.koltseghely = CB6bontas->isChecked();
    p.haviBontas = CBhaviBontasban->isChecked();
    return p;
}

void TWyqkonForm::RendbenGombClick() {
    // A named object, so that it lives until the run ends; a temporary would be destroyed before
    // KontirFeladas starts.
    lbx::CsikUi csik(Csik);
    lbx::KontirFeladas(ertekek());
}

void TWyqkonForm::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    // Restoring a minimised window must not clear the monthly detail option or the bar.
    if (!ev->spontaneous()) FormActivate();
}
