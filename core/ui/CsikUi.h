// While a form runs a routine, the routine's progress goes to the form's own
// progress bar (a repair form's, the report host's); every other prompt goes
// on to the port in use. Installs itself for its lifetime. A task inside the
// routine's run (a file copy) has the bar for itself and gives it back as it
// stood; when the run ends the bar is empty again, or, for a form whose bar
// shows that its run is over (`VEGET_MUTAT`), full. From the first start to
// the last finish the buttons of the bar's window are held (FutasGombTartas).
#pragma once

#include <QProgressBar>
#include <optional>
#include <utility>
#include <vector>

#include "core/ui/FutasKijelzo.h"
#include "platform/TovabbitoUi.h"

namespace lbx {

class CsikUi final : public TovabbitoUi {
  public:
    static constexpr bool VEGET_MUTAT = true;
    explicit CsikUi(QProgressBar* csik, bool vegetMutat = false)
        : csik_(csik), vegetMutat_(vegetMutat) {}

    void progressStart(const std::string&, int maximum) override {
        if (kint_.empty()) tartas_.emplace(csik_);
        kint_.emplace_back(csik_->maximum(), csik_->value());
        csik_->setMaximum(maximum);
        csik_->setValue(0);
    }
    void progressStep(int position) override {
        csik_->setValue(position);
        futasKijelzes();
    }
    void progressFinish() override {
        if (kint_.size() > 1) {
            csik_->setMaximum(kint_.back().first);
            csik_->setValue(kint_.back().second);
        } else if (vegetMutat_) {
            csik_->setValue(csik_->maximum());
        } else {
            csik_->setMaximum(100);
            csik_->setValue(0);
        }
        if (!kint_.empty()) kint_.pop_back();
        if (kint_.empty()) tartas_.reset();
    }

  private:
    QProgressBar* csik_;
    bool vegetMutat_;
    std::vector<std::pair<int, int>> kint_;  // the bar as each start found it
    std::optional<FutasGombTartas> tartas_;  // the window's buttons while the run goes
};

}  // namespace lbx
