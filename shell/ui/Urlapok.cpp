#include "shell/ui/Urlapok.h"

#include <QCheckBox>
#include <QLabel>
#include <cstdlib>

#include "core/ui/DatumBeForm.h"
#include "core/ui/NyomtForm.h"
#include "core/ui/TBJRendezesForm.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/AlapNyomtatoBeallitas.h"
#include "shell/ui/AlapBeallForm.h"
#include "shell/ui/Foform.h"
#include "shell/ui/HNform.h"
#include "shell/ui/HelpForm.h"
#include "shell/ui/KezeloForm.h"
#include "shell/ui/KezeloValForm.h"
#include "shell/ui/ReklamForm.h"
#include "shell/ui/RendszerUzenetForm.h"
#include "shell/ui/SzinSemaForm.h"
#include "shell/ui/ZorqYForm.h"

namespace lbx {
namespace {

// A modal showing; the answer is the dialog's result.
UrlapValasz modalis(QDialog* d, const UrlapKeres& k) {
    UrlapValasz v;
    if (k.mutat) v.ok = d->exec() == QDialog::Accepted;
    return v;
}

}  // namespace

void shellUrlapokRegisztralasa(TFoform* foform) {
    auto* zorqy = new TZorqY(foform);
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
        zorqy->exec();
        v.ok = zorqy->ok;
        return v;
    });
    urlapNyitoRegisztralas("TKezeloValForm", [kezeloVal](const UrlapKeres& k) {
        kezeloVal->mit = std::atoi(keresMezo(k, "mit", "1").c_str());
        return modalis(kezeloVal, k);
    });
    urlapNyitoRegisztralas("TKezeloForm",
                           [kezelok](const UrlapKeres& k) { return modalis(kezelok, k); });
    urlapNyitoRegisztralas("TNyomt", [nyomt](const UrlapKeres& k) {
        if (k.mezok.count("Label1")) nyomt->Label1->setText(qs(keresMezo(k, "Label1")));
        return modalis(nyomt, k);
    });
    urlapNyitoRegisztralas("TBJRendezesForm", [bjRendezes](const UrlapKeres& k) {
        bjRendezes->honap = std::atoi(keresMezo(k, "honap", "1").c_str());
        return modalis(bjRendezes, k);
    });
    // The help window; "CBtorolheto" shows its check box, which it reports back.
    urlapNyitoRegisztralas("THelpForm", [sugo](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        sugo->setWindowTitle(qs(keresMezo(k, "Caption", "Segítség")));
        sugo->helpfilenev = keresMezo(k, "helpfilenev");
        const bool torolheto = k.mezok.count("CBtorolheto") != 0;
        sugo->CBtorolheto->setChecked(false);
        sugo->CBtorolheto->setVisible(torolheto);
        v.ok = sugo->exec() == QDialog::Accepted;
        if (torolheto)
            v.mezok.emplace("CBtorolheto", std::string(sugo->CBtorolheto->isChecked() ? "1" : "0"));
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
    urlapNyitoRegisztralas("THNform", [foform](const UrlapKeres& k) {
        if (k.mutat) HasznalatiNaploMegnyitas(foform);
        return UrlapValasz{};
    });
    urlapNyitoRegisztralas("TDatumBeForm", [datumBe](const UrlapKeres& k) {
        datumBe->Kiindulas = keresMezo(k, "Kiindulas");
        UrlapValasz v = modalis(datumBe, k);
        if (v.ok) v.mezok["EDatum"] = datumBe->Datum();
        return v;
    });
    urlapNyitoRegisztralas("Nyomtatbelltsa1Click", [foform](const UrlapKeres&) {
        ::Nyomtatbelltsa1Click(foform->NyomtGomb, foform->Label11);
        return UrlapValasz{};
    });
}

}  // namespace lbx
