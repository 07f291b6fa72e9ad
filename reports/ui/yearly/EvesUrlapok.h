// The yearly tax and contribution tables: TSzochoForm and the reports of the
// host (the pension contribution table, the income tax and allowance table
// and the sole trader's yearly table).
#pragma once

class QWidget;
class TNyomtatasok;

namespace lbx {

void evesUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host);

}  // namespace lbx
