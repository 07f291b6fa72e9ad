// Real processes on one data folder: forked copies of the test process that
// start together and report success by their exit status, and the one
// harness of the kill tests (a copy killed right before a given write of a
// record file, or at a moment the test chooses).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

namespace lbx::test {

// Runs fn(0) .. fn(n-1), each in its own child process, released together;
// true when every child ended normally with fn returning (no exception).
bool parhuzamosan(int n, const std::function<void(int)>& fn);

// Two workstations with the window between a read and its write held open:
// `tarto` runs in one child, which after its first whole read of a record
// file whose path ends in `fajl` (see olvasasUtan) waits until the other
// child has run `kozbelepo` (started once the first reached that point, or
// ended without it) or until `tartas` has passed. Under the file's lock
// held across the read and the write the other waits for the first, which
// goes on after `tartas`; without it the other's change lands between the
// read and the write. Both children wait up to 4 s for a lock. True when
// both ended normally.
bool tartottOlvasasUtan(const std::string& fajl, const std::function<void()>& tarto,
                        const std::function<void()>& kozbelepo,
                        std::chrono::milliseconds tartas = std::chrono::milliseconds(800));

// One child running fn, started at once; its pid (kill and reap it yourself).
pid_t gyerekben(const std::function<void()>& fn);
// Waits for the child; true when it exited with status 0.
bool bevar(pid_t pid);

// How a child run that was to be killed ended.
enum class OlesVege {
    Megolve,   // killed as asked
    Lefutott,  // fn returned before the write came: exit status 0
    Hibas,     // anything else (an exception, another signal)
};
// Runs fn in a child that kills itself (SIGKILL) right before its n-th write
// of a record file (1: the first; see irasElott), waits for it.
OlesVege irasElottMegolve(int n, const std::function<void()>& fn);
// Kills the child with SIGKILL and reaps it.
void megol(pid_t pid);

// While it lives, temporary folders go to memory where there is one
// (/dev/shm): runs that sync every file they write would make a test of
// many rounds crawl on a loaded disk.
class MemoriaMappa {
  public:
    MemoriaMappa();
    ~MemoriaMappa();
    MemoriaMappa(const MemoriaMappa&) = delete;
    MemoriaMappa& operator=(const MemoriaMappa&) = delete;

  private:
    std::string regi_;
    bool volt_ = false;
};

}  // namespace lbx::test
