/*
 * Connects the controls of the workbook export dialog to lbx functions that supply the kinds, the
 * periods, the file name and the stored folder. Choosing a kind refills the periods and then
 * proposes a file name; choosing a period proposes the name again; a change of folder or name
 * re-evaluates the Rendben button. FormActivate has to run before the dialog is shown, because it
 * fills the list of kinds, while showEvent only sets the focus.
 */
#include "exchange/ui/XLSexportForm.h"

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

#include "core/ui/CsikUi.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "exchange/form/XLSexportLista.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TXLSexportForm::TXLSexportForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Export készítése XLSX file-ba"));
    CBfajta = new QComboBox(this);
    EUtvonal = new QLineEdit(this);
    TallozasGomb = lbx::Gomb("Tallózás", this);
    Efilenev = new QLineEdit(this);
    StaticText2 = new QLabel(QStringLiteral("Időszak"), this);
    CBidoszak = new QComboBox(this);
    CBexcelLatszik = new QCheckBox(QStringLiteral("Szeretném látni az EXCEL-t"), this);
    csik = new QProgressBar(this);
    RendbenGomb = lbx::AlapGomb("Rendben", this);
    BezarasGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    int s = 0;
    auto sor = [&](const char* felirat, QWidget* w) {
        r->addWidget(new QLabel(QString::fromUtf8(felirat), this), s, 0);
        r->addWidget(w, s++, 1);
    };
    sor("Kimutatás", CBfajta);
    sor("Útvonal", EUtvonal);
    // sor has already stepped s past the folder's row, so s - 1 puts the button beside that field.
    r->addWidget(TallozasGomb, s - 1, 2);
    sor("File-név", Efilenev);
    r->addWidget(StaticText2, s, 0);
    r->addWidget(CBidoszak, s++, 1);
    r->addWidget(CBexcelLatszik, s++, 1);
    sor("Folyamat", csik);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumWidth(560);

    connect(CBfajta, &QComboBox::currentIndexChanged, this, [this] { CBfajtaExit(); });
    connect(CBidoszak, &QComboBox::currentIndexChanged, this, [this] {
        // Refilling the periods fires this signal too; the flag keeps half-built lists from
        // proposing a name.
        if (!toltes_) FileNevBeolvasas();
    });
    connect(EUtvonal, &QLineEdit::textChanged, this, [this] { RendbenGombAllitas(); });
    connect(Efilenev, &QLineEdit::textChanged, this, [this] { RendbenGombAllitas(); });
    connect(TallozasGomb, &QPushButton::clicked, this, [this] { TallozasGombClick(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    lbx::kilepeskor(CBfajta, [this] { CBfajtaExit(); });
    lbx::kilepeskor(EUtvonal, [this] { EUtvonalExit(); });
    lbx::kilepeskor(Efilenev, [this] { EfilenevExit(); });
    lbx::belepeskorKijeloles(Efilenev);
    FormCreate();
}

// Called at the end of the constructor, when the controls exist. The folder is emptied here and
// not in FormActivate, which is why a later opening still finds it.
void TXLSexportForm::FormCreate() {
    CBfajta->setCurrentIndex(-1);
    toltes_ = true;
    CBidoszak->clear();
    toltes_ = false;
    csik->setRange(0, 100);
    csik->setValue(0);
    EUtvonal->clear();
    Efilenev->clear();
}

void TXLSexportForm::FormActivate() {
    csik->setValue(0);
    CBfajta->setToolTip(QString::fromUtf8(lbx::XLS_VALASSZON));
    if (EUtvonal->text().isEmpty()) UtvonalBeolvasas();
    const int hossz = lbx::XLSlistaHossz(CBfajta->count());
    const auto& b = lbx::XLSbejegyzesek();
    // Adding the first item and setting the index could each fire currentIndexChanged. With the
    // signal blocked, CBfajtaExit runs once, by the explicit call below, which is also needed when
    // the index was already 0 and no signal would come.
    const QSignalBlocker zar(CBfajta);
    // Adds only the missing entries, so reopening duplicates none: with 3 present and hossz 5 it
    // adds b[3] and b[4], with 5 present nothing.
    for (int k = CBfajta->count(); k < hossz; ++k)
        CBfajta->addItem(QString::fromUtf8(b[k].felirat));
    CBfajta->setCurrentIndex(0);
    CBfajta->setFocus(Qt::OtherFocusReason);
    CBfajtaExit();
    RendbenGombAllitas();
}

// Runs on a change of kind and also through the kilepeskor hook. Each run sets the period back to
// the kind's default and replaces the file name, including one typed by hand.
void TXLSexportForm::CBfajtaExit() {
    const lbx::XLSfajtaAllapot a = lbx::XLSfajtaValasztas(CBfajta->currentIndex());
    toltes_ = true;
    CBidoszak->clear();
    if (a.idoszakEngedelyezett) {
        for (const std::string& e : lbx::XLSidoszakok()) CBidoszak->addItem(q(e));
        CBidoszak->setCurrentIndex(a.idoszak);
    }
    toltes_ = false;
    CBidoszak->setEnabled(a.idoszakEngedelyezett);
    StaticText2->setEnabled(a.idoszakEngedelyezett);
    CBfajta->setToolTip(q(a.sugo));
    // The period's signal was suppressed above, so the name is proposed here, once the final
    // period is in place.
    FileNevBeolvasas();
}

void TXLSexportForm::FileNevBeolvasas() {
    Efilenev->clear();
    Efilenev->setText(
        q(lbx::XLSfajlnevAjanlat(CBfajta->currentIndex(), CBidoszak->currentIndex())));
}

void TXLSexportForm::EfilenevEnter() {
    Efilenev->setText(Efilenev->text().trimmed());
    Efilenev->selectAll();
}

void TXLSexportForm::EfilenevExit() {
    Efilenev->setText(q(lbx::XLSfajlnevKiegeszites(Efilenev->text().toStdString())));
}

// The field takes back whatever XLSutvonalMentes returns. If that differs from the old text,
// textChanged refreshes the Rendben button, so no explicit call is needed.
void TXLSexportForm::EUtvonalExit() {
    EUtvonal->setText(q(lbx::XLSutvonalMentes(EUtvonal->text().toStdString())));
}

void TXLSexportForm::UtvonalBeolvasas() { EUtvonal->setText(q(lbx::XLSutvonalBeolvasas())); }

void TXLSexportForm::TallozasGombClick() {
    EUtvonal->setText(q(lbx::XLStallozas(EUtvonal->text().toStdString())));
}

void TXLSexportForm::RendbenGombAllitas() {
    RendbenGomb->setEnabled(lbx::XLSrendbenEngedelyezett(EUtvonal->text().toStdString(),
                                                         Efilenev->text().toStdString()));
}

void TXLSexportForm::RendbenGombClick() {
    // The method is public and can be called without a click, so the condition is evaluated afresh
    // and a disabled button stops the export.
    RendbenGombAllitas();
    if (!RendbenGomb->isEnabled()) return;
    csik->setValue(0);
    lbx::CsikUi futas(csik, lbx::CsikUi::VEGET_MUTAT);
    lbx::XLSexportRendben(CBfajta->currentIndex(), ertekek());
}

void TXLSexportForm::BezarasGombClick() { reject(); }

lbx::XLSexportErtekek TXLSexportForm::ertekek() const {
    lbx::XLSexportErtekek p;
    p.EUtvonal = EUtvonal->text().toStdString();
    p.Efilenev = Efilenev->text().toStdString();
    p.CBexcelLatszik = CBexcelLatszik->isChecked();
    // The index is -1 when the chosen kind takes no period, because the list is then empty.
    p.CBidoszak = CBidoszak->currentIndex();
    return p;
}

void TXLSexportForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show event comes from the window system, for example on restoring a minimised
    // window; the focus then stays where the user left it.
    if (!e->spontaneous()) CBfajta->setFocus(Qt::OtherFocusReason);
}
