// main() of the form tests: a QApplication on the offscreen platform, with
// the program's form rules and translation. A prompt the script did not
// expect fails the test it comes in and is answered as cancelled, and an
// error that leaves an event handler is caught where the program's own
// handler catches it and fails the test (unless the test passes such errors
// over): either would otherwise pass through the event loop and end the
// whole binary, so that the tests after it never ran.
#include <gtest/gtest.h>

#include <QApplication>
#include <exception>

#include "core/ui/UrlapSzabalyok.h"
#include "platform/ScriptedUi.h"
#include "platform/ui/QtUi.h"
#include "tests/support/ui/Modal.h"

namespace {

class TesztAlkalmazas : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* cel, QEvent* e) override {
        try {
            return QApplication::notify(cel, e);
        } catch (const std::exception& hiba) {
            if (!lbx::test::kezeloHibakAtengedve())
                ADD_FAILURE() << "an error left an event handler: " << hiba.what();
        } catch (...) {
            if (!lbx::test::kezeloHibakAtengedve())
                ADD_FAILURE() << "an unknown error left an event handler";
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    lbx::magyarRendszerNyelv();
    TesztAlkalmazas app(argc, argv);
    // The forms run under the rules the program installs at start-up.
    lbx::qtMagyarForditas();
    lbx::urlapSzabalyokTelepitese();
    lbx::ScriptedUi::setMismatchReporter([](const std::string& f) { ADD_FAILURE() << f; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
