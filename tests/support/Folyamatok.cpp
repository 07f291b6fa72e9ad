#include "tests/support/Folyamatok.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <vector>

namespace lbx::test {

namespace {
[[noreturn]] void futtat(const std::function<void()>& fn) {
    int rc = 0;
    try {
        fn();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child %d: %s\n", static_cast<int>(::getpid()), e.what());
        rc = 1;
    } catch (...) {
        rc = 1;
    }
    std::fflush(stderr);
    ::_exit(rc);
}
}  // namespace

bool parhuzamosan(int n, const std::function<void(int)>& fn) {
    int start[2];
    if (::pipe(start) != 0) return false;
    std::vector<pid_t> gyerekek;
    for (int i = 0; i < n; ++i) {
        pid_t p = ::fork();
        if (p == 0) {
            ::close(start[1]);
            char c;
            while (::read(start[0], &c, 1) > 0) {
            }
            ::close(start[0]);
            futtat([&] { fn(i); });
        }
        if (p > 0) gyerekek.push_back(p);
    }
    ::close(start[0]);
    ::close(start[1]);  // every child starts now
    bool jo = static_cast<int>(gyerekek.size()) == n;
    for (pid_t p : gyerekek) jo = bevar(p) && jo;
    return jo;
}

pid_t gyerekben(const std::function<void()>& fn) {
    pid_t p = ::fork();
    if (p == 0) futtat(fn);
    return p;
}

bool bevar(pid_t pid) {
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

}  // namespace lbx::test
