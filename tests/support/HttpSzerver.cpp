#include "tests/support/HttpSzerver.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TesztFolyamat.h"

namespace lbx::test {
namespace {

void portraVar(pid_t pid, int port) {
    for (int i = 0; i < 100 && pid > 0 && !portFogad(port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// Serves the folder as "python3 -m http.server" does, on the loopback only.
const char* kHttpProgram = R"(
import functools, http.server, sys
port, folder = sys.argv[1:3]
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
http.server.ThreadingHTTPServer(('127.0.0.1', int(port)), handler).serve_forever()
)";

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

}  // namespace

HttpSzerver::HttpSzerver(const std::string& konyvtar) {
    port_ = szabadPort();
    pid_ = csendesInditas({"/usr/bin/python3", "-c", szulovelVegzodoPython(kHttpProgram),
                           std::to_string(port_), konyvtar});
    portraVar(pid_, port_);
}

HttpsSzerver::HttpsSzerver(const std::string& konyvtar, const std::string& tanusitvanyKonyvtar,
                           const std::string& atiranyitas) {
    cert_ = tanusitvanyKonyvtar + "/cert.pem";
    const std::string key = tanusitvanyKonyvtar + "/key.pem";
    if (!csendesFuttatas({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                          "-keyout", key, "-out", cert_, "-days", "1", "-subj", "/CN=127.0.0.1",
                          "-addext", "subjectAltName=IP:127.0.0.1"}))
        return;
    port_ = szabadPort();
    pid_ = csendesInditas({"/usr/bin/python3", "-c", szulovelVegzodoPython(kHttpsProgram),
                           std::to_string(port_), konyvtar, cert_, key, atiranyitas});
    portraVar(pid_, port_);
}

HttpsSzerver::~HttpsSzerver() { leallitas(pid_); }

std::string HttpsSzerver::cim() const { return "https://127.0.0.1:" + std::to_string(port_); }

HttpSzerver::~HttpSzerver() { leallitas(pid_); }

std::string HttpSzerver::cim() const { return "http://127.0.0.1:" + std::to_string(port_); }

}  // namespace lbx::test
