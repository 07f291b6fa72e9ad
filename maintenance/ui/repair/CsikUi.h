// While a repair form runs a routine, the routine's progress goes to the
// form's own progress bar; every other prompt goes on to the port in use.
#pragma once

#include <QProgressBar>

#include "platform/Ui.h"

namespace lbx {

// Works as a scope guard: creating one makes it the current Ui port, destroying it puts the
// earlier port back. Guards that overlap must end in reverse order of creation, which local
// variables do by themselves.
class CsikUi final : public Ui {
  public:
    // ui() is read before setUi(this). The other way round, alap_ would refer to this object and
    // every forwarded call would recurse without end.
    explicit CsikUi(QProgressBar* csik) : alap_(ui()), csik_(csik) { setUi(this); }
    ~CsikUi() override { setUi(&alap_); }
    // A copy would put the earlier port back at its own destruction, while the original is still
    // in use.
    CsikUi(const CsikUi&) = delete;
    CsikUi& operator=(const CsikUi&) = delete;

    void message(const std::string& t) override { alap_.message(t); }
    bool ask(const std::string& t) override { return alap_.ask(t); }
    std::optional<std::string> input(const std::string& c, const std::string& p,
                                     const std::string& d) override {
        return alap_.input(c, p, d);
    }
    std::optional<std::string> secret(const std::string& c, const std::string& p) override {
        return alap_.secret(c, p);
    }
    std::optional<std::string> chooseFolder(const std::string& c, const std::string& s) override {
        return alap_.chooseFolder(c, s);
    }
    std::optional<std::string> chooseFile(const std::string& c, const std::string& s,
                                          const std::string& f, bool save) override {
        return alap_.chooseFile(c, s, f, save);
    }
    std::vector<std::string> printers() override { return alap_.printers(); }
    std::string defaultPrinter() override { return alap_.defaultPrinter(); }
    std::optional<PrinterChoice> choosePrinter(const std::string& c,
                                               const std::string& p) override {
        return alap_.choosePrinter(c, p);
    }
    void beep() override { alap_.beep(); }
    // The bar has no place for the title, so that is dropped. A maximum of 0 makes Qt show a busy
    // bar.
    void progressStart(const std::string&, int maximum) override {
        csik_->setMaximum(maximum);
        csik_->setValue(0);
    }
    void progressStep(int position) override {
        csik_->setValue(position);
        // Paints at once, because the running routine does not return to the event loop between
        // steps.
        csik_->repaint();
    }
    void progressFinish() override {
        csik_->setMaximum(100);
        csik_->setValue(0);
    }

  private:
    // Not owned; the earlier port must outlive this object.
    Ui& alap_;
    QProgressBar* csik_;
};

}  // namespace lbx
