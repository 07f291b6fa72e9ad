// The backup reminder: when the last backup was made and whether a reminder
// is due.
#pragma once

#include <string>

namespace lbx {

// The modification time of the ZIP backup of the open year (else of the DCF
// pack) as "yyyy.mm.dd hh:mm:ss"; empty when neither exists.
std::string FileDatum();
// True when a reminder is due (see MentesNemOK).
bool NemOK();

}  // namespace lbx
