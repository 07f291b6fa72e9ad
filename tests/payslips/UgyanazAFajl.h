// Whether a name still names the file it named when the check was made: the
// file is held open meanwhile, so a rewrite cannot hand its inode on.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace lbx::test {

class UgyanazAFajl {
  public:
    explicit UgyanazAFajl(std::string ut)
        : ut_(std::move(ut)), fd_(::open(ut_.c_str(), O_RDONLY)) {}
    ~UgyanazAFajl() {
        if (fd_ >= 0) ::close(fd_);
    }
    UgyanazAFajl(const UgyanazAFajl&) = delete;
    UgyanazAFajl& operator=(const UgyanazAFajl&) = delete;
    bool operator()() const {
        struct stat a {
        }, b{};
        return fd_ >= 0 && ::fstat(fd_, &a) == 0 && ::stat(ut_.c_str(), &b) == 0 &&
               a.st_ino == b.st_ino && a.st_dev == b.st_dev;
    }

  private:
    std::string ut_;
    int fd_;
};

}  // namespace lbx::test
