// One call per family of report forms; the report host is made first.
#include "reports/ui/Urlapok.h"

#include "reports/ui/documents/DokumentumUrlapok.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/labour/DLnyomtForm.h"
#include "reports/ui/labour/LetszamUrlapok.h"
#include "reports/ui/labour/MunkaListaUrlapok.h"
#include "reports/ui/labour/MunkaTablaUrlapok.h"
#include "reports/ui/labour/MunkaugyiUrlapok.h"
#include "reports/ui/labour/TaroltBongeszok.h"
#include "reports/ui/monthly/JHOurlapok.h"
#include "reports/ui/register/RegiszterUrlapok.h"
#include "reports/ui/splits/MSZurlapok.h"
#include "reports/ui/tax/AdoUrlapok.h"
#include "reports/ui/yearly/EvesUrlapok.h"
#include "reports/ui/tables/TablaUrlapok.h"

namespace lbx {

void reportsUrlapokRegisztralasa(QWidget* szulo) {
    // The host comes first because the families that take it build openers around this pointer;
    // nyomtatasokJelentes, for one, stores it in its lambda. They share one progress window, and
    // nyomtatasokPeldany reuses a host that is already a direct child of szulo. With a szulo
    // given, Qt deletes the host together with it, so the openers that hold the pointer must not
    // be run after that.
    TNyomtatasok* host = nyomtatasokPeldany(szulo);
    regiszterUrlapokRegisztralasa(szulo, host);
    mszUrlapokRegisztralasa(szulo, host);
    adoUrlapokRegisztralasa(szulo);
    jhoUrlapokRegisztralasa(szulo, host);
    evesUrlapokRegisztralasa(szulo, host);
    dokumentumUrlapokRegisztralasa(szulo, host);
    tablaUrlapokRegisztralasa(szulo, host);
    munkaugyiUrlapokRegisztralasa(szulo, host);
    letszamUrlapokRegisztralasa(szulo, host);
    munkaugyiListakRegisztralasa(szulo);
    munkaListaUrlapokRegisztralasa(szulo);
    taroltBongeszokRegisztralasa(szulo);
    munkaTablaUrlapokRegisztralasa(szulo);
}

}  // namespace lbx
