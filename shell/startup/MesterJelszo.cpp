#include "shell/startup/MesterJelszo.h"

#include "core/files/RecordFile.h"
#include "platform/InstallSettings.h"
#include "platform/Secrets.h"
#include "shell/ShellSzoveg.h"

namespace lbx {

bool MesterJelszoTarolas(const std::string& telepitesFajl, const std::string& jelszo,
                         std::string& hiba) {
    // The file as bytes: its lock is the one every rewrite of it takes.
    RecordFile f(1);
    f.assign(telepitesFajl);
    if (f.tryOpen() != IOEredmeny::Rendben && !f.create() && f.tryOpen() != IOEredmeny::Rendben) {
        hiba = telepitesFajl;
        return false;
    }
    const bool ok = f.exclusively([&] {
        InstallSettings s;
        if (!s.load(telepitesFajl)) {
            hiba = s.error();
            return false;
        }
        s.set(setting::MesterJelszo, hashPassword(jelszo));
        if (!s.save()) {
            hiba = telepitesFajl;
            return false;
        }
        return true;
    });
    f.close();
    return ok;
}

int MesterJelszoParancs(const std::string& telepitesFajl, const JelszoOlvaso& olvas,
                        std::ostream& ki) {
    const std::optional<std::string> elso = olvas(MESTERJELSZO_KERES);
    if (!elso) return 1;
    // Blanks at the ends are not part of a password (the login trims them too).
    const std::string jelszo = shell::jelszoLevag(*elso);
    if (jelszo.empty()) {
        ki << MESTERJELSZO_URES << '\n';
        return 1;
    }
    const std::optional<std::string> masodik = olvas(MESTERJELSZO_ISMET);
    if (!masodik) return 1;
    if (shell::jelszoLevag(*masodik) != jelszo) {
        ki << MESTERJELSZO_ELTER << '\n';
        return 1;
    }
    std::string hiba;
    if (!MesterJelszoTarolas(telepitesFajl, jelszo, hiba)) {
        ki << MESTERJELSZO_HIBA << hiba << '\n';
        return 1;
    }
    ki << MESTERJELSZO_KESZ << telepitesFajl << '\n';
    return 0;
}

}  // namespace lbx
