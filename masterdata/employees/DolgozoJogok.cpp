#include "masterdata/employees/DolgozoJogok.h"

#include "core/files/Globalis.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Kezelok.h"

namespace lbx {

bool dolgozoJog(int jog) {
    return KezeloKod == RENDSZER_KEZELO || KezeloJogEllenorzes(KezeloKod, ZorqYrek.cegkod, jog);
}

}  // namespace lbx
