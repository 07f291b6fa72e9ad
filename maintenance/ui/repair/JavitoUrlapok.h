// Registration of the check, repair and restore forms.
#pragma once

class QWidget;

namespace lbx {

void javitoUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
