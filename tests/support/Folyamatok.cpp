/*
 * Runs pieces of a test in child processes, to try file access by several processes at once and a
 * process killed in the middle of its writes. The children come from fork, so settings and hooks
 * changed inside them do not reach the parent. What comes back is the way the child ended: exit
 * status 0 is success.
 */
#include "tests/support/Folyamatok.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <vector>

#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "tests/support/OlvasasSzunet.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

namespace {
// Runs fn in the child and never returns. Only an exception gives status 1; a failed gtest
// expectation inside fn does not change the status. _exit skips the exit handlers and the buffers
// inherited from the parent, so stderr is flushed by hand.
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
int irasHatar = 0, irasSzam = 0;
void olesIrasElott(const std::string&) {
    // Kills the process before the write numbered irasHatar takes place: with 3, two writes are
    // done and the third is not. SIGKILL cannot be caught, so no cleanup runs.
    if (++irasSzam == irasHatar) ::kill(::getpid(), SIGKILL);
}

int tartasSorszam = 0;  // the markers of each call of tartottOlvasasUtan have names of their own

}  // namespace

bool parhuzamosan(int n, const std::function<void(int)>& fn) {
    // The pipe is a starting gate. Nothing is ever written to it: the children block in read until
    // the last write end is closed, which is why each child closes its own copy first.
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
    // A failed fork makes the result false, but the children already started are still released
    // and waited for.
    bool jo = static_cast<int>(gyerekek.size()) == n;
    // bevar stands before the &&, so each child is reaped even after one has failed.
    for (pid_t p : gyerekek) jo = bevar(p) && jo;
    return jo;
}

bool tartottOlvasasUtan(const std::string& fajl, const std::function<void()>& tarto,
                        const std::function<void()>& kozbelepo, std::chrono::milliseconds ido) {
    const std::string alap =
        (std::filesystem::temp_directory_path() /
         ("lbx-tartas-" + std::to_string(::getpid()) + "-" + std::to_string(++tartasSorszam)))
            .string();
    const std::string jelzo = alap + ".jelzo", kesz = alap + ".kesz";
    // A marker left behind by an earlier process with the same id would let one side go on too
    // early.
    std::filesystem::remove(jelzo);
    std::filesystem::remove(kesz);
    const bool jo = parhuzamosan(2, [&](int p) {
        nyitasSzunetMs = 300;  // a lock waited for up to 10 x 400 ms
        if (p == 0) {
            olvasasUtanMegall(fajl, jelzo, kesz, static_cast<int>(ido.count()));
            tarto();
            olvasasUtan = nullptr;
            writeFile(jelzo, "");  // ended without the write: the other goes on all the same
            return;
        }
        // Goes on when the holder has signalled its read, does the intervening work and then
        // reports it through kesz.
        fajlraVar(jelzo, 10000);
        kozbelepo();
        writeFile(kesz, "");
    });
    std::filesystem::remove(jelzo);
    std::filesystem::remove(kesz);
    return jo;
}

// The parent gets the child's id, or -1 if fork failed, and has to reap the child with bevar or
// megol.
pid_t gyerekben(const std::function<void()>& fn) {
    pid_t p = ::fork();
    if (p == 0) futtat(fn);
    return p;
}

bool bevar(pid_t pid) {
    int st = 0;
    // A signal may interrupt the wait, which is then simply repeated. A child ended by a signal
    // counts as failed.
    while (::waitpid(pid, &st, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// For an fn with three writes, n from 1 to 3 gives Megolve and 4 gives Lefutott, so a caller can
// raise n until fn runs to its end.
OlesVege irasElottMegolve(int n, const std::function<void()>& fn) {
    const pid_t p = gyerekben([&] {
        irasHatar = n;
        irasSzam = 0;
        irasElott = olesIrasElott;
        fn();
        irasElott = nullptr;
    });
    if (p < 0) return OlesVege::Hibas;
    int st = 0;
    while (::waitpid(p, &st, 0) < 0)
        if (errno != EINTR) return OlesVege::Hibas;
    if (WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) return OlesVege::Megolve;
    return WIFEXITED(st) && WEXITSTATUS(st) == 0 ? OlesVege::Lefutott : OlesVege::Hibas;
}

void megol(pid_t pid) {
    // kill treats 0 as the caller's whole process group and -1 as every process it may signal, so
    // a failed fork must not get through.
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    bevar(pid);
}

MemoriaMappa::MemoriaMappa() {
    // volt_ tells an unset TMPDIR from an empty one, so that the destructor can restore either
    // state exactly.
    if (const char* t = std::getenv("TMPDIR")) {
        regi_ = t;
        volt_ = true;
    }
    // Without /dev/shm the variable stays as it was. The setting holds for the whole process and
    // for children forked meanwhile.
    if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
}

MemoriaMappa::~MemoriaMappa() {
    if (volt_)
        ::setenv("TMPDIR", regi_.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

}  // namespace lbx::test
