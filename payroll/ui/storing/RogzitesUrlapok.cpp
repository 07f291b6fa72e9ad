#include "payroll/ui/storing/RogzitesUrlapok.h"

#include "payroll/storing/Rogzites.h"
#include "payroll/ui/storing/HMIDtorlesForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void rogzitesUrlapokRegisztralasa(QWidget* szulo) {
    rogzitesHorogBeallitas();
    auto* torles = new THMIDtorlesForm(szulo);
    // Answers `ok`: the working-time record is deleted too.
    urlapNyitoRegisztralas("THMIDtorlesForm", [torles](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        torles->exec();
        v.ok = torles->ok;
        v.mezok["ok"] = torles->ok ? "1" : "0";
        return v;
    });
}

}  // namespace lbx
