// The program: the application, the main window, and the start-up.
#include <QDir>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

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
    // --help and --version answer on the terminal: no window, no file.
    if (auto kod = lbx::TerminalKapcsolo(std::vector<std::string>(argv + 1, argv + argc),
                                         lbx::ProgramFajl(), std::cout))
        return *kod;
    // The master password is set on the terminal, before any window.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == lbx::MESTERJELSZO_KAPCSOLO)
            return lbx::MesterJelszoParancs(
                lbx::pathJoin({std::filesystem::current_path().string(), "TELEPITES.TXT"}),
                lbx::rejtettSor, std::cout);
    lbx::magyarRendszerNyelv();
    TAlkalmazas app(argc, argv);
    lbx::QtUi qtUi(QStringLiteral("Lonbrix"));
    lbx::setUi(&qtUi);

    const std::string indulasi = QDir::currentPath().toStdString();
    // An installation file that cannot be read or is not sound stops the
    // start: making new secrets in its place would lose the old ones.
    if (!lbx::installSettings().load(lbx::pathJoin({indulasi, "TELEPITES.TXT"}))) {
        lbx::ui().message(lbx::installSettings().error());
        return 1;
    }

    TFoform Foform;
    lbx::UrlapokRegisztralasa(Foform);
    if (!Foform.FormCreate({indulasi, lbx::TelepitesiKonyvtar(), lbx::ProgramFajl()})) return 0;
    Foform.show();
    return app.exec();
}
