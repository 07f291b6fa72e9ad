// The labour tables' forms: TMunkaTablaForm (the labour table), TEFtablaForm
// (the simplified-employment query) and TMunkaugyiForm (the detailed labour
// list), each shown modally by the menu.
#pragma once

class QWidget;

namespace lbx {

void munkaTablaUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
