/*
 * Passes each usage-log text to the watcher, if one is set, and then to HNiras, which writes it.
 */
#include "shell/HasznalatiNaplo.h"

#include "core/log/HasznalatiNaplo.h"
#include "platform/Alaphelyzet.h"

namespace lbx {
namespace {
std::function<void(const std::string&)>& figyelo() {
    static std::function<void(const std::string&)> f;
    return f;
}
}  // namespace

void naploBejegyzes(const std::string& szoveg) {
    if (figyelo()) figyelo()(szoveg);
    HNiras(szoveg);
}

void setNaploFigyelo(std::function<void(const std::string&)> f) { figyelo() = std::move(f); }

namespace {
// Clears the watcher on a reset, so one set by an earlier test does not see later entries.
const AlaphelyzetResz hasznalatiNaploAlaphelyzet(Reteg::shell, "naplo figyelo",
                                                 [] { figyelo() = {}; });
}  // namespace

}  // namespace lbx
