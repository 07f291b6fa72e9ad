// The progress window of one run as a scope: opened through the Ui port when
// made, closed when the scope is left, however it is left (the end, a
// return, an exception). zaras() closes it earlier; leaving the scope then
// closes nothing more, so another run's window stays. Every run that shows a
// progress window holds one; a run handed a window its caller opened (the
// sort window) takes it over with `atvett`. Closing never throws.
#pragma once

#include <string>

#include "platform/Ui.h"

namespace lbx {

class CsikFutas {
  public:
    CsikFutas(const std::string& szoveg, int maximum) { ui().progressStart(szoveg, maximum); }
    struct Atvetel {};
    static constexpr Atvetel atvett{};
    explicit CsikFutas(Atvetel) {}
    ~CsikFutas() { zaras(); }
    CsikFutas(const CsikFutas&) = delete;
    CsikFutas& operator=(const CsikFutas&) = delete;

    void zaras() noexcept {
        if (!nyitva_) return;
        nyitva_ = false;
        try {
            ui().progressFinish();
        } catch (...) {
        }
    }

  private:
    bool nyitva_ = true;
};

}  // namespace lbx
