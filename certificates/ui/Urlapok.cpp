// One call per family of certificate forms.
#include "certificates/ui/Urlapok.h"

#include "certificates/ui/DokumentumUrlapok.h"
#include "certificates/ui/entry/BelepNyilUrlapok.h"
#include "certificates/ui/multi/TobbJVurlapok.h"
#include "certificates/ui/simplified/EFOurlapok.h"
#include "certificates/ui/termination/AllaskeresesiUrlapok.h"
#include "certificates/ui/termination/KilepoUrlapok.h"

namespace lbx {

// Hands the same parent to each family. For the document forms it becomes the Qt parent that owns
// the dialogs, so it has to stay alive as long as the registered openers can be called.
void certificatesUrlapokRegisztralasa(QWidget* szulo) {
    kilepoUrlapokRegisztralasa(szulo);
    allaskeresesiUrlapokRegisztralasa(szulo);
    efoUrlapokRegisztralasa(szulo);
    belepNyilUrlapokRegisztralasa(szulo);
    dokumentumUrlapokRegisztralasa(szulo);
    tobbJVurlapokRegisztralasa(szulo);
}

}  // namespace lbx
