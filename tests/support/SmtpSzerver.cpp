#include "tests/support/SmtpSzerver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/TestKornyezet.h"
#include "tests/support/TesztFolyamat.h"

extern char** environ;

namespace lbx::test {
namespace smtp_szerver {

std::vector<std::vector<std::string>> tabosSorok(const std::string& fajl) {
    std::vector<std::vector<std::string>> ki;
    std::ifstream f(fajl);
    std::string sor;
    while (std::getline(f, sor)) {
        std::vector<std::string> mezok;
        std::stringstream ss(sor);
        std::string m;
        while (std::getline(ss, m, '\t')) mezok.push_back(m);
        ki.push_back(mezok);
    }
    return ki;
}

const char* kSzerverProgram = R"(
import asyncio, base64, os, signal, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
(mode, port, cert, key, user, pwd, offer, outdir, refuse, echo, limit, ending,
 store_close, rcpt_close, stall, stall_rcpt, cert2, key2) = sys.argv[1:19]
def addresses(x):
    return set(a for a in x.split(',') if a)
refused = addresses(refuse)
store_close = addresses(store_close)
rcpt_close = addresses(rcpt_close)
stall = addresses(stall)
stall_rcpt = addresses(stall_rcpt)
stalled = set()
limit = int(limit)
counter = [0]
handshakes = [0]
def log(*fields):
    with open(os.path.join(outdir, 'log.txt'), 'a') as f:
        f.write('\t'.join(str(x) for x in fields) + '\n')
def tls_on(server):
    if server.session is not None and server.session.ssl is not None:
        return True
    return server.transport is not None and server.transport.get_extra_info('ssl_object') is not None
async def stall_once(server, address):
    if address in stalled:
        return
    stalled.add(address)
    log('stall')
    server.stalled = True
    # Bounded; the client's leaving cancels it.
    await asyncio.sleep(30)
def store(server, envelope):
    counter[0] += 1
    server.mails = getattr(server, 'mails', 0) + 1
    fn = os.path.join(outdir, 'mail%d.eml' % counter[0])
    with open(fn, 'wb') as f:
        f.write(envelope.original_content or envelope.content)
    log('data', envelope.mail_from, ','.join(envelope.rcpt_tos), fn)
class Handler:
    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if limit > 0 and getattr(server, 'mails', 0) >= limit:
            log('ended')
            if ending == 'silent':
                server.transport.close()
                return '250 OK'
            asyncio.get_running_loop().call_soon(server.transport.close)
            return '421 4.7.0 Too many messages on this connection, closing'
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return '250 OK'
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in refused:
            log('refused', address)
            return '550 5.1.1 Mailbox unavailable'
        if address in rcpt_close:
            log('ended')
            server.transport.close()
            return '250 OK'
        if address in stall_rcpt:
            await stall_once(server, address)
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        store(server, envelope)
        if store_close & set(envelope.rcpt_tos):
            log('ended')
            server.transport.close()
            return '250 Message accepted'
        for address in stall & set(envelope.rcpt_tos):
            await stall_once(server, address)
        return '250 Message accepted'
def auth(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.login == user.encode() and data.password == pwd.encode()
    log('auth', 1 if tls_on(server) else 0, 1 if ok else 0)
    if not ok and echo == '1' and isinstance(data, LoginPassword):
        line = base64.b64encode(b'\0' + data.login + b'\0' + data.password).decode()
        return AuthResult(success=False, handled=False,
                          message='535 5.7.8 Rejected: AUTH PLAIN %s (%s)' % (line, data.password.decode()))
    return AuthResult(success=ok, handled=False)
class Session(SMTP):
    # A connection counts from its first EHLO (the start's probe of the port
    # says nothing) to its end.
    opened = False
    stalled = False
    async def smtp_EHLO(self, arg):
        if not self.opened:
            self.opened = True
            log('open')
        await super().smtp_EHLO(arg)
    def data_received(self, data):
        if self.stalled:
            for _ in range(data.count(b'\n')):
                log('stalled-line')
        super().data_received(data)
    def connection_lost(self, error):
        if self.opened:
            log('close')
        super().connection_lost(error)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(cert, key)
if cert2:
    ctx2 = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx2.load_cert_chain(cert2, key2)
    def later_certificate(sslobj, name, context):
        handshakes[0] += 1
        if handshakes[0] > 1:
            sslobj.context = ctx2
    ctx.sni_callback = later_certificate
loop = asyncio.new_event_loop()
asyncio.set_event_loop(loop)
def factory():
    return Session(Handler(), hostname='localhost',
                tls_context=ctx if (mode == 'starttls' and offer == '1') else None,
                require_starttls=False, authenticator=auth, auth_require_tls=False,
                loop=loop)
srv = loop.run_until_complete(loop.create_server(factory, '127.0.0.1', int(port),
                              ssl=ctx if mode == 'implicit' else None))
loop.add_signal_handler(signal.SIGTERM, loop.stop)
loop.run_forever()
)";

const char* kBontoProgram = R"(
import email, email.policy, os, sys
src, out = sys.argv[1:3]
msg = email.message_from_bytes(open(src, 'rb').read(), policy=email.policy.default)
def w(name, text):
    open(os.path.join(out, name), 'w', encoding='utf-8').write(text)
w('from.txt', str(msg['From'] or ''))
w('to.txt', str(msg['To'] or ''))
w('subject.txt', str(msg['Subject'] or ''))
w('ctype.txt', msg.get_content_type())
w('fejlecek.txt', '\n'.join(msg.keys()))
body = ''
n = 0
for part in msg.walk():
    if part.is_multipart():
        continue
    fn = part.get_filename()
    if fn:
        n += 1
        open(os.path.join(out, 'att%d.bin' % n), 'wb').write(part.get_payload(decode=True))
        w('att%d.name' % n, fn)
    elif part.get_content_type() == 'text/plain' and not body:
        body = part.get_content()
w('body.txt', body)
w('attcount.txt', str(n))
)";

std::string szovegOlvas(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

}  // namespace smtp_szerver

TesztCA::TesztCA(std::string mappa) : mappa_(std::move(mappa)) {
    makeFolders(mappa_);
    ca_ = mappa_ + "/ca.pem";
    caKulcs_ = mappa_ + "/ca.key";
    ok_ = csendesFuttatas({"/usr/bin/openssl",
                           "req",
                           "-x509",
                           "-newkey",
                           "ec",
                           "-pkeyopt",
                           "ec_paramgen_curve:prime256v1",
                           "-nodes",
                           "-keyout",
                           caKulcs_,
                           "-out",
                           ca_,
                           "-days",
                           "1",
                           "-subj",
                           "/CN=Lonbrix teszt CA",
                           "-addext",
                           "basicConstraints=critical,CA:TRUE",
                           "-addext",
                           "keyUsage=critical,keyCertSign,cRLSign"});
}

std::pair<std::string, std::string> TesztCA::tanusitvany(const std::string& dnsNev) {
    const std::string alap = mappa_ + "/szerver" + std::to_string(++sorszam_);
    const std::string kulcs = alap + ".key", kerelem = alap + ".csr", cert = alap + ".pem",
                      ext = alap + ".ext";
    writeFile(ext, "subjectAltName=DNS:" + dnsNev +
                       "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    if (!csendesFuttatas({"/usr/bin/openssl", "req", "-newkey", "ec", "-pkeyopt",
                          "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", kulcs, "-out",
                          kerelem, "-subj", "/CN=" + dnsNev}) ||
        !csendesFuttatas({"/usr/bin/openssl", "x509", "-req", "-in", kerelem, "-CA", ca_, "-CAkey",
                          caKulcs_, "-CAcreateserial", "-out", cert, "-days", "1", "-extfile",
                          ext}))
        return {};
    return {cert, kulcs};
}

SmtpSzerver::SmtpSzerver(const std::string& mappa, const std::string& cert,
                         const std::string& kulcs, SmtpSzerverBeallitas b)
    : mappa_(mappa) {
    makeFolders(mappa_);
    port_ = szabadPort();
    auto lista = [](const std::vector<std::string>& v) {
        std::string l;
        for (const std::string& c : v) l += (l.empty() ? "" : ",") + c;
        return l;
    };
    pid_ = csendesInditas({"/usr/bin/python3",
                           "-c",
                           szulovelVegzodoPython(smtp_szerver::kSzerverProgram),
                           b.implicitTls ? "implicit" : "starttls",
                           std::to_string(port_),
                           cert,
                           kulcs,
                           b.felhasznalo,
                           b.jelszo,
                           b.starttlsKinal ? "1" : "0",
                           mappa_,
                           lista(b.elutasitott),
                           b.belepestVisszhangoz ? "1" : "0",
                           std::to_string(b.kapcsolatonkentLevel),
                           b.szotlanulZar ? "silent" : "421",
                           lista(b.taroltaEsBont),
                           lista(b.cimzettnelBont),
                           lista(b.elakad),
                           lista(b.cimzettnelElakad),
                           b.kesobbiCert,
                           b.kesobbiKulcs});
    for (int i = 0; i < 200 && pid_ > 0 && !portFogad(port_); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
}

SmtpSzerver::~SmtpSzerver() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::vector<FogadottLevel> SmtpSzerver::levelek() const {
    std::vector<FogadottLevel> ki;
    for (const auto& m : smtp_szerver::tabosSorok(mappa_ + "/log.txt")) {
        if (m.size() < 4 || m[0] != "data") continue;
        FogadottLevel l;
        l.felado = m[1];
        std::stringstream ss(m[2]);
        std::string c;
        while (std::getline(ss, c, ',')) l.cimzettek.push_back(c);
        l.fajl = m[3];
        ki.push_back(l);
    }
    return ki;
}

SmtpKapcsolatok SmtpSzerver::kapcsolatok(bool lezarasig) const {
    SmtpKapcsolatok k;
    for (int i = 0; i < 200; ++i) {
        k = {};
        for (const auto& m : smtp_szerver::tabosSorok(mappa_ + "/log.txt")) {
            if (m.empty()) continue;
            k.nyitott += m[0] == "open";
            k.lezart += m[0] == "close";
            k.bontott += m[0] == "ended";
            k.elutasitott += m[0] == "refused";
            k.elakadasok += m[0] == "stall";
            k.elakadtSorok += m[0] == "stalled-line";
        }
        if (!lezarasig || k.lezart >= k.nyitott) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return k;
}

std::vector<BelepesKiserlet> SmtpSzerver::belepesek() const {
    std::vector<BelepesKiserlet> ki;
    for (const auto& m : smtp_szerver::tabosSorok(mappa_ + "/log.txt"))
        if (m.size() >= 3 && m[0] == "auth") ki.push_back({m[1] == "1", m[2] == "1"});
    return ki;
}

LevelReszek levelBontas(const std::string& emlFajl) {
    const std::string ki = emlFajl + ".reszek";
    std::filesystem::remove_all(ki);
    makeFolders(ki);
    LevelReszek r;
    if (!csendesFuttatas({"/usr/bin/python3", "-c", smtp_szerver::kBontoProgram, emlFajl, ki}))
        return r;
    using smtp_szerver::szovegOlvas;
    r.from = szovegOlvas(ki + "/from.txt");
    r.to = szovegOlvas(ki + "/to.txt");
    r.subject = szovegOlvas(ki + "/subject.txt");
    r.body = szovegOlvas(ki + "/body.txt");
    r.contentType = szovegOlvas(ki + "/ctype.txt");
    std::stringstream fn(szovegOlvas(ki + "/fejlecek.txt"));
    std::string nev;
    while (std::getline(fn, nev)) r.fejlecNevek.push_back(nev);
    const int n = std::atoi(szovegOlvas(ki + "/attcount.txt").c_str());
    for (int i = 1; i <= n; ++i)
        r.mellekletek.push_back({szovegOlvas(ki + "/att" + std::to_string(i) + ".name"),
                                 ki + "/att" + std::to_string(i) + ".bin"});
    return r;
}

}  // namespace lbx::test
