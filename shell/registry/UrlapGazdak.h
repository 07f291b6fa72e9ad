// Which subsystem owns a form that the program opens
// through the registry: the folder that registers its opener once it is
// built. The registry test lists the forms still without an opener by owner.
#pragma once

#include <string>

namespace lbx {

// The owning subsystem's folder of a form class ("TBJform"), or nullptr for
// a name nobody owns (a misspelt name).
const char* urlapGazda(const std::string& urlap);

}  // namespace lbx
