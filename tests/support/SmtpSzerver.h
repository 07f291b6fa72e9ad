// Test helper: a real SMTP server (aiosmtpd under /usr/bin/python3) on
// 127.0.0.1 and a free port, with a test certificate authority and server
// certificates made with the openssl tool at test time in a temporary folder
// (nothing of it is kept). The server offers STARTTLS or speaks TLS from the
// first byte, accepts one login, can refuse chosen recipients, can end a
// connection after some mails, at a recipient or after storing a mail, can
// stall before the answer to a mail, can show another certificate to the
// connections after the first, and writes every mail it accepts, every login
// attempt and every connection into its folder. Stopped by its process id.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/TesztFolyamat.h"

namespace lbx::test {

// A test CA and certificates it signs, in `mappa`.
class TesztCA {
  public:
    explicit TesztCA(std::string mappa);
    bool rendben() const { return ok_; }
    const std::string& caFajl() const { return ca_; }
    // Certificate and key for one DNS name: {cert, key}; empty on failure.
    std::pair<std::string, std::string> tanusitvany(const std::string& dnsNev);

  private:
    std::string mappa_, ca_, caKulcs_;
    bool ok_ = false;
    int sorszam_ = 0;
};

struct SmtpSzerverBeallitas {
    bool implicitTls = false;  // TLS from the first byte; otherwise plain with STARTTLS
    bool starttlsKinal = true;
    std::string felhasznalo = "berlap";
    std::string jelszo = "Titok-123";
    std::vector<std::string> elutasitott;  // recipients answered with 550
    bool belepestVisszhangoz = false;      // a refused login's answer repeats the credentials
    // After this many mails on one connection the next MAIL ends it: with
    // 421 and a close, or (szotlanulZar) a close without a word. 0: never.
    int kapcsolatonkentLevel = 0;
    bool szotlanulZar = false;
    // A mail to one of these is stored, and the connection is closed before
    // the answer to its end (the client never sees the 250).
    std::vector<std::string> taroltaEsBont;
    // RCPT of one of these ends the connection without a word, every time.
    std::vector<std::string> cimzettnelBont;
    // The first mail to one of these is stored and its answer never comes:
    // the server stays silent on that connection until the client leaves
    // (30 s at most).
    std::vector<std::string> elakad;
    // The same at the first RCPT of one of these, before any content.
    std::vector<std::string> cimzettnelElakad;
    // Certificate and key that every TLS handshake after the first shows;
    // empty: the first one's always.
    std::string kesobbiCert, kesobbiKulcs;
};

// The connections the server accepted, those that have ended, those it ended
// itself (at a MAIL, a recipient or after storing a mail), and the recipients
// it refused; the stalls, and the lines the client sent into a stalled
// connection (each a command whose answer it waited for in vain).
struct SmtpKapcsolatok {
    int nyitott = 0, lezart = 0, bontott = 0, elutasitott = 0;
    int elakadasok = 0, elakadtSorok = 0;
};

struct FogadottLevel {
    std::string felado;
    std::vector<std::string> cimzettek;
    std::string fajl;  // the raw message
};

struct BelepesKiserlet {
    bool tls = false;
    bool sikeres = false;
};

class SmtpSzerver {
  public:
    SmtpSzerver(const std::string& mappa, const std::string& cert, const std::string& kulcs,
                SmtpSzerverBeallitas b = {});
    ~SmtpSzerver();
    bool fut() const { return pid_ > 0; }
    int port() const { return port_; }

    std::vector<FogadottLevel> levelek() const;
    std::vector<BelepesKiserlet> belepesek() const;
    // With `lezarasig`, waits (a few seconds at most) until every connection
    // has ended.
    SmtpKapcsolatok kapcsolatok(bool lezarasig = false) const;

  private:
    std::string mappa_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// Parts of a received mail, decoded by Python's e-mail parser: the header
// fields From, To, Subject as text, the body text, and per attachment its
// file name and the path of its decoded bytes (written beside the mail).
struct LevelReszek {
    std::string from, to, subject, body, contentType;
    std::vector<std::pair<std::string, std::string>> mellekletek;
    std::vector<std::string> fejlecNevek;
};
LevelReszek levelBontas(const std::string& emlFajl);

}  // namespace lbx::test
