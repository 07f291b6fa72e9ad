// Writes the program's icon as PNG files for the installation:
//   lonbrix_ikonkepek <folder>
// gives <folder>/<n>x<n>/apps/hu.lonbrix.Lonbrix2025.png for every size.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "app/ui/ProgramIkon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lonbrix_ikonkepek <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int meret : lbx::PROGRAM_IKON_MERETEK) {
        const QString mappa =
            QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(meret);
        const QString fajl = mappa + "/" + lbx::ASZTALI_AZONOSITO + ".png";
        if (!QDir().mkpath(mappa) || !lbx::programIkonKep(meret).save(fajl, "PNG")) {
            std::fprintf(stderr, "lonbrix_ikonkepek: %s was not written\n", qPrintable(fajl));
            return 1;
        }
    }
    return 0;
}
