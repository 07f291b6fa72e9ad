// One call per family of master-data forms; each family registers its own.
#include "masterdata/ui/Urlapok.h"

#include "masterdata/ui/accounts/SzamlaUrlapok.h"
#include "masterdata/ui/employees/DolgozoUrlapok.h"
#include "masterdata/ui/obligations/KotelezettsegUrlapok.h"
#include "masterdata/ui/payitems/JogcimUrlapok.h"
#include "masterdata/ui/relations/JogviszonyUrlapok.h"
#include "masterdata/ui/takeover/AdatImportForm.h"
#include "masterdata/ui/workdata/MunkaadatUrlapok.h"
#include "masterdata/ui/worknumbers/MunkaszamUrlapok.h"

namespace lbx {

void masterdataUrlapokRegisztralasa(QWidget* szulo) {
    dolgozoUrlapokRegisztralasa(szulo);
    kotelezettsegUrlapokRegisztralasa(szulo);
    szamlaUrlapokRegisztralasa(szulo);
    jogviszonyUrlapokRegisztralasa(szulo);
    munkaszamUrlapokRegisztralasa(szulo);
    jogcimUrlapokRegisztralasa(szulo);
    atvetelUrlapokRegisztralasa(szulo);
    munkaadatUrlapokRegisztralasa(szulo);
}

}  // namespace lbx
