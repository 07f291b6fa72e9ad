// main() of the form tests: a QApplication on the offscreen platform, with
// the program's form rules and translation.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/ui/UrlapSzabalyok.h"
#include "platform/ui/QtUi.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    lbx::magyarRendszerNyelv();
    QApplication app(argc, argv);
    // The forms run under the rules the program installs at start-up.
    lbx::qtMagyarForditas();
    lbx::urlapSzabalyokTelepitese();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
