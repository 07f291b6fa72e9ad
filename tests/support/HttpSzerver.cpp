#include "tests/support/HttpSzerver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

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
    const char* argv[] = {py.c_str(),  "-m",          "http.server",    p.c_str(), "--bind",
                          "127.0.0.1", "--directory", konyvtar.c_str(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    if (::posix_spawn(&pid_, py.c_str(), &fa, nullptr, const_cast<char**>(argv), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    for (int i = 0; i < 100 && pid_ > 0 && !kapcsolodik(port_); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

namespace {

const char* kHttpsProgram = R"(
import functools, http.server, ssl, sys
port, folder, cert, key, target = sys.argv[1:6]
target = target or 'https://127.0.0.1:%s/' % port
class H(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *a): pass
    def do_GET(self):
        if self.path.startswith('/at/'):
            self.send_response(302)
            self.send_header('Location', target + self.path[4:])
            self.end_headers()
        else:
            super().do_GET()
srv = http.server.HTTPServer(('127.0.0.1', int(port)), functools.partial(H, directory=folder))
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(cert, key)
srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
srv.serve_forever()
)";

pid_t futtat(const std::vector<std::string>& args) {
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

}  // namespace

HttpsSzerver::HttpsSzerver(const std::string& konyvtar, const std::string& tanusitvanyKonyvtar,
                           const std::string& atiranyitas) {
    cert_ = tanusitvanyKonyvtar + "/cert.pem";
    const std::string key = tanusitvanyKonyvtar + "/key.pem";
    pid_t gen = futtat({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                        "-keyout", key, "-out", cert_, "-days", "1", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1"});
    int st = 0;
    if (gen <= 0 || ::waitpid(gen, &st, 0) != gen || !WIFEXITED(st) || WEXITSTATUS(st) != 0) return;
    port_ = szabadPort();
    pid_ = futtat({"/usr/bin/python3", "-c", kHttpsProgram, std::to_string(port_), konyvtar, cert_,
                   key, atiranyitas});
    for (int i = 0; i < 100 && pid_ > 0 && !kapcsolodik(port_); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

HttpsSzerver::~HttpsSzerver() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string HttpsSzerver::cim() const { return "https://127.0.0.1:" + std::to_string(port_); }

HttpSzerver::~HttpSzerver() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string HttpSzerver::cim() const { return "http://127.0.0.1:" + std::to_string(port_); }

}  // namespace lbx::test
