// The backup routines other subsystems reach through the registry.
#include "maintenance/ui/Urlapok.h"

#include "maintenance/backup/ZipCsomag.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void maintenanceUrlapokRegisztralasa(QWidget*) {
    // "ArchiveName" in; "ok" and the progress lines ("Flista") back.
    urlapNyitoRegisztralas("TMForm.BecsomagoljaZIP", [](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        std::vector<std::string> flista;
        v.ok = BecsomagoljaZIP(keresMezo(k, "ArchiveName"), flista);
        std::string sorok;
        for (const std::string& s : flista) sorok += s + "\n";
        v.mezok["ok"].assign(1, v.ok ? '1' : '0');
        v.mezok["Flista"] = sorok;
        return v;
    });
}

}  // namespace lbx
