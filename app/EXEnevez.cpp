// The installer of a program update. Started by the program as
//   EXEnevez <pid> <new program file> <program file>
// it waits until the process <pid> has ended, then puts the new file in the
// place of the program file in one rename (a copy beside the program file
// first, with the program file's mode), and erases the new file.
// Exit status 0 when the program file was replaced.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

bool fut(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool masolas(const std::string& honnan, const std::string& hova, mode_t mod) {
    int be = ::open(honnan.c_str(), O_RDONLY | O_CLOEXEC);
    if (be < 0) return false;
    int ki = ::open(hova.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (ki < 0) {
        ::close(be);
        return false;
    }
    char puffer[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(be, puffer, sizeof puffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        for (ssize_t irt = 0; irt < n;) {
            ssize_t w = ::write(ki, puffer + irt, static_cast<size_t>(n - irt));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            irt += w;
        }
        if (!ok) break;
    }
    ok = ok && ::fchmod(ki, mod) == 0 && ::fsync(ki) == 0;
    ok = ::close(ki) == 0 && ok;
    ::close(be);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: EXEnevez <pid> <new program file> <program file>\n");
        return 2;
    }
    const pid_t pid = static_cast<pid_t>(std::atol(argv[1]));
    const std::string uj = argv[2], program = argv[3];
    // Ten minutes at most: a program that does not end keeps its file.
    for (int i = 0; pid > 0 && fut(pid); ++i) {
        if (i >= 6000) return 3;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    struct stat st {};
    const mode_t mod = ::stat(program.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0755;
    const std::string mellette = program + ".uj";
    if (!masolas(uj, mellette, mod) || ::rename(mellette.c_str(), program.c_str()) != 0) {
        ::unlink(mellette.c_str());
        std::fprintf(stderr, "EXEnevez: %s was not replaced\n", program.c_str());
        return 1;
    }
    ::unlink(uj.c_str());
    return 0;
}
