// Registration of the backup and maintenance forms and routines.
#pragma once

class QWidget;

namespace lbx {

void maintenanceUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
