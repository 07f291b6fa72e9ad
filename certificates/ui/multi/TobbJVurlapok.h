// The yearly prints for chosen relationships and the two income
// certificates in the registry: "TTobbJVvalForm" (field "mit"), "TKerIgForm"
// and "TUjKerigForm".
#pragma once

class QWidget;

namespace lbx {

void tobbJVurlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
