/*
 * Runs an FTP server in a child Python process so that tests can talk to it over a socket. The
 * constructor makes the certificate when TLS is wanted, picks a port, starts the child and polls
 * until that port accepts; the destructor ends the child. The child appends command names to a log
 * in the certificate folder, and the parent reads that file back on request.
 */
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

#include "tests/support/TesztFolyamat.h"

extern char** environ;

namespace lbx::test {
namespace {

// With "python3 -c" the first element of sys.argv is "-c" itself, so the eight settings are the
// slice 1 to 8, in the order the constructor passes them.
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

}  // namespace

FtpSzerver::FtpSzerver(const std::string& gyoker, const std::string& tanusitvanyKonyvtar,
                       const std::string& felhasznalo, const std::string& jelszo, bool tls) {
    cert_ = tanusitvanyKonyvtar + "/cert.pem";
    const std::string key = tanusitvanyKonyvtar + "/key.pem";
    naplo_ = tanusitvanyKonyvtar + "/parancsok.txt";
    if (tls) {
        // "-nodes" leaves the key without a passphrase, so nothing waits for input. If the tool
        // fails, pid_ stays -1 and port_ 0, and fut() answers false.
        if (!csendesFuttatas({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                              "-keyout", key, "-out", cert_, "-days", "1", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1"}))
            return;
    }
    const int port = szabadPort();
    pid_ = csendesInditas({"/usr/bin/python3", "-c", kFtpProgram, std::to_string(port), gyoker,
                           felhasznalo, jelszo, cert_, key, naplo_, tls ? "1" : "0"});
    // At most 200 tries with 25 ms between them, about 5 seconds of waiting. port_ is set only
    // once the server accepts; otherwise fut() stays false, yet the destructor still ends the
    // child.
    for (int i = 0; i < 200 && pid_ > 0; ++i) {
        if (portFogad(port)) {
            port_ = port;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

FtpSzerver::~FtpSzerver() {
    // pid_ is -1 when nothing was started, and kill(-1) would signal every process the user may
    // signal. The waitpid collects the child, so no zombie is left.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

// Reads the log afresh at each call; when no command has come yet and the file does not exist, the
// result is an empty string.
std::string FtpSzerver::parancsok() const {
    std::ifstream be(naplo_);
    std::stringstream s;
    s << be.rdbuf();
    return s.str();
}

}  // namespace lbx::test
