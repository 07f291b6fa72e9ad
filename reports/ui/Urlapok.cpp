// One call per family of report forms.
#include "reports/ui/Urlapok.h"

#include "reports/ui/register/RegiszterUrlapok.h"

namespace lbx {

void reportsUrlapokRegisztralasa(QWidget* szulo) { regiszterUrlapokRegisztralasa(szulo); }

}  // namespace lbx
