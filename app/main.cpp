// The program: the application, the main window, and the start-up.
#include <QDir>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/ui/ProgramIkon.h"
#include "app/ui/Regisztralas.h"
#include "core/files/Globalis.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Terminal.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/startup/Kapcsolok.h"
#include "shell/startup/MesterJelszo.h"
#include "shell/startup/Programadatok.h"
#include "shell/ui/Alkalmazas.h"
#include "shell/ui/Foform.h"

int main(int argc, char** argv) {
    // --help, --version and a switch the program does not know answer on the
    // terminal: no window, no file.
    if (auto kod = lbx::TerminalKapcsolo(std::vector<std::string>(argv + 1, argv + argc),
                                         lbx::ProgramFajl(), std::cout, std::cerr))
        return *kod;
    // The master password is set on the terminal, before any window.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == lbx::MESTERJELSZO_KAPCSOLO)
            return lbx::MesterJelszoParancs(
                lbx::pathJoin({std::filesystem::current_path().string(), "TELEPITES.TXT"}),
                lbx::rejtettSor, std::cout);
    lbx::magyarRendszerNyelv();
    TAlkalmazas app(argc, argv);
    // The window carries the installed icon, and its class is the desktop
    // entry's name, so a desktop shows it with its menu entry.
    TAlkalmazas::setApplicationName(QString::fromLatin1(lbx::ASZTALI_AZONOSITO));
    TAlkalmazas::setDesktopFileName(QString::fromLatin1(lbx::ASZTALI_AZONOSITO));
    TAlkalmazas::setWindowIcon(lbx::programIkon());
    lbx::QtUi qtUi(QStringLiteral("Lonbrix"));
    lbx::setUi(&qtUi);

    const std::string indulasi = QDir::currentPath().toStdString();
    const std::string telepitesi = lbx::TelepitesiKonyvtar(indulasi);
    // An installation file that cannot be read or is not sound stops the
    // start: making new secrets in its place would lose the old ones. The
    // secrets it makes are written by the start, once it may write.
    if (!lbx::installSettings().load(lbx::pathJoin({indulasi, "TELEPITES.TXT"}),
                                     lbx::SecretsWrite::later)) {
        lbx::ui().message(lbx::installSettings().error());
        return 1;
    }

    TFoform Foform;
    lbx::UrlapokRegisztralasa(Foform);
    // A start that ends on its own (Cancel at the first password, no data
    // folder) ends with 0; one that could not write its installation file, 1.
    if (!Foform.FormCreate({indulasi, telepitesi, lbx::ProgramFajl()}))
        return lbx::installSettings().error().empty() ? 0 : 1;
    Foform.show();
    return app.exec();
}
