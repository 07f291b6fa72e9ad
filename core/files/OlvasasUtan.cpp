#include "core/files/OlvasasUtan.h"

#include "platform/Alaphelyzet.h"

namespace lbx {

OlvasasUtanHorog olvasasUtan = nullptr;

namespace {
const AlaphelyzetResz olvasasUtanAlaphelyzet(Reteg::core, "olvasas-utan-horog",
                                             [] { olvasasUtan = nullptr; });
}  // namespace

}  // namespace lbx
