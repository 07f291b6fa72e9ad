// One call per family of master-data forms; each family registers its own.
#include "masterdata/ui/Urlapok.h"

#include "masterdata/ui/obligations/KotelezettsegUrlapok.h"

namespace lbx {

void masterdataUrlapokRegisztralasa(QWidget* szulo) { kotelezettsegUrlapokRegisztralasa(szulo); }

}  // namespace lbx
