// The locks of the record layer, exclusive creation and the whole-file
// rewrite (the discipline is stated in RecordFile.h).
#include <fcntl.h>
#include <linux/magic.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <thread>

#include "core/files/EvZar.h"
#include "core/files/Figyeles.h"
#include "core/files/Globalis.h"
#include "core/files/Oldalfajlok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIo.h"
#include "core/files/ZarVaras.h"
#include "platform/Paths.h"
#include "platform/Varakozas.h"
#include "platform/ZarTartas.h"

namespace lbx {

namespace io {

bool writeFully(int fd, const char* p, std::size_t len, off_t at) {
    std::size_t done = 0;
    while (done < len) {
        ssize_t w = ::pwrite(fd, p + done, len - done, at + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (w == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return true;
}

namespace {

void placeStep(const char* step, const std::string& path) {
    if (elhelyezesLepes) elhelyezesLepes(step, path);
}

// The errno the test seam answers for a step (0: none).
int stepFault(const char* step, const std::string& path) {
    return elhelyezesHiba ? elhelyezesHiba(step, path) : 0;
}

// 0 when the folder is synced, or its file system does not sync folders
// (EINVAL); otherwise the errno.
int folderSync(const std::string& folder) {
    if (const int err = stepFault("mappa", folder)) return err == EINVAL ? 0 : err;
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    int err = 0;
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        if (errno != EINVAL) err = errno;
        break;
    }
    ::close(fd);
    return err;
}

}  // namespace

IOEredmeny syncFolder(const std::string& folder) { return ioResultFromErrno(folderSync(folder)); }

namespace {

bool noHardLinks(int err) {
    return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK;
}

// A new name for the side file where links are refused: a rename that
// replaces no name; where the file system has no such rename either, the
// name is taken empty and exclusively, and the side file renamed over it.
int renameNoReplace(const std::string& oldal, const std::string& cel) {
    if (::renameat2(AT_FDCWD, oldal.c_str(), AT_FDCWD, cel.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    const int fd = ::open(cel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::close(fd);
    if (::rename(oldal.c_str(), cel.c_str()) == 0) return 0;
    const int err = errno;
    ::unlink(cel.c_str());
    return err;
}

}  // namespace

int placeSideFile(int fd, const std::string& oldal, const std::string& cel, bool replace,
                  bool syncFile, bool syncFolderToo) {
    if (syncFile) {
        const int sfd = fd >= 0 ? fd : ::open(oldal.c_str(), O_RDONLY | O_CLOEXEC);
        const int hiba = stepFault("fsync", oldal);
        const bool ok = sfd >= 0 && hiba == 0 && ::fsync(sfd) == 0;
        const int err = hiba != 0 ? hiba : errno;
        if (sfd >= 0 && sfd != fd) ::close(sfd);
        if (!ok) {
            ::unlink(oldal.c_str());
            return err;
        }
        placeStep("fsync", oldal);
    }
    int err = stepFault("hely", cel);  // as the file system's refusal
    if (err == 0 && replace) {
        if (::rename(oldal.c_str(), cel.c_str()) != 0) err = errno;
    } else if (err == 0) {
        if (elhelyezesLinkHiba != 0) {
            err = elhelyezesLinkHiba;
        } else if (::link(oldal.c_str(), cel.c_str()) != 0) {
            err = errno;
        }
        if (err == 0) {
            ::unlink(oldal.c_str());
        } else if (noHardLinks(err)) {
            err = renameNoReplace(oldal, cel);
        }
    }
    if (err != 0) {
        if (err != EEXIST || replace) ::unlink(oldal.c_str());
        return err;
    }
    placeStep("hely", cel);
    if (syncFolderToo) {
        if (const int e = folderSync(folderOf(cel))) return e;
        placeStep("mappa", folderOf(cel));
    }
    return 0;
}

// The file systems as the lock's path check sees them. On a network file
// system cached names may lag behind a rename by another machine: the path
// is opened to see what it names. On a local one the kernel holds the names
// itself: a file renamed over or removed has no link left, which the held
// descriptor shows. Any other is asked by its path.
int fileSystemKind(unsigned long type) {
    switch (type) {
        case NFS_SUPER_MAGIC:
        case SMB_SUPER_MAGIC:
        case 0xFF534D42UL:  // CIFS
        case 0xFE534D42UL:  // SMB2
            return FsNetwork;
        case EXT4_SUPER_MAGIC:  // also ext2 and ext3
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
            return FsLocal;
        default:
            return FsOther;
    }
}

}  // namespace io

namespace {

struct flock wholeFile(LockKind kind) {
    struct flock fl {};
    fl.l_type = kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // to the end, however long the file grows
    return fl;
}

int fileSystemKind(int fd) {
    struct statfs s {};
    if (::fstatfs(fd, &s) != 0) return io::FsOther;
    return io::fileSystemKind(static_cast<unsigned long>(s.f_type));
}

// The year lock for one write of a file that holds no exclusive lock yet.
struct YearHold {
    bool held;
    YearHold(bool take, const std::string& path) : held(take && evIrasKezdes(path)) {}
    ~YearHold() {
        if (held) evIrasVege();
    }
    YearHold(const YearHold&) = delete;
    YearHold& operator=(const YearHold&) = delete;
};

// The locks of files this process holds and reports (see jelzesKezdete).
std::atomic<int> tartottFajlZarak{0};

bool mappabanVan(const std::string& ut, const std::string& mappa) {
    if (mappa.empty()) return false;
    const std::string m = normalizePath(mappa);
    return ut.size() > m.size() && ut.compare(0, m.size(), m) == 0 && ut[m.size()] == '/';
}

// A file of the program folder outside the data folder: another
// workstation has a program folder of its own and never waits for it.
bool csakProgramMappaban(const std::string& ut) {
    return ProgramKonyvtar != MunkaKonyvtar && mappabanVan(ut, ProgramKonyvtar) &&
           !mappabanVan(ut, MunkaKonyvtar);
}

// Whether two paths are in one folder (the file system stays the same).
bool sameFolder(const std::string& a, const std::string& b) {
    const std::size_t i = a.rfind('/'), j = b.rfind('/');
    if (i != j) return false;
    return i == std::string::npos || a.compare(0, i, b, 0, j) == 0;
}

}  // namespace

bool lockWhole(int fd, LockKind kind, bool wait) {
    struct flock fl = wholeFile(kind);
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
        if (errno == EINTR) continue;
        if (errno == EACCES) errno = EWOULDBLOCK;
        return false;
    }
}

namespace {

// The signal that ends a timed lock wait: the kernel queues the waiter and
// serves it as the lock frees; at the deadline the timer interrupts it.
int lockWaitSignal() { return SIGRTMIN + 2; }

void lockWaitInterrupted(int) {}

// A timer that signals the calling thread at `until` and every few
// milliseconds after it, so that a signal that came just before the wait
// began cannot leave the wait without an end.
class LockWaitTimer {
  public:
    explicit LockWaitTimer(std::chrono::steady_clock::time_point until) {
        struct sigaction sa {};
        sa.sa_handler = lockWaitInterrupted;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;  // no restart: the wait returns EINTR
        ::sigaction(lockWaitSignal(), &sa, nullptr);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, lockWaitSignal());
        ::pthread_sigmask(SIG_UNBLOCK, &set, &oldMask_);
        struct sigevent ev {};
        ev.sigev_notify = SIGEV_THREAD_ID;
        ev.sigev_signo = lockWaitSignal();
        ev._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
        if (::timer_create(CLOCK_MONOTONIC, &ev, &timer_) != 0) return;
        armed_ = true;
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(until.time_since_epoch()).count();
        struct itimerspec when {};
        when.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
        when.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
        when.it_interval.tv_nsec = 5 * 1000000L;
        // steady_clock is CLOCK_MONOTONIC
        ::timer_settime(timer_, TIMER_ABSTIME, &when, nullptr);
    }
    ~LockWaitTimer() {
        if (armed_) ::timer_delete(timer_);
        ::pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    }
    LockWaitTimer(const LockWaitTimer&) = delete;
    LockWaitTimer& operator=(const LockWaitTimer&) = delete;
    bool armed() const { return armed_; }

  private:
    timer_t timer_{};
    sigset_t oldMask_{};
    bool armed_ = false;
};

}  // namespace

bool lockWholeUntil(int fd, LockKind kind, std::chrono::steady_clock::time_point until) {
    if (lockWhole(fd, kind, false)) return true;
    if (errno != EWOULDBLOCK) return false;
    if (std::chrono::steady_clock::now() >= until) return false;
    struct flock fl = wholeFile(kind);
    LockWaitTimer timer(until);
    if (!timer.armed()) {
        // No timer to be had: ask again in short steps until the deadline.
        auto pause = std::chrono::microseconds(50);
        while (std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(pause);
            if (pause < std::chrono::milliseconds(2)) pause *= 2;
            if (lockWhole(fd, kind, false)) return true;
            if (errno != EWOULDBLOCK) return false;
        }
        errno = EWOULDBLOCK;
        return false;
    }
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLKW, &fl) == 0) return true;
        if (errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= until) {
            errno = EWOULDBLOCK;
            return false;
        }
    }
}

void unlockWhole(int fd) {
    struct flock fl = wholeFile(LockKind::Shared);
    fl.l_type = F_UNLCK;
    ::fcntl(fd, F_OFD_SETLK, &fl);
}

bool lockedByOther(int fd, LockKind kind) {
    struct flock fl = wholeFile(kind);
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

void RecordFile::adopt(int fd, const std::string& opened, const struct stat* known) {
    struct stat st {};
    if (known)
        st = *known;
    else
        ::fstat(fd, &st);
    if (!sameFolder(opened, openedPath_)) fsKind_ = -1;
    fd_ = fd;
    openedPath_ = opened;
    knownValid_ = false;
    knownWatch_ = 0;  // a watch follows one file
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    mode_ = st.st_mode;
    lockedBytes_ = static_cast<std::int64_t>(st.st_size);
}

int RecordFile::fsKind() {
    if (fsKind_ < 0) fsKind_ = fileSystemKind(fd_);
    return fsKind_;
}

bool RecordFile::pathNamesHeldFile(struct stat& st) {
    switch (fsKind()) {
        case io::FsNetwork: {
            int t = ::open(openedPath_.c_str(), O_RDONLY | O_CLOEXEC);
            if (t < 0) return false;
            int r = ::fstat(t, &st);
            ::close(t);
            if (r != 0) return false;
            break;
        }
        case io::FsLocal:
            return ::fstat(fd_, &st) == 0 && st.st_nlink > 0;
        default:
            if (::stat(openedPath_.c_str(), &st) != 0) return false;
            break;
    }
    return st.st_dev == dev_ && st.st_ino == ino_;
}

// The path names another file now (a rewrite replaced it): open and lock that
// one, then let the old one go. Keeps the position. With `missingOk` a path
// that names no file any more gives false, the file closed.
bool RecordFile::reopenLocked(LockKind kind, bool missingOk) {
    for (;;) {
        int fd = ::open(openedPath_.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT && missingOk) {
            close();
            return false;
        }
        // The path opens the very file held and locked (a removal of the
        // name still under way lets it be opened a moment after its last
        // link went): a second lock of it would wait for this one for ever.
        struct stat nyitott {};
        if (fd >= 0 && ::fstat(fd, &nyitott) == 0 && nyitott.st_dev == dev_ &&
            nyitott.st_ino == ino_) {
            ::close(fd);
            lockedBytes_ = static_cast<std::int64_t>(nyitott.st_size);
            return true;
        }
        if (fd < 0 || !lockWhole(fd, kind, true)) {
            int err = errno;
            if (fd >= 0) ::close(fd);
            unlockWhole(fd_);
            fail(err);
        }
        ::close(fd_);
        std::int64_t pos = pos_;
        adopt(fd, openedPath_);
        pos_ = pos;
        struct stat st {};
        if (pathNamesHeldFile(st)) {
            lockedBytes_ = static_cast<std::int64_t>(st.st_size);
            return true;
        }
    }
}

bool RecordFile::acquire(LockKind kind, bool missingOk) {
    requireOpen();
    if (lockDepth_ > 0) {
        if (kind == LockKind::Exclusive && lockKind_ == LockKind::Shared)
            throw std::logic_error("exclusive lock inside a shared one: " + path_);
        ++lockDepth_;
        return true;
    }
    // A wait may be given up only before an action has written anything:
    // with no other lock held, nothing written under the year's hold (looked
    // at before this write's own hold of the year; a read takes none).
    const bool cancellable =
        tartottFajlZarak.load() == 0 && (kind == LockKind::Shared || !evTartasAlattIrt());
    // The year first, then the file (core/files/EvZar.h).
    YearHold year(kind == LockKind::Exclusive, openedPath_);
    struct stat st {};
    if (!lockWhole(fd_, kind, false) && (errno != EWOULDBLOCK || !waitForLock(kind, cancellable))) {
        if (errno != ESTALE) fail(errno);
        // the file was replaced on the server
        if (!reopenLocked(kind, missingOk)) return false;
    } else if (!pathNamesHeldFile(st)) {
        if (!reopenLocked(kind, missingOk)) return false;
    } else {
        // Nobody else writes while the lock is held: this size holds until
        // the file's own writes change it.
        lockedBytes_ = static_cast<std::int64_t>(st.st_size);
        mode_ = st.st_mode;
    }
    lockKind_ = kind;
    lockDepth_ = 1;
    yearHeld_ = year.held;
    year.held = false;
    jelzesKezdete();
    return true;
}

LepesesVaras lepesenkentVaras(int fd, LockKind kind, std::chrono::steady_clock::time_point until,
                              const std::string& szoveg, bool megszakithato) {
    using Ora = std::chrono::steady_clock;
    LepesesVaras vege = LepesesVaras::Nem;
    int hiba = 0;
    {
        Varakozas varakozas(szoveg, megszakithato);
        for (;;) {
            const auto lepes = Ora::now() + std::chrono::milliseconds(ZAR_VARAS_LEPES_MS);
            if (lockWholeUntil(fd, kind, std::min(lepes, until))) {
                vege = LepesesVaras::Megvan;
                break;
            }
            if (errno != EWOULDBLOCK || Ora::now() >= until) {
                hiba = errno;
                break;
            }
            if (varakozas.lepes() && megszakithato) {
                vege = LepesesVaras::Feladva;
                break;
            }
        }
    }
    // The lock's own errno, not what closing the window may have left.
    if (vege == LepesesVaras::Nem) errno = hiba;
    return vege;
}

bool RecordFile::waitForLock(LockKind kind, bool cancellable) {
    using Ora = std::chrono::steady_clock;
    if (lockWholeUntil(fd_, kind, Ora::now() + std::chrono::milliseconds(zarVarasJelzesMs)))
        return true;
    if (errno != EWOULDBLOCK) return false;
    if (kind == LockKind::Shared) cancellable = cancellable && !evTartasAlattIrt();
    const std::string nev = fileNameOf(openedPath_);
    switch (lepesenkentVaras(fd_, kind, Ora::time_point::max(), zarVarasSzoveg(nev, kind),
                             cancellable)) {
        case LepesesVaras::Megvan:
            return true;
        case LepesesVaras::Feladva:
            throw ElutasitottIO(zarVarasFeladvaSzoveg(nev, kind), IOEredmeny::Foglalt, path_);
        case LepesesVaras::Nem:
            break;
    }
    return false;
}

void RecordFile::jelzesKezdete() {
    if (workFile_ || !jelzett_.empty() || csakProgramMappaban(openedPath_)) return;
    jelzett_ = openedPath_;
    zarTartasKezdete(jelzett_);
    ++tartottFajlZarak;
}

void RecordFile::jelzesVege() {
    if (jelzett_.empty()) return;
    zarTartasVege(jelzett_);
    jelzett_.clear();
    --tartottFajlZarak;
}

void RecordFile::release() {
    if (lockDepth_ == 0) return;
    if (lockDepth_ == 1) jelzesVege();
    if (--lockDepth_ == 0 && fd_ >= 0) {
        unlockWhole(fd_);
        // Every write holds the exclusive lock: the watches hear of it.
        if (lockKind_ == LockKind::Exclusive) figyeles::sajatIras();
    }
    if (lockDepth_ == 0 && yearHeld_) {
        yearHeld_ = false;
        evIrasVege();
    }
}

void RecordFile::acquireHeld() {
    requireOpen();
    if (lockDepth_ > 0) {
        ++lockDepth_;
        return;
    }
    const bool cancellable = tartottFajlZarak.load() == 0;
    if (!lockWhole(fd_, LockKind::Shared, false) &&
        (errno != EWOULDBLOCK || !waitForLock(LockKind::Shared, cancellable)))
        fail(errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int err = errno;
        unlockWhole(fd_);
        fail(err);
    }
    lockedBytes_ = static_cast<std::int64_t>(st.st_size);
    lockKind_ = LockKind::Shared;
    lockDepth_ = 1;
    jelzesKezdete();
}

RecordFile::Lock::Lock(RecordFile& f, LockKind kind) : f_(f) { f_.acquire(kind); }

RecordFile::Lock::~Lock() {
    if (tartva_) f_.release();
}

void RecordFile::Lock::elengedes() {
    if (!tartva_) return;
    tartva_ = false;
    f_.release();
}

RecordFile::HeldFileLock::HeldFileLock(RecordFile& f) : f_(f) { f_.acquireHeld(); }

RecordFile::HeldFileLock::~HeldFileLock() { f_.release(); }

bool RecordFile::create() {
    close();
    std::string p = findPath(path_);
    if (fileExists(p)) return false;
    const YearHold year(true, p);
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        int err = errno;
        if (err == EEXIST) return false;
        if (err == ENOENT) throw IOError(IOEredmeny::NincsUtvonal, path_);
        fail(err);
    }
    adopt(fd, p);
    figyeles::sajatIras();  // a new name in the folder
    pos_ = 0;
    return true;
}

// The content goes into a private file first, which then gets the file's name
// by the one placement (synced, then linked, or renamed without replacing
// where links are refused, then the folder synced): the name appears with
// the content complete and on disk, and only if no other copy created it
// meanwhile.
bool RecordFile::createFilled(void (*fill)(void*, RecordFile&), void* ctx) {
    close();
    std::string p = findPath(path_);
    if (fileExists(p)) return false;
    const YearHold year(true, p);
    std::string tmp = letrehozasOldalfajl(p);
    int fd = oldalfajlNyitas(tmp, path_);
    adopt(fd, tmp);
    pos_ = 0;
    try {
        fill(ctx, *this);
    } catch (...) {
        close();
        ::unlink(tmp.c_str());
        throw;
    }
    const int err = io::placeSideFile(fd_, tmp, p, false, true, true);
    if (err == EEXIST) ::unlink(tmp.c_str());
    if (err == 0) {
        figyeles::sajatIras();  // a new name in the folder
        openedPath_ = p;
        pos_ = 0;
        return true;
    }
    close();
    if (err == EEXIST) return false;
    fail(err);
}

// A missing file is made the way a creation with content is: the new bytes go
// into a private side file, synced and locked, which then gets the name by
// the one placement. The name appears with its content complete or not at
// all. A copy that made the name first wins it (Letezik): its file is then
// rewritten under its lock like any other, so two first writes follow one
// another.
template <class Write>
RecordFile::UjNev RecordFile::createReplacing(const std::string& p, Write& write) {
    const std::string tmp = letrehozasOldalfajl(p);
    int fd = oldalfajlNyitas(tmp, path_);
    const bool sync = !workFile_ || fileSystemKind(fd) != io::FsLocal;
    if (!write(fd) || !lockWhole(fd, LockKind::Exclusive, false)) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        fail(err);
    }
    const int err = io::placeSideFile(fd, tmp, p, false, sync, sync);
    if (err == EEXIST) ::unlink(tmp.c_str());
    if (err == 0) {
        adopt(fd, p);
        path_ = p;
        pos_ = 0;
        lockKind_ = LockKind::Exclusive;
        lockDepth_ = 1;
        release();  // a new name in the folder: the watches hear of it
        return UjNev::Letrehozva;
    }
    ::close(fd);
    if (err == EEXIST) return UjNev::Letezik;
    fail(err);
}

template <class Write>
void RecordFile::replaceWith(Write&& write) {
    const YearHold year(lockDepth_ == 0, path_);
    bool jelezve = false;  // irasElott called for this rewrite
    for (;;) {
        if (fd_ < 0) {
            std::string p = findPath(path_);
            int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) {
                if (irasElott && !jelezve) irasElott(path_);
                jelezve = true;
                if (createReplacing(p, write) == UjNev::Letrehozva) return;
                continue;  // made meanwhile by another copy: rewrite its file
            }
            if (fd < 0) {
                int err = errno;
                if (err == ENOENT) throw IOError(IOEredmeny::NincsUtvonal, path_);
                fail(err);
            }
            adopt(fd, p);
        }
        // A name that was removed meanwhile is made again as a missing one.
        if (acquire(LockKind::Exclusive, true)) break;
    }
    struct Hold {
        RecordFile& f;
        ~Hold() { f.release(); }
    } hold{*this};
    const std::string target = openedPath_;
    const std::string side = target + ".uj";
    if (irasElott && !jelezve) irasElott(path_);
    int fd = ::open(side.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        ::unlink(side.c_str());  // left by a rewrite that was killed
        fd = ::open(side.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) fail(errno);
    ::fchmod(fd, mode_ & 07777);
    const bool sync = !workFile_ || fsKind() != io::FsLocal;
    int err = 0;
    if (!write(fd) || !lockWhole(fd, LockKind::Exclusive, false)) {
        err = errno;
        ::unlink(side.c_str());
    } else {
        err = io::placeSideFile(fd, side, target, true, sync, sync);
    }
    if (err != 0) {
        ::close(fd);
        fail(err);
    }
    ::close(fd_);  // the old file and its lock; the new one is locked already
    adopt(fd, target);
    path_ = target;
    pos_ = 0;
}

bool RecordFile::replaceAllIfChanged(const void* records, std::size_t n) {
    const std::size_t bytes = n * size_;
    const auto same = [&](const char* p) {
        return bytes == 0 || std::memcmp(p, records, bytes) == 0;
    };
    if (fd_ >= 0 && knownValid_ && known_.size() == bytes &&
        figyeles::valtozasok(knownWatch_) == knownMark_ && same(known_.data())) {
        pos_ = 0;
        return false;
    }
    // A name removed meanwhile is made again as a missing one.
    if (fd_ >= 0 && acquire(LockKind::Exclusive, true)) {
        struct Hold {
            RecordFile& f;
            ~Hold() { f.release(); }
        } hold{*this};
        knownValid_ = false;
        if (lockedBytes_ == static_cast<std::int64_t>(bytes)) {
            // Under the lock the path names the held file and nobody writes
            // it: a watch made now follows the bytes read next.
            bool watched = false;
            std::uint64_t mark = 0;
            if (workFile_ && fsKind() == io::FsLocal) {
                mark = figyeles::valtozasok(knownWatch_, &watched);
                if (!watched) {
                    knownWatch_ = figyeles::fajl(openedPath_);
                    mark = figyeles::valtozasok(knownWatch_, &watched);
                }
            }
            std::vector<char> now(bytes);
            std::size_t done = 0;
            while (done < bytes) {
                ssize_t r = ::pread(fd_, now.data() + done, bytes - done, static_cast<off_t>(done));
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) break;
                done += static_cast<std::size_t>(r);
            }
            if (done == bytes && same(now.data())) {
                if (watched) {
                    known_ = std::move(now);
                    knownMark_ = mark;
                    knownValid_ = true;
                }
                pos_ = 0;
                return false;
            }
        }
        replaceAll(records, n);
        return true;
    }
    replaceAll(records, n);
    return true;
}

bool RecordFile::stillNamed(std::int64_t& bytes) {
    requireOpen();
    struct stat st {};
    if (!pathNamesHeldFile(st)) return false;
    bytes = static_cast<std::int64_t>(st.st_size);
    return true;
}

void RecordFile::replaceAll(const void* records, std::size_t n) {
    replaceWith([&](int fd) {
        return io::writeFully(fd, static_cast<const char*>(records), n * size_, 0);
    });
}

void RecordFile::replaceAllFromFile(const std::string& source) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw IOError(ioResultFromErrno(errno), source);
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } closeIn{in};
    replaceWith([&](int fd) {
        std::vector<char> block(1 << 20);
        off_t at = 0;
        for (;;) {
            // from the start on each call: a first write that finds the name
            // made meanwhile writes the content again
            const ssize_t r = ::pread(in, block.data(), block.size(), at);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return false;
            if (r == 0) return true;
            if (!io::writeFully(fd, block.data(), static_cast<std::size_t>(r), at)) return false;
            at += r;
        }
    });
}

void RecordFile::replaceAllKeepingTail(const void* records, std::size_t n) {
    Lock lock(*this, LockKind::Exclusive);
    const std::vector<char> tail = readTail();
    replaceWith([&](int fd) {
        const off_t end = static_cast<off_t>(n * size_);
        return io::writeFully(fd, static_cast<const char*>(records), n * size_, 0) &&
               (tail.empty() || io::writeFully(fd, tail.data(), tail.size(), end));
    });
}

void RecordFile::replaceAllFrom(const void* const* records, std::size_t n) {
    replaceWith([&](int fd) {
        constexpr std::size_t batch = IOV_MAX < 1024 ? IOV_MAX : 1024;
        std::vector<iovec> iov;
        iov.reserve(batch);
        off_t at = 0;
        for (std::size_t k = 0; k < n;) {
            iov.clear();
            for (; k < n && iov.size() < batch; ++k)
                iov.push_back({const_cast<void*>(records[k]), size_});
            std::size_t first = 0;
            while (first < iov.size()) {
                ssize_t w =
                    ::pwritev(fd, iov.data() + first, static_cast<int>(iov.size() - first), at);
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) {
                    if (w == 0) errno = ENOSPC;
                    return false;
                }
                at += w;
                std::size_t left = static_cast<std::size_t>(w);
                while (first < iov.size() && left >= iov[first].iov_len)
                    left -= iov[first++].iov_len;
                if (left > 0) {
                    iov[first].iov_base = static_cast<char*>(iov[first].iov_base) + left;
                    iov[first].iov_len -= left;
                }
            }
        }
        return true;
    });
}

}  // namespace lbx
