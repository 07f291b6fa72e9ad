// While a form runs a routine, the routine's progress goes to the form's own
// progress bar (a repair form's, the report host's); every other prompt goes
// on to the port in use. Installs itself for its lifetime.
#pragma once

#include <QProgressBar>

#include "platform/TovabbitoUi.h"

namespace lbx {

class CsikUi final : public TovabbitoUi {
  public:
    explicit CsikUi(QProgressBar* csik) : csik_(csik) {}

    void progressStart(const std::string&, int maximum) override {
        csik_->setMaximum(maximum);
        csik_->setValue(0);
    }
    void progressStep(int position) override {
        csik_->setValue(position);
        csik_->repaint();
    }
    void progressFinish() override {
        csik_->setMaximum(100);
        csik_->setValue(0);
    }

  private:
    QProgressBar* csik_;
};

}  // namespace lbx
