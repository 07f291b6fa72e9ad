#include "tests/support/TesztFolyamat.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace lbx::test {
namespace {

sockaddr_in visszacsatolt(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

}  // namespace

int szabadPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = visszacsatolt(0);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

bool portFogad(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = visszacsatolt(port);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

pid_t csendesInditas(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

bool csendesFuttatas(const std::vector<std::string>& args) {
    const pid_t p = csendesInditas(args);
    int st = 0;
    return p > 0 && ::waitpid(p, &st, 0) == p && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

std::string szulovelVegzodoPython(const std::string& program) {
    return R"(import ctypes as _ctypes, os as _os, signal as _signal, sys as _sys
_parent = _os.getppid()
_ctypes.CDLL(None).prctl(1, _signal.SIGTERM)  # PR_SET_PDEATHSIG
if _os.getppid() != _parent:
    _sys.exit(0)
)" + program;
}

void leallitas(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace lbx::test
