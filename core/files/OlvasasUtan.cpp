#include "core/files/OlvasasUtan.h"

#include "platform/Alaphelyzet.h"

namespace lbx {

RutinOlvasasUtanHorog rutinOlvasasUtan = nullptr;

namespace {
const AlaphelyzetResz rutinOlvasasUtanAlaphelyzet(Reteg::core, "rutin olvasas utani horog",
                                                  [] { rutinOlvasasUtan = nullptr; });
}  // namespace

}  // namespace lbx
