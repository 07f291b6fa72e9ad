// One call per family of spreadsheet exports.
#include "exchange/ui/Urlapok.h"

#include "exchange/ui/XLStablak.h"

namespace lbx {

void exchangeUrlapokRegisztralasa(QWidget* szulo) { xlsTablakRegisztralasa(szulo); }

}  // namespace lbx
