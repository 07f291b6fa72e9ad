// Test helper: a pyftpdlib server on 127.0.0.1 on a free port, with explicit
// TLS (a certificate made at test time with the openssl tool) or without;
// it writes the name of every command it receives into a log file, never
// an argument. Stopped by its process id.
#pragma once

#include <sys/types.h>

#include <string>

namespace lbx::test {

class FtpSzerver {
  public:
    // `gyoker`: the account's folder; `tanusitvanyKonyvtar`: where cert.pem
    // and key.pem are made.
    FtpSzerver(const std::string& gyoker, const std::string& tanusitvanyKonyvtar,
               const std::string& felhasznalo, const std::string& jelszo, bool tls);
    ~FtpSzerver();
    FtpSzerver(const FtpSzerver&) = delete;
    FtpSzerver& operator=(const FtpSzerver&) = delete;

    bool fut() const { return pid_ > 0 && port_ > 0; }
    long port() const { return port_; }
    std::string tanusitvany() const { return cert_; }
    // The commands received so far, one a line.
    std::string parancsok() const;

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string cert_, naplo_;
};

}  // namespace lbx::test
