// The backup forms and the backup routines other subsystems reach through
// the registry.
#include "maintenance/ui/Urlapok.h"

#include "maintenance/backup/DcfCsomag.h"
#include "maintenance/backup/ZipCsomag.h"
#include "maintenance/ui/MForm.h"
#include "maintenance/ui/MentFigyForm.h"
#include "maintenance/ui/check/EllenorzoUrlapok.h"
#include "maintenance/ui/mail/MailUrlapok.h"
#include "maintenance/ui/notices/ErtesitoFormok.h"
#include "maintenance/ui/repair/JavitoUrlapok.h"
#include "maintenance/ui/update/FrissitoUrlapok.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {
namespace {

// Each line gets its own closing "\n", the last one too: "a" and "b" give "a\nb\n", and an empty
// list gives an empty string.
std::string flistaSzoveg(const FlistaSorok& flista) {
    std::string sorok;
    for (const std::string& s : flista) sorok += s + "\n";
    return sorok;
}

}  // namespace

// The form openers below capture raw pointers to dialogs that szulo owns as their Qt parent, so
// szulo has to live as long as an opener can still be called.
void maintenanceUrlapokRegisztralasa(QWidget* szulo) {
    javitoUrlapokRegisztralasa(szulo);
    ellenorzoUrlapokRegisztralasa(szulo);
    mailUrlapokRegisztralasa(szulo);
    frissitoUrlapokRegisztralasa(szulo);
    kiegeszitoUrlapokRegisztralasa(szulo);
    auto* mform = new TMForm(szulo);
    urlapNyitoRegisztralas("TMForm", [mform](const UrlapKeres& k) {
        UrlapValasz v;
        // Without mutat the answer goes back untouched, before exec() could block on a window.
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = mform->exec() == QDialog::Accepted;
        return v;
    });
    // One dialog serves every opening, so whatever it does not reset when shown carries over from
    // the time before.
    auto* figy = new TMentFigyForm(szulo);
    urlapNyitoRegisztralas("TMentFigyForm", [figy](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = figy->exec() == QDialog::Accepted;
        return v;
    });
    // "ArchiveName" in; "ok1" (and "ok") and the progress lines ("Flista") back.
    urlapNyitoRegisztralas("TMForm.BecsomagoljaZIP", [](const UrlapKeres& k) {
        UrlapValasz v;
        // No window is involved here; mutat decides whether the packing runs at all.
        if (!k.mutat) return v;
        FlistaSorok flista;
        v.megnyilt = true;
        v.ok = BecsomagoljaZIP(keresMezo(k, "ArchiveName"), flista);
        // The flag travels as a one-character text, "1" or "0".
        v.mezok["ok1"].assign(1, v.ok ? '1' : '0');
        v.mezok["ok"] = v.mezok["ok1"];
        v.mezok["Flista"] = flistaSzoveg(flista);
        return v;
    });
    // "mibe", "mit" in; "ok" and "Flista" back.
    urlapNyitoRegisztralas("TMForm.OsszePakol", [](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        FlistaSorok flista;
        // Starting from false means that a run which leaves the flag alone is answered as failed,
        // with "0".
        bool ok = false;
        v.megnyilt = true;
        OsszePakol(keresMezo(k, "mibe"), keresMezo(k, "mit"), ok, flista);
        v.ok = ok;
        v.mezok["ok"].assign(1, ok ? '1' : '0');
        v.mezok["Flista"] = flistaSzoveg(flista);
        return v;
    });
}

}  // namespace lbx
