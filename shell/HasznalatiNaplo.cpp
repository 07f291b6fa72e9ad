#include "shell/HasznalatiNaplo.h"

namespace lbx {
namespace {
std::function<void(const std::string&)>& figyelo() {
    static std::function<void(const std::string&)> f;
    return f;
}
}  // namespace

void naploBejegyzes(const std::string& szoveg) {
    if (figyelo()) figyelo()(szoveg);
}

void setNaploFigyelo(std::function<void(const std::string&)> f) { figyelo() = std::move(f); }

}  // namespace lbx
