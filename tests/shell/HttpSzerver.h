// Test helper: Python's http.server on 127.0.0.1 serving a folder, on a free
// port; stopped by its process id.
#pragma once

#include <sys/types.h>

#include <string>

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

// A loopback port with nothing listening on it.
int szabadPort();

}  // namespace lbx::test
