#include "platform/Ui.h"

#include <stdexcept>

#include "platform/Alaphelyzet.h"

namespace lbx {
namespace {

class RefusingUi final : public Ui {
    [[noreturn]] static void refuse(const std::string& what) {
        throw std::logic_error("no Ui installed for: " + what);
    }

  public:
    void message(const std::string& t) override { refuse(t); }
    bool ask(const std::string& t) override { refuse(t); }
    std::optional<std::string> input(const std::string&, const std::string& p,
                                     const std::string&) override {
        refuse(p);
    }
    std::optional<std::string> secret(const std::string&, const std::string& p) override {
        refuse(p);
    }
    std::optional<std::string> chooseFolder(const std::string& c, const std::string&) override {
        refuse(c);
    }
    std::optional<std::string> chooseFile(const std::string& c, const std::string&,
                                          const std::string&, bool) override {
        refuse(c);
    }
    std::vector<std::string> printers() override { return {}; }
    std::string defaultPrinter() override { return {}; }
    std::optional<PrinterChoice> choosePrinter(const std::string& c, const std::string&) override {
        refuse(c);
    }
    void beep() override {}
    void progressStart(const std::string&, int) override {}
    void progressStep(int) override {}
    void progressFinish() override {}
};

RefusingUi refusing;
Ui* current = &refusing;

}  // namespace

Ui& ui() { return *current; }
void setUi(Ui* port) { current = port ? port : &refusing; }

namespace {
const AlaphelyzetResz uiAlaphelyzet(Reteg::platform, "ui port", [] { current = &refusing; });
}  // namespace

}  // namespace lbx
