/*
 * Creates the two posting dialogs once and registers their openers. Because the dialogs persist, a
 * field missing from a request keeps the value of the previous opening.
 */
#include "transfers/ui/posting/KontirUrlapok.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/Vezerlok.h"
#include "shell/registry/UrlapNyitok.h"
#include "transfers/ui/posting/TKbeallForm.h"
#include "transfers/ui/posting/WyqkonForm.h"

namespace lbx {

namespace {

// A field that is present sets the box either way: 0 clears it, any other number checks it.
void jelzo(QCheckBox* cb, const UrlapKeres& k, const std::string& nev) {
    if (k.mezok.count(nev)) cb->setChecked(keresEgesz(k, nev, 0) != 0);
}

void szoveg(QLineEdit* e, const UrlapKeres& k, const std::string& nev) {
    if (k.mezok.count(nev)) e->setText(QString::fromStdString(keresMezo(k, nev)));
}

}  // namespace

void kontirUrlapokRegisztralasa(QWidget* szulo) {
    auto* beall = new TTKbeallForm(szulo);
    urlapNyitoRegisztralas("TTKbeallForm", [beall](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = beall->exec() == QDialog::Accepted;
        return v;
    });
    auto* wyq = new TWyqkonForm(szulo);
    urlapNyitoRegisztralas("TWyqkonForm", [wyq](const UrlapKeres& k) {
        // The presets are applied before k.mutat is tested, so a request that does not show the
        // form still changes it.
        if (k.mezok.count("CBHonap")) indexBeallitas(wyq->CBHonap, keresEgesz(k, "CBHonap", 0));
        jelzo(wyq->CBosszesito_konyv, k, "CBosszesito_konyv");
        jelzo(wyq->Munkaszamra_bontva, k, "Munkaszamra_bontva");
        if (k.mezok.count("Munkaszamra_bontva.Enabled"))
            wyq->Munkaszamra_bontva->setEnabled(keresEgesz(k, "Munkaszamra_bontva.Enabled", 1));
        jelzo(wyq->CBbankszamlais, k, "CBbankszamlais");
        szoveg(wyq->EUtvonal, k, "EUtvonal");
        szoveg(wyq->EIrszam, k, "EIrszam");
        szoveg(wyq->EMSZ, k, "EMSZ");
        // setChecked() does not emit clicked, so Munkaszamra_bontvaClick does not run for a
        // preset. The job number field is therefore enabled or disabled here, and its preset text
        // survives, which the click handler would have cleared.
        const bool bontva = wyq->Munkaszamra_bontva->isChecked();
        wyq->EMSZ->setEnabled(!bontva);
        wyq->EMSZlabel->setEnabled(!bontva);
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = wyq->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
