#include "shell/startup/MesterJelszo.h"

#include "core/files/TelepitesTarolas.h"
#include "platform/InstallSettings.h"
#include "platform/Secrets.h"
#include "shell/ShellSzoveg.h"

namespace lbx {

bool MesterJelszoTarolas(const std::string& telepitesFajl, const std::string& jelszo,
                         std::string& hiba) {
    return telepitesiBeallitasTarolas(telepitesFajl, setting::MesterJelszo, hashPassword(jelszo),
                                      hiba);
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
