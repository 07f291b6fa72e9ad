// Registration of the stored-data check and the monthly closing.
#pragma once

class QWidget;

namespace lbx {

void ellenorzoUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
