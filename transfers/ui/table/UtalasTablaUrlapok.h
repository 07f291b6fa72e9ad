// The forms of the transfer table: the month's table, its row sheet and the
// builder other subsystems run on it.
#pragma once

class QWidget;

namespace lbx {

void utalasTablaUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
