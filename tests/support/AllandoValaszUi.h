// A Ui that gives every prompt the same answer, for runs that go as far as
// they can without a script: each question is answered `igen`, each input and
// choice is cancelled; the messages shown are kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace lbx::test {

class AllandoValaszUi final : public Ui {
  public:
    explicit AllandoValaszUi(bool igen) : igen_(igen) {}
    std::vector<std::string> uzenetek;

    void message(const std::string& t) override { uzenetek.push_back(t); }
    bool ask(const std::string&) override { return igen_; }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> secret(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseFile(const std::string&, const std::string&,
                                          const std::string&, bool) override {
        return std::nullopt;
    }
    std::vector<std::string> printers() override { return {}; }
    std::string defaultPrinter() override { return {}; }
    std::optional<PrinterChoice> choosePrinter(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void beep() override {}
    void progressStart(const std::string&, int) override {}
    void progressStep(int) override {}
    void progressFinish() override {}

    // A message holding `resz` was shown.
    bool uzent(const std::string& resz) const {
        for (const std::string& u : uzenetek)
            if (u.find(resz) != std::string::npos) return true;
        return false;
    }

  private:
    bool igen_;
};

}  // namespace lbx::test
