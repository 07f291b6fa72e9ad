/*
 * Sends the ticked payslips of a month by e-mail, using the shared list form in its mail mode.
 * Each showing resets the controls and sets the global PDF folder, which the send button checks
 * before it starts a combined or a selective run.
 */
#include "payslips/ui/BerlapMailForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/records/Mezok.h"
#include "core/ui/Vezerlok.h"
#include "payslips/mail/BerlapMail.h"
#include "payslips/mail/BerlapMailFuttatas.h"
#include "platform/Ui.h"

TBerlapMailForm::TBerlapMailForm(QWidget* parent)
    : BerlapListaUrlap(parent, true, "Bérszámfejtő lapok küldése e-mailben",
                       "Egy adott dolgozó összes számfejtése egyben küldendő", "&Küldés") {
    connect(KuldesGomb, &QPushButton::clicked, this, &TBerlapMailForm::KuldesGombClick);
}

void TBerlapMailForm::showEvent(QShowEvent* e) {
    BerlapListaUrlap::showEvent(e);
    FormActivate();
}

// The month is set without a signal, so the list is filled by the explicit CBhonapChange. The
// notice comes last, when the form is ready.
void TBerlapMailForm::FormActivate() {
    lbx::mezoBeallitas(ETervUtalasNap, lbx::URES_DATUM);
    lbx::PDFKonyvtar = lbx::berlapPdfKonyvtar();
    Lista->clear();
    CBnyelv->setCurrentIndex(0);
    elozoHonap();
    CBhonap->setFocus();
    CBhonapChange();
    lbx::ui().message(lbx::MAIL_BIZALMAS);
}

void TBerlapMailForm::KuldesGombClick() {
    if (lbx::berlapKonyvtarRendben(lbx::PDFKonyvtar)) {
        // Must outlive the run, as the updater writes to the list from this vector.
        std::vector<lbx::BerlapListaSor> s = sorok();
        lbx::BerlapMailParameterek p;
        p.honap = honap();
        p.nyelv = CBnyelv->currentIndex();
        p.TervUtalasNap = lbx::mezoSzoveg(ETervUtalasNap);
        if (CBegyben->isChecked())
            lbx::MailFeldolgozas(s, p, frissito(s));
        else
            lbx::MailFeldolgozasSzelektiven(s, p, frissito(s));
    }
    CBhonapChange();
}
