// Registers the absence-fee and average-earnings forms in the registry of
// form openers and installs the absence-fee operations of the computation.
#pragma once

class QWidget;

namespace lbx {
void tavolletiUrlapokRegisztralasa(QWidget* szulo);
}
