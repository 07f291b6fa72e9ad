/*
 * Lets the user choose the monthly or yearly summary of simplified employment and runs it. The
 * choice in CBmelyik steers the other controls: CBmelyikChange asks EFmelyikValtozas whether a
 * month is needed and switches CBHonap and CBlapdobas in opposite directions. RendbenGombClick
 * passes the values from ertekek() to EFtablaFuttatas. Showing the dialog only sets the focus, so
 * its opener calls FormActivate for the starting state.
 */
#include "reports/ui/labour/EFtablaForm.h"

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
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"

namespace {

constexpr const char* const EF_MELYIK[] = {"Válasszon!", "Havi összesítő", "Éves összesítő"};

}  // namespace

TEFtablaForm::TEFtablaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Egyszerűsített foglalkoztatás lekérdezés"));
    Label1 = new QLabel(QStringLiteral("Kérem válasszon kimutatást"), this);
    CBmelyik = lbx::listaMezo(this, EF_MELYIK, 3);
    Label2 = new QLabel(QStringLiteral("Kérem válasszon hónapot"), this);
    // 13 entries: the prompt at 0 and then the months, so the index equals the month number.
    CBHonap = lbx::listaMezo(this, lbx::HONAP_VALASZTO, 13);
    Label3 = new QLabel(QStringLiteral("Nyomtatás dátuma"), this);
    ENyomtDatum = lbx::maszkosMezo(this, "9999.99.99");
    CBlapdobas =
        new QCheckBox(QStringLiteral("Minden dolgozó külön lapon nyomtatva, összesítve"), this);
    Label4 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setRange(0, 100);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* r = new QGridLayout;
    r->addWidget(Label1, 0, 0);
    r->addWidget(CBmelyik, 0, 1);
    r->addWidget(Label2, 1, 0);
    r->addWidget(CBHonap, 1, 1);
    r->addWidget(Label3, 2, 0);
    r->addWidget(ENyomtDatum, 2, 1);
    r->addWidget(CBlapdobas, 3, 0, 1, 2);
    r->addWidget(Label4, 4, 0);
    r->addWidget(Csik, 4, 1);
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(RendbenGomb);
    g->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(r);
    fo->addLayout(g);
    setMinimumSize(420, 220);
    connect(CBmelyik, &QComboBox::currentIndexChanged, this, [this] { CBmelyikChange(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TEFtablaForm::FormActivate() {
    Csik->setValue(0);
    // With the signal blocked the handler runs exactly once, by the call below, even when the
    // index was already the prompt and Qt would send nothing.
    const QSignalBlocker b(CBmelyik);
    lbx::indexBeallitas(CBmelyik, lbx::eftabla::EF_VALASSZON);
    CBmelyikChange();
    // Must follow CBmelyikChange, which enables this box whenever the choice is not monthly.
    CBlapdobas->setChecked(false);
    CBlapdobas->setEnabled(false);
    lbx::mezoBeallitas(ENyomtDatum, lbx::MaiDatum);
}

void TEFtablaForm::CBmelyikChange() {
    lbx::eftabla::EFtablaErtekek e = ertekek();
    // Takes e by reference and may change its month, which is why the combo is set from e.CBHonap
    // afterwards.
    const bool havi = lbx::eftabla::EFmelyikValtozas(e);
    CBHonap->setEnabled(havi);
    Label2->setEnabled(havi);
    CBHonap->setCurrentIndex(e.CBHonap);
    CBlapdobas->setEnabled(!havi);
    // ertekek() also reads a disabled box, so a tick left from the yearly summary would go into
    // the monthly one.
    if (havi) CBlapdobas->setChecked(false);
}

lbx::eftabla::EFtablaErtekek TEFtablaForm::ertekek() const {
    // Filled by position; the first two are both plain indexes and must not be swapped.
    return {CBmelyik->currentIndex(), CBHonap->currentIndex(), lbx::mezoSzoveg(ENyomtDatum),
            CBlapdobas->isChecked()};
}

void TEFtablaForm::RendbenGombClick() {
    lbx::eftabla::EFtablaFuttatas(ertekek(), [this](int a) { Csik->setValue(a); });
    // Clears the bar and returns to the first choice, ready for another summary in the same
    // dialog.
    Csik->setValue(0);
    CBmelyik->setFocus(Qt::OtherFocusReason);
}

void TEFtablaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CBmelyik->setFocus(Qt::OtherFocusReason);
}
