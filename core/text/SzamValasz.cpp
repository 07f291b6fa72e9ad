// Asking an amount in an input box until the answer reads as a number.
#include "core/text/SzamValasz.h"

#include "platform/Ui.h"

namespace lbx {

std::optional<std::string> szamValasz(const std::string& cim, const std::string& kerdes,
                                      const std::string& alap, SzamFajta fajta) {
    std::string javaslat = alap;
    for (;;) {
        std::optional<std::string> v = ui().input(cim, kerdes, javaslat);
        if (!v) return std::nullopt;
        const std::string hiba = szamHiba(fajta, cim, *v, -OSSZEG_MAX, OSSZEG_MAX);
        if (hiba.empty()) return v;
        ui().message(hiba);
        javaslat = *v;
    }
}

}  // namespace lbx
