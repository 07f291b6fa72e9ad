#include "platform/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/Alaphelyzet.h"

#include <thread>
#include <vector>

extern char** environ;

namespace lbx {
namespace {

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> f;
    return f;
}

bool xdgOpen(const std::string& path) {
    std::string prog = "xdg-open";
    // a relative name starting with "-" must not read as an option
    std::string arg = !path.empty() && path[0] == '-' ? "./" + path : path;
    std::vector<char*> argv = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // The program may stay in front for a long time: collect it on the side,
    // so that nothing waits for it and no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

bool openWithDesktop(const std::string& path) {
    if (opener()) return opener()(path);
    return xdgOpen(path);
}

void setDesktopOpener(std::function<bool(const std::string&)> f) { opener() = std::move(f); }

namespace {
const AlaphelyzetResz desktopAlaphelyzet(Reteg::platform, "asztali megnyito",
                                         [] { opener() = {}; });
}  // namespace

}  // namespace lbx
