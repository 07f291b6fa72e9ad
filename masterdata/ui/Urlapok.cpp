// One call per family of master-data forms; each family registers its own.
#include "masterdata/ui/Urlapok.h"

#include "masterdata/ui/accounts/SzamlaUrlapok.h"

namespace lbx {

void masterdataUrlapokRegisztralasa(QWidget* szulo) { szamlaUrlapokRegisztralasa(szulo); }

}  // namespace lbx
