/*
 * Runs the personal data export dialog. The kind leads: changing it selects the format, and the
 * two together give the proposed file name, while the format decides whether the Excel checkbox
 * can be used. ertekek gathers the controls' state for AdatExportFuttatas. FormActivate has to run
 * before the dialog is shown, since the constructor leaves the list of kinds empty and showEvent
 * only sets the focus.
 */
#include "exchange/ui/adatexport/AdatExportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/gates/Kapuk.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "shell/registry/UrlapNyitok.h"

namespace ae = lbx::adatexport;

TAdatExportForm::TAdatExportForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Adatexport készítése"));
    BezarasGomb = lbx::Gomb("&Bezárás", this);
    CBfajta = new QComboBox(this);
    RBCSV = new QRadioButton(QStringLiteral("CSV (pontosvesszővel tagolt)"), this);
    RBXLSX = new QRadioButton(QStringLiteral("XLSX (Excel)"), this);
    EUtvonal = new QLineEdit(this);
    TallozasGomb = lbx::Gomb("&Tallózás", this);
    EFileNev = new QLineEdit(this);
    CBexcelLatszik = new QCheckBox(QStringLiteral("Feldolgozás közben mutassa az Excel-t"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    Csik->setValue(0);
    RendbenGomb = lbx::Gomb("&Rendben", this);

    auto* r = new QGridLayout;
    int s = 0;
    auto sor = [&](const char* felirat, QWidget* w) {
        r->addWidget(new QLabel(QString::fromUtf8(felirat), this), s, 0);
        r->addWidget(w, s++, 1);
    };
    sor("Válasszon feladást", CBfajta);
    auto* formatum = new QHBoxLayout;
    formatum->addWidget(RBCSV);
    formatum->addWidget(RBXLSX);
    r->addWidget(new QLabel(QStringLiteral("Formátum"), this), s, 0);
    r->addLayout(formatum, s++, 1);
    sor("Feladás útvonala", EUtvonal);
    // The row counter already stands past the folder's row, so s - 1 sets the button beside that
    // field.
    r->addWidget(TallozasGomb, s - 1, 2);
    sor("Fájlnév", EFileNev);
    r->addWidget(CBexcelLatszik, s++, 1);
    sor("Feldolgozás", Csik);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumWidth(520);
    setTabOrder(BezarasGomb, CBfajta);
    setTabOrder(CBfajta, RBCSV);
    setTabOrder(RBCSV, RBXLSX);
    setTabOrder(RBXLSX, EUtvonal);
    setTabOrder(EUtvonal, TallozasGomb);
    setTabOrder(TallozasGomb, EFileNev);
    setTabOrder(EFileNev, CBexcelLatszik);
    setTabOrder(CBexcelLatszik, RendbenGomb);

    connect(CBfajta, &QComboBox::currentIndexChanged, this, [this] { CBfajtaChange(); });
    // Radio buttons with one parent exclude each other, so checking RBXLSX unchecks RBCSV;
    // listening to RBCSV alone catches changes in both directions.
    connect(RBCSV, &QRadioButton::toggled, this, [this] { RBXLSXClick(); });
    connect(EUtvonal, &QLineEdit::textChanged, this, [this] { RendbenGombBeallit(); });
    connect(EFileNev, &QLineEdit::textChanged, this, [this] { RendbenGombBeallit(); });
    connect(TallozasGomb, &QPushButton::clicked, this, [this] { TallozasGombClick(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    lbx::kilepeskor(EUtvonal, [this] { EUtvonalExit(); });
    lbx::kilepeskor(EFileNev, [this] { EFileNevExit(); });
}

void TAdatExportForm::FormActivate() {
    EFileNev->clear();
    EUtvonal->setText(QString::fromStdString(ae::UtvonalBeolvasas()));
    RBXLSX->setChecked(true);
    CBexcelLatszik->setChecked(lbx::FejlesztoiKornyezet());
    // Clearing and refilling the list would run CBfajtaChange for passing states such as index -1.
    // With the signal blocked it runs once, called by hand after the first item is selected.
    const QSignalBlocker zar(CBfajta);
    CBfajta->clear();
    for (const std::string& t : ae::fajtaLista()) CBfajta->addItem(QString::fromStdString(t));
    CBfajta->setCurrentIndex(0);
    CBfajtaChange();
    // toggled fires only on a change, so when RBCSV was unchecked all along the checkbox gets its
    // state from this call.
    RBXLSXClick();
    Csik->setValue(0);
}

void TAdatExportForm::CBfajtaChange() {
    const int fajta = CBfajta->currentIndex();
    // Kind 1 starts as CSV, the others, index 0 and -1 included, as XLSX. The format is set before
    // the name is requested because javasoltNev takes it: going from kind 1 to kind 2 checks
    // RBXLSX, and the call becomes javasoltNev(2, false).
    if (fajta == 1)
        RBCSV->setChecked(true);
    else
        RBXLSX->setChecked(true);
    EFileNev->setText(QString::fromStdString(ae::javasoltNev(fajta, RBCSV->isChecked())));
    RendbenGombBeallit();
}

// Handles both formats. CSV unticks and disables the Excel checkbox; going back to XLSX only
// enables it, and the earlier tick is not restored.
void TAdatExportForm::RBXLSXClick() {
    if (RBCSV->isChecked()) {
        CBexcelLatszik->setChecked(false);
        CBexcelLatszik->setEnabled(false);
    } else {
        CBexcelLatszik->setEnabled(true);
    }
}

// Index 0 keeps the button disabled just as -1 does, so after FormActivate, which selects 0, the
// user has to choose a kind first.
void TAdatExportForm::RendbenGombBeallit() {
    RendbenGomb->setEnabled(CBfajta->currentIndex() > 0 && !EUtvonal->text().isEmpty() &&
                            !EFileNev->text().isEmpty());
}

void TAdatExportForm::EUtvonalExit() {
    EUtvonal->setText(QString::fromStdString(ae::UtvonalMentes(EUtvonal->text().toStdString())));
}

// The current format goes along with the name. A changed result updates the Rendben button through
// textChanged.
void TAdatExportForm::EFileNevExit() {
    EFileNev->setText(QString::fromStdString(
        ae::fajlNevIgazitas(EFileNev->text().toStdString(), RBCSV->isChecked())));
}

void TAdatExportForm::TallozasGombClick() {
    EUtvonal->setText(QString::fromStdString(ae::Tallozas(EUtvonal->text().toStdString())));
}

// Relies on the button's enabled state: a click arrives only with a kind above 0 and both texts
// filled. The dialog stays open afterwards.
void TAdatExportForm::RendbenGombClick() { ae::AdatExportFuttatas(ertekek()); }

void TAdatExportForm::BezarasGombClick() { reject(); }

ae::AdatExportErtekek TAdatExportForm::ertekek() const {
    ae::AdatExportErtekek e;
    e.CBfajta = CBfajta->currentIndex();
    // One flag carries the format: false stands for XLSX.
    e.RBCSV = RBCSV->isChecked();
    e.EUtvonal = EUtvonal->text().toStdString();
    e.EFileNev = EFileNev->text().toStdString();
    e.CBexcelLatszik = CBexcelLatszik->isChecked();
    return e;
}

void TAdatExportForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBfajta->setFocus(Qt::OtherFocusReason);
}

namespace lbx {

void adatExportUrlapokRegisztralasa(QWidget* szulo) {
    auto* f = new TAdatExportForm(szulo);
    urlapNyitoRegisztralas("TAdatExportForm", [f](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        // Runs even when the dialog is not shown, so such a request still reloads the folder,
        // refills the kinds and goes back to index 0.
        f->FormActivate();
        if (k.mutat) f->exec();
        return v;
    });
}

}  // namespace lbx
