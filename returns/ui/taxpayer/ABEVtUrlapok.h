// Registers the taxpayer-data form of the returns.
#pragma once

class QWidget;

namespace lbx {

void abevtUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
