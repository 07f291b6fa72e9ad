/*
 * Gathers the month range, filters and export target of the income and contribution table, and
 * records how the user left the dialog. The pair ok and excelbe is the result: true and false for
 * printing, true and true for export, both false for cancelling. The caller runs FormActivate,
 * then exec, and afterwards reads the flags and ertekek; the report itself is not started here.
 */
#include "reports/ui/tables/JovJarForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

TJovJarForm::TJovJarForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jövedelem és járulék tábla"));
    CBkezdHo = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    CBvegeHo = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    EIRSZ = lbx::szovegMezo(this, 4);
    Emunkaszam = lbx::szovegMezo(this, 15, true);
    EDatum = lbx::maszkosMezo(this, "9999.99.99");
    EUtvonal = new QLineEdit(this);
    Efilenev = new QLineEdit(this);
    TallozasGomb = lbx::Gomb("&Tallózás", this);
    BitBtn1 = lbx::AlapGomb("Rendben", this);
    BitBtn2 = lbx::Gomb("Mégse", this);
    ExcelGomb = lbx::Gomb("&Excel export", this);

    auto* r = new QGridLayout;
    int s = 0;
    // Places a labelled control in row s and then moves s on, so after a call the row just filled
    // is s - 1.
    auto sor = [&](const char* felirat, QWidget* w) {
        r->addWidget(new QLabel(QString::fromUtf8(felirat), this), s, 0);
        r->addWidget(w, s++, 1);
    };
    sor("Időszak kezdete", CBkezdHo);
    sor("Időszak vége", CBvegeHo);
    r->addWidget(new QLabel(QStringLiteral("Szűrési feltételek"), this), s++, 0, 1, 2);
    sor("Irányítószám", EIRSZ);
    sor("Munkaszám", Emunkaszam);
    sor("Dátum", EDatum);
    sor("Útvonal", EUtvonal);
    // Útvonal went into row 6 and s is now 7, so the button lands in row 6, column 2, beside the
    // path.
    r->addWidget(TallozasGomb, s - 1, 2);
    sor("File-név", Efilenev);
    auto* g = new QHBoxLayout;
    g->addWidget(ExcelGomb);
    g->addStretch();
    g->addWidget(BitBtn1);
    g->addWidget(BitBtn2);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumWidth(420);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(ExcelGomb, &QPushButton::clicked, this, [this] { ExcelGombClick(); });
    connect(TallozasGomb, &QPushButton::clicked, this, [this] { TallozasGombClick(); });
    lbx::kilepeskor(EUtvonal, [this] { EUtvonalExit(); });
}

void TJovJarForm::FormActivate() {
    const lbx::JovJarErtekek e = lbx::JovJarAlapertekek();
    CBkezdHo->setCurrentIndex(e.CBkezdHo);
    CBvegeHo->setCurrentIndex(e.CBvegeHo);
    EIRSZ->clear();
    Emunkaszam->clear();
    EUtvonal->setText(QString::fromStdString(e.EUtvonal));
    Efilenev->setText(QString::fromStdString(e.Efilenev));
    lbx::mezoBeallitas(EDatum, e.EDatum);
    // Cleared here because Escape or the window's close button rejects the dialog without going
    // through BitBtn2Click; flags from an earlier showing would otherwise pass for a new answer.
    ok = excelbe = false;
}

void TJovJarForm::BitBtn1Click() {
    ok = true;
    excelbe = false;
    accept();
}

void TJovJarForm::BitBtn2Click() {
    ok = excelbe = false;
    reject();
}

void TJovJarForm::ExcelGombClick() {
    // With no folder or no file name the click does nothing: the dialog stays open and both flags
    // keep their values.
    if (EUtvonal->text().isEmpty() || Efilenev->text().isEmpty()) return;
    excelbe = ok = true;
    accept();
}

void TJovJarForm::EUtvonalExit() {
    EUtvonal->setText(
        QString::fromStdString(lbx::JovJarUtvonalMentes(EUtvonal->text().toStdString())));
}

void TJovJarForm::TallozasGombClick() {
    EUtvonal->setText(QString::fromStdString(lbx::JovJarTallozas(EUtvonal->text().toStdString())));
}

// Copies the controls as they stand, whichever button closed the dialog, so a caller that needs an
// accepted answer has to look at ok as well.
lbx::JovJarErtekek TJovJarForm::ertekek() const {
    lbx::JovJarErtekek e;
    e.CBkezdHo = CBkezdHo->currentIndex();
    e.CBvegeHo = CBvegeHo->currentIndex();
    e.EIRSZ = EIRSZ->text().toStdString();
    e.Emunkaszam = Emunkaszam->text().toStdString();
    e.EDatum = lbx::mezoSzoveg(EDatum);
    e.EUtvonal = EUtvonal->text().toStdString();
    e.Efilenev = Efilenev->text().toStdString();
    return e;
}

void TJovJarForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBkezdHo->setFocus(Qt::OtherFocusReason);
}
