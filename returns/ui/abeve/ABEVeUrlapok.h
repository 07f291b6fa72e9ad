// Registers the return export form.
#pragma once

class QWidget;

namespace lbx {

void abeveUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
