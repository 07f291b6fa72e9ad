// The forms of this binary open on the smallest screen a clerk may have: the
// offscreen platform gets one screen of 1366×768 at 96 dpi (in place of its
// own 800×600), so the windows take the sizes they take there. Set before
// main() makes the application; a platform named from outside is kept.
#include <unistd.h>

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace lbx::test {
namespace {

std::string kepernyoFajl;

void torles() {
    std::error_code h;
    std::filesystem::remove(kepernyoFajl, h);
}

struct KisKepernyo {
    KisKepernyo() {
        const QByteArray most = qgetenv("QT_QPA_PLATFORM");
        if (!most.isEmpty() && most != "offscreen") return;
        kepernyoFajl = (std::filesystem::temp_directory_path() /
                        ("lbx_kepernyo_" + std::to_string(getpid()) + ".json"))
                           .string();
        std::ofstream ki(kepernyoFajl);
        ki << R"({"screens":[{"name":"kicsi","x":0,"y":0,"width":1366,"height":768,)"
           << R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
        if (!ki) return;
        ki.close();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + kepernyoFajl.c_str());
        std::atexit(torles);
    }
};
const KisKepernyo kisKepernyo;

}  // namespace
}  // namespace lbx::test
