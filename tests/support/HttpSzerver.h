// Test helper: Python's http.server on 127.0.0.1 serving a folder, on a free
// port; stopped by its process id.
#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/TesztFolyamat.h"

namespace lbx::test {

class HttpSzerver {
  public:
    explicit HttpSzerver(const std::string& konyvtar);
    ~HttpSzerver();
    std::string cim() const;  // "http://127.0.0.1:<port>"
    bool fut() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// An https server on 127.0.0.1 with a certificate of its own (made with the
// openssl tool into `tanusitvanyKonyvtar`, whose cert.pem a client trusts):
// "/at/<rest>" answers with a redirect to `atiranyitas` + "<rest>", every
// other path serves `konyvtar`. An empty `atiranyitas` leads back to the server.
class HttpsSzerver {
  public:
    HttpsSzerver(const std::string& konyvtar, const std::string& tanusitvanyKonyvtar,
                 const std::string& atiranyitas);
    ~HttpsSzerver();
    std::string cim() const;  // "https://127.0.0.1:<port>"
    std::string tanusitvany() const { return cert_; }
    bool fut() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string cert_;
};

}  // namespace lbx::test
