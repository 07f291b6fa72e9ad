/*
 * Ties one TT1011form, created at registration and reused, to the T1011form contract: a request
 * with mutat set runs it modally, and its control values become the reply.
 */
#include "returns/ui/bejelentes/BejelentesUrlapok.h"

#include "returns/ui/bejelentes/T1011form.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/T1011form.h"

namespace lbx {

void bejelentesUrlapokRegisztralasa(QWidget* szulo) {
    auto* t1011 = new TT1011form(szulo);
    urlapNyitoRegisztralas<szerzodes::T1011form>(
        [t1011](const szerzodes::T1011form::Be&, bool mutat) {
            SzerzodesValasz<szerzodes::T1011form> v;
            if (!mutat) return v;
            v.megnyilt = true;
            t1011->exec();
            // Read after Mégse too; e.ok tells the outcomes apart.
            const T1011Ertekek e = t1011->ertekek();
            v.ok = e.ok;
            v.ki = {e.CBjellege, e.Ekezd, e.EVege, e.EKelt, e.EHelyseg};
            return v;
        });
}

}  // namespace lbx
