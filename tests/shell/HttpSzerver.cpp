/*
 * Runs a Python web server as a child process for the tests. The constructor takes a free loopback
 * port from the kernel, starts the server on it and polls until a connection is accepted; the
 * destructor sends the child SIGTERM and reaps it. The process id carries the state: after a
 * failed start it is not positive, and then neither the polling nor the shutdown does anything.
 */
#include "tests/shell/HttpSzerver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace lbx::test {
namespace {

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

bool kapcsolodik(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(port);
    bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

}  // namespace

int szabadPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel pick a free port, which getsockname then writes back into the same
    // struct.
    sockaddr_in a = loopback(0);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

HttpSzerver::HttpSzerver(const std::string& konyvtar) {
    port_ = szabadPort();
    std::string p = std::to_string(port_);
    std::string py = "/usr/bin/python3";
    const char* argv[] = {py.c_str(), "-m",   "http.server",    p.c_str(),
                          "--bind",   "127.0.0.1", "--directory", konyvtar.c_str(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    if (::posix_spawn(&pid_, py.c_str(), &fa, nullptr, const_cast<char**>(argv), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    // Up to 100 tries with 50 ms between them give the server about five seconds to start
    // listening.
    for (int i = 0; i < 100 && pid_ > 0 && !kapcsolodik(port_); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

HttpSzerver::~HttpSzerver() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string HttpSzerver::cim() const { return "http://127.0.0.1:" + std::to_string(port_); }

}  // namespace lbx::test
