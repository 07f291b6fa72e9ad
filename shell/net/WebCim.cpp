#include "shell/net/WebCim.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/Ui.h"

extern char** environ;

namespace lbx {
namespace {

std::function<bool(const std::string&)>& indito() {
    static std::function<bool(const std::string&)> i;
    return i;
}

bool xdgOpen(const std::string& cim) {
    pid_t pid = 0;
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(cim.c_str()), nullptr};
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int st = 0;
    ::waitpid(pid, &st, 0);
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

}  // namespace

bool WebCimMegnyitas(const std::string& cim) {
    if (cim.rfind("http://", 0) != 0 && cim.rfind("https://", 0) != 0) {
        ui().message("A kézikönyv internetes címe nincs beállítva.");
        return false;
    }
    bool ok = indito() ? indito()(cim) : xdgOpen(cim);
    if (!ok) ui().message("Nem sikerült megnyitni: " + cim);
    return ok;
}

void webInditoBeallitas(std::function<bool(const std::string&)> i) { indito() = std::move(i); }

}  // namespace lbx
