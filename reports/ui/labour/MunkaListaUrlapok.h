// The labour lists' forms: TBeKilepForm with its joiners-and-leavers list.
#pragma once

class QWidget;

namespace lbx {

void munkaListaUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
