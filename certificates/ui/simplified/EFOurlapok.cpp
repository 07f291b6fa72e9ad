/*
 * Creates one TEFnyomtForm and registers two openers that share it. The first fills and shows the
 * dialog; the second prints certificates without showing it, taking the date from the same EDatum
 * field. A request without `mutat` can therefore set that date ahead of the printing.
 */
#include "certificates/ui/simplified/EFOurlapok.h"

#include "certificates/simplified/EFOnyomtatas.h"
#include "certificates/ui/simplified/EFnyomtForm.h"
#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "core/ui/Vezerlok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/EFnyomtForm.h"

namespace lbx {

void efoUrlapokRegisztralasa(QWidget* szulo) {
    auto* form = new TEFnyomtForm(szulo);
    urlapNyitoRegisztralas("TEFnyomtForm", [form](const UrlapKeres& k) {
        UrlapValasz v;
        if (auto h = k.mezok.find("honap"); h != k.mezok.end()) {
            long long ho = 0;
            // Months outside 1 to 12 are dropped: "13" leaves the form's earlier month in place.
            if (EgeszSzam(SzamBeolvas(h->second), ho) && ho >= 1 && ho <= 12)
                form->honap = static_cast<int>(ho);
        }
        const auto d = k.mezok.find("EDatum");
        if (!k.mutat) {
            if (d != k.mezok.end()) mezoBeallitas(form->EDatum, d->second);
            return v;
        }
        v.megnyilt = true;
        form->FormActivate();
        // Has to follow FormActivate, which would otherwise replace the requested date with
        // `MaiDatum`.
        if (d != k.mezok.end()) mezoBeallitas(form->EDatum, d->second);
        form->exec();
        v.ok = true;
        return v;
    });
    // The multi-relationship printing's certificates, in the job it began.
    urlapNyitoRegisztralas<szerzodes::EFnyomtEFOnyomtatas>(
        [form](const szerzodes::EFnyomtEFOnyomtatas::Be& be, bool) {
            // The certificate's date is the form's, as the caller set it.
            std::string datum = mezoSzoveg(form->EDatum);
            // An unfilled mask can give its dots and spaces instead of an empty text, so both are
            // tested before today's date is used.
            if (Levag(datum).empty() || datum == "    .  .  ") datum = MaiDatum;
            EFOlap l{be.lap, be.sor};
            EFOnyomtatas(be.melyikho, be.maxho, l, be.kezddat, be.vegedat, datum);
            SzerzodesValasz<szerzodes::EFnyomtEFOnyomtatas> v;
            v.megnyilt = true;
            v.ok = true;
            // The page and line go in through `l` and its values after the call go back to the
            // caller.
            v.ki.lap = l.lap;
            v.ki.sor = l.sor;
            return v;
        });
}

}  // namespace lbx
