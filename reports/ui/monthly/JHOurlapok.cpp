/*
 * Ties one TJHOform to an opener and two reports. The reports hold the pointer and call ertekek
 * when they run, so they see the controls' state at that moment, not a copy from the opener's
 * answer.
 */
#include "reports/ui/monthly/JHOurlapok.h"

#include <string>

#include "reports/monthly/JogcimHavi.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/monthly/JHOform.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void jhoUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    auto* jho = new TJHOform(szulo);
    urlapNyitoRegisztralas("TJHOform", [jho](const UrlapKeres& k) {
        // Applied before the mutat check, so a request that shows nothing can still set the
        // caption.
        if (auto it = k.mezok.find("Caption"); it != k.mezok.end())
            jho->setWindowTitle(QString::fromStdString(it->second));
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        jho->FormActivate();
        v.ok = jho->exec() == QDialog::Accepted;
        // Read after Cancel too; only v.ok tells the caller how the dialog ended.
        const JHOertekek e = jho->ertekek();
        v.mezok = {{"CBHonap", std::to_string(e.CBHonap)},
                   {"ENyomtDatum", e.ENyomtDatum},
                   {"EIRSZ", e.EIRSZ},
                   {"EMSZ", e.EMSZ},
                   {"CBmszbontva", std::string(1, e.CBmszbontva ? '1' : '0')}};
        return v;
    });
    nyomtatasokJelentes(host, "BerszamfejtesekOsszListaja",
                        [jho](const UrlapKeres&) { BerszamfejtesekOsszListaja(jho->ertekek()); });
    nyomtatasokJelentes(host, "JogcimHaviOsszesito",
                        [jho](const UrlapKeres&) { JogcimHaviOsszesito(jho->ertekek()); });
}

}  // namespace lbx
