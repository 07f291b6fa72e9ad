/*
 * Lets the operator choose a folder and exports the ticked payslips of a month into it. The base
 * form supplies the list and the controls; this one adds the folder row on top and the action of
 * the send button. Each showing resets the controls and reloads the remembered folder. Leaving the
 * folder field or browsing stores the folder, and a run reads it from the field.
 */
#include "payslips/ui/BerLapokEgyediPDFform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/records/Mezok.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "payslips/pdf/BerlapPdf.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

TBerLapokEgyediPDFform::TBerLapokEgyediPDFform(QWidget* parent)
    : BerlapListaUrlap(parent, false, "Bérszámfejtő lapok exportálása PDF-be",
                       "Egy adott dolgozó összes számfejtése (jogviszonyon belül) egyben legyen "
                       "nyomtatva",
                       "&PDF készítés") {
    EUtvonal = new QLineEdit(this);
    TallozasGomb = lbx::Gomb("&Tallózás", this);
    auto* sor = new QHBoxLayout;
    sor->addWidget(new QLabel(QStringLiteral("Feladás útvonala"), this));
    sor->addWidget(EUtvonal, 1);
    sor->addWidget(TallozasGomb);
    // Index 0 puts the folder row above the rows the base constructor has already added.
    felso->insertLayout(0, sor);
    lbx::kilepeskor(EUtvonal, [this] { EUtvonalExit(); });
    connect(TallozasGomb, &QPushButton::clicked, this, &TBerLapokEgyediPDFform::TallozasGombClick);
    connect(KuldesGomb, &QPushButton::clicked, this, &TBerLapokEgyediPDFform::KuldesGombClick);
}

void TBerLapokEgyediPDFform::showEvent(QShowEvent* e) {
    BerlapListaUrlap::showEvent(e);
    FormActivate();
}

// elozoHonap sets the month without a signal, so CBhonapChange has to be called afterwards to fill
// the list.
void TBerLapokEgyediPDFform::FormActivate() {
    EUtvonal->setText(lbx::qs(lbx::UtvonalBeolvasas()));
    Lista->clear();
    CBnyelv->setCurrentIndex(0);
    elozoHonap();
    CBhonap->setFocus();
    CBhonapChange();
    lbx::mezoBeallitas(ETervUtalasNap, lbx::URES_DATUM);
}

// The field shows the cleaned text that was stored, so a run uses the same folder that is
// remembered.
void TBerLapokEgyediPDFform::EUtvonalExit() {
    EUtvonal->setText(lbx::qs(lbx::EUtvonalExit(EUtvonal->text().toStdString())));
}

void TBerLapokEgyediPDFform::TallozasGombClick() {
    const std::string most = EUtvonal->text().toStdString();
    // Browsing starts in the typed folder if it exists, else in the program folder.
    const std::string kezd = lbx::folderExists(lbx::findPath(most)) ? most : lbx::ProgramKonyvtar;
    if (auto v = lbx::ui().chooseFolder("Útvonal kiválasztás", kezd)) {
        if (lbx::folderExists(lbx::findPath(*v)))
            EUtvonal->setText(lbx::qs(*v));
        else
            lbx::ui().message("Nem létező útvonal!");
    }
    // Also runs after a cancelled or refused choice, and then cleans and stores the text already
    // in the field.
    EUtvonalExit();
}

void TBerLapokEgyediPDFform::KuldesGombClick() {
    const std::string mappa = EUtvonal->text().toStdString();
    if (lbx::berlapKonyvtarRendben(mappa)) {
        // The updater refers to this vector, so it has to live until the run returns.
        std::vector<lbx::BerlapListaSor> s = sorok();
        lbx::BerlapPdfParameterek p;
        p.honap = honap();
        p.nyelv = CBnyelv->currentIndex();
        p.TervUtalasNap = lbx::mezoSzoveg(ETervUtalasNap);
        if (CBegyben->isChecked())
            lbx::PDFfeldolgozas(mappa, s, p, frissito(s));
        else
            lbx::PDFFeldolgozasSzelektiven(mappa, s, p, frissito(s));
    }
    // Reloads the list even when the folder check failed, so status texts and changed ticks do not
    // remain after a run.
    CBhonapChange();
}
