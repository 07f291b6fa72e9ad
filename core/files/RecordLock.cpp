// The locks of the record layer, exclusive creation and the whole-file
// rewrite (the discipline is stated in RecordFile.h).
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "core/files/RecordFile.h"
#include "core/files/RecordIo.h"
#include "platform/Paths.h"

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

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems refuse it for folders (EINVAL): nothing more to do
    ::close(fd);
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

// Network file systems whose cached names may lag behind a rename by another
// machine; there the path is opened to see what it names.
bool onNetworkFs(int fd) {
    struct statfs s {};
    if (::fstatfs(fd, &s) != 0) return false;
    switch (static_cast<unsigned long>(s.f_type)) {
        case NFS_SUPER_MAGIC:
        case SMB_SUPER_MAGIC:
        case 0xFF534D42UL:  // CIFS
        case 0xFE534D42UL:  // SMB2
            return true;
        default:
            return false;
    }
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
    fd_ = fd;
    openedPath_ = opened;
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    remote_ = -1;
}

bool RecordFile::pathNamesHeldFile() {
    struct stat st {};
    if (remote_ < 0) remote_ = onNetworkFs(fd_) ? 1 : 0;
    if (remote_ == 1) {
        int t = ::open(openedPath_.c_str(), O_RDONLY | O_CLOEXEC);
        if (t < 0) return false;
        int r = ::fstat(t, &st);
        ::close(t);
        if (r != 0) return false;
    } else if (::stat(openedPath_.c_str(), &st) != 0) {
        return false;
    }
    return st.st_dev == dev_ && st.st_ino == ino_;
}

// The path names another file now (a rewrite replaced it): open and lock that
// one, then let the old one go. Keeps the position.
void RecordFile::reopenLocked(LockKind kind) {
    for (;;) {
        int fd = ::open(openedPath_.c_str(), O_RDWR | O_CLOEXEC);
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
        if (pathNamesHeldFile()) return;
    }
}

void RecordFile::acquire(LockKind kind) {
    requireOpen();
    if (lockDepth_ > 0) {
        if (kind == LockKind::Exclusive && lockKind_ == LockKind::Shared)
            throw std::logic_error("exclusive lock inside a shared one: " + path_);
        ++lockDepth_;
        return;
    }
    if (!lockWhole(fd_, kind, true)) {
        if (errno != ESTALE) fail(errno);
        reopenLocked(kind);  // the file was replaced on the server
    } else if (!pathNamesHeldFile()) {
        reopenLocked(kind);
    }
    lockKind_ = kind;
    lockDepth_ = 1;
}

void RecordFile::release() {
    if (lockDepth_ == 0) return;
    if (--lockDepth_ == 0 && fd_ >= 0) unlockWhole(fd_);
}

RecordFile::Lock::Lock(RecordFile& f, LockKind kind) : f_(f) { f_.acquire(kind); }

RecordFile::Lock::~Lock() { f_.release(); }

bool RecordFile::create() {
    close();
    std::string p = findPath(path_);
    if (fileExists(p)) return false;
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        int err = errno;
        if (err == EEXIST) return false;
        if (err == ENOENT) throw IOError(IOEredmeny::NincsUtvonal, path_);
        fail(err);
    }
    adopt(fd, p);
    pos_ = 0;
    return true;
}

// The content goes into a private file first, which then gets the file's name
// by link(): the name appears with the content complete, and only if no other
// copy created it meanwhile.
bool RecordFile::createFilled(void (*fill)(void*, RecordFile&), void* ctx) {
    close();
    std::string p = findPath(path_);
    if (fileExists(p)) return false;
    std::string tmp = p + "." + std::to_string(::getpid()) + ".uj";
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT) throw IOError(IOEredmeny::NincsUtvonal, path_);
        fail(err);
    }
    adopt(fd, tmp);
    pos_ = 0;
    std::vector<char> content;
    try {
        fill(ctx, *this);
        content = readAllBytes();
    } catch (...) {
        close();
        ::unlink(tmp.c_str());
        throw;
    }
    int linked = ::link(tmp.c_str(), p.c_str());
    int err = errno;
    ::unlink(tmp.c_str());
    if (linked == 0) {
        openedPath_ = p;
        pos_ = 0;
        return true;
    }
    close();
    if (err == EEXIST) return false;
    if (err != EPERM && err != EOPNOTSUPP && err != ENOSYS && err != EMLINK) fail(err);
    // No hard links here: create the name exclusively and write under the lock.
    if (!create()) return false;
    Lock lock(*this, LockKind::Exclusive);
    if (!io::writeFully(fd_, content.data(), content.size(), 0)) fail(errno);
    return true;
}

template <class Write>
void RecordFile::replaceWith(Write&& write) {
    if (fd_ < 0) {
        // Opens the file, or creates it empty when it is missing (a copy that
        // loses that race opens the other's file).
        std::string p = findPath(path_);
        int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            int err = errno;
            if (err == ENOENT) throw IOError(IOEredmeny::NincsUtvonal, path_);
            fail(err);
        }
        adopt(fd, p);
    }
    Lock lock(*this, LockKind::Exclusive);
    const std::string target = openedPath_;
    const std::string side = target + ".uj";
    ::unlink(side.c_str());  // left by a rewrite that was killed
    struct stat st {};
    if (::fstat(fd_, &st) != 0) fail(errno);
    int fd = ::open(side.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) fail(errno);
    ::fchmod(fd, st.st_mode & 07777);
    bool ok = write(fd) && ::fsync(fd) == 0 && lockWhole(fd, LockKind::Exclusive, false) &&
              ::rename(side.c_str(), target.c_str()) == 0;
    if (!ok) {
        int err = errno;
        ::close(fd);
        ::unlink(side.c_str());
        fail(err);
    }
    io::syncFolder(folderOf(target));
    ::close(fd_);  // the old file and its lock; the new one is locked already
    adopt(fd, target);
    path_ = target;
    pos_ = 0;
}

void RecordFile::replaceAll(const void* records, std::size_t n) {
    replaceWith([&](int fd) {
        return io::writeFully(fd, static_cast<const char*>(records), n * size_, 0);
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
