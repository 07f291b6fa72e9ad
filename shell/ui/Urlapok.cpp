#include "shell/ui/Urlapok.h"

#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void shellUrlapokRegisztralasa() {}

}  // namespace lbx
