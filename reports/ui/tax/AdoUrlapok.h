// The dialogs of the tax and contribution tables in the registry: "TKIVAform"
// (the KIVA collection and list), "TAJTform" (the contribution and tax
// table) and "TAesJform" (the tax and contribution base table). Each runs
// its report from its own OK button and stays open after the preview.
#pragma once

class QWidget;

namespace lbx {

void adoUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
