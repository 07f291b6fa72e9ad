// Real processes on one data folder: forked copies of the test process that
// start together and report success by their exit status.
#pragma once

#include <sys/types.h>

#include <functional>

namespace lbx::test {

// Runs fn(0) .. fn(n-1), each in its own child process, released together;
// true when every child ended normally with fn returning (no exception).
bool parhuzamosan(int n, const std::function<void(int)>& fn);

// One child running fn, started at once; its pid (kill and reap it yourself).
pid_t gyerekben(const std::function<void()>& fn);
// Waits for the child; true when it exited with status 0.
bool bevar(pid_t pid);

}  // namespace lbx::test
