// The simplified-employment print forms and their contract for the
// multi-relationship printing.
#pragma once

class QWidget;

namespace lbx {

void efoUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
