// Registers the simplified-employment form.
#pragma once

class QWidget;

namespace lbx {

void egyszUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
