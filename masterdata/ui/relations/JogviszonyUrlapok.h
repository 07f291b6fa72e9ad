// Registers the legal-relationship forms with the registry of form openers.
#pragma once

class QWidget;

namespace lbx {

void jogviszonyUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
