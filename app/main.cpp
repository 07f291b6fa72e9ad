// The program: the application, the main window, and the start-up.
#include <QDir>

#include "app/ui/Regisztralas.h"
#include "core/files/Globalis.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/startup/Programadatok.h"
#include "shell/ui/Alkalmazas.h"
#include "shell/ui/Foform.h"

int main(int argc, char** argv) {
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
