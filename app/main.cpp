// The program: creates the application and hands over to the start-up.
#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include <fstream>

#include "core/files/Globalis.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/ui/QtUi.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lbx::QtUi qtUi;
    lbx::setUi(&qtUi);

    ProgramKonyvtar = QDir::currentPath().toStdString();
    lbx::installSettings().load(lbx::pathJoin({ProgramKonyvtar, "TELEPITES.TXT"}));

    std::string munkadir = lbx::pathJoin({ProgramKonyvtar, "MUNKADIR.TXT"});
    if (!lbx::fileExists(lbx::findPath(munkadir))) {
        std::ofstream out(munkadir);
        out << ProgramKonyvtar << "\r\n";
    }

    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Lonbrix"));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
