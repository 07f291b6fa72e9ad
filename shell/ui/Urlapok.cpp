/*
 * Creates one instance of each dialog and registers, under a name or a contract type, a function
 * that opens it. A request passes its input to the shared dialog, shows it modally and turns the
 * result into an answer. Because the instances live on between openings, whatever an opener sets
 * on them stays until it is set again. The functions hold plain pointers to the dialogs, which are
 * children of the main window, so they must not be called once that window is destroyed.
 */
#include "shell/ui/Urlapok.h"

#include <QCheckBox>
#include <QLabel>
#include <cstdlib>

#include "core/ui/DatumBeForm.h"
#include "core/ui/NyomtForm.h"
#include "core/ui/TBJRendezesForm.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/BJRendezesForm.h"
#include "shell/registry/szerzodes/DatumBeForm.h"
#include "shell/registry/szerzodes/HelpForm.h"
#include "shell/registry/szerzodes/KezeloValForm.h"
#include "shell/registry/szerzodes/Nyomt.h"
#include "shell/ui/AlapNyomtatoBeallitas.h"
#include "shell/ui/AlapBeallForm.h"
#include "shell/ui/Foform.h"
#include "shell/ui/HNform.h"
#include "shell/ui/HelpForm.h"
#include "shell/ui/KezeloForm.h"
#include "shell/ui/KezeloValForm.h"
#include "shell/ui/MasolasForm.h"
#include "shell/ui/ReklamForm.h"
#include "shell/ui/RendszerUzenetForm.h"
#include "shell/ui/SzinSemaForm.h"
#include "shell/ui/ZorqYForm.h"

namespace lbx {
namespace {

// A modal showing; the answer is the dialog's result.
UrlapValasz modalis(QDialog* d, const UrlapKeres& k) {
    // When the request does not ask for showing, the dialog is not run and the default answer goes
    // back.
    UrlapValasz v;
    if (k.mutat) v.ok = d->exec() == QDialog::Accepted;
    return v;
}

// The contract type appears in no parameter, so callers must name it, as in
// modalis<szerzodes::Nyomt>.
template <class C>
SzerzodesValasz<C> modalis(QDialog* d, bool mutat) {
    SzerzodesValasz<C> v;
    if (mutat) v.ok = d->exec() == QDialog::Accepted;
    return v;
}

}  // namespace

void shellUrlapokRegisztralasa(TFoform* foform) {
    auto* zorqy = new TZorqY(foform);
    // This dialog must exist before kezelok, which receives it and so works with the same instance
    // as the opener registered below.
    auto* kezeloVal = new TKezeloValForm(foform);
    auto* kezelok = new TKezeloForm(kezeloVal, foform);
    auto* nyomt = new TNyomt(foform);
    auto* bjRendezes = new TBJRendezesForm(foform);
    auto* sugo = new THelpForm(foform);
    auto* rendszerUzenet = new TRendszerUzenetForm(RendszerUzenetSzam, foform);
    auto* reklam = new TReklamForm(foform);
    auto* szinSema = new TSzinSemaForm(foform);
    auto* alapBeall = new TAlapBeallForm(foform);
    auto* datumBe = new TDatumBeForm(foform);

    urlapNyitoRegisztralas("TZorqY", [zorqy](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        // The answer comes from the form's own ok flag, not from the result of exec. The form
        // clears the flag on showing and sets it when a company has been entered.
        zorqy->exec();
        v.ok = zorqy->ok;
        return v;
    });
    urlapNyitoRegisztralas<szerzodes::KezeloValForm>(
        [kezeloVal](const szerzodes::KezeloValForm::Be& be, bool mutat) {
            // Set for each request, because the shared dialog would otherwise keep the mode of its
            // previous use.
            kezeloVal->mit = be.mit;
            return modalis<szerzodes::KezeloValForm>(kezeloVal, mutat);
        });
    urlapNyitoRegisztralas("TKezeloForm",
                           [kezelok](const UrlapKeres& k) { return modalis(kezelok, k); });
    urlapNyitoRegisztralas<szerzodes::Nyomt>([nyomt](const szerzodes::Nyomt::Be& be, bool mutat) {
        // An empty text leaves the label as it stands.
        if (!be.Label1.empty()) nyomt->Label1->setText(qs(be.Label1));
        return modalis<szerzodes::Nyomt>(nyomt, mutat);
    });
    urlapNyitoRegisztralas<szerzodes::BJRendezesForm>(
        [bjRendezes](const szerzodes::BJRendezesForm::Be& be, bool mutat) {
            bjRendezes->honap = be.honap;
            return modalis<szerzodes::BJRendezesForm>(bjRendezes, mutat);
        });
    // The help window; "CBtorolheto" shows its check box, which it reports back.
    urlapNyitoRegisztralas<szerzodes::HelpForm>(
        [sugo](const szerzodes::HelpForm::Be& be, bool mutat) {
            SzerzodesValasz<szerzodes::HelpForm> v;
            // Returning here leaves the window's title, file name and check box untouched.
            if (!mutat) return v;
            sugo->setWindowTitle(qs(be.Caption));
            sugo->helpfilenev = be.helpfilenev;
            // A tick from an earlier opening must not carry over into this answer.
            sugo->CBtorolheto->setChecked(false);
            sugo->CBtorolheto->setVisible(be.torolheto);
            v.ok = sugo->exec() == QDialog::Accepted;
            // A tick counts when the box was offered in this request; otherwise the answer is
            // false.
            v.ki.CBtorolheto = be.torolheto && sugo->CBtorolheto->isChecked();
            // The box and the title return to their plain state, since the same window serves
            // later openings.
            sugo->CBtorolheto->hide();
            sugo->setWindowTitle(QStringLiteral("Segítség"));
            return v;
        });
    urlapNyitoRegisztralas("TRendszerUzenetForm", [rendszerUzenet](const UrlapKeres& k) {
        return modalis(rendszerUzenet, k);
    });
    urlapNyitoRegisztralas("TReklamForm",
                           [reklam](const UrlapKeres& k) { return modalis(reklam, k); });
    urlapNyitoRegisztralas("TSzinSemaForm",
                           [szinSema](const UrlapKeres& k) { return modalis(szinSema, k); });
    urlapNyitoRegisztralas("TAlapBeallForm",
                           [alapBeall](const UrlapKeres& k) { return modalis(alapBeall, k); });
    // "mit" names the settings file copied into other companies (3: mail settings).
    auto* masolas = new TMasolasForm(foform);
    urlapNyitoRegisztralas("TMasolasForm", [masolas](const UrlapKeres& k) {
        masolas->mit = keresEgesz(k, "mit", masolas->mit);
        return modalis(masolas, k);
    });
    urlapNyitoRegisztralas("THNform", [foform](const UrlapKeres& k) {
        // This window gives no result to pass on, so the default answer is returned whether or not
        // it was opened.
        if (k.mutat) HasznalatiNaploMegnyitas(foform);
        return UrlapValasz{};
    });
    urlapNyitoRegisztralas<szerzodes::DatumBeForm>(
        [datumBe](const szerzodes::DatumBeForm::Be& be, bool mutat) {
            // The starting date must be in place before the dialog is shown by the next line.
            datumBe->Kiindulas = be.Kiindulas;
            auto v = modalis<szerzodes::DatumBeForm>(datumBe, mutat);
            // The date is read after a confirmed dialog; after a cancel EDatum keeps its default
            // value.
            if (v.ok) v.ki.EDatum = datumBe->Datum();
            return v;
        });
    urlapNyitoRegisztralas("Nyomtatbelltsa1Click", [foform](const UrlapKeres&) {
        ::Nyomtatbelltsa1Click(foform->NyomtGomb, foform->Label11);
        return UrlapValasz{};
    });
}

}  // namespace lbx
