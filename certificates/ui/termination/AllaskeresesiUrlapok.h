// The job-seeker dialog and the leaver's certificates reached from the menu
// and from the multi-relationship selector.
#pragma once

class QWidget;

namespace lbx {

void allaskeresesiUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
