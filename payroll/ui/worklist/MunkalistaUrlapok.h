// Registers the work list's dialog and installs the work-list builder of
// the computation form.
#pragma once

class QWidget;

namespace lbx {

void munkalistaUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
