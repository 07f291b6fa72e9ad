/*
 * Closes a month for good from a dialog that lets the closing start only after a successful check.
 * Picking a month enables the check button, a check that returns true enables the closing button,
 * and any change of month takes that permission back. Each showing starts again from the first
 * list item with both buttons disabled. The check and the closing themselves run in
 * lbx::havizaras, which gets the list index as the month.
 */
#include "maintenance/ui/closing/HaviZarasForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dates/Datumok.h"
#include "core/ui/Gomb.h"
#include "maintenance/closing/HaviZaras.h"
#include "core/ui/CsikUi.h"

THaviZarasForm::THaviZarasForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Havi zárás"));
    Label1 =
        new QLabel(QStringLiteral("A kiválasztott hónapra rögzített adatokat véglegesen"), this);
    Label2 = new QLabel(
        QStringLiteral("módosíthatatlanná teszi. Csak akkor indítsa el, ha egészen"), this);
    Label3 = new QLabel(QStringLiteral("biztos abban, hogy ezt akarja!"), this);
    for (QLabel* c : {Label1, Label2, Label3}) {
        QPalette p = c->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        c->setPalette(p);
    }
    StaticText1 = new QLabel(QStringLiteral("Zárandó időszak"), this);
    HonapCombo = new QComboBox(this);
    for (const char* h : lbx::HONAP_VALASZTO) HonapCombo->addItem(QString::fromUtf8(h));
    StaticText2 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Csik = new QProgressBar(this);
    Csik->setMaximum(100);
    EllenorzesGomb = lbx::Gomb("&Ellenőrzés", this);
    ZarasGomb = lbx::Gomb("&Zárás", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* l = new QVBoxLayout(this);
    for (QLabel* c : {Label1, Label2, Label3}) l->addWidget(c);
    auto* honap = new QHBoxLayout;
    honap->addWidget(StaticText1);
    honap->addWidget(HonapCombo, 1);
    l->addLayout(honap);
    auto* csik = new QHBoxLayout;
    csik->addWidget(StaticText2);
    csik->addWidget(Csik, 1);
    l->addLayout(csik);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(EllenorzesGomb);
    gombok->addWidget(ZarasGomb);
    gombok->addWidget(MegseGomb);
    l->addLayout(gombok);

    // Connected only after the list has been filled and the buttons made: the first addItem moves
    // the index from -1 to 0, and HonapComboChange would then reach for buttons that do not exist
    // yet.
    connect(HonapCombo, &QComboBox::currentIndexChanged, this, &THaviZarasForm::HonapComboChange);
    connect(EllenorzesGomb, &QPushButton::clicked, this, &THaviZarasForm::EllenorzesGombClick);
    connect(ZarasGomb, &QPushButton::clicked, this, &THaviZarasForm::ZarasGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &THaviZarasForm::MegseGombClick);
}

void THaviZarasForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void THaviZarasForm::FormActivate() {
    Csik->setValue(0);
    HonapCombo->setCurrentIndex(0);
    // Disabled by hand as well, because setting index 0 sends no signal when 0 was already
    // selected, and HonapComboChange would not run.
    EllenorzesGomb->setEnabled(false);
    ZarasGomb->setEnabled(false);
}

void THaviZarasForm::HonapComboChange() {
    // Item 0 is not a month, so there is nothing to check while it is selected.
    EllenorzesGomb->setEnabled(HonapCombo->currentIndex() > 0);
    // A check covers only its own month: a month change asks for a new one.
    ZarasGomb->setEnabled(false);
}

void THaviZarasForm::EllenorzesGombClick() {
    // The permission of an earlier check is withdrawn before the new one starts, so the closing
    // button stays disabled while the check runs and afterwards if it fails.
    ZarasGomb->setEnabled(false);
    ZarasGomb->setEnabled(lbx::havizaras::EllenorzesGombClick(HonapCombo->currentIndex()));
}

void THaviZarasForm::ZarasGombClick() {
    // Lives until the end of the method, so it covers the whole closing run.
    lbx::CsikUi csik(Csik);
    lbx::havizaras::ZarasGombClick(HonapCombo->currentIndex());
}

void THaviZarasForm::MegseGombClick() { reject(); }
