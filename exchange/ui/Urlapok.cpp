// One call per family of spreadsheet exports.
#include "exchange/ui/Urlapok.h"

#include "exchange/ui/XLStablak.h"
#include "exchange/ui/adatexport/AdatExportForm.h"

namespace lbx {

void exchangeUrlapokRegisztralasa(QWidget* szulo) {
    xlsTablakRegisztralasa(szulo);
    adatExportUrlapokRegisztralasa(szulo);
}

}  // namespace lbx
