// The flat-rate sole trader's forms: installs the step into the gross income
// and registers the revenue dialog.
#pragma once

class QWidget;

namespace lbx {

void atalanyUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
