#include "tests/maintenance/FtpSzerver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace lbx::test {
namespace {

const char* kFtpProgram = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer
port, root, user, pw, cert, key, log, tls = sys.argv[1:9]
logging.basicConfig(level=logging.CRITICAL)
auth = DummyAuthorizer()
auth.add_user(user, pw, root, perm='elradfmwMT')
base = TLS_FTPHandler if tls == '1' else FTPHandler
class H(base):
    def pre_process_command(self, line, cmd, arg):
        with open(log, 'a') as f:
            f.write(cmd + '\n')
        return super().pre_process_command(line, cmd, arg)
H.authorizer = auth
if tls == '1':
    H.certfile = cert
    H.keyfile = key
    H.tls_control_required = True
    H.tls_data_required = True
    # The data connection must stay readable while its handshake runs
    # (pyftpdlib 1.5.7 closes it otherwise when the client greets first).
    from pyftpdlib.handlers import TLS_DTPHandler
    class D(TLS_DTPHandler):
        def readable(self):
            return self._ssl_accepting or super().readable()
    H.dtp_handler = D
FTPServer(('127.0.0.1', int(port)), H).serve_forever()
)";

sockaddr_in ftpCim(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

int ftpSzabadPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = ftpCim(0);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

bool ftpHallgat(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = ftpCim(port);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

pid_t ftpFuttat(const std::vector<std::string>& args) {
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

FtpSzerver::FtpSzerver(const std::string& gyoker, const std::string& tanusitvanyKonyvtar,
                       const std::string& felhasznalo, const std::string& jelszo, bool tls) {
    cert_ = tanusitvanyKonyvtar + "/cert.pem";
    const std::string key = tanusitvanyKonyvtar + "/key.pem";
    naplo_ = tanusitvanyKonyvtar + "/parancsok.txt";
    if (tls) {
        const pid_t gen = ftpFuttat({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048",
                                     "-nodes", "-keyout", key, "-out", cert_, "-days", "1", "-subj",
                                     "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        int st = 0;
        if (gen <= 0 || ::waitpid(gen, &st, 0) != gen || !WIFEXITED(st) || WEXITSTATUS(st) != 0)
            return;
    }
    const int port = ftpSzabadPort();
    pid_ = ftpFuttat({"/usr/bin/python3", "-c", kFtpProgram, std::to_string(port), gyoker,
                      felhasznalo, jelszo, cert_, key, naplo_, tls ? "1" : "0"});
    for (int i = 0; i < 200 && pid_ > 0; ++i) {
        if (ftpHallgat(port)) {
            port_ = port;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

FtpSzerver::~FtpSzerver() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string FtpSzerver::parancsok() const {
    std::ifstream be(naplo_);
    std::stringstream s;
    s << be.rdbuf();
    return s.str();
}

}  // namespace lbx::test
