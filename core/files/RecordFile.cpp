#include "core/files/RecordFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/uio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>

#include "platform/Paths.h"

namespace lbx {

IOError::IOError(int code, std::string file)
    : std::runtime_error("I/O error " + std::to_string(code) + ": " + file),
      code_(code),
      file_(std::move(file)) {}

int ioResultFromErrno(int err) {
    switch (err) {
        case 0: return 0;
        case ENOENT: return 2;
        case ENOTDIR: return 3;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS: return 5;
        case EWOULDBLOCK: return 32;
        case ENOSPC: return 101;
        case ENXIO:
        case ENODEV: return 21;
        default: return 1000 + err;
    }
}

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

void RecordFile::fail(int err) const {
    throw IOError(ioResultFromErrno(err), path_);
}

void RecordFile::assign(std::string path) {
    close();
    path_ = normalizePath(path);
}

int RecordFile::tryOpen() {
    close();
    std::string p = findPath(path_);
    int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        // A missing folder on the way is "path not found", not "file not found".
        if (err == ENOENT && !folderExists(folderOf(p).empty() ? "." : folderOf(p))) return 3;
        return ioResultFromErrno(err);
    }
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return 5;
    }
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        return ioResultFromErrno(err);
    }
    fd_ = fd;
    openedPath_ = p;
    pos_ = 0;
    return 0;
}

void RecordFile::create() {
    close();
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT) throw IOError(3, path_);
        fail(err);
    }
    fd_ = fd;
    openedPath_ = path_;
    pos_ = 0;
}

void RecordFile::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    pos_ = 0;
}

std::int64_t RecordFile::count() const {
    if (fd_ < 0) throw IOError(103, path_);
    struct stat st{};
    if (::fstat(fd_, &st) != 0) fail(errno);
    return static_cast<std::int64_t>(st.st_size) / static_cast<std::int64_t>(size_);
}

void RecordFile::seek(std::int64_t record) {
    if (fd_ < 0) throw IOError(103, path_);
    if (record < 0) throw IOError(131, path_);
    pos_ = record;
}

void RecordFile::read(void* record) {
    if (fd_ < 0) throw IOError(103, path_);
    ssize_t n = ::pread(fd_, record, size_, static_cast<off_t>(pos_ * size_));
    if (n < 0) fail(errno);
    if (static_cast<std::size_t>(n) != size_) throw IOError(100, path_);  // read past end
    ++pos_;
}

void RecordFile::write(const void* record) {
    if (fd_ < 0) throw IOError(103, path_);
    ssize_t n = ::pwrite(fd_, record, size_, static_cast<off_t>(pos_ * size_));
    if (n < 0) fail(errno);
    if (static_cast<std::size_t>(n) != size_) throw IOError(101, path_);
    ++pos_;
}

void RecordFile::append(const void* record) {
    seek(count());
    write(record);
}

void RecordFile::truncate() {
    if (fd_ < 0) throw IOError(103, path_);
    if (::ftruncate(fd_, static_cast<off_t>(pos_ * size_)) != 0) fail(errno);
}

std::vector<char> RecordFile::readAllBytes() {
    std::int64_t n = count();
    std::vector<char> buf(static_cast<std::size_t>(n) * size_);
    std::size_t done = 0;
    while (done < buf.size()) {
        ssize_t r = ::pread(fd_, buf.data() + done, buf.size() - done, static_cast<off_t>(done));
        if (r < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (r == 0) break;
        done += static_cast<std::size_t>(r);
    }
    buf.resize(done / size_ * size_);
    pos_ = n;
    return buf;
}

namespace {
bool writeFully(int fd, const char* p, std::size_t len, off_t at) {
    std::size_t done = 0;
    while (done < len) {
        ssize_t w = ::pwrite(fd, p + done, len - done, at + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return true;
}
}  // namespace

void RecordFile::appendAll(const void* records, std::size_t n) {
    std::int64_t at = count();
    if (!writeFully(fd_, static_cast<const char*>(records), n * size_,
                    static_cast<off_t>(at * size_)))
        fail(errno);
    pos_ = at + static_cast<std::int64_t>(n);
}

template <class Write>
void RecordFile::replaceWith(Write&& write) {
    std::string target = fd_ >= 0 ? openedPath_ : findPath(path_);
    std::string side = target + ".uj";
    int fd = ::open(side.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fail(errno);
    bool ok = write(fd) && ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    if (!ok || ::rename(side.c_str(), target.c_str()) != 0) {
        if (ok) err = errno;
        ::unlink(side.c_str());
        fail(err);
    }
    path_ = target;
    if (tryOpen() != 0) throw IOError(5, path_);
}

void RecordFile::replaceAll(const void* records, std::size_t n) {
    replaceWith(
        [&](int fd) { return writeFully(fd, static_cast<const char*>(records), n * size_, 0); });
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

RecordView RecordFile::view() {
    if (fd_ < 0) throw IOError(103, path_);
    RecordView v;
    v.size_ = size_;
    v.count_ = static_cast<std::size_t>(count());
    v.bytes_ = v.count_ * size_;
    if (v.bytes_ == 0) return v;
    void* m = ::mmap(nullptr, v.bytes_, PROT_READ, MAP_SHARED | MAP_POPULATE, fd_, 0);
    if (m == MAP_FAILED) fail(errno);
    v.map_ = m;
    return v;
}

RecordView::RecordView(RecordView&& other) noexcept { *this = std::move(other); }

RecordView& RecordView::operator=(RecordView&& other) noexcept {
    if (this != &other) {
        if (map_) ::munmap(map_, bytes_);
        map_ = std::exchange(other.map_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
        count_ = std::exchange(other.count_, 0);
        size_ = other.size_;
    }
    return *this;
}

RecordView::~RecordView() {
    if (map_) ::munmap(map_, bytes_);
}

}  // namespace lbx
